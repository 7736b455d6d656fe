/*
 * Tests the prompter. Escape never gives the destructive answer for any button set. A
 * ScriptedPrompter, current for its lifetime, answers questions from its list in order and records
 * each text and type. It counts questions asked after its list has run out.
 */
#include "platform/Prompter.h"

#include <gtest/gtest.h>

TEST(Prompter, EscapeNeverGivesADestructiveAnswer)
{
    EXPECT_EQ(EscapeAnswer(MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(EscapeAnswer(MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(EscapeAnswer(MsgButtons::OkCancel), MsgAnswer::Cancel);
    EXPECT_EQ(MsgTitle(MsgType::Confirmation), "Confirm");
}

TEST(Prompter, ScriptAnswersInOrderAndRecords)
{
    {
        ScriptedPrompter script({MsgAnswer::Yes, MsgAnswer::No});
        EXPECT_TRUE(CurrentPrompter().confirm("Exit program"));
        EXPECT_EQ(CurrentPrompter().ask(MsgType::Information, "a", MsgButtons::YesNoCancel), MsgAnswer::No);
        // The script holds two answers, so this third question gets Cancel, as Escape would give,
        // and is counted as unexpected.
        EXPECT_EQ(CurrentPrompter().ask(MsgType::Information, "b", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
        EXPECT_EQ(script.unexpected(), 1);
        EXPECT_EQ(script.texts(), QStringList({"Exit program", "a", "b"}));
        EXPECT_EQ(script.asked()[0].type, MsgType::Confirmation);
    }
    EXPECT_FALSE(CurrentPrompter().confirm("after the script, Esc answers"));
}
