/*
 * Tests the site-notes component end to end: its editor and formatting toolbar, RTF storage of the
 * notes, spell marking with a fake dictionary and with real Hunspell files, site photographs, and
 * the font and colour dialogs. Window builds a SiteNotes over a fake dictionary and four fields it
 * binds by reference: Updating, FirstIndent, IndentStep and PhotoFolder. TestSite and SiteRef
 * stand for the site records that LoadNotes, StoreNotes and ShowPhoto read and write. Most checks
 * write the document with RtfCodec::write and parse it again with RtfReader::read, so they see
 * what would be stored. Dialogs are replaced by lambdas on the component's hooks; the tests of
 * Qt's own QFontDialog drive it from a single-shot timer that fires while it is modal.
 */
#include "common/notes/NotesEditor.h"
#include "common/notes/HunspellService.h"
#include "common/notes/PhotoFile.h"
#include "common/notes/PhotoView.h"
#include "common/notes/SiteNotes.h"
#include "common/notes/SpellHighlighter.h"
#include "common/notes/SpellSetup.h"
#include "common/notes/SpellWords.h"
#include "platform/Prompter.h"
#include "platform/RtfCodec.h"
#include "platform/RtfReader.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTimer>
#include <QToolBar>

#include <set>

namespace {

// A dictionary of a few words; its suggestion for any word is "colour".
class FakeSpellService : public SpellService {
public:
    // The given set is the whole dictionary: any word outside it counts as misspelled, and the
    // comparison is exact, case included.
    explicit FakeSpellService(std::set<QString> words) : words_(std::move(words)) {}
    bool isActive() const override { return true; }
    bool isCorrect(const QString &word) const override { return words_.count(word) > 0; }
    QStringList suggestions(const QString &) const override { return {QStringLiteral("colour")}; }
    // Adding and ignoring both grow the same set, so the fake cannot tell them apart. Tests that
    // need the difference, such as an ignored word being forgotten in the next run, use
    // HunspellService.
    void addToDictionary(const QString &word) override { words_.insert(word); }
    void ignoreAll(const QString &word) override { words_.insert(word); }
    // Each learned pair is kept in call order, so a test can check that choosing one suggestion
    // records exactly one pair.
    void learn(const QString &misspelling, const QString &replacement) override
    {
        learned.emplace_back(misspelling, replacement);
    }
    // Public so tests can read the pairs after driving the context menu.
    std::vector<std::pair<QString, QString>> learned;

private:
    std::set<QString> words_;
};

// An in-memory site record. setPhoto(nullptr) resets Photo to an empty SitePhoto, which is how a
// removed photograph shows up as Photo.isEmpty().
struct TestSite : INotesPhotoSite {
    QByteArray Notes;
    SitePhoto Photo;
    QByteArray notes() const override { return Notes; }
    void setNotes(const QByteArray &notes) override { Notes = notes; }
    const SitePhoto &photo() const override { return Photo; }
    void setPhoto(const SitePhoto *photo) override { Photo = photo ? *photo : SitePhoto(); }
};

// A site that the window's adapter hands out: changes go to the test's site.
struct SiteRef : INotesPhotoSite {
    // Holds a reference, so the TestSite must outlive every SiteRef that the EditedSite hook hands
    // out.
    explicit SiteRef(TestSite &site) : site_(site) {}
    QByteArray notes() const override { return site_.notes(); }
    void setNotes(const QByteArray &notes) override { site_.setNotes(notes); }
    const SitePhoto &photo() const override { return site_.photo(); }
    void setPhoto(const SitePhoto *photo) override { site_.setPhoto(photo); }
    TestSite &site_;
};

// The window's fields and the component, with a fake dictionary.
struct Window {
    // While true, the toolbar handlers must leave both the document and FirstIndent unchanged;
    // handlersDoNothingWhileUpdating sets it by hand.
    bool Updating = false;
    // The indent in pixels that the component steps by IndentStep. The indent test's multiples of
    // 32 rely on the step set below.
    int32_t FirstIndent = 0;
    int32_t IndentStep = 32;
    // Start folder for the picture dialog. After a picture is accepted the component sets it to
    // that picture's folder; after a refused one it stays as it was.
    QString PhotoFolder;
    // Parent of the component's widgets. It is shown only by tests that need real geometry,
    // painting or focus.
    QWidget widget;
    // Declared after the four fields, and members are built in declaration order, so those fields
    // exist before SiteNotes receives references to them.
    SiteNotes notes;
    // Points into the service that notes owns once SetSpellService has taken it. It stays valid
    // only while notes keeps that service.
    FakeSpellService *spell;

    explicit Window(const NotesProfile &profile = NotesProfile::siftwell())
        : notes(profile, {Updating, FirstIndent, IndentStep, PhotoFolder}, &widget)
    {
        // The fake knows only "colour" and "the", so words such as "colr", "wrod" and "of" are
        // marked.
        auto fake = std::make_unique<FakeSpellService>(
            std::set<QString>{QStringLiteral("colour"), QStringLiteral("the")});
        spell = fake.get();
        notes.SetSpellService(std::move(fake));
        // A fixed size gives the viewport a real width for the indent limit and real cursor
        // rectangles for the context-menu test.
        notes.Editor->resize(400, 300);
        // Editing is on by default, so the toolbar and the spelling menu items are live. Browsing
        // is tested by calling SetEditing(false) explicitly.
        notes.SetEditing(true);
    }

