#pragma once
// The notes and photograph of a field site, shared by Gaugeline and Siftwell:
// the rich-text editor with its text toolbar and spell checking, the transfer
// of the notes between editor and site, and the photograph's view, size
// label and Add and Remove buttons. The window places the widgets and keeps
// the fields that the handlers share (Updating, FirstIndent, IndentStep,
// PhotoFolder); the site comes through INotesPhotoSite.
#include "common/notes/NotesPhotoSite.h"
#include "common/notes/NotesProfile.h"
#include "platform/SitePhoto.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class NotesEditor;
class PhotoView;
class QAction;
class QActionGroup;
class QLabel;
class QTextCharFormat;
class QToolBar;
class QWidget;
class SpellService;
struct SpellPlaces;

class SiteNotes : public QObject {
    Q_OBJECT

public:
    // The window's fields that the handlers read and change.
    struct WindowFields {
        bool &Updating;
        int32_t &FirstIndent;
        int32_t &IndentStep;
        QString &PhotoFolder;
    };

    SiteNotes(const NotesProfile &profile, WindowFields fields, QWidget *parent);
    ~SiteNotes() override;

    NotesEditor *Editor = nullptr;
    QToolBar *TextToolbar = nullptr;
    QAction *CopyBtn = nullptr;
    QAction *CutBtn = nullptr;
    QAction *PasteBtn = nullptr;
    QAction *UndoBtn = nullptr;
    QAction *FontBtn = nullptr;
    QAction *BoldBtn = nullptr;
    QAction *ItalicBtn = nullptr;
    QAction *UnderlineBtn = nullptr;
    QAction *TextColourBtn = nullptr;
    QActionGroup *AlignGroup = nullptr;
    QAction *LeftAlignBtn = nullptr;
    QAction *CenterAlignBtn = nullptr;
    QAction *RightAlignBtn = nullptr;
    QAction *BulletBtn = nullptr;
    QAction *IndentBtn = nullptr;
    QAction *OutdentBtn = nullptr;
    // The photograph.
    SitePhoto SitePic; // as added or shown; the site receives it on posting
    PhotoView *Image32 = nullptr;
    QLabel *PicSizeLabel = nullptr;
    QAction *AddPicBtn = nullptr;
    QAction *DeletePicBtn = nullptr;

    // The site being edited, or nullptr when no edit is open.
    std::function<std::unique_ptr<INotesPhotoSite>()> EditedSite;
    // The picture and font dialogs; tests give their answers. The picture
    // dialog answers a file name or "" for Cancel.
    std::function<QString(QWidget *parent, const QString &folder)> PictureDialog;
    std::function<std::optional<QFont>(QWidget *parent, const QFont &initial)> FontDialog;
    std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)> ColourDialog;

    // The dictionaries of the profile, the user's custom dictionary and
    // learned replacements; with no dictionary checking is off, silently.
    // At start-up the dictionaries load on a worker thread, so the window
    // shows without waiting for them; checking starts once they are read.
    enum class Loading { Now, InBackground };
    void SetupSpelling();
    void SetupSpelling(const SpellPlaces &places, Loading loading = Loading::Now);
    // Until a background load has been applied.
    void WaitForSpelling();
    void SetSpellService(std::unique_ptr<SpellService> service);
    SpellService *SpellChecker() const { return spell_.get(); }

    // Writable while editing; the toolbar as the profile says, and Remove
    // only while there is a photograph to remove.
    void SetEditing(bool editing);

    void LoadNotes(const INotesPhotoSite *site);
    void StoreNotes(INotesPhotoSite &site) const;
    // The photograph of the shown site, or none.
    void ShowPhoto(const INotesPhotoSite *site);
    void ShowPhotoSize();

    // The handlers.
    void EditorSelectionChange();
    void EditUndoCmdExecute();
    void EditCutCmdExecute();
    void EditCopyCmdExecute();
    void EditPasteCmdExecute();
    void EditFontCmdExecute();
    void TextColourBtnClick();
    void BoldBtnClick();
    void ItalicBtnClick();
    void UnderLineBtnClick();
    void LeftAlignBtnClick(QAction *button); // the left, centre and right buttons
    void BulletBtnClick();
    void IndentBtnClick(QAction *button); // the indent and outdent buttons
    void AddPicBtnClick();
    void DeletePicBtnClick();

    // The alignment buttons' tags.
    enum AlignTag { AlignLeftTag = 0, AlignRightTag = 1, AlignCentreTag = 2 };

private:
    void CreateToolbar(QWidget *parent);
    QAction *AddButton(const QString &text, const QString &hint, int image, bool toggles);
    void SetNoPhoto();
    // Remove is offered while editing a site that shows a photograph.
    void EnableRemovePhoto();
    void ClearToDefaultFormat();
    // The selection when at least one character is selected, else the
    // insertion point's format.
    void CurrentTextAttributes(const QTextCharFormat &change);

    NotesProfile profile_;
    WindowFields fields_;
    std::unique_ptr<SpellService> spell_;
    std::thread loader_;
};
