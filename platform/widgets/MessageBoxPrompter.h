#pragma once
#include "platform/Prompter.h"

class QWidget;

// Shows the questions as modal message boxes with the system's icons.
class MessageBoxPrompter : public Prompter {
public:
    MsgAnswer ask(MsgType type, const QString &text, MsgButtons buttons) override;
    MsgAnswer askWithDefault(MsgType type, const QString &text, MsgButtons buttons, MsgAnswer defaultButton) override;
};

// Installs a MessageBoxPrompter for the whole process.
void UseMessageBoxes();