    // The anchor goes at from and the cursor at to. With from equal to to, the result is a bare
    // insertion point that has no selection.
    void select(int from, int to)
    {
        QTextCursor cursor(notes.Editor->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        notes.Editor->setTextCursor(cursor);
    }
};

// Asks the editor's highlighter whether the character at position in the given block is marked as
// misspelled.
bool marked(NotesEditor *editor, int blockNumber, int position)
{
    return editor->highlighter()->isMarked(editor->document()->findBlockByNumber(blockNumber), position);
}

// The format argument, not the extension, decides the content. That is how png.jpg ends up as a
// PNG with a .jpg name. A failed save is not reported.
QString writePicture(const QString &folder, const QString &name, const QImage &image, const char *format)
{
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path, format);
    return path;
}

// Uses an RGB32 image, which has no alpha, so solid colours compare exactly after a grab.
QImage solid(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Returns the whole file, used to compare stored photo bytes and the spell files byte for byte.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class NotesEditorTest : public QObject {
    Q_OBJECT

private slots:
    void toolbarFollowsTheSelection_data();
    void toolbarFollowsTheSelection();
    void handlersDoNothingWhileUpdating();
    void formattingAppliesToSelectionOrInsertionPoint();
    void bulletsAreAddedAndTakenAway();
    void indentStopsBeforeTheWidthAndOutdentAtZero();
    void emptyEditorStoresNoBytes();
    void storedNotesComeBackTheSame();
    void siteWithoutNotesClearsTheEditorAndItsUndo();
    void aSiteWithoutNotesStartsInTheDefaultFormat_data();
    void aSiteWithoutNotesStartsInTheDefaultFormat();
    void marksNeverReachTheStoredNotes();
    void wordBeingTypedIsCheckedAfterAPause();
    void contextMenuOffersSuggestionsAddAndIgnore();
    void pastingTakesTextButNoPictures();
    void checkableWords_data();
    void checkableWords();
    void hunspellDictionaries_data();
    void hunspellDictionaries();
    void customWordsAndLearnedReplacementsLast();
    void noDictionaryMarksNothing();
    void loginNameBecomesOneSafeFileNamePart_data();
    void loginNameBecomesOneSafeFileNamePart();
    void photoFilesAcceptedByContent();
    void addRemoveAndShowPhotograph();
    void photoViewFitsTopLeft();
    void fontDialogAppliesAndReturnsFocus();
    void fontDialogStartsFromTheSelectionAndChangesOnlyWhatWasChanged_data();
    void fontDialogStartsFromTheSelectionAndChangesOnlyWhatWasChanged();
    void fontDialogKeepsTheStyleOfTheText_data();
    void fontDialogKeepsTheStyleOfTheText();
    void textColourComesBackAfterSaveAndReopen();
};

// The row's paragraph is put in its state through the document itself, then
// the cursor moves into it: the buttons must show that state.
void NotesEditorTest::toolbarFollowsTheSelection_data()
{
    // Each row gives HTML whose paragraph carries one state and the name of the toolbar action
    // that must be the only checked toggle.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("button");
    // clang-format off
    QTest::addRow("bold") << "<p>a <b>word</b></p>" << "Bold";
    QTest::addRow("italic") << "<p>a <i>word</i></p>" << "Italic";
    QTest::addRow("underline") << "<p>a <u>word</u></p>" << "Underline";
    QTest::addRow("bullet") << "<ul><li>a word</li></ul>" << "Bullets";
    QTest::addRow("centre") << "<p align=center>a word</p>" << "Centre";
    QTest::addRow("right") << "<p align=right>a word</p>" << "Align right";
    // clang-format on
}

// With "a word", position 5 lies between 'r' and 'd', inside the formatted word or list item. The
// cursor therefore takes that text's format when the selection changes.
void NotesEditorTest::toolbarFollowsTheSelection()
{
    QFETCH(QString, html);
    QFETCH(QString, button);
    Window w;
    w.notes.Editor->setHtml(html);
    w.select(5, 5);
    // Only these six toggles are compared: the one named in the row must be checked and the other
    // five unchecked.
    const QStringList toggles = {"Bold", "Italic", "Underline", "Bullets", "Centre", "Align right"};
    for (QAction *action : w.notes.TextToolbar->actions()) {
        if (toggles.contains(action->text()))
            QCOMPARE(action->isChecked(), action->text() == button);
    }
    // Left alignment is expected unless the row sets centre or right alignment.
    const bool left = button != "Centre" && button != "Align right";
    QCOMPARE(w.notes.LeftAlignBtn->isChecked(), left);
    QVERIFY(!w.Updating);
    // An insertion point disables Copy. Selecting from 2 to 4 covers "wo", which must enable both
    // Copy and Cut.
    QVERIFY(!w.notes.CopyBtn->isEnabled());
    w.select(2, 4);
    QVERIFY(w.notes.CopyBtn->isEnabled());
    QVERIFY(w.notes.CutBtn->isEnabled());
    // The tags, not Qt's alignment values.
    QCOMPARE(w.notes.LeftAlignBtn->data().toInt(), 0);
    QCOMPARE(w.notes.RightAlignBtn->data().toInt(), 1);
    QCOMPARE(w.notes.CenterAlignBtn->data().toInt(), 2);
}

// The handlers are called directly with their actions already checked, as during a toolbar
// refresh. While Updating is set, none of them may change the stored RTF or the indent.
void NotesEditorTest::handlersDoNothingWhileUpdating()
{
    Window w;
    w.notes.Editor->setPlainText(QStringLiteral("plain words"));
    const QByteArray before = RtfCodec::write(*w.notes.Editor->document());
    w.select(0, 5);
    w.Updating = true;
    for (QAction *toggle : {w.notes.BoldBtn, w.notes.ItalicBtn, w.notes.UnderlineBtn, w.notes.BulletBtn})
        toggle->setChecked(true);
    w.notes.BoldBtnClick();
    w.notes.ItalicBtnClick();
    w.notes.UnderLineBtnClick();
    w.notes.BulletBtnClick();
    w.notes.LeftAlignBtnClick(w.notes.CenterAlignBtn);
    w.notes.IndentBtnClick(w.notes.IndentBtn);
    // A FirstIndent still at 0 shows that IndentBtnClick returned early.
    QCOMPARE(w.FirstIndent, 0);
    QCOMPARE(RtfCodec::write(*w.notes.Editor->document()), before);
}

// "one two" is seven characters long. Selecting 0 to 3 bolds "one"; an insertion point at 7 with
// Italic on makes only the typed " three" italic. Centre applies to the whole paragraph, so the
// stored paragraph has three runs.
void NotesEditorTest::formattingAppliesToSelectionOrInsertionPoint()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    editor->setPlainText(QStringLiteral("one two"));
    w.select(0, 3);
    w.notes.BoldBtn->trigger();
    QVERIFY(w.notes.BoldBtn->isChecked());
    // No selection: what is typed next takes the style, the text around does not.
    w.select(7, 7);
    w.notes.ItalicBtn->trigger();
    editor->textCursor().insertText(QStringLiteral(" three"));
    w.notes.CenterAlignBtn->trigger();
    // The round trip through RTF checks what would be stored rather than what the editor merely
    // displays.
    const RtfDocument stored = RtfReader::read(RtfCodec::write(*editor->document()));
    QCOMPARE(stored.paragraphs.size(), 1);
    const RtfParagraph &paragraph = stored.paragraphs[0];
    QCOMPARE(paragraph.alignment, RtfAlignment::Centre);
    QCOMPARE(paragraph.runs.size(), 3);
    QCOMPARE(paragraph.runs[0].text, QStringLiteral("one"));
    QVERIFY(paragraph.runs[0].format.bold && !paragraph.runs[0].format.italic);
    QCOMPARE(paragraph.runs[1].text, QStringLiteral(" two"));
    QVERIFY(!paragraph.runs[1].format.bold && !paragraph.runs[1].format.italic);
    QCOMPARE(paragraph.runs[2].text, QStringLiteral(" three"));
    QVERIFY(paragraph.runs[2].format.italic);
    QVERIFY(w.notes.CenterAlignBtn->isChecked());
}

// In "first\nsecond\nthird" the first block covers 0 to 5 and the second starts at 6, so a
// selection from 0 to 8 reaches into both. Both blocks must join one disc list, and the third
// block stays out of it.
void NotesEditorTest::bulletsAreAddedAndTakenAway()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    editor->setPlainText(QStringLiteral("first\nsecond\nthird"));
    w.select(0, 8); // the first two paragraphs
    w.notes.BulletBtn->trigger();
    QTextDocument *document = editor->document();
    QVERIFY(document->findBlockByNumber(0).textList());
    QCOMPARE(document->findBlockByNumber(0).textList(), document->findBlockByNumber(1).textList());
    QCOMPARE(document->findBlockByNumber(0).textList()->format().style(), QTextListFormat::ListDisc);
    QVERIFY(!document->findBlockByNumber(2).textList());
    // Position 7 is inside "second". Triggering Bullets there takes only that block out of the
    // list and leaves the first bullet.
    w.select(7, 7);
    QVERIFY(w.notes.BulletBtn->isChecked());
    w.notes.BulletBtn->trigger();
    QVERIFY(!document->findBlockByNumber(1).textList());
    QVERIFY(document->findBlockByNumber(0).textList());
    const RtfDocument stored = RtfReader::read(RtfCodec::write(*document));
    QVERIFY(stored.paragraphs[0].bullet);
    QVERIFY(!stored.paragraphs[1].bullet);
}

