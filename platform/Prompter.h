#pragma once
// Modal questions and messages. Models and forms ask through the process-wide
// prompter so that tests can answer with a script instead of a dialog.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include <deque>
#include <vector>

// Plain: no icon, titled with the program's name.
enum class MsgType { Information, Confirmation, Error, Warning, Plain };
enum class MsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

QString MsgTitle(MsgType type); // "Information", "Confirm", "Error", "Warning", the program's name
// The answer that closing the box or pressing Esc gives: Cancel where there is
// one, otherwise No (or OK for a plain message); never a destructive answer.
MsgAnswer EscapeAnswer(MsgButtons buttons);

class Prompter {
public:
    virtual ~Prompter() = default;
    // A "\r" in text starts a new line.
    virtual MsgAnswer ask(MsgType type, const QString &text, MsgButtons buttons) = 0;
    // The same with a chosen default button, the one Enter presses; the plain
    // ask makes the first button the default. Prompters without buttons to
    // press answer as ask does.
    virtual MsgAnswer askWithDefault(MsgType type, const QString &text, MsgButtons buttons, MsgAnswer defaultButton)
    {
        Q_UNUSED(defaultButton)
        return ask(type, text, buttons);
    }

    void inform(const QString &text) { ask(MsgType::Information, text, MsgButtons::Ok); }
    void error(const QString &text) { ask(MsgType::Error, text, MsgButtons::Ok); }
    void warn(const QString &text) { ask(MsgType::Warning, text, MsgButtons::Ok); }
    void plain(const QString &text) { ask(MsgType::Plain, text, MsgButtons::Ok); }
    bool confirm(const QString &text) { return ask(MsgType::Confirmation, text, MsgButtons::YesNo) == MsgAnswer::Yes; }
};

Prompter &CurrentPrompter();
// Installs p for the process (not owned); nullptr restores the default, which
// answers every question as Esc would.
void SetPrompter(Prompter *p);

// Answers from a script, in order, and records what was asked. A question
// beyond the script is answered as Esc would and counted as unexpected.
class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        MsgType type;
        QString text;
        MsgButtons buttons;
        std::optional<MsgAnswer> defaultButton = std::nullopt; // when the question chose one
    };

    explicit ScriptedPrompter(std::deque<MsgAnswer> answers = {});
    ~ScriptedPrompter() override;
    MsgAnswer ask(MsgType type, const QString &text, MsgButtons buttons) override;
    MsgAnswer askWithDefault(MsgType type, const QString &text, MsgButtons buttons, MsgAnswer defaultButton) override;

    void push(MsgAnswer answer) { answers_.push_back(answer); }
    const std::vector<Asked> &asked() const { return asked_; }
    QStringList texts() const;
    int unexpected() const { return unexpected_; }
    bool scriptUsedUp() const { return answers_.empty(); }

private:
    std::deque<MsgAnswer> answers_;
    std::vector<Asked> asked_;
    int unexpected_ = 0;
    Prompter *previous_;
};
