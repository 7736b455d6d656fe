// The notes and photograph of a Gaugeline site in the main window: typed and
// formatted notes and an added photograph reach the site on Save changes and
// come back from the saved project; Remove and Add are undone by Cancel edit.
#include "tests/gaugeline/GaugelineTestWindow.h"

#include "common/notes/NotesEditor.h"
#include "common/notes/PhotoView.h"
#include "common/notes/SiteNotes.h"
#include "platform/Prompter.h"
#include "platform/RtfCodec.h"
#include "platform/RtfReader.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills a solid image of the given size and saves it in the given format, returning the path; the
// size is what the photo label later reports, so 640 by 480 reads back as "Actual size: 640 x
// 480".
QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    image.save(path, format);
    return path;
}

// A bold word, a two-item bullet list and a centred line, typed through the toolbar.
void typeFormattedNotes(SiteNotes &notes)
{
    // The four paragraphs typed here are "Weir upstream", "pebbles", "sand" and "footbridge",
    // which is why the stored notes are expected to read back as four paragraphs.
    NotesEditor *editor = notes.Editor;
    editor->setFocus();
    // Bold is switched on just before "Weir" and off just after, so only the first run of the
    // first paragraph is bold.
    notes.BoldBtn->trigger();
    editor->textCursor().insertText(QStringLiteral("Weir"));
    notes.BoldBtn->trigger();
    editor->textCursor().insertText(QStringLiteral(" upstream\n"));
    // The bullet button is toggled on before the two list lines and off again after them, so
    // paragraphs two and three are bulleted and the fourth is not.
    notes.BulletBtn->trigger();
    editor->textCursor().insertText(QStringLiteral("pebbles\nsand\n"));
    notes.BulletBtn->trigger();
    // Centring applies to the paragraph the cursor has reached, the fourth, which is the one
    // checked for centre alignment.
    notes.CenterAlignBtn->trigger();
    editor->textCursor().insertText(QStringLiteral("footbridge"));
}

// Starts a section and fills its cells but does not post it, so the window stays in the new-site
// edit state until the caller runs Save changes.
void newSite(TDataMainFrm &w)
{
    FlowSitesPage &p = *w.SitesPage;
    p.NewSection1Execute();
    p.RGrid->setCell(1, 0, QStringLiteral("1.5"));
    p.Grid->setCell(0, 1, QStringLiteral("0"));
    p.Grid->setCell(1, 1, QStringLiteral("0.5"));
    p.Grid->setCell(3, 1, QStringLiteral("10"));
}

} // namespace

class GaugelineNotesTest : public QObject {
    Q_OBJECT

private slots:
    void notesAndPhotographSurviveSavingAndReopening();
    void cancelEditUndoesRemoveAndAdd();
};