// A viewport wider than 64 pixels leaves room for at least two steps. After 100 indents,
// FirstIndent must be the largest multiple of 32 below the width: a width of 398, for example,
// stops at 384, because 416 would pass it.
void NotesEditorTest::indentStopsBeforeTheWidthAndOutdentAtZero()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    editor->setPlainText(QStringLiteral("first\nsecond"));
    w.widget.show();
    const int width = editor->viewport()->width();
    QVERIFY(width > 64);
    w.notes.OutdentBtn->trigger();
    QCOMPARE(w.FirstIndent, 0);
    for (int i = 0; i < 100; ++i)
        w.notes.IndentBtn->trigger();
    QVERIFY(w.FirstIndent >= width - 32);
    QVERIFY(w.FirstIndent < width);
    QCOMPARE(w.FirstIndent % 32, 0);
    QCOMPARE(editor->textCursor().blockFormat().textIndent(), qreal(w.FirstIndent));
    // One indent for the window: the next paragraph goes on from it.
    const int reached = w.FirstIndent;
    w.select(8, 8);
    w.notes.OutdentBtn->trigger();
    QCOMPARE(w.FirstIndent, reached - 32);
    QCOMPARE(editor->document()->findBlockByNumber(1).blockFormat().textIndent(), qreal(reached - 32));
    for (int i = 0; i < 100; ++i)
        w.notes.OutdentBtn->trigger();
    QCOMPARE(w.FirstIndent, 0);
}

// Storing an empty editor replaces old bytes with nothing, not with a bare RTF header.
void NotesEditorTest::emptyEditorStoresNoBytes()
{
    Window w;
    TestSite site;
    site.Notes = "old";
    w.notes.StoreNotes(site);
    QVERIFY(site.Notes.isEmpty());
    // Formatting alone is no text either.
    w.notes.BoldBtn->trigger();
    w.notes.BulletBtn->trigger();
    site.Notes = "old";
    w.notes.StoreNotes(site);
    QVERIFY(site.Notes.isEmpty());
}

// The HTML includes the misspelled "colr", so both editors mark it. The equality of the two parsed
// documents at the end shows that loading and storing again changes nothing.
void NotesEditorTest::storedNotesComeBackTheSame()
{
    Window w;
    w.notes.Editor->setHtml(
        QStringLiteral("<p>a <b>bold</b> word</p><ul><li>one</li><li>two</li></ul><p align=center>centred colr</p>"));
    TestSite site;
    w.notes.StoreNotes(site);
    // Stored notes are RTF text that begins with the rtf1 group.
    QVERIFY(site.Notes.startsWith("{\\rtf1"));
    Window other;
    other.notes.LoadNotes(&site);
    TestSite again;
    other.notes.StoreNotes(again);
    const RtfDocument first = RtfReader::read(site.Notes);
    QCOMPARE(first.paragraphs.size(), 4);
    QVERIFY(first.paragraphs[1].bullet && first.paragraphs[2].bullet);
    QCOMPARE(first.paragraphs[3].alignment, RtfAlignment::Centre);
    QVERIFY(RtfReader::read(again.Notes) == first);
}

// Loading notes fills the editor without an undo step. Later, both a missing site and a site with
// empty Notes must clear the text, and the missing site must also clear the undo history typed in
// between.
void NotesEditorTest::siteWithoutNotesClearsTheEditorAndItsUndo()
{
    Window w;
    TestSite site;
    site.Notes = "{\\rtf1 first site}";
    w.notes.LoadNotes(&site);
    QCOMPARE(w.notes.Editor->toPlainText(), QStringLiteral("first site"));
    QVERIFY(!w.notes.UndoBtn->isEnabled());
    w.notes.Editor->textCursor().insertText(QStringLiteral("typed "));
    QVERIFY(w.notes.UndoBtn->isEnabled());
    w.notes.LoadNotes(nullptr);
    QVERIFY(w.notes.Editor->toPlainText().isEmpty());
    QVERIFY(!w.notes.Editor->document()->isUndoAvailable());
    TestSite empty;
    w.notes.Editor->setPlainText(QStringLiteral("left over"));
    w.notes.LoadNotes(&empty);
    QVERIFY(w.notes.Editor->toPlainText().isEmpty());
}

// What is typed into a site without notes is stored alike whatever the site
// shown before it held, or left at the insertion point, as typed into an
// editor that never showed another site.
void NotesEditorTest::aSiteWithoutNotesStartsInTheDefaultFormat_data()
{
    // True loads a site whose Notes are empty; false passes no site.
    QTest::addColumn<bool>("emptySite"); // else no site at all
    QTest::newRow("site without notes") << true;
    QTest::newRow("no site") << false;
}

