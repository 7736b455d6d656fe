/*
 * Asks the questions before a document is replaced or the program ends, through CurrentPrompter,
 * and acts through the DocumentCallbacks. An open site edit counts as unsaved work, so a Yes first
 * posts the edit and clears EditState, then saves. Each function returns true only when the caller
 * may go on.
 */
#include "common/frame/DocumentPrompts.h"

#include "platform/Prompter.h"

namespace {

bool needsSaving(const DocumentState &document)
{
    // An open site edit needs saving even when FileState says nothing has changed.
    return document.IsChanged() || document.EditState != 0;
}

// Yes to a "save changes?" question: post the open edit, then save. Any step
// that does not happen stops the action that asked.
bool postAndSave(DocumentState &document, DocumentCallbacks &window)
{
    if (document.EditState != 0) {
        if (!window.postEditBeforeSave())
            return false;
        // EditState is cleared only after a post that succeeded, so a refused post leaves the edit
        // open.
        document.EditState = 0;
    }
    return window.saveFile();
}

bool askToSave(DocumentState &document, DocumentCallbacks &window, const QString &question)
{
    // The '\r' puts the question on a line of its own below the file name.
    const QString text = document.FileName + QStringLiteral(" has changed.") + QLatin1Char('\r') + question;
    switch (CurrentPrompter().ask(MsgType::Information, text, MsgButtons::YesNoCancel)) {
    // Any answer but Yes or No, such as Cancel or closing the box, stops the action that asked.
    case MsgAnswer::Yes: return postAndSave(document, window);
    case MsgAnswer::No: return true;
    default: return false;
    }
}

} // namespace

void DocumentState::SetModified()
{
    // Only the two unchanged states move, so marking a changed document again leaves it as it is.
    if (FileState == fsNewUnchanged)
        FileState = fsNewChanged;
    else if (FileState == fsSavedUnchanged)
        FileState = fsSavedChanged;
}

bool CheckSaveChanges(DocumentState &document, DocumentCallbacks &window)
{
    if (!needsSaving(document))
        return true;
    return askToSave(document, window, QStringLiteral("Do you want to save the changes?"));
}

bool CanCloseProgram(DocumentState &document, DocumentCallbacks &window)
{
    if (needsSaving(document))
        return askToSave(document, window, QStringLiteral("Do you want to save the changes before closing?"));
    // Even with nothing to save, ending the program still asks for confirmation.
    return CurrentPrompter().confirm(QStringLiteral("Exit program"));
}

void AskEditMode(DocumentCallbacks &window)
{
    const QString text = QStringLiteral(
        "You can only enter data in edit mode.\rWould you like to switch to edit mode now?");
    if (CurrentPrompter().ask(MsgType::Information, text, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    if (window.siteCount() >= 1)
        window.editSite();
    else
        window.newSite();
}

bool ConfirmSiteDelete(int siteIndex)
{
    // siteIndex counts from 0, so index 0 asks about "site 1".
    const QString question = QStringLiteral("Delete data for site %1").arg(siteIndex + 1);
    return CurrentPrompter().ask(MsgType::Confirmation, question, MsgButtons::OkCancel) == MsgAnswer::Ok;
}
