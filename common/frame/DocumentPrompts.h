#pragma once
// The document state of a main window and the questions asked before the
// document is replaced or the program ends. They use no widgets: they ask
// through the process-wide Prompter and act through the window's callbacks,
// so they test without a display.
#include <QString>

#include <cstdint>

// FileState values.
enum : uint8_t {
    fsNewUnchanged = 0,
    fsNewChanged = 1,
    fsSavedUnchanged = 2,
    fsSavedChanged = 3,
};

struct DocumentState {
    QString FileName; // full path of the project file; empty until opened or saved
    uint8_t FileState = fsNewUnchanged;
    uint8_t EditState = 0; // 0 browsing; non-zero while a site edit is open

    bool IsChanged() const { return FileState == fsNewChanged || FileState == fsSavedChanged; }
    // Marks the document changed: new stays new, saved becomes saved-and-changed.
    void SetModified();
};

// What the questions need from the program's main window.
class DocumentCallbacks {
public:
    virtual ~DocumentCallbacks() = default;
    // The save question's first step: posts the open site edit as the "Save
    // changes" command does, without saving, and puts the grids back into
    // browsing. False when the post was refused: the edit stays
    // open and nothing else may go on.
    virtual bool postEditBeforeSave() = 0;
    // The Save command: writes FileName when the document was saved before,
    // runs Save As otherwise. True only when the file was written.
    virtual bool saveFile() = 0;
    // The program's open routine for a project file.
    virtual void openNamedProject(const QString &fileName) = 0;
    virtual void newSite() = 0;  // the New site command
    virtual void editSite() = 0; // the Edit site command, on the selected site
    virtual int siteCount() const = 0;
};

// Before New, Open and a re-open entry. True: go on.
// Yes posts an open edit and saves; a refused post or a save that did not
// happen answers false, so the caller stops and no work is lost.
bool CheckSaveChanges(DocumentState &document, DocumentCallbacks &window);
// The close question. True: the program may end.
bool CanCloseProgram(DocumentState &document, DocumentCallbacks &window);
// Asked when the user types into a grid while browsing: Yes edits the selected
// site, or starts a new one when there is none.
void AskEditMode(DocumentCallbacks &window);

// "Delete data for site N" (N counted from 1) with OK and Cancel: only OK
// deletes; Cancel, Esc and the close box keep the site.
bool ConfirmSiteDelete(int siteIndex);