void NotesEditorTest::aSiteWithoutNotesStartsInTheDefaultFormat()
{
    QFETCH(bool, emptySite);
    // keyClicks types through key events, so the typed text takes whatever format is current at
    // the insertion point. Storing and parsing it shows that format.
    const auto typedInto = [](Window &w) {
        QTest::keyClicks(w.notes.Editor, QStringLiteral("plain words"));
        TestSite typed;
        w.notes.StoreNotes(typed);
        return RtfReader::read(typed.Notes);
    };
    // A window that never loaded anything gives the reference result for the same typing.
    Window fresh;
    const RtfDocument expected = typedInto(fresh);
    QVERIFY(!expected.paragraphs[0].runs[0].format.italic);

    Window w;
    TestSite previous;
    // The previous notes set centring, a font, a size, a colour and italic. With the cursor at the
    // end and Underline added for the next typing, all of these are pending, and none may carry
    // over to the next site.
    previous.Notes = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
                     "\\qc\\f0\\fs32\\cf1\\i red italic\\par}";
    w.notes.LoadNotes(&previous);
    w.notes.Editor->moveCursor(QTextCursor::End);
    w.notes.UnderlineBtn->trigger(); // for what would be typed next
    TestSite next;
    w.notes.LoadNotes(emptySite ? &next : nullptr);
    QVERIFY(!w.notes.ItalicBtn->isChecked() && !w.notes.UnderlineBtn->isChecked());
    QVERIFY(w.notes.LeftAlignBtn->isChecked());
    QVERIFY(typedInto(w) == expected);
}

// In "the colr of the colour", position 5 falls inside "colr" and position 1 inside "the". The
// notes are stored once from a marking editor and once from an editor with no spell service; the
// bytes must be identical.
void NotesEditorTest::marksNeverReachTheStoredNotes()
{
    Window w;
    TestSite site;
    site.Notes = "{\\rtf1 the colr of the colour}";
    w.notes.LoadNotes(&site);
    QVERIFY(marked(w.notes.Editor, 0, 5));  // "colr"
    QVERIFY(!marked(w.notes.Editor, 0, 1)); // "the"
    TestSite stored;
    w.notes.StoreNotes(stored);
    Window unchecked;
    unchecked.notes.SetSpellService(nullptr);
    unchecked.notes.LoadNotes(&site);
    TestSite plain;
    unchecked.notes.StoreNotes(plain);
    QCOMPARE(stored.Notes, plain.Notes);
    // "ulwave" is the RTF control word for a wavy underline, so its absence shows the marks are
    // not written out as underlining.
    QVERIFY(!stored.Notes.contains("ulwave"));
    // Marking while loading must not leave an undo step.
    QVERIFY(!w.notes.Editor->document()->isUndoAvailable());
}

// Position 6 lies inside "colr" of "the colr". The word is unmarked right after typing and must be
// marked within three seconds, which shows the check waits for a pause.
void NotesEditorTest::wordBeingTypedIsCheckedAfterAPause()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    w.widget.show();
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("the colr"));
    QVERIFY(!marked(editor, 0, 6)); // still being typed
    QTRY_VERIFY_WITH_TIMEOUT(marked(editor, 0, 6), 3000);
    QVERIFY(!marked(editor, 0, 1));
    // A space ends the word; the typed word is not marked before the pause.
    QTest::keyClicks(editor, QStringLiteral(" colour"));
    QVERIFY(marked(editor, 0, 6));
    // Marks must not insert objects into the text; the plain text holds no object replacement
    // character.
    QVERIFY(!editor->document()->toPlainText().contains(QChar::ObjectReplacementCharacter));
}

// After "colr" becomes "colour", the text is "colour the wrod": position 8 is inside "the" and
// position 13 inside "wrod". The fake's single suggestion is "colour".
void NotesEditorTest::contextMenuOffersSuggestionsAddAndIgnore()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    w.widget.show();
    TestSite site;
    site.Notes = "{\\rtf1 colr the wrod}";
    w.notes.LoadNotes(&site);
    auto menuAt = [&](int position) {
        QTextCursor cursor(editor->document());
        cursor.setPosition(position);
        // The menu is built for the point at the centre of that position's cursor rectangle, as a
        // right-click there would be. The caller deletes it, hence the unique_ptr.
        return std::unique_ptr<QMenu>(editor->createNotesContextMenu(editor->cursorRect(cursor).center()));
    };
    // Finds a menu action by its exact text, or returns nullptr when the menu lacks it.
    auto item = [](QMenu &menu, const QString &text) -> QAction * {
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };
    std::unique_ptr<QMenu> menu = menuAt(2);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    // For a marked word, the menu opens with the suggestion, a separator whose text is empty, then
    // Add to dictionary and Ignore all.
    QCOMPARE(texts.mid(0, 4), QStringList({"colour", "", "Add to dictionary", "Ignore all"}));
    QVERIFY(texts.size() > 6); // the editor's own items follow
    item(*menu, QStringLiteral("colour"))->trigger();
    QCOMPARE(editor->toPlainText(), QStringLiteral("colour the wrod"));
    // Choosing a suggestion replaces the word and passes the misspelling and its replacement to
    // learn, exactly once.
    QCOMPARE(w.spell->learned.size(), size_t(1));
    QCOMPARE(w.spell->learned[0], std::make_pair(QStringLiteral("colr"), QStringLiteral("colour")));
    // The replacement is an ordinary edit, so it can be undone.
    QVERIFY(editor->document()->isUndoAvailable());

    QVERIFY(!item(*menuAt(8), QStringLiteral("Add to dictionary"))); // "the" is not marked
    // Adding "wrod" puts it in the fake's set, and the highlighter must drop its mark at once.
    item(*menuAt(13), QStringLiteral("Add to dictionary"))->trigger();
    QVERIFY(w.spell->isCorrect(QStringLiteral("wrod")));
    QVERIFY(!marked(editor, 0, 13));
    // Browsing: no spelling items.
    w.notes.SetEditing(false);
    editor->textCursor().insertText(QString());
    site.Notes = "{\\rtf1 colr}";
    w.notes.LoadNotes(&site);
    QVERIFY(!item(*menuAt(2), QStringLiteral("Ignore all")));
    w.notes.SetEditing(true);
    item(*menuAt(2), QStringLiteral("Ignore all"))->trigger();
    QVERIFY(!marked(editor, 0, 2));
}