void GaugelineNotesTest::notesAndPhotographSurviveSavingAndReopening()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString jpeg = writePicture(dir, QStringLiteral("site.jpg"), {640, 480}, "JPG");
    const QString project = dir.filePath(QStringLiteral("river.gn"));
    RtfDocument typed;
    {
        // The first window lives only inside this block, so the window opened afterwards can see
        // only what the saved project file carries.
        const auto w = startWindow();
        // Before any site exists the notes toolbar is hidden and the notes panel shown; starting a
        // new site swaps them.
        QVERIFY(w->NotesTBar->isHidden() && !w->NotesPanel->isHidden());
        QVERIFY(!w->AddPictureBtn->isEnabled());
        newSite(*w);
        QVERIFY(!w->NotesTBar->isHidden() && w->NotesPanel->isHidden());
        QVERIFY(w->AddPictureBtn->isEnabled());
        QVERIFY(!w->RemovePictureBtn->isEnabled()); // a new site has no photograph
        typeFormattedNotes(*w->Notes);
        QString asked;
        // Replacing the picture dialog avoids a real file dialog: the lambda records the folder it
        // is offered and hands back the JPEG path.
        w->Notes->PictureDialog = [&](QWidget *, const QString &folder) {
            asked = folder;
            return jpeg;
        };
        w->AddPictureBtn->trigger();
        // The dialog is offered the window's data folder, while the photo folder then follows the
        // chosen picture into the temporary directory.
        QCOMPARE(asked, w->DataFolder);
        QCOMPARE(w->PhotoFolder, dir.path());
        QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
        QVERIFY(w->RemovePictureBtn->isEnabled());
        // Only posting copies the picture bytes and the notes into the site; until then they live
        // in the edit.
        w->SitesPage->UpdateEdit1Execute();
        const TExRiverSite &site = w->ExSite(0);
        // The site holds the file's bytes as they are, and the kind recorded for this JPEG is 2; a
        // removed picture leaves kind 0 in the other test.
        QCOMPARE(site.Picture.bytes(), readFile(jpeg));
        QCOMPARE(site.PictureKind(), uint8_t(2));
        QVERIFY(site.Notes.startsWith("{\\rtf1"));
        // The parsed notes are kept outside the block so the reopened window's editor can be
        // compared with them.
        typed = RtfReader::read(site.Notes);
        QCOMPARE(typed.paragraphs.size(), 4);
        QVERIFY(typed.paragraphs[0].runs[0].format.bold);
        QCOMPARE(typed.paragraphs[0].runs[0].text, QStringLiteral("Weir"));
        QVERIFY(typed.paragraphs[1].bullet && typed.paragraphs[2].bullet && !typed.paragraphs[3].bullet);
        QCOMPARE(typed.paragraphs[3].alignment, RtfAlignment::Centre);
        w->FileCommands->FileDialogs.saveFileName = [&](const QString &) { return project; };
        QVERIFY(w->SaveAs1Click());
    }
    const auto w = startWindow();
    w->OpenProject(project);
    QCOMPARE(w->ExSite(0).Picture.bytes(), readFile(jpeg));
    QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
    QCOMPARE(w->Notes->Image32->picture().size(), QSize(640, 480));
    // The editor's document is written out as RTF and parsed again, so the comparison is on
    // paragraphs and formatting rather than on raw RTF bytes.
    QVERIFY(RtfReader::read(RtfCodec::write(*w->NotesEditor->document())) == typed);
    QVERIFY(w->NotesEditor->isReadOnly());
    // Browsing: pale yellow, like the three text fields.
    const QImage shown = w->NotesEditor->viewport()->grab().toImage();
    // The pixel five in from the bottom-right corner is sampled because it lies clear of any text.
    QCOMPARE(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(255, 255, 224));

    // Notes cleared and posted: stored as nothing at all.
    w->SitesPage->EditSection1Execute();
    // Selecting all and deleting leaves an empty document; once posted the site keeps an empty
    // byte array, not an empty RTF document.
    w->NotesEditor->selectAll();
    w->NotesEditor->textCursor().removeSelectedText();
    w->SitesPage->UpdateEdit1Execute();
    QVERIFY(w->ExSite(0).Notes.isEmpty());
    QVERIFY(w->Save1Click());
    const auto reopened = startWindow();
    reopened->OpenProject(project);
    QVERIFY(reopened->ExSite(0).Notes.isEmpty());
    QVERIFY(reopened->NotesEditor->toPlainText().isEmpty());
    QCOMPARE(prompter.unexpected(), 0);
}

void GaugelineNotesTest::cancelEditUndoesRemoveAndAdd()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString jpeg = writePicture(dir, QStringLiteral("site.jpg"), {640, 480}, "JPG");
    // A bitmap of another size gives a different size label, so the label shows which picture the
    // window is holding.
    const QString bitmap = writePicture(dir, QStringLiteral("other.bmp"), {200, 300}, "BMP");
    const auto w = startWindow();
    newSite(*w);
    w->Notes->PictureDialog = [&](QWidget *, const QString &) { return jpeg; };
    w->AddPictureBtn->trigger();
    // Posting first makes the JPEG the site's saved photograph, the state that each Cancel edit
    // below must return to.
    w->SitesPage->UpdateEdit1Execute();

    // Remove takes the photograph from the site at once; Cancel edit brings it back.
    w->SitesPage->EditSection1Execute();
    // Remove clears the site's picture straight away, inside the edit, which is why Cancel edit
    // must restore it.
    w->RemovePictureBtn->trigger();
    QVERIFY(w->ExSite(0).Picture.isEmpty());
    QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("(no site photo)"));
    QVERIFY(w->Notes->Image32->picture().isNull());
    w->SitesPage->CancelEdit1Execute();
    QCOMPARE(w->ExSite(0).Picture.bytes(), readFile(jpeg));
    QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));

    // A photograph added and then cancelled never reaches the site.
    w->SitesPage->EditSection1Execute();
    w->Notes->PictureDialog = [&](QWidget *, const QString &) { return bitmap; };
    w->AddPictureBtn->trigger();
    QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("Actual size: 200 x 300"));
    w->SitesPage->CancelEdit1Execute();
    QCOMPARE(w->ExSite(0).Picture.bytes(), readFile(jpeg));
    QCOMPARE(w->PhotoSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));

    // Removed and posted: the site keeps no photograph.
    w->SitesPage->EditSection1Execute();
    w->RemovePictureBtn->trigger();
    w->SitesPage->UpdateEdit1Execute();
    QVERIFY(w->ExSite(0).Picture.isEmpty());
    // After Remove and Save changes the kind goes back to 0 along with the empty picture.
    QCOMPARE(w->ExSite(0).PictureKind(), uint8_t(0));
    QCOMPARE(prompter.unexpected(), 0);
}

QTEST_MAIN(GaugelineNotesTest)
#include "GaugelineNotesTest.moc"
