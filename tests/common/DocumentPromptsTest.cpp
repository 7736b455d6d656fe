/*
 * Checks the document-closing and edit-mode questions against a scripted prompter and a fake
 * window that records each callback it receives. Each case builds a DocumentState from a file
 * state and an edit state, queues at most one answer in a ScriptedPrompter, and runs one of
 * CheckSaveChanges, CanCloseProgram or AskEditMode. It then compares the returned verdict, the
 * recorded callbacks, the edit state left behind and the single question asked, with its type,
 * buttons and text. The prompter is never passed to the function under test, yet it records that
 * function's question, so it has to stay alive for the whole call.
 */
#include "common/frame/DocumentPrompts.h"

#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records what the questions asked the window to do.
class FakeWindow : public DocumentCallbacks {
public:
    // These two flags are what postEditBeforeSave and saveFile return, so a row can simulate a
    // refused edit post or a cancelled or failed save.
    bool postSucceeds = true;
    bool saveSucceeds = true;
    // Returned by siteCount; AskEditMode starts a new site when it is zero and edits one when it
    // is positive.
    int sites = 0;
    // Every callback appends one entry here in call order, so a test compares the whole sequence,
    // e.g. {"post", "save"} when an open edit is posted before saving.
    QStringList calls;

    bool postEditBeforeSave() override
    {
        calls << "post";
        return postSucceeds;
    }
    bool saveFile() override
    {
        calls << "save";
        return saveSucceeds;
    }
    void openNamedProject(const QString &fileName) override { calls << "open " + fileName; }
    void newSite() override { calls << "new site"; }
    void editSite() override { calls << "edit site"; }
    int siteCount() const override { return sites; }
};

// The question text is the document name, " has changed.", a \r and then one of these two
// sentences: the first for CheckSaveChanges, the second for CanCloseProgram.
const QString kChanged = QStringLiteral("Do you want to save the changes?");
const QString kClosing = QStringLiteral("Do you want to save the changes before closing?");

// By the rows' names, fileState 0 is an unchanged new file, 1 a changed new file, 2 an unchanged
// saved file and 3 a changed saved file, and a non-zero editState means an edit is still open.
struct Row {
    const char *name;
    uint8_t fileState;
    uint8_t editState;
    std::optional<MsgAnswer> answer; // nothing: no question expected
    bool postSucceeds;
    bool saveSucceeds;
    // expected is what CheckSaveChanges returns, calls the callbacks it must make in order, and
    // editStateAfter the EditState it must leave behind.
    bool expected;
    QStringList calls;
    uint8_t editStateAfter;
};

// The "save changes?" question before New, Open and re-open.
const Row kCheckRows[] = {
    {"unchanged new", 0, 0, std::nullopt, true, true, true, {}, 0},
    {"unchanged saved", 2, 0, std::nullopt, true, true, true, {}, 0},
    {"changed, Yes saves", 1, 0, MsgAnswer::Yes, true, true, true, {"save"}, 0},
    {"changed, Yes, Save As cancelled", 1, 0, MsgAnswer::Yes, true, false, false, {"save"}, 0},
    {"saved changed, Yes, write failed", 3, 0, MsgAnswer::Yes, true, false, false, {"save"}, 0},
    {"changed, No", 3, 0, MsgAnswer::No, true, true, true, {}, 0},
    {"changed, Cancel", 3, 0, MsgAnswer::Cancel, true, true, false, {}, 0},
    {"saved unchanged with an open edit asks", 2, 1, MsgAnswer::Yes, true, true, true, {"post", "save"}, 0},
    {"open edit, post refused", 2, 2, MsgAnswer::Yes, false, true, false, {"post"}, 2},
    {"open edit, posted, save cancelled", 0, 2, MsgAnswer::Yes, true, false, false, {"post", "save"}, 0},
    {"open edit, No leaves it to the caller", 1, 1, MsgAnswer::No, true, true, true, {}, 1},
    {"open edit, Cancel keeps it", 3, 1, MsgAnswer::Cancel, true, true, false, {}, 1},
};

} // namespace