// Raw image data is refused outright. Rich HTML that holds an inline image is pasted as its text,
// with bold kept and the image dropped.
void NotesEditorTest::pastingTakesTextButNoPictures()
{
    Window w;
    NotesEditor *editor = w.notes.Editor;
    QMimeData image;
    image.setImageData(solid(4, 4, Qt::red));
    QVERIFY(!editor->canInsertFromMimeData(&image));
    auto *rich = new QMimeData; // the clipboard owns it
    rich->setHtml(QStringLiteral("<p><b>bold</b><img src=\"data:image/png;base64,iVBORw0KGgo=\">after</p>"));
    rich->setText(QStringLiteral("boldafter"));
    QApplication::clipboard()->setMimeData(rich);
    // Paste is enabled from what the clipboard holds, not from an earlier selection.
    QVERIFY(w.notes.PasteBtn->isEnabled());
    w.notes.PasteBtn->trigger();
    QCOMPARE(editor->toPlainText(), QStringLiteral("boldafter"));
    const RtfDocument stored = RtfReader::read(RtfCodec::write(*editor->document()));
    QVERIFY(stored.paragraphs[0].runs[0].format.bold);
    // Clearing the clipboard keeps the rich data from reaching later tests.
    QApplication::clipboard()->clear();
}

// Per the rows, these are skipped: words in all capitals, words with two leading capitals, words
// with digits, web addresses and mail addresses. Quotes around a word are dropped, but an inner
// apostrophe stays, and every repeat of a word is returned.
void NotesEditorTest::checkableWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addRow("plain") << "colour colr," << QStringList{"colour", "colr"};
    QTest::addRow("capitals") << "an SSSI site" << QStringList{"an", "site"};
    QTest::addRow("two leading capitals") << "GHz ok" << QStringList{"ok"};
    QTest::addRow("digits") << "Ward3 ward" << QStringList{"ward"};
    QTest::addRow("web address") << "see http://x.y and www.river.org" << QStringList{"see", "and"};
    QTest::addRow("mail address") << "ann@school.org wrote" << QStringList{"wrote"};
    QTest::addRow("apostrophes") << "'the river's banks'" << QStringList{"the", "river's", "banks"};
    QTest::addRow("repeated words") << "the the" << QStringList{"the", "the"};
}

// Each SpellWord's start and length index into the text, so mid() gives back the word as it
// appears there.
void NotesEditorTest::checkableWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    for (const SpellWord &word : CheckableWords(text))
        found << text.mid(word.start, word.length);
    QCOMPARE(found, words);
}

// The real dictionaries: Gaugeline accepts American and British spellings,
// Siftwell British alone.
void NotesEditorTest::hunspellDictionaries_data()
{
    QTest::addColumn<QStringList>("dictionaries");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("refused");
    QTest::addRow("Gaugeline") << NotesProfile::gaugeline().dictionaries << QStringList{"colour", "color", "river"}
                               << QStringList{"colr"};
    QTest::addRow("Siftwell") << NotesProfile::siftwell().dictionaries << QStringList{"colour", "river"}
                              << QStringList{"color", "colr"};
}

// Real dictionaries are read from the system Hunspell folder, and user files go in a temporary
// documents folder. Each requested dictionary must be found, so an installation without them fails
// here.
void NotesEditorTest::hunspellDictionaries()
{
    QFETCH(QStringList, dictionaries);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, refused);
    QTemporaryDir documents;
    const SpellFiles files = SetupSpellFiles(
        dictionaries, {{QStringLiteral("/usr/share/hunspell")}, documents.path(), QStringLiteral("ann")});
    QCOMPARE(files.dictionaries.size(), size_t(dictionaries.size()));
    HunspellService service(files);
    QVERIFY(service.isActive());
    for (const QString &word : accepted)
        QVERIFY2(service.isCorrect(word), qPrintable(word));
    for (const QString &word : refused)
        QVERIFY2(!service.isCorrect(word), qPrintable(word));
    // Suggestions must include the near word and stay within SpellService::MaxSuggestions.
    QVERIFY(service.suggestions(QStringLiteral("rivr")).contains(QStringLiteral("river")));
    QVERIFY(service.suggestions(QStringLiteral("colour")).size() <= SpellService::MaxSuggestions);
    // Words the dictionary cannot encode are unknown, not an error.
    QVERIFY(!service.isCorrect(QStringLiteral("Ωmega")));
    // Skipped words never reach the dictionary.
    QString text = QStringLiteral("SSSI Ward3 http://x.y colr");
    // Of the four words, only "colr" is checkable: the capitals, the digit word and the address
    // are all skipped.
    QCOMPARE(CheckableWords(text).size(), size_t(1));
    // The documents folder holds the user's files.
    QCOMPARE(files.customDictionary, documents.path() + QStringLiteral("/Harwick/Tide mark/ann.adu"));
    QCOMPARE(files.learningFile, documents.path() + QStringLiteral("/Harwick/Tide mark/ann_sp.adl"));
    QVERIFY(QFileInfo(documents.path() + QStringLiteral("/Harwick/Tide mark")).isDir());
}

// The first service runs in its own scope, so the files are read only after it is destroyed. Added
// words are saved one per line and learned pairs as one tab-separated line each.
void NotesEditorTest::customWordsAndLearnedReplacementsLast()
{
    QTemporaryDir documents;
    const SpellPlaces places{{QStringLiteral("/usr/share/hunspell")}, documents.path(), QStringLiteral("ann")};
    const SpellFiles files = SetupSpellFiles(NotesProfile::siftwell().dictionaries, places);
    {
        HunspellService service(files);
        QVERIFY(!service.isCorrect(QStringLiteral("Tidemarkish")));
        service.addToDictionary(QStringLiteral("Tidemarkish"));
        QVERIFY(service.isCorrect(QStringLiteral("Tidemarkish")));
        service.ignoreAll(QStringLiteral("xyzzy"));
        QVERIFY(service.isCorrect(QStringLiteral("xyzzy")));
        service.learn(QStringLiteral("colr"), QStringLiteral("collar"));
        QCOMPARE(service.suggestions(QStringLiteral("colr")).value(0), QStringLiteral("collar"));
    }
    QCOMPARE(fileBytes(files.customDictionary), QByteArray("Tidemarkish\n"));
    QCOMPARE(fileBytes(files.learningFile), QByteArray("colr\tcollar\n"));
    HunspellService reloaded(files);
    QVERIFY(reloaded.isCorrect(QStringLiteral("Tidemarkish")));
    // Ignore all lasts only for that service: a reloaded service does not know "xyzzy", while the
    // added word and the learned pair survive.
    QVERIFY(!reloaded.isCorrect(QStringLiteral("xyzzy"))); // ignored for one run only
    QCOMPARE(reloaded.suggestions(QStringLiteral("colr")).value(0), QStringLiteral("collar"));
    // The learned replacement comes first and appears once, even where the dictionary's own
    // suggestions might include it.
    QCOMPARE(reloaded.suggestions(QStringLiteral("colr")).count(QStringLiteral("collar")), 1);
}

