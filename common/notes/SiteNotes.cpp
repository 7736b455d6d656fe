/*
 * Builds and drives a site's notes page: a NotesEditor, a toolbar of editing and formatting
 * actions, a PhotoView with a size label, and actions to add or remove the picture.
 * EditorSelectionChange sets every toolbar state while fields_.Updating is set, and each
 * formatting handler returns early during that time, so mirroring the cursor never applies a
 * format. Notes move between the editor and an INotesPhotoSite as RTF bytes through RtfCodec; the
 * photograph is held in SitePic and shown in Image32. A spelling service is built either at once
 * or on a worker thread, and is always installed on this object's thread.
 */
#include "common/notes/SiteNotes.h"

#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/ToolbarIcons.h"
#include "common/notes/HunspellService.h"
#include "common/notes/NotesEditor.h"
#include "common/notes/PhotoFile.h"
#include "common/notes/PhotoView.h"
#include "common/notes/SpellHighlighter.h"
#include "common/notes/SpellSetup.h"
#include "platform/Prompter.h"
#include "platform/RtfCodec.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>

namespace {

const QString NoPhotoText = QStringLiteral("(no site photo)");
const QString PictureFilter = QStringLiteral(
    "All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)");

// Pictures of the 24-pixel image list.
enum Image {
    CopyImage = 4,
    UndoImage = 12,
    FontImage = 8,
    AddPictureImage = 25,
    RemovePictureImage = 26,
    BoldImage = 27,
    BulletImage = 28,
    CentreImage = 29,
    CutImage = 30,
    ItalicImage = 31,
    OutdentImage = 32,
    RightImage = 33,
    UnderlineImage = 34,
    IndentImage = 35,
    LeftImage = 36,
    PasteImage = 37,
    TextColourImage = 61,
};

// Updating stays set for the scope, and is reset also when a step throws.
class UpdatingScope {
public:
    explicit UpdatingScope(bool &flag) : flag_(flag) { flag_ = true; }
    ~UpdatingScope() { flag_ = false; }
    UpdatingScope(const UpdatingScope &) = delete;
    UpdatingScope &operator=(const UpdatingScope &) = delete;

private:
    bool &flag_;
};

QString askPicture(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, QString(), folder, PictureFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled dialog gives an empty name, which AddPicBtnClick treats as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The family's own name for the style of like ("Book", "Regular",
// "Oblique"): that of the family's font nearest in weight and slant.
QString styleNameLike(const QString &family, const QFont &like)
{
    QFont font(family);
    font.setWeight(like.weight());
    font.setItalic(like.italic());
    // QFontInfo reports the font actually matched, so the name is the family's own, such as "Book"
    // or "Regular".
    return QFontInfo(font).styleName();
}

// Qt's dialog keeps the style by its name when another family is chosen, and
// where the family has no style of that name ("Book" in a family of
// "Regular") it takes the family's first, which may be slanted or bold. The
// style shown follows the family by its weight and slant instead.
void keepStyleAcrossFamilies(QFontDialog &dialog)
{
    // Shared so that every call of the handler sees the font left by the previous call, for as
    // long as the dialog lives.
    auto shown = std::make_shared<QFont>(dialog.currentFont());
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&dialog, shown](const QFont &font) {
        const bool familyChanged = font.family() != shown->family();
        const bool styleLost = font.italic() != shown->italic() || font.weight() != shown->weight();
        // A new family that kept the weight and slant passes through; only one that lost them is
        // corrected.
        if (familyChanged && styleLost) {
            QFont kept = font;
            kept.setStyleName(styleNameLike(font.family(), *shown));
            *shown = kept;
            // shown already holds kept, so if this emits currentFontChanged again, the nested call
            // sees no family change and does not correct again.
            dialog.setCurrentFont(kept);
        }
        *shown = dialog.currentFont();
    });
}

