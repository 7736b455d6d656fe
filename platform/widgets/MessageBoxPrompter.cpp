/*
 * Maps the prompter's message types, button sets and answers to QMessageBox icons and standard
 * buttons and back, then shows each question as a modal box over the active window. ask uses the
 * set's first button as the default and hands over to askWithDefault. askWithDefault builds the
 * box, sets its Escape button from EscapeAnswer and turns the clicked button back into an answer.
 * UseMessageBoxes installs one function-local instance for the rest of the process.
 */
#include "platform/widgets/MessageBoxPrompter.h"

#include "platform/widgets/DialogFlags.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(MsgType type)
{
    switch (type) {
    case MsgType::Information: return QMessageBox::Information;
    case MsgType::Confirmation: return QMessageBox::Question;
    case MsgType::Error: return QMessageBox::Critical;
    case MsgType::Warning: return QMessageBox::Warning;
    case MsgType::Plain: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// box.exec() returns the clicked standard button; any other value is taken as the answer Escape
// would give for this button set.
MsgAnswer answerOf(int button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return EscapeAnswer(buttons);
    }
}

// Only Ok and No have a button of their own here; any other escape answer, Yes included, becomes
// Cancel.
QMessageBox::StandardButton escapeButtonOf(MsgButtons buttons)
{
    switch (EscapeAnswer(buttons)) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::No: return QMessageBox::No;
    default: return QMessageBox::Cancel;
    }
}

QMessageBox::StandardButton buttonOf(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

MsgAnswer firstButtonOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    }
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer MessageBoxPrompter::ask(MsgType type, const QString &text, MsgButtons buttons)
{
    return askWithDefault(type, text, buttons, firstButtonOf(buttons));
}

MsgAnswer MessageBoxPrompter::askWithDefault(MsgType type, const QString &text, MsgButtons buttons,
                                             MsgAnswer defaultButton)
{
    // Both "\r\n" and a lone "\r" become "\n", so texts joined with "\r" show their parts on
    // separate lines. "\r\n" is replaced first, or it would turn into two line breaks.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconOf(type), MsgTitle(type), shown, buttonsOf(buttons), QApplication::activeWindow());
    // Replaces the box's own flags, so it shows only a title, the system menu and a close button.
    box.setWindowFlags(DialogWindowFlags());
    box.setEscapeButton(escapeButtonOf(buttons));
    box.setDefaultButton(buttonOf(defaultButton));
    return answerOf(box.exec(), buttons);
}

void UseMessageBoxes()
{
    static MessageBoxPrompter prompter;
    SetPrompter(&prompter);
}