// A folder with no dictionaries leaves the service inactive. Nothing is marked and no message is
// raised, as the scripted prompter's empty record shows.
void NotesEditorTest::noDictionaryMarksNothing()
{
    QTemporaryDir empty;
    ScriptedPrompter prompter;
    Window w;
    w.notes.SetupSpelling({{empty.path()}, empty.path(), QStringLiteral("ann")});
    QVERIFY(!w.notes.SpellChecker()->isActive());
    TestSite site;
    site.Notes = "{\\rtf1 colr wrod}";
    w.notes.LoadNotes(&site);
    QVERIFY(!marked(w.notes.Editor, 0, 1));
    QVERIFY(prompter.asked().empty());
    // No documents folder: no user files, still no error.
    HunspellService service(SetupSpellFiles({QStringLiteral("british.adm")}, {{}, QString(), QString()}));
    service.addToDictionary(QStringLiteral("word"));
    QVERIFY(prompter.asked().empty());
}

// Path separators, leading dots and control characters each become an underscore, non-Latin
// letters stay, an empty name becomes "user", and the result is cut to 64 characters.
void NotesEditorTest::loginNameBecomesOneSafeFileNamePart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("part");
    // clang-format off
    QTest::addRow("plain") << "ann" << "ann";
    QTest::addRow("separator") << "a/b" << "a_b";
    QTest::addRow("backslash") << "a\\b" << "a_b";
    QTest::addRow("parent") << ".." << "__";
    QTest::addRow("hidden") << ".ann" << "_ann";
    QTest::addRow("empty") << "" << "user";
    // clang-format on
    QTest::addRow("control") << QStringLiteral("a\nb\tc") << "a_b_c";
    QTest::addRow("greek") << QStringLiteral("Ω") << QStringLiteral("Ω");
    QTest::addRow("long") << QString(300, QLatin1Char('a')) << QString(64, QLatin1Char('a'));
}

void NotesEditorTest::loginNameBecomesOneSafeFileNamePart()
{
    QFETCH(QString, name);
    QFETCH(QString, part);
    // Whatever the name, the custom dictionary must land in the fixed subfolder, so no name can
    // move it out of that folder.
    QCOMPARE(SafeFileNamePart(name), part);
    QTemporaryDir documents;
    const SpellFiles files = SetupSpellFiles({}, {{}, documents.path(), name});
    QCOMPARE(QFileInfo(files.customDictionary).absolutePath(), documents.path() + QStringLiteral("/Harwick/Tide mark"));
}

// Pictures are judged by their content: an upper-case .JPG extension is accepted, while a PNG
// named .jpg is refused. The stored photo bytes are the file's own bytes, not re-encoded.
void NotesEditorTest::photoFilesAcceptedByContent()
{
    QTemporaryDir folder;
    const QString jpeg = writePicture(folder.path(), "site.jpg", solid(640, 480, Qt::darkGreen), "JPG");
    const QString upper = writePicture(folder.path(), "X.JPG", solid(64, 48, Qt::blue), "JPG");
    const QString bitmap = writePicture(folder.path(), "site.bmp", solid(200, 300, Qt::yellow), "BMP");
    const QString png = writePicture(folder.path(), "png.jpg", solid(20, 20, Qt::red), "PNG");
    struct Case {
        QString path;
        uint8_t kind;
        QSize size;
    };
    for (const Case &c : {Case{jpeg, SitePhoto::KindJpeg, {640, 480}}, Case{upper, SitePhoto::KindJpeg, {64, 48}},
                          Case{bitmap, SitePhoto::KindBitmap, {200, 300}}}) {
        const PhotoFile file = ReadPhotoFile(c.path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.photo.kind(), c.kind);
        QCOMPARE(file.photo.bytes(), fileBytes(c.path));
        QCOMPARE(file.picture.size(), c.size);
    }
    const PhotoFile refused = ReadPhotoFile(png);
    QVERIFY(refused.photo.isEmpty());
    // An error is the path, a carriage return, then the reason, so a prompt can show them on two
    // lines.
    QCOMPARE(refused.error, png + QStringLiteral("\rThis is not a JPEG or bitmap picture"));
    QFile damaged(folder.path() + "/damaged.jpg");
    damaged.open(QIODevice::WriteOnly);
    damaged.write(fileBytes(jpeg).left(40));
    damaged.close();
    // A JPEG cut to 40 bytes and a folder given as a file are both refused, each with the path
    // first.
    QVERIFY(ReadPhotoFile(damaged.fileName()).error.startsWith(damaged.fileName() + QLatin1Char('\r')));
    QVERIFY(ReadPhotoFile(folder.path()).error.startsWith(folder.path() + QLatin1Char('\r')));
}