std::optional<QFont> askFont(QWidget *parent, const QFont &initial)
{
    QFontDialog dialog(initial, parent);
    keepStyleAcrossFamilies(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<QColor> askColour(QWidget *parent, const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, parent);
    // QColorDialog gives an invalid colour on cancel.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

// The font as the font dialog can show it: a family that the font database
// lists (an alias such as "Arial" becomes the family that stands in for it),
// the family's own name for its style, which the dialog looks its style up
// by, and a size in points, where the notes may hold one in pixels.
QFont dialogFont(const QFont &font)
{
    const QFontInfo shown(font);
    QFont result = font;
    // The family list is emptied so the font carries only the resolved family set next.
    result.setFamilies({});
    result.setFamily(shown.family());
    result.setStyleName(shown.styleName());
    // A size held in pixels, such as 13, becomes its point size at the screen's resolution.
    result.setPointSizeF(shown.pointSizeF());
    return result;
}

// What the user changed in the font dialog, and nothing else: an untouched
// attribute keeps what each part of the selection has. The dialog offers
// whole point sizes, so a size counts as changed when its rounding does.
QTextCharFormat fontChanges(const QFont &before, const QFont &after)
{
    QTextCharFormat change;
    // Families are compared as resolved, so an alias and the family that stands in for it count as
    // the same.
    if (QFontInfo(after).family() != QFontInfo(before).family())
        change.setFontFamilies({QFontInfo(after).family()});
    // pointSizeF is not positive for a pixel-sized font, so that case is skipped. For example,
    // 9.75 to 10 rounds to 10 both times and is unchanged, while 9.75 to 11 sets 11.
    if (after.pointSizeF() > 0 && qRound(after.pointSizeF()) != qRound(before.pointSizeF()))
        change.setFontPointSize(after.pointSizeF());
    if (after.bold() != before.bold())
        change.setFontWeight(after.bold() ? QFont::Bold : QFont::Normal);
    if (after.italic() != before.italic())
        change.setFontItalic(after.italic());
    if (after.underline() != before.underline())
        change.setFontUnderline(after.underline());
    if (after.strikeOut() != before.strikeOut())
        change.setFontStrikeOut(after.strikeOut());
    return change;
}

bool isBullet(const QTextList *list)
{
    if (!list)
        return false;
    const QTextListFormat::Style style = list->format().style();
    // Only disc, circle and square count, so numbered lists never check the Bullets button.
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

Qt::Alignment alignmentOfTag(int tag)
{
    switch (tag) {
    case SiteNotes::AlignRightTag: return Qt::AlignRight;
    case SiteNotes::AlignCentreTag: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

int tagOfAlignment(Qt::Alignment alignment)
{
    // Centre is tested first; any other alignment, justified included, shows as left.
    if (alignment & Qt::AlignHCenter)
        return SiteNotes::AlignCentreTag;
    if (alignment & Qt::AlignRight)
        return SiteNotes::AlignRightTag;
    return SiteNotes::AlignLeftTag;
}

} // namespace

SiteNotes::SiteNotes(const NotesProfile &profile, WindowFields fields, QWidget *parent)
    : QObject(parent),
      PictureDialog(askPicture),
      FontDialog(askFont),
      ColourDialog(askColour),
      profile_(profile),
      fields_(fields)
{
    // The widgets are children of the parent widget, while the actions are children of this
    // object.
    Editor = new NotesEditor(parent);
    if (!profile.fontFamily.isEmpty()) {
        QFont font(profile.fontFamily);
        // A profile with an empty family keeps the window's font.
        font.setPixelSize(profile.fontPixelSize);
        Editor->setFont(font);
    }
    CreateToolbar(parent);
    Image32 = new PhotoView(profile.photoResampling, parent);
    PicSizeLabel = new QLabel(NoPhotoText, parent);
    AddPicBtn = new QAction(ToolbarIcon24(AddPictureImage), QStringLiteral("Add a picture"), this);
    DeletePicBtn = new QAction(ToolbarIcon24(RemovePictureImage), QStringLiteral("Remove the picture"), this);
    applyHint(AddPicBtn, QStringLiteral("Add a picture|Add a photograph of the site"));
    applyHint(DeletePicBtn, QStringLiteral("Remove the picture|Remove the photograph of the site"));
    connect(AddPicBtn, &QAction::triggered, this, &SiteNotes::AddPicBtnClick);
    connect(DeletePicBtn, &QAction::triggered, this, &SiteNotes::DeletePicBtnClick);

    for (auto signal : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(Editor, signal, this, &SiteNotes::EditorSelectionChange);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &SiteNotes::EditorSelectionChange);
    connect(Editor, &QTextEdit::undoAvailable, UndoBtn, &QAction::setEnabled);
    // Clipboard changes re-run the toolbar update, so Paste follows what the clipboard offers.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &SiteNotes::EditorSelectionChange);
    // The page starts browsing: read-only, with the toolbar hidden or disabled.
    SetEditing(false);
}

SiteNotes::~SiteNotes()
{
    if (loader_.joinable())
        loader_.join();
}

QAction *SiteNotes::AddButton(const QString &text, const QString &hint, int image, bool toggles)
{
    auto *button = new QAction(ToolbarIcon24(image), text, this);
    applyHint(button, hint);
    // Checkable actions show a state such as bold; the rest are plain commands.
    button->setCheckable(toggles);
    TextToolbar->addAction(button);
    return button;
}

void SiteNotes::CreateToolbar(QWidget *parent)
{
    TextToolbar = new PageToolBar(parent);
    CopyBtn = AddButton(QStringLiteral("Copy"), QStringLiteral("Copy selected item to clipboard"), CopyImage, false);
    CutBtn = AddButton(QStringLiteral("Cut"), QStringLiteral("Delete selected item"), CutImage, false);
    PasteBtn = AddButton(QStringLiteral("Paste"), QStringLiteral("Paste contents of clipboard"), PasteImage, false);
    UndoBtn = AddButton(QStringLiteral("Undo"), QStringLiteral("Undo the last action"), UndoImage, false);
    // The editor handles these keys itself; the buttons show them.
    const std::pair<QAction *, QKeySequence> keys[] = {{CopyBtn, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                       {CutBtn, QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                       {PasteBtn, QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                       {UndoBtn, QKeySequence(Qt::CTRL | Qt::Key_Z)}};
    for (const auto &[button, key] : keys) {
        button->setShortcut(key);
        // WidgetShortcut limits each key to the toolbar widget's focus, so while the editor has
        // focus a key press is handled only once.
        button->setShortcutContext(Qt::WidgetShortcut);
    }
    TextToolbar->addSeparator();
    FontBtn = AddButton(QStringLiteral("Font"), QStringLiteral("Font|Choose the font of the selected text"), FontImage,
                        false);
    TextColourBtn = AddButton(QStringLiteral("Text colour"),
                              QStringLiteral("Text colour|Choose the colour of the selected text"), TextColourImage,
                              false);
    BoldBtn = AddButton(QStringLiteral("Bold"), QStringLiteral("Bold"), BoldImage, true);
    ItalicBtn = AddButton(QStringLiteral("Italic"), QStringLiteral("Italic"), ItalicImage, true);
    UnderlineBtn = AddButton(QStringLiteral("Underline"), QStringLiteral("Underline"), UnderlineImage, true);
    TextToolbar->addSeparator();
    // The group is exclusive, so exactly one alignment is checked at a time.
    AlignGroup = new QActionGroup(this);
    LeftAlignBtn = AddButton(QStringLiteral("Align left"), QStringLiteral("Align left"), LeftImage, true);
    CenterAlignBtn = AddButton(QStringLiteral("Centre"), QStringLiteral("Centre"), CentreImage, true);
    RightAlignBtn = AddButton(QStringLiteral("Align right"), QStringLiteral("Align right"), RightImage, true);
    const std::pair<QAction *, int> tags[] = {
        {LeftAlignBtn, AlignLeftTag}, {CenterAlignBtn, AlignCentreTag}, {RightAlignBtn, AlignRightTag}};
    for (const auto &[button, tag] : tags) {
        // The tag is what LeftAlignBtnClick and EditorSelectionChange read back.
        button->setData(tag);
        AlignGroup->addAction(button);
    }
    LeftAlignBtn->setChecked(true);
    TextToolbar->addSeparator();
    BulletBtn = AddButton(QStringLiteral("Bullets"), QStringLiteral("Bullets"), BulletImage, true);
    IndentBtn = AddButton(QStringLiteral("Indent"), QStringLiteral("Indent|Indent the first line"), IndentImage, false);
    OutdentBtn = AddButton(QStringLiteral("Outdent"), QStringLiteral("Outdent|Outdent the first line"), OutdentImage,
                           false);

    connect(CopyBtn, &QAction::triggered, this, &SiteNotes::EditCopyCmdExecute);
    connect(CutBtn, &QAction::triggered, this, &SiteNotes::EditCutCmdExecute);
    connect(PasteBtn, &QAction::triggered, this, &SiteNotes::EditPasteCmdExecute);
    connect(UndoBtn, &QAction::triggered, this, &SiteNotes::EditUndoCmdExecute);
    connect(FontBtn, &QAction::triggered, this, &SiteNotes::EditFontCmdExecute);
    connect(TextColourBtn, &QAction::triggered, this, &SiteNotes::TextColourBtnClick);
    connect(BoldBtn, &QAction::triggered, this, &SiteNotes::BoldBtnClick);
    connect(ItalicBtn, &QAction::triggered, this, &SiteNotes::ItalicBtnClick);
    connect(UnderlineBtn, &QAction::triggered, this, &SiteNotes::UnderLineBtnClick);
    // One handler serves all three buttons and is told which action fired.
    connect(AlignGroup, &QActionGroup::triggered, this, &SiteNotes::LeftAlignBtnClick);
    connect(BulletBtn, &QAction::triggered, this, &SiteNotes::BulletBtnClick);
    // Both indent buttons share one handler, which tells them apart by the action passed.
    connect(IndentBtn, &QAction::triggered, this, [this] { IndentBtnClick(IndentBtn); });
    connect(OutdentBtn, &QAction::triggered, this, [this] { IndentBtnClick(OutdentBtn); });
}

// Spelling.

void SiteNotes::SetupSpelling()
{
    // The dictionaries are looked up in places derived from the application's directory and loaded
    // in the background.
    SetupSpelling(SystemSpellPlaces(QCoreApplication::applicationDirPath()), Loading::InBackground);
}

void SiteNotes::SetupSpelling(const SpellPlaces &places, Loading loading)
{
    WaitForSpelling(); // an earlier load never replaces this one
    const SpellFiles files = SetupSpellFiles(profile_.dictionaries, places);
    if (loading == Loading::Now) {
        // Loading now blocks the caller until every dictionary has loaded.
        SetSpellService(std::make_unique<HunspellService>(files));
        return;
    }
    // The service is handed to this thread through a queued call; the
    // destructor joins the worker first, so the call never outlives this.
    loader_ = std::thread([this, files] {
        // The unique_ptr is wrapped in a shared_ptr because invokeMethod needs a copyable lambda,
        // and capturing a unique_ptr would make it move-only.
        auto loaded = std::make_shared<std::unique_ptr<SpellService>>(std::make_unique<HunspellService>(files));
        QMetaObject::invokeMethod(
            this, [this, loaded] { SetSpellService(std::move(*loaded)); }, Qt::QueuedConnection);
    });
}

void SiteNotes::WaitForSpelling()
{
    if (!loader_.joinable())
        return;
    loader_.join();
    // After the join, the worker's queued SetSpellService is posted but not yet run; sending this
    // object's MetaCall events runs it now, before any newer load starts.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SiteNotes::SetSpellService(std::unique_ptr<SpellService> service)
{
    // The editor is switched to the new service before the move destroys the old one, so it never
    // holds a destroyed service.
    Editor->setSpellService(service.get());
    spell_ = std::move(service);
}

// Edit states.

void SiteNotes::SetEditing(bool editing)
{
    Editor->setReadOnly(!editing);
    // The profile decides whether browsing hides the toolbar or only disables it.
    if (profile_.hidesToolbarWhileBrowsing)
        TextToolbar->setVisible(editing);
    else
        TextToolbar->setEnabled(editing);
    AddPicBtn->setEnabled(editing);
    EnableRemovePhoto();
}

void SiteNotes::EnableRemovePhoto()
{
    // Removal needs both edit mode and a photograph on show.
    DeletePicBtn->setEnabled(!Editor->isReadOnly() && !SitePic.isEmpty());
}

// The notes.

void SiteNotes::LoadNotes(const INotesPhotoSite *site)
{
    const QByteArray notes = site ? site->notes() : QByteArray();
    // Absent or empty notes reset the editor to the default format instead of decoding.
    if (notes.isEmpty())
        ClearToDefaultFormat();
    else
        RtfCodec::read(notes, *Editor->document());
    // Undo never brings back another site's notes.
    Editor->document()->clearUndoRedoStacks();
    // The highlighter exists only once a service has been set.
    if (Editor->highlighter())
        Editor->highlighter()->recheckAll();
    // The toolbar is refreshed to match the newly loaded text.
    EditorSelectionChange();
}

void SiteNotes::ClearToDefaultFormat()
{
    // Clearing the editor keeps the format at the insertion point for what is
    // typed next; a site's notes start in the editor's own format instead.
    Editor->clear();
    Editor->setCurrentCharFormat(QTextCharFormat());
    QTextCursor whole(Editor->document());
    whole.setBlockCharFormat(QTextCharFormat());
    whole.setBlockFormat(QTextBlockFormat());
}

void SiteNotes::StoreNotes(INotesPhotoSite &site) const
{
    // Notes with no text are stored as empty bytes even if formatting remains, so LoadNotes later
    // resets to the default format.
    if (Editor->toPlainText().isEmpty())
        site.setNotes(QByteArray());
    else
        site.setNotes(RtfCodec::write(*Editor->document()));
}

// The toolbar follows the selection.

void SiteNotes::EditorSelectionChange()
{
    const UpdatingScope updating(fields_.Updating);
    const QTextCursor cursor = Editor->textCursor();
    const QTextCharFormat format = Editor->currentCharFormat();
    // Attributes unset in the format are filled from the document's default, so the buttons show
    // the font as it is drawn.
    const QFont font = format.font().resolve(Editor->document()->defaultFont());
    // DemiBold and anything heavier show as bold.
    BoldBtn->setChecked(font.weight() >= QFont::DemiBold);
    ItalicBtn->setChecked(font.italic());
    UnderlineBtn->setChecked(font.underline());
    BulletBtn->setChecked(isBullet(cursor.currentList()));
    CopyBtn->setEnabled(cursor.hasSelection());
    CutBtn->setEnabled(cursor.hasSelection());
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    // Paste is enabled only when the clipboard holds text.
    PasteBtn->setEnabled(clipboard && clipboard->hasText());
    UndoBtn->setEnabled(Editor->document()->isUndoAvailable());
    const int tag = tagOfAlignment(cursor.blockFormat().alignment());
    for (QAction *button : AlignGroup->actions())
        button->setChecked(button->data().toInt() == tag);
}

// The formatting handlers.

void SiteNotes::CurrentTextAttributes(const QTextCharFormat &change)
{
    // Only the properties set in change are applied; everything else in the format stays as it is.
    Editor->mergeCurrentCharFormat(change);
}

void SiteNotes::BoldBtnClick()
{
    if (fields_.Updating)
        return;
    QTextCharFormat change;
    // Only Bold or Normal is written, so other weights are replaced.
    change.setFontWeight(BoldBtn->isChecked() ? QFont::Bold : QFont::Normal);
    CurrentTextAttributes(change);
}

void SiteNotes::ItalicBtnClick()
{
    if (fields_.Updating)
        return;
    QTextCharFormat change;
    change.setFontItalic(ItalicBtn->isChecked());
    CurrentTextAttributes(change);
}

void SiteNotes::UnderLineBtnClick()
{
    if (fields_.Updating)
        return;
    QTextCharFormat change;
    change.setFontUnderline(UnderlineBtn->isChecked());
    CurrentTextAttributes(change);
}

void SiteNotes::LeftAlignBtnClick(QAction *button)
{
    if (fields_.Updating || !button)
        return;
    Editor->setAlignment(alignmentOfTag(button->data().toInt()));
}

void SiteNotes::BulletBtnClick()
{
    if (fields_.Updating)
        return;
    QTextCursor cursor = Editor->textCursor();
    if (BulletBtn->isChecked()) {
        // A paragraph already in a bulleted list is left alone.
        if (isBullet(cursor.currentList()))
            return;
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        // The new list starts at indent level 1.
        bullets.setIndent(1);
        cursor.createList(bullets);
        return;
    }
    // Each selected paragraph leaves its list.
    const QTextDocument *document = Editor->document();
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    // All paragraphs leave in one edit block, so a single undo restores them together.
    cursor.beginEditBlock();
    for (;; block = block.next()) {
        if (QTextList *list = block.textList()) {
            list->remove(block);
            QTextCursor at(block);
            QTextBlockFormat format = block.blockFormat();
            // The indent is reset so the paragraph does not keep the list's indentation.
            format.setIndent(0);
            at.setBlockFormat(format);
        }
        // The loop covers the first through last selected paragraph and also stops at the
        // document's end.
        if (block == last || !block.isValid())
            break;
    }
    cursor.endEditBlock();
}

void SiteNotes::IndentBtnClick(QAction *button)
{
    if (fields_.Updating)
        return;
    // The indent lives in fields_ and is not read from the paragraph, so each click applies that
    // shared value. With step 20 and a 300-pixel viewport, it grows while below 280 and stops at
    // 280; outdenting at 0 applies 0 again.
    int32_t &indent = fields_.FirstIndent;
    const int step = fields_.IndentStep;
    if (button == OutdentBtn) {
        if (indent > 0)
            indent -= step;
    } else if (indent < Editor->viewport()->width() - step) {
        indent += step;
    }
    QTextBlockFormat change;
    change.setTextIndent(indent);
    Editor->textCursor().mergeBlockFormat(change);
}

void SiteNotes::EditFontCmdExecute()
{
    if (fields_.Updating)
        return;
    // The dialog gets the resolved font, and fontChanges compares against that same font, so only
    // what the user changed is applied.
    const QFont initial = dialogFont(Editor->currentCharFormat().font().resolve(Editor->document()->defaultFont()));
    if (const std::optional<QFont> chosen = FontDialog(Editor->window(), initial))
        CurrentTextAttributes(fontChanges(initial, *chosen));
    // The toolbar is refreshed and focus returns to the editor whether the dialog was accepted or
    // cancelled.
    EditorSelectionChange();
    Editor->setFocus();
}

void SiteNotes::TextColourBtnClick()
{
    if (fields_.Updating)
        return;
    const QBrush foreground = Editor->currentCharFormat().foreground();
    // Text with no colour of its own opens the dialog at the palette's text colour.
    const QColor initial = foreground.style() == Qt::NoBrush ? Editor->palette().color(QPalette::Text)
                                                             : foreground.color();
    if (const std::optional<QColor> chosen = ColourDialog(Editor->window(), initial)) {
        QTextCharFormat change;
        change.setForeground(*chosen);
        CurrentTextAttributes(change);
    }
    EditorSelectionChange();
    Editor->setFocus();
}

void SiteNotes::EditUndoCmdExecute()
{
    Editor->undo();
}

void SiteNotes::EditCutCmdExecute()
{
    Editor->cut();
}

void SiteNotes::EditCopyCmdExecute()
{
    Editor->copy();
}

void SiteNotes::EditPasteCmdExecute()
{
    Editor->paste();
}

// The photograph.

void SiteNotes::ShowPhotoSize()
{
    // This is the decoded picture's own size, not the size drawn in the view.
    const QSize size = Image32->picture().size();
    PicSizeLabel->setText(QStringLiteral("Actual size: %1 x %2").arg(size.width()).arg(size.height()));
}

void SiteNotes::SetNoPhoto()
{
    // SitePic is cleared before EnableRemovePhoto reads it.
    SitePic = SitePhoto();
    Image32->clear();
    PicSizeLabel->setText(NoPhotoText);
    EnableRemovePhoto();
}

void SiteNotes::ShowPhoto(const INotesPhotoSite *site)
{
    // No site, or a site with no photograph, shows the empty state.
    if (!site || site->photo().isEmpty()) {
        SetNoPhoto();
        return;
    }
    SitePic = site->photo();
    Image32->setPicture(SitePic.decode());
    ShowPhotoSize();
    EnableRemovePhoto();
}

void SiteNotes::AddPicBtnClick()
{
    const QString fileName = PictureDialog(Editor->window(), fields_.PhotoFolder);
    if (fileName.isEmpty())
        return;
    const PhotoFile file = ReadPhotoFile(fileName);
    if (!file.error.isEmpty()) {
        CurrentPrompter().error(file.error);
        return;
    }
    // The chosen photograph is only held and shown here; this method writes nothing to a site.
    SitePic = file.photo;
    Image32->setPicture(file.picture);
    ShowPhotoSize();
    EnableRemovePhoto();
    // The next picture dialog opens in this file's folder.
    fields_.PhotoFolder = QFileInfo(fileName).absolutePath();
}

void SiteNotes::DeletePicBtnClick()
{
    // The site comes from the EditedSite callback; without one, or when it returns nullptr,
    // nothing changes. Unlike adding, removal writes to the site at once.
    std::unique_ptr<INotesPhotoSite> site = EditedSite ? EditedSite() : nullptr;
    if (!site)
        return;
    site->setPhoto(nullptr);
    SetNoPhoto();
}