TEST(DocumentPrompts, CheckSaveChanges)
{
    for (const Row &row : kCheckRows) {
        // Adds the row name to any failure reported during this iteration.
        SCOPED_TRACE(row.name);
        // A fresh prompter for each row, so asked() holds only this row's question.
        ScriptedPrompter script;
        if (row.answer)
            script.push(*row.answer);
        FakeWindow window;
        window.postSucceeds = row.postSucceeds;
        window.saveSucceeds = row.saveSucceeds;
        // The name contains a space and is shown whole, folder included, at the start of the
        // expected question.
        DocumentState document{QStringLiteral("/data/Reach 1.ew"), row.fileState, row.editState};

        EXPECT_EQ(CheckSaveChanges(document, window), row.expected);
        EXPECT_EQ(window.calls, row.calls);
        // A successful post clears EditState to 0, while a refused post, No or Cancel leaves it as
        // it was; for example, 2 stays 2 when postEditBeforeSave returns false.
        EXPECT_EQ(document.EditState, row.editStateAfter);
        EXPECT_EQ(script.unexpected(), 0);
        // ASSERT rather than EXPECT, so asked()[0] below is never read from an empty list.
        ASSERT_EQ(script.asked().size(), row.answer ? 1u : 0u);
        if (row.answer) {
            EXPECT_EQ(script.asked()[0].type, MsgType::Information);
            EXPECT_EQ(script.asked()[0].buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(script.asked()[0].text, "/data/Reach 1.ew has changed.\r" + kChanged);
        }
    }
}

TEST(DocumentPrompts, EscapeNeverLosesWork)
{
    // No scripted answer: the prompter answers as Esc or the close box would.
    ScriptedPrompter script;
    FakeWindow window;
    // A changed new document with an open edit: with Esc, each call must report that the work is
    // kept and must make no callback.
    DocumentState changed{QString(), fsNewChanged, 1};
    EXPECT_FALSE(CheckSaveChanges(changed, window));
    EXPECT_FALSE(CanCloseProgram(changed, window));
    DocumentState clean{QString(), fsSavedUnchanged, 0};
    EXPECT_FALSE(CanCloseProgram(clean, window)); // "Exit program": Esc is No
    // With Esc, AskEditMode starts neither a new site nor an edit of an existing one.
    AskEditMode(window);
    EXPECT_TRUE(window.calls.isEmpty());
    // The unanswered question leaves the open edit in place.
    EXPECT_EQ(changed.EditState, 1);
}

TEST(DocumentPrompts, CanCloseProgram)
{
    struct CloseRow {
        const char *name;
        uint8_t fileState, editState;
        MsgAnswer answer;
        bool saveSucceeds;
        bool expected;
        MsgType type;
        MsgButtons buttons;
        QString text;
        QStringList calls;
    };
    const QString changed = QStringLiteral(" has changed.\r") + kClosing; // a new document has no name
    // An unchanged document gets only a Confirmation "Exit program" question with Yes and No and
    // makes no callback. Any change, or an open edit, switches to the Information closing question
    // with Cancel, as the last row shows with file state 0 and edit state 2.
    const CloseRow rows[] = {
        // clang-format off
        {"clean: Exit program, Yes", 2, 0, MsgAnswer::Yes, true, true, MsgType::Confirmation, MsgButtons::YesNo, "Exit program", {}},
        {"clean: Exit program, No", 0, 0, MsgAnswer::No, true, false, MsgType::Confirmation, MsgButtons::YesNo, "Exit program", {}},
        {"changed, Yes", 1, 0, MsgAnswer::Yes, true, true, MsgType::Information, MsgButtons::YesNoCancel, changed, {"save"}},
        {"changed, Yes, Save As cancelled", 1, 0, MsgAnswer::Yes, false, false, MsgType::Information, MsgButtons::YesNoCancel, changed, {"save"}},
        {"changed, No closes without saving", 1, 0, MsgAnswer::No, true, true, MsgType::Information, MsgButtons::YesNoCancel, changed, {}},
        {"changed, Cancel", 1, 0, MsgAnswer::Cancel, true, false, MsgType::Information, MsgButtons::YesNoCancel, changed, {}},
        {"open edit, Yes posts and saves", 0, 2, MsgAnswer::Yes, true, true, MsgType::Information, MsgButtons::YesNoCancel, changed, {"post", "save"}},
        // clang-format on
    };
    for (const CloseRow &row : rows) {
        SCOPED_TRACE(row.name);
        // The answer goes to the constructor here instead of push(), and every row expects exactly
        // one question.
        ScriptedPrompter script({row.answer});
        FakeWindow window;
        window.saveSucceeds = row.saveSucceeds;
        DocumentState document{QString(), row.fileState, row.editState};
        EXPECT_EQ(CanCloseProgram(document, window), row.expected);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].type, row.type);
        EXPECT_EQ(script.asked()[0].buttons, row.buttons);
        EXPECT_EQ(script.asked()[0].text, row.text);
        EXPECT_EQ(window.calls, row.calls);
    }
}

TEST(DocumentPrompts, AskEditModeStartsTheRightEdit)
{
    const QString text = "You can only enter data in edit mode.\rWould you like to switch to edit mode now?";
    struct EditRow {
        int sites;
        MsgAnswer answer;
        QStringList calls;
    };
    // Zero sites leads to newSite, a positive count to editSite, and No to no callback at all.
    const EditRow rows[] = {
        {0, MsgAnswer::Yes, {"new site"}},
        {2, MsgAnswer::Yes, {"edit site"}},
        {2, MsgAnswer::No, {}},
    };
    for (const EditRow &row : rows) {
        ScriptedPrompter script({row.answer});
        FakeWindow window;
        window.sites = row.sites;
        AskEditMode(window);
        // These rows have no names, so a failure is labelled with the site count.
        EXPECT_EQ(window.calls, row.calls) << row.sites;
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, text);
        EXPECT_EQ(script.asked()[0].type, MsgType::Information);
        EXPECT_EQ(script.asked()[0].buttons, MsgButtons::YesNo);
    }
}

TEST(DocumentPrompts, SetModifiedMarksOnlyUnchangedStates)
{
    // after[state] is what SetModified must leave: 0 becomes 1 and 2 becomes 3, while the already
    // changed states 1 and 3 stay as they are.
    const uint8_t after[] = {1, 1, 3, 3};
    for (uint8_t state = 0; state < 4; ++state) {
        DocumentState document;
        document.FileState = state;
        document.SetModified();
        EXPECT_EQ(document.FileState, after[state]) << int(state);
    }
}