// EditedSite returns a SiteRef while an edit is open and nullptr when none is. PictureDialog
// records the folder it was offered and returns the chosen path, where an empty path means Cancel.
void NotesEditorTest::addRemoveAndShowPhotograph()
{
    QTemporaryDir folder;
    const QString jpeg = writePicture(folder.path(), "site.jpg", solid(640, 480, Qt::darkGreen), "JPG");
    const QString png = writePicture(folder.path(), "png.jpg", solid(20, 20, Qt::red), "PNG");
    Window w(NotesProfile::gaugeline());
    TestSite site;
    bool editing = true;
    w.notes.EditedSite = [&]() -> std::unique_ptr<INotesPhotoSite> {
        return editing ? std::make_unique<SiteRef>(site) : nullptr;
    };
    QString answer;
    QString askedFolder;
    w.notes.PictureDialog = [&](QWidget *, const QString &start) {
        askedFolder = start;
        return answer;
    };
    w.PhotoFolder = QStringLiteral("/start");
    w.notes.ShowPhoto(&site);
    QCOMPARE(w.notes.PicSizeLabel->text(), QStringLiteral("(no site photo)"));
    QVERIFY(w.notes.AddPicBtn->isEnabled());
    QVERIFY(!w.notes.DeletePicBtn->isEnabled()); // nothing to remove

    answer = QString(); // Cancel
    w.notes.AddPicBtn->trigger();
    QCOMPARE(askedFolder, QStringLiteral("/start"));
    QVERIFY(w.notes.SitePic.isEmpty());

    {
        // The prompter answers the error message with OK. The refused picture must leave the
        // photo, the start folder and the Remove button as they were.
        ScriptedPrompter prompter({MsgAnswer::Ok});
        answer = png;
        w.notes.AddPicBtn->trigger();
        QCOMPARE(prompter.texts(), QStringList{png + QStringLiteral("\rThis is not a JPEG or bitmap picture")});
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QVERIFY(w.notes.SitePic.isEmpty());
        QCOMPARE(w.PhotoFolder, QStringLiteral("/start"));
        QVERIFY(!w.notes.DeletePicBtn->isEnabled());
    }

    answer = jpeg;
    w.notes.AddPicBtn->trigger();
    QCOMPARE(w.notes.PicSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
    QCOMPARE(w.notes.SitePic.bytes(), fileBytes(jpeg));
    QCOMPARE(w.notes.Image32->picture().size(), QSize(640, 480));
    // Accepting a picture moves the start folder to that picture's folder.
    QCOMPARE(w.PhotoFolder, folder.path());
    QVERIFY(site.Photo.isEmpty()); // the site receives it when the edit is posted
    QVERIFY(w.notes.DeletePicBtn->isEnabled());

    // Copying the picture to the site stands for a posted edit, so Remove has a photo on the site
    // to clear through SiteRef.
    site.Photo = w.notes.SitePic;
    w.notes.DeletePicBtn->trigger();
    QVERIFY(site.Photo.isEmpty());
    QVERIFY(w.notes.SitePic.isEmpty());
    QVERIFY(w.notes.Image32->picture().isNull());
    QCOMPARE(w.notes.PicSizeLabel->text(), QStringLiteral("(no site photo)"));
    QVERIFY(!w.notes.DeletePicBtn->isEnabled());
    site.Photo = SitePhoto::fromBytes(fileBytes(jpeg));
    w.notes.ShowPhoto(&site); // an edited site that has one
    QVERIFY(w.notes.DeletePicBtn->isEnabled());

    // No edit open: Remove leaves the site alone.
    site.Photo = SitePhoto::fromBytes(fileBytes(jpeg));
    editing = false;
    w.notes.ShowPhoto(&site);
    w.notes.DeletePicBtnClick();
    QVERIFY(!site.Photo.isEmpty());
    QCOMPARE(w.notes.PicSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
    // Browsing disables both picture buttons, hides the text toolbar and makes the editor
    // read-only.
    w.notes.SetEditing(false);
    QVERIFY(!w.notes.AddPicBtn->isEnabled() && !w.notes.DeletePicBtn->isEnabled());
    QVERIFY(w.notes.TextToolbar->isHidden());
    QVERIFY(w.notes.Editor->isReadOnly());
}

// fittedRect scales a picture down, keeping its shape, and places it at the top left. For 640x480
// in 200x200 the scale is 200/640, giving 200x150. A 200x300 picture fits 300x300 unscaled, and an
// empty size gives an empty rectangle.
void NotesEditorTest::photoViewFitsTopLeft()
{
    QCOMPARE(PhotoView::fittedRect({640, 480}, {200, 200}), QRect(0, 0, 200, 150));
    QCOMPARE(PhotoView::fittedRect({200, 300}, {300, 300}), QRect(0, 0, 200, 300));
    QCOMPARE(PhotoView::fittedRect({}, {300, 300}), QRect());
    PhotoView view(Qt::FastTransformation);
    view.resize(200, 200);
    view.setPicture(solid(640, 480, Qt::red));
    // The grab must be red at both corners of the fitted 200x150 rectangle and not red below it,
    // at row 160.
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(199, 149), QColor(Qt::red));
    QVERIFY(shown.pixelColor(100, 160) != QColor(Qt::red));
}

// The window is made active so the editor can take focus back after the dialog.
void NotesEditorTest::fontDialogAppliesAndReturnsFocus()
{
    Window w;
    w.widget.show();
    QApplication::setActiveWindow(&w.widget);
    NotesEditor *editor = w.notes.Editor;
    editor->setPlainText(QStringLiteral("some words"));
    w.select(0, 4);
    QFont asked;
    w.notes.FontDialog = [&](QWidget *, const QFont &initial) -> std::optional<QFont> {
        asked = initial;
        QFont font(QStringLiteral("Liberation Serif"), 20);
        font.setItalic(true);
        return font;
    };
    w.notes.FontBtn->trigger();
    QCOMPARE(QFontInfo(asked).pixelSize(), 13); // Siftwell's editor font, in points for the dialog
    const RtfDocument stored = RtfReader::read(RtfCodec::write(*editor->document()));
    QCOMPARE(stored.paragraphs[0].runs[0].format.family, QStringLiteral("Liberation Serif"));
    // The dialog returned 20 points, and RTF sizes are counted in half points, so 40 is stored.
    QCOMPARE(stored.paragraphs[0].runs[0].format.halfPoints, 40);
    QVERIFY(stored.paragraphs[0].runs[0].format.italic);
    QVERIFY(w.notes.ItalicBtn->isChecked());
    // QTRY_VERIFY retries while events run, so focus may come back after the hook returns, both
    // after OK and after Cancel.
    QTRY_VERIFY(editor->hasFocus());
    editor->clearFocus();
    w.notes.FontDialog = [](QWidget *, const QFont &) { return std::optional<QFont>(); };
    w.notes.FontBtn->trigger();
    QTRY_VERIFY(editor->hasFocus());
}

// Stored notes in Arial, bold, 12 points, through Qt's own font dialog: the
// dialog opens on the selection's family and style, and OK changes only what
// the user changed there.
void NotesEditorTest::fontDialogStartsFromTheSelectionAndChangesOnlyWhatWasChanged_data()
{
    QTest::addColumn<bool>("makeItalic");
    QTest::newRow("OK without a change") << false;
    QTest::newRow("italic added") << true;
}

// The stored run is bold at 12 points, written as \fs24. The single-shot timer fires inside the
// modal dialog's own event loop, reads the font the dialog opened with, optionally adds italic,
// and accepts.
void NotesEditorTest::fontDialogStartsFromTheSelectionAndChangesOnlyWhatWasChanged()
{
    QFETCH(bool, makeItalic);
    TestSite site;
    site.Notes = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24\\b bold words\\b0  plain\\par}";
    Window w;
    w.notes.LoadNotes(&site);
    w.widget.show();
    w.select(0, 10);
    QString shownFamily;
    bool shownBold = false;
    QTimer::singleShot(50, [&] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownFamily = dialog->currentFont().family();
        shownBold = dialog->currentFont().bold();
        if (makeItalic) {
            QFont italic = dialog->currentFont();
            italic.setStyleName(QString()); // else the style's name wins over the flag
            italic.setItalic(true);
            dialog->setCurrentFont(italic);
        }
        dialog->accept();
    });
    w.notes.FontBtn->trigger();
    QVERIFY(!shownFamily.isEmpty());
    // The dialog shows the family the system resolves for the stored name, which must be an
    // installed family.
    QCOMPARE(shownFamily, QFontInfo(QFont("Arial")).family());
    QVERIFY(QFontDatabase::families().contains(shownFamily));
    QVERIFY(shownBold);

    w.notes.StoreNotes(site);
    const RtfDocument stored = RtfReader::read(site.Notes);
    const auto &runs = stored.paragraphs[0].runs;
    QCOMPARE(runs[0].text, QStringLiteral("bold words"));
    // Pressing OK keeps the family name, size and weight from the notes; only the italic the user
    // changed may differ.
    QCOMPARE(runs[0].format.family, QStringLiteral("Arial"));
    QCOMPARE(runs[0].format.halfPoints, 24);
    QVERIFY(runs[0].format.bold);
    QCOMPARE(runs[0].format.italic, makeItalic);
    // The rest of the paragraph lies outside the selection and must stay plain.
    QCOMPARE(runs.back().text, QStringLiteral(" plain"));
    QVERIFY(!runs.back().format.bold && !runs.back().format.italic);
}

