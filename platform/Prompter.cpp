/*
 * Keeps the process-wide prompter, which by default answers as Esc would. Also holds a scripted
 * prompter that installs itself on construction, restores the earlier prompter on destruction and
 * records every question it is asked.
 */
#include "platform/Prompter.h"

#include <QCoreApplication>

namespace {

class EscapePrompter : public Prompter {
public:
    MsgAnswer ask(MsgType, const QString &, MsgButtons buttons) override { return EscapeAnswer(buttons); }
};

EscapePrompter defaultPrompter;
// Never null: SetPrompter swaps a null request for the default.
Prompter *current = &defaultPrompter;

} // namespace

QString MsgTitle(MsgType type)
{
    switch (type) {
    case MsgType::Information: return QStringLiteral("Information");
    case MsgType::Confirmation: return QStringLiteral("Confirm");
    case MsgType::Error: return QStringLiteral("Error");
    case MsgType::Warning: return QStringLiteral("Warning");
    case MsgType::Plain: return QCoreApplication::applicationName();
    }
    // Reached only for a value outside the enumeration.
    return {};
}

MsgAnswer EscapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
    case MsgButtons::OkCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

Prompter &CurrentPrompter()
{
    return *current;
}

void SetPrompter(Prompter *p)
{
    current = p ? p : &defaultPrompter;
}

// Remembers the prompter current at construction so the destructor can put it back.
ScriptedPrompter::ScriptedPrompter(std::deque<MsgAnswer> answers)
    : answers_(std::move(answers)), previous_(&CurrentPrompter())
{
    SetPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    SetPrompter(previous_ == this ? nullptr : previous_);
}

MsgAnswer ScriptedPrompter::ask(MsgType type, const QString &text, MsgButtons buttons)
{
    asked_.push_back({type, text, buttons});
    // Past the end of the script the answer is the Esc one, e.g. No for YesNo.
    if (answers_.empty()) {
        ++unexpected_;
        return EscapeAnswer(buttons);
    }
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

MsgAnswer ScriptedPrompter::askWithDefault(MsgType type, const QString &text, MsgButtons buttons,
                                           MsgAnswer defaultButton)
{
    const MsgAnswer answer = ask(type, text, buttons);
    // ask has just appended this question, so back() is its record; the default button is added to
    // it afterwards.
    asked_.back().defaultButton = defaultButton;
    return answer;
}

QStringList ScriptedPrompter::texts() const
{
    QStringList list;
    for (const Asked &a : asked_)
        list << a.text;
    return list;
}