namespace {

// Picks a row of one of the font dialog's lists, as a click does.
void pickInDialogList(QFontDialog &dialog, const QString &text)
{
    // Searches every list view in the dialog for a row whose display text matches exactly, and
    // makes the first match current. QFAIL ends the test when no list holds the text.
    for (QListView *list : dialog.findChildren<QListView *>()) {
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                           Qt::MatchExactly);
        if (!found.isEmpty()) {
            list->setCurrentIndex(found.first());
            return;
        }
    }
    QFAIL(qPrintable(text + " is in none of the dialog's lists"));
}

} // namespace

// Text in the notes' own fonts (Gaugeline's is the desktop's), upright or
// italic: through Qt's font dialog it keeps its slant and weight when OK is
// pressed at once, and when only another family and a size are chosen, also
// between families that name their styles differently.
void NotesEditorTest::fontDialogKeepsTheStyleOfTheText_data()
{
    // rtfStyle is an RTF control word put before the text, or empty for plain text.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("rtfStyle");
    QTest::addColumn<QString>("family"); // chosen in the dialog; empty: OK at once
    // clang-format off
    QTest::newRow("Gaugeline plain, OK") << "Gaugeline" << "" << "";
    QTest::newRow("Gaugeline plain, another family") << "Gaugeline" << "" << "Liberation Serif";
    QTest::newRow("Siftwell plain, OK") << "Siftwell" << "" << "";
    QTest::newRow("Siftwell plain, another family") << "Siftwell" << "" << "DejaVu Sans";
    QTest::newRow("Siftwell italic, another family") << "Siftwell" << "\\i" << "DejaVu Sans";
    QTest::newRow("Gaugeline bold, another family") << "Gaugeline" << "\\b" << "Liberation Serif";
    // clang-format on
}

// The profile is chosen by the program column. Selecting 0 to 4 covers "some". Picking "20" in the
// size list must store 40 half points.
void NotesEditorTest::fontDialogKeepsTheStyleOfTheText()
{
    QFETCH(QString, program);
    QFETCH(QString, rtfStyle);
    QFETCH(QString, family);
    Window w(program == "Gaugeline" ? NotesProfile::gaugeline() : NotesProfile::siftwell());
    TestSite site;
    // With "\\i", the notes read "{\rtf1\ansi\i some words\par}". The space after the control word
    // ends it, so the text itself starts at "some".
    site.Notes = "{\\rtf1\\ansi" + rtfStyle.toLatin1() + " some words\\par}";
    w.notes.LoadNotes(&site);
    w.widget.show();
    w.select(0, 4);
    const bool italic = rtfStyle == "\\i";
    const bool bold = rtfStyle == "\\b";
    QString shownStyle;
    QTimer::singleShot(50, [&] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownStyle = dialog->currentFont().styleName();
        if (!family.isEmpty()) {
            pickInDialogList(*dialog, family);
            pickInDialogList(*dialog, QStringLiteral("20"));
        }
        dialog->accept();
    });
    w.notes.FontBtn->trigger();
    // An empty style would mean the timer never found the dialog or the dialog had no style to
    // show.
    QVERIFY(!shownStyle.isEmpty());

    w.notes.StoreNotes(site);
    const auto &runs = RtfReader::read(site.Notes).paragraphs[0].runs;
    QVERIFY(runs[0].text.startsWith(QStringLiteral("some")));
    // Slant and weight must match the style in the notes, whether OK was pressed at once or only
    // the family and size were changed.
    QCOMPARE(runs[0].format.italic, italic);
    QCOMPARE(runs[0].format.bold, bold);
    if (!family.isEmpty()) {
        QCOMPARE(runs[0].format.family, family);
        QCOMPARE(runs[0].format.halfPoints, 40);
    }
}

// "a red word" selected from 2 to 5 covers "red". With no colour set, the dialog is offered the
// editor's text colour.
void NotesEditorTest::textColourComesBackAfterSaveAndReopen()
{
    Window w;
    w.notes.Editor->setPlainText(QStringLiteral("a red word"));
    w.select(2, 5);
    QColor asked;
    w.notes.ColourDialog = [&](QWidget *, const QColor &initial) -> std::optional<QColor> {
        asked = initial;
        return QColor(0xC0, 0x10, 0x20);
    };
    // The colour button carries an icon.
    QVERIFY(!w.notes.TextColourBtn->icon().isNull());
    w.notes.TextColourBtn->trigger();
    QCOMPARE(asked, w.notes.Editor->palette().color(QPalette::Text));
    TestSite site;
    w.notes.StoreNotes(site);

    Window reopened;
    reopened.notes.LoadNotes(&site);
    reopened.select(2, 5);
    w.notes.ColourDialog = nullptr;
    reopened.notes.ColourDialog = [&](QWidget *, const QColor &initial) -> std::optional<QColor> {
        asked = initial;
        return std::nullopt; // Cancel changes nothing
    };
    // After a save and a reopen, the dialog is offered the stored colour. Cancelling returns
    // nullopt and keeps that colour.
    reopened.notes.TextColourBtn->trigger();
    QCOMPARE(asked, QColor(0xC0, 0x10, 0x20));
    TestSite again;
    reopened.notes.StoreNotes(again);
    const RtfDocument stored = RtfReader::read(again.Notes);
    const auto &runs = stored.paragraphs[0].runs;
    // Only "red" carries a colour; the runs before and after it have none.
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs[1].text, QStringLiteral("red"));
    QCOMPARE(runs[1].format.colour, std::optional<QRgb>(qRgb(0xC0, 0x10, 0x20)));
    QVERIFY(!runs[0].format.colour && !runs[2].format.colour);
}

// QTEST_MAIN creates the application object that the widgets, clipboard and dialogs need, then
// runs every slot.
QTEST_MAIN(NotesEditorTest)
#include "NotesEditorTest.moc"
