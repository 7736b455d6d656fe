// The Information page as the four programs set it up: the raw targets of
// clicked links, where links lead, the history buttons, the font and
// background menus, Copy enabling, the picture popup, and help without a
// usable collection.
#include "common/info/InformationPage.h"
#include "common/frame/ProgramProfile.h"
#include "common/info/HelpService.h"
#include "common/info/HelpTopicView.h"
#include "common/info/HelpWindow.h"
#include "common/info/InfoPageProfile.h"
#include "common/info/InfoViewer.h"
#include "common/media/MediaLauncher.h"
#include "common/print/DocumentPager.h"
#include "platform/ContentPaths.h"
#include "platform/InfoHistory.h"
#include "platform/Prompter.h"
#include "platform/WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <memory>
#include <sys/stat.h>

namespace {

// Temporary tree laid out like a program's content folder: HTML with an images subfolder, and
// Video. html() and video() end in a slash, so callers append file names to them directly.
struct Folder {
    QTemporaryDir dir;
    QString html() const { return dir.filePath(QStringLiteral("HTML")) + QLatin1Char('/'); }
    QString video() const { return dir.filePath(QStringLiteral("Video")) + QLatin1Char('/'); }

    Folder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("HTML/images"));
        QDir(dir.path()).mkpath(QStringLiteral("Video"));
    }
    // Paths are relative to the temporary root, so "HTML/x.htm" lands in the HTML folder. The full
    // path is returned so tests can pass it to LoadPage or compare it with CurrentFile.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(relative);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

// InfoPageHost that records each request the page makes of it instead of acting on it, so a test
// can see where a link led: dialogs, shell opens, river pictures, synced page names and help
// requests.
class TestHost : public InfoPageHost {
public:
    TestHost(const Folder &folder, QWidget *window)
        : folder_(folder), launcher(ProgramProfile::eddyworks(), window, [] { return false; })
    {
        // Dialogs are not run; only their class names are recorded, so the size of shownDialogs
        // tells how many picture dialogs a link opened. Shell opens report success and record the
        // local path.
        launcher.runModal = [this](QWidget &dialog) { shownDialogs << dialog.metaObject()->className(); };
        launcher.openWithShell = [this](const QUrl &url) {
            shellOpened << url.toLocalFile();
            return true;
        };
    }
    // trackPosition is passed through here, so a test can set it to steer where the "*" link goes.
    LinkContext linkContext() const override { return {folder_.html(), folder_.video(), false, trackPosition}; }
    MediaLauncher &mediaLauncher() override { return launcher; }
    void showRiverPicture(int number) override { riverPictures << number; }
    void syncViewToPage(const QString &target) override { synced << target; }
    void openHelpContents() override { ++helpOpened; }

    // Held by reference, so the Folder must outlive the host; Fixture declares folder first, which
    // destroys it last.
    const Folder &folder_;
    MediaLauncher launcher;
    int trackPosition = 0;
    QList<int> riverPictures;
    QStringList synced;
    QStringList shownDialogs;
    QStringList shellOpened;
    int helpOpened = 0;
};

// Maps a data row's program name to its profile; any other name, "Siftwell" included, gets the
// siftwell profile.
const InfoPageProfile &profileNamed(const QString &name)
{
    if (name == QLatin1String("Eddyworks"))
        return InfoPageProfile::eddyworks();
    if (name == QLatin1String("Gaugeline"))
        return InfoPageProfile::gaugeline();
    if (name == QLatin1String("Gravelon"))
        return InfoPageProfile::gravelon();
    return InfoPageProfile::siftwell();
}

// Members are destroyed in reverse order. The page goes before the host it refers to and before
// window, its parent widget, so window does not delete it a second time. The prompter is unset in
// the destructor body, before the member itself is destroyed.
struct Fixture {
    Folder folder;
    QWidget window;
    std::unique_ptr<TestHost> host;
    std::unique_ptr<InformationPage> page;
    ScriptedPrompter prompter;

    explicit Fixture(const InfoPageProfile &profile)
    {
        // Messages go to the ScriptedPrompter, where tests read them back with asked() and
        // texts(), instead of being shown.
        SetPrompter(&prompter);
        host = std::make_unique<TestHost>(folder, &window);
        page = std::make_unique<InformationPage>(profile, *host, &window);
        page->resize(600, 500);
        window.resize(600, 500);
    }
    void show()
    {
        // Only tests that click, hover or need layout call this; the window must be exposed before
        // mouse events and cursor rectangles mean anything.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ~Fixture() { SetPrompter(nullptr); }

    QString writePage(const QString &name, const QString &body) const
    {
        // The charset meta makes the viewer read the bytes as UTF-8, so a non-ASCII href such as
        // the pound sign keeps its character.
        return folder.write(QStringLiteral("HTML/") + name,
                            (QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + body
                             + QStringLiteral("</body></html>"))
                                .toUtf8());
    }
    // The viewport point in the middle of the first character of text.
    QPoint pointOf(const QString &text) const
    {
        QTextCursor cursor = page->Viewer->document()->find(text);
        // find leaves the whole text selected; one past its start places the cursor just after the
        // first character.
        cursor.setPosition(cursor.selectionStart() + 1);
        return page->Viewer->cursorRect(cursor).center();
    }
};

// Solid-colour picture that tests save as PNG where a page links or embeds one.
QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class InformationPageTest : public QObject {
    Q_OBJECT

private slots:
    // Each href must reach the click handler exactly as written: a non-ASCII pound sign, a blank
    // and a backslash, none encoded or turned into a slash.
    void aClickGivesTheHrefAsThePageWritesIt_data()
    {
        QTest::addColumn<QString>("href");
        QTest::newRow("pound sign") << QStringLiteral("\u00A3flood.avi");
        QTest::newRow("blank") << QStringLiteral("page two.htm");
        QTest::newRow("backslash") << QStringLiteral("sub\\page.htm");
    }

    void aClickGivesTheHrefAsThePageWritesIt()
    {
        QFETCH(QString, href);
        Fixture f(InfoPageProfile::eddyworks());
        f.show();
        f.page->LoadPage(f.writePage(QStringLiteral("a.htm"),
                                     QStringLiteral("<p>Before</p><p><a href=\"%1\">the link</a></p>").arg(href)));
        QStringList clicked;
        // The page's own handler is cut off, so the click only records the raw target and loads
        // nothing.
        disconnect(f.page->Viewer, &InfoViewer::hotSpotClicked, f.page.get(), nullptr);
        connect(f.page->Viewer, &InfoViewer::hotSpotClicked, this, [&clicked](const QString &t) { clicked << t; });
        const QPoint at = f.pointOf(QStringLiteral("the link"));
        // Moving in from other text gives a real change of position, so hoveredHref is set by the
        // move onto the link.
        QTest::mouseMove(f.page->Viewer->viewport(), f.pointOf(QStringLiteral("Before")));
        QTest::mouseMove(f.page->Viewer->viewport(), at);
        QCOMPARE(f.page->Viewer->hoveredHref(), href);
        QTest::mouseClick(f.page->Viewer->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(clicked, QStringList{href});
    }

    void linksGoWhereTheRouterSends()
    {
        Fixture f(InfoPageProfile::eddyworks());
        // The picture file is created empty, then overwritten by a 40 by 30 PNG.
        f.folder.write(QStringLiteral("HTML/images/Axes.png"), QByteArray());
        picture(40, 30, Qt::red).save(f.folder.html() + QStringLiteral("images/Axes.png"));
        const QString second = f.writePage(QStringLiteral("Ew_Width.htm"), QStringLiteral("<p>second</p>"));
        f.page->LoadPage(f.writePage(QStringLiteral("Ew_Index.htm"), QStringLiteral("<p>home</p>")));

        // A "$" target names a picture; the test expects one dialog to be run for it.
        f.page->ViewerHotSpotClick(QStringLiteral("$Axes.png"));
        QCOMPARE(f.host->shownDialogs.size(), 1);

        // With the track at 250 the "*" target must ask the host for river picture 5.
        f.host->trackPosition = 250;
        f.page->ViewerHotSpotClick(QStringLiteral("*"));
        QCOMPARE(f.host->riverPictures, QList<int>{5});

        // A plain page name loads that file from the HTML folder and tells the host the name in
        // upper case.
        f.page->ViewerHotSpotClick(QStringLiteral("Ew_Width.htm"));
        QCOMPARE(f.page->CurrentFile(), second);
        QCOMPARE(f.host->synced, QStringList{QStringLiteral("EW_WIDTH.HTM")});

        // Refused links do nothing at all.
        for (const QString &refused :
             {QStringLiteral("$..\\..\\x.jpg"), QStringLiteral("\u00A3../../bin/sh"), QStringLiteral("../x.htm")})
            f.page->ViewerHotSpotClick(refused);
        // The three refused targets climb out of the folder with backslashes, after a pound sign
        // and with plain "../". None of them may change the page, open a dialog or raise a
        // message.
        QCOMPARE(f.page->CurrentFile(), second);
        QCOMPARE(f.host->shownDialogs.size(), 1);
        QVERIFY(f.prompter.asked().empty());
    }

    // Eddyworks and Gaugeline report a missing page; Gravelon and Siftwell ignore it without a
    // word.
    void aMissingPageDependsOnTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("errorShown");
        QTest::newRow("Eddyworks") << "Eddyworks" << true;
        QTest::newRow("Gaugeline") << "Gaugeline" << true;
        QTest::newRow("Gravelon") << "Gravelon" << false;
        QTest::newRow("Siftwell") << "Siftwell" << false;
    }

    void aMissingPageDependsOnTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(bool, errorShown);
        Fixture f(profileNamed(program));
        const QString home = f.writePage(QStringLiteral("home.htm"), QStringLiteral("<p>home</p>"));
        f.page->LoadPage(home);
        f.page->ViewerHotSpotClick(QStringLiteral("Nowhere.htm"));
        // Either way the page and its one-entry history stay as they were, and the host is never
        // synced.
        QCOMPARE(f.page->CurrentFile(), home);
        QCOMPARE(f.page->History().items().size(), 1);
        QCOMPARE(f.prompter.asked().size(), size_t(errorShown ? 1 : 0));
        if (errorShown)
            QVERIFY(f.prompter.texts().constFirst().contains(QStringLiteral("Nowhere.htm")));
        QVERIFY(f.host->synced.isEmpty());
    }

    // Only Gaugeline keeps Home enabled while the home page itself is shown.
    void historyButtonsFollowThePages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("homeOnHomePage"); // Home enabled while the home page shows
        QTest::newRow("Eddyworks") << "Eddyworks" << false;
        QTest::newRow("Gaugeline") << "Gaugeline" << true;
        QTest::newRow("Gravelon") << "Gravelon" << false;
        QTest::newRow("Siftwell") << "Siftwell" << false;
    }

    void historyButtonsFollowThePages()
    {
        QFETCH(QString, program);
        QFETCH(bool, homeOnHomePage);
        const InfoPageProfile &profile = profileNamed(program);
        Fixture f(profile);
        // Written under each profile's own home page name, so HomeFile() and IndexBtnClick find a
        // real file.
        f.writePage(profile.homePage, QStringLiteral("<p>home</p>"));
        f.writePage(QStringLiteral("b.htm"), QStringLiteral("<p>b</p>"));
        f.writePage(QStringLiteral("c.htm"), QStringLiteral("<p>c</p>"));
        // Profiles with the IdleCaseless home rule are brought up to date only in IdleUpdate, so
        // the test calls it after each step for them. For the other rules the checks must pass
        // without it.
        const auto idle = [&] {
            if (profile.homeRule == InfoPageProfile::HomeRule::IdleCaseless)
                f.page->IdleUpdate();
        };
        // Siftwell starts from the upper-cased name of the same file.
        const QString start = program == QLatin1String("Siftwell") ? f.folder.html() + QStringLiteral("QbA_Index.htm")
                                                                   : f.page->HomeFile();
        f.page->LoadPage(start);
        idle();
        struct State {
            bool back, forward, home;
        };
        // The caller's line number goes into the failure text, so a failure shows which step's
        // buttons differed.
        const auto check = [&](State s, int line) {
            if (f.page->BackBtn->isEnabled() != s.back || f.page->FwdBtn->isEnabled() != s.forward
                || f.page->IndexBtn->isEnabled() != s.home)
                QFAIL(qPrintable(QStringLiteral("buttons differ at line %1").arg(line)));
        };
        check({false, false, homeOnHomePage}, __LINE__);
        f.page->ViewerHotSpotClick(QStringLiteral("b.htm"));
        f.page->ViewerHotSpotClick(QStringLiteral("c.htm"));
        idle();
        // History is home, b, c with c shown: Back enabled, Forward not.
        check({true, false, true}, __LINE__);
        // One handler serves both arrows; passing BackBtn as the sender makes it go back, here to
        // b, which leaves both arrows enabled.
        f.page->FwdBtnClick(f.page->BackBtn);
        idle();
        check({true, true, true}, __LINE__);
        QCOMPARE(f.page->PageName(), QStringLiteral("b.htm"));
        // Home clears history down to the home page alone, so both arrows grey and one item
        // remains.
        f.page->IndexBtnClick();
        idle();
        check({false, false, homeOnHomePage}, __LINE__);
        QCOMPARE(f.page->History().items().size(), 1);
        // After Home, a link and Back return home.
        f.page->ViewerHotSpotClick(QStringLiteral("c.htm"));
        f.page->FwdBtnClick(f.page->BackBtn);
        QCOMPARE(f.page->CurrentFile(), f.page->HomeFile());
    }

    // 10, 12 and 14 check the first three items. Any other size, as 11 shows, checks the fourth.
    void fontMenuChecksTheDefaultSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("checked"); // index of the one checked item
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("12") << 12 << 1;
        QTest::newRow("14") << 14 << 2;
        QTest::newRow("11 stored") << 11 << 3;
    }

    void fontMenuChecksTheDefaultSize()
    {
        QFETCH(int, size);
        QFETCH(int, checked);
        Fixture f(InfoPageProfile::eddyworks());
        // The size is stored on the viewer before the menu opens; HTMLFontBtnClick sets the checks
        // from it.
        f.page->Viewer->setDefaultFont(QStringLiteral("Comic Sans MS"), size);
        f.page->HTMLFontBtnClick();
        const QList<QAction *> items = f.page->FontMenu->actions();
        // Exactly one item may be checked, the one at the expected index.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isChecked(), i == checked);
    }

    void fontChangesKeepThePlaceAndTheStoredName()
    {
        Fixture f(InfoPageProfile::eddyworks());
        f.show();
        QString body;
        // Two hundred paragraphs make the page long enough to scroll, so the scroll position can
        // be checked.
        for (int i = 0; i < 200; ++i)
            body += QStringLiteral("<p>Line %1</p>").arg(i);
        f.page->LoadPage(f.writePage(QStringLiteral("long.htm"), body));
        QScrollBar *bar = f.page->Viewer->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int position = bar->value();
        // One handler serves every size item; the sender n12Pt selects 12.
        f.page->n10PtClick(f.page->n12Pt);
        QCOMPARE(f.page->Viewer->defaultFontSize(), 12);
        // The scroll position must be unchanged after relayout at the new size, and the family
        // must be the one stored before, untouched by the size change.
        QCOMPARE(bar->value(), position);
        QCOMPARE(f.page->Viewer->defaultFontName(), QStringLiteral("Comic Sans MS"));

        // "Other..": family and size from the dialog; Cancel changes nothing.
        f.page->chooseFont = [](QString &family, int &size) {
            family = QStringLiteral("Courier New");
            size = 11;
            return true;
        };
        f.page->n10PtClick(f.page->OtherFont);
        QCOMPARE(f.page->Viewer->defaultFontName(), QStringLiteral("Courier New"));
        QCOMPARE(f.page->Viewer->defaultFontSize(), 11);
        // Returning false means Cancel: the values written into family and size are ignored, so
        // the size stays 11.
        f.page->chooseFont = [](QString &family, int &size) {
            family = QStringLiteral("Arial");
            size = 30;
            return false;
        };
        f.page->n10PtClick(f.page->OtherFont);
        QCOMPARE(f.page->Viewer->defaultFontSize(), 11);
    }

    // Stored values hold blue in the high byte: 0xFFEAD9 is pale blue, as the next test shows.
    // 0xFFEAD8 differs from pale blue by one in the low byte, so no item may be checked; the match
    // is exact.
    void backgroundMenuChecksTheExactColour_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked"); // empty: none
        QTest::newRow("white") << "Eddyworks" << 0xFFFFFF << "White";
        QTest::newRow("pale yellow") << "Gravelon" << 0xE0FFFF << "Pale yellow";
        QTest::newRow("pale blue, Gaugeline's order") << "Gaugeline" << 0xFFEAD9 << "Pale blue";
        QTest::newRow("another colour") << "Siftwell" << 0xFFEAD8 << "";
    }

    void backgroundMenuChecksTheExactColour()
    {
        QFETCH(QString, program);
        QFETCH(int, stored);
        QFETCH(QString, checked);
        Fixture f(profileNamed(program));
        QMenu menu;
        f.page->FillBackgroundMenu(&menu);
        // Gaugeline lists pale blue before pale yellow; the other programs list them the other way
        // round.
        const QStringList order = program == QLatin1String("Gaugeline")
            ? QStringList{"White", "Pale blue", "Pale yellow"}
            : QStringList{"White", "Pale yellow", "Pale blue"};
        QStringList captions;
        for (QAction *item : menu.actions())
            captions << item->text();
        QCOMPARE(captions, order);
        // InfoColor1Click sets the menu's checks from the background stored on the viewer.
        f.page->Viewer->setDefaultBackground(stored);
        f.page->InfoColor1Click(&menu);
        for (QAction *item : menu.actions())
            QCOMPARE(item->isChecked(), item->text() == checked);
    }

    void backgroundShowsAtOnceAndDefaultsRoundTrip()
    {
        Fixture f(InfoPageProfile::eddyworks());
        QMenu menu;
        f.page->FillBackgroundMenu(&menu);
        // The third item in Eddyworks' order is pale blue.
        menu.actions()[2]->trigger(); // Pale blue
        ViewerDefaults &defaults = *f.page->Viewer;
        // The same value is both stored and painted at once. Stored 0xFFEAD9 shows as red D9,
        // green EA, blue FF, so the stored form keeps red in the low byte.
        QCOMPARE(defaults.defaultBackground(), TColor(0xFFEAD9));
        QCOMPARE(f.page->Viewer->viewport()->palette().color(QPalette::Base), QColor(0xD9, 0xEA, 0xFF));
        // The font defaults are set and read back through the ViewerDefaults interface of the same
        // viewer.
        defaults.setDefaultFont(QStringLiteral("Verdana"), 12);
        QCOMPARE(defaults.defaultFontName(), QStringLiteral("Verdana"));
        QCOMPARE(defaults.defaultFontSize(), 12);
    }

    // Gaugeline keeps Copy enabled at all times; the others enable it only while text is selected.
    void copyFollowsTheSelectionOnRelease_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("alwaysOn");
        QTest::newRow("Eddyworks") << "Eddyworks" << false;
        QTest::newRow("Gaugeline") << "Gaugeline" << true;
        QTest::newRow("Gravelon") << "Gravelon" << false;
        QTest::newRow("Siftwell") << "Siftwell" << false;
    }

    void copyFollowsTheSelectionOnRelease()
    {
        QFETCH(QString, program);
        QFETCH(bool, alwaysOn);
        Fixture f(profileNamed(program));
        f.show();
        f.page->LoadPage(f.writePage(QStringLiteral("a.htm"), QStringLiteral("<p>Some words to select</p>")));
        QList<bool> signalled;
        // Every CopyAvailableChanged emission is recorded, to check both the order and the count.
        connect(f.page.get(), &InformationPage::CopyAvailableChanged, this, [&signalled](bool on) { signalled << on; });
        QCOMPARE(f.page->HTMLCopyBtn->isEnabled(), alwaysOn);
        QWidget *viewport = f.page->Viewer->viewport();
        // Press, move and release over the words select text; Copy must follow the selection on
        // release.
        QTest::mousePress(viewport, Qt::LeftButton, {}, f.pointOf(QStringLiteral("Some")));
        QTest::mouseMove(viewport, f.pointOf(QStringLiteral("select")));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.pointOf(QStringLiteral("select")));
        QVERIFY(f.page->Viewer->textCursor().hasSelection());
        QVERIFY(f.page->HTMLCopyBtn->isEnabled());
        // A click elsewhere clears the selection. Copy returns to the profile's resting state, and
        // exactly one true then one false must have been signalled, for Gaugeline too.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, f.pointOf(QStringLiteral("words")));
        QCOMPARE(f.page->HTMLCopyBtn->isEnabled(), alwaysOn);
        QCOMPARE(signalled, (QList<bool>{true, false}));
    }

    void rightClickOffersToCopyAPictureOnly()
    {
        Fixture f(InfoPageProfile::gaugeline());
        f.show();
        picture(80, 60, Qt::green).save(f.folder.html() + QStringLiteral("images/Sample.png"));
        // Outside.png lies in the temporary root, outside the HTML folder, and the page reaches it
        // with "../".
        f.folder.write(QStringLiteral("Outside.png"), QByteArray());
        picture(80, 60, Qt::blue).save(f.folder.dir.filePath(QStringLiteral("Outside.png")));
        f.page->LoadPage(f.writePage(QStringLiteral("a.htm"),
                                     QStringLiteral("<p>Text here</p><p><img src=\"images/Sample.png\"></p>"
                                                    "<p><img src=\"../Outside.png\"></p>")));
        QCOMPARE(f.page->CopyImage1->text(), QStringLiteral("Copy picture to the clipboard"));
        InfoViewer &viewer = *f.page->Viewer;
        // The picture's own character: the first of its block.
        const QTextBlock pictureBlock = viewer.document()->findBlockByNumber(1);
        QTextCursor at(pictureBlock);
        const QPoint overPicture = viewer.cursorRect(at).center() + QPoint(5, 0);
        const QImage image = viewer.imageAt(overPicture);
        // imageAt must give the picture at its full 80 by 60 size.
        QCOMPARE(image.size(), QSize(80, 60));
        QVERIFY(viewer.imageAt(f.pointOf(QStringLiteral("Text"))).isNull());
        // A picture from outside the HTML folder is never loaded.
        QTextCursor outside(viewer.document()->findBlockByNumber(2));
        QVERIFY(viewer.imageAt(viewer.cursorRect(outside).center() + QPoint(5, 0)).isNull());

        // A right click away from any picture disables the copy item and shows no popup. A click
        // with a picture enables the item and shows the popup, which is then hidden so it does not
        // outlive the test.
        f.page->ViewerRightClick(QPoint(10, 10), QImage());
        QVERIFY(!f.page->CopyImage1->isEnabled());
        QVERIFY(!f.page->ViewerPopup->isVisible());
        f.page->ViewerRightClick(QPoint(10, 10), image);
        QVERIFY(f.page->CopyImage1->isEnabled());
        QVERIFY(f.page->ViewerPopup->isVisible());
        f.page->ViewerPopup->hide();
    }

    // A picture wider than the viewer is shown narrower, in proportion, so
    // that the page never scrolls sideways; with room again, and on paper, it
    // has the page's size.
    void widePicturesFitTheViewer()
    {
        Fixture f(InfoPageProfile::eddyworks());
        f.show();
        // Both pictures have the same 5.2 to 1 shape: one has width and height set to 390 by 75 in
        // the page, the other is at its own 520 by 100.
        picture(520, 100, Qt::green).save(f.folder.html() + QStringLiteral("images/Map.png"));
        f.page->LoadPage(f.writePage(QStringLiteral("a.htm"),
                                     QStringLiteral("<p>Text</p><p><img src=\"images/Map.png\" width=\"390\" "
                                                    "height=\"75\"></p><p><img src=\"images/Map.png\"></p>")));
        InfoViewer &viewer = *f.page->Viewer;
        // Collects the width and height of each image format in document order, as set on the
        // document's formats rather than the loaded pixels.
        const auto pictureSizes = [](const QTextDocument &document) {
            QList<QSizeF> sizes;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat()) {
                        const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                        sizes << QSizeF(format.width(), format.height());
                    }
            return sizes;
        };
        const QList<QSizeF> pageSizes{QSizeF(390, 75), QSizeF(520, 100)};

        // Each width is narrower than at least one picture. The 20 ms wait lets the resize
        // relayout run before sizes are read.
        for (const int width : {300, 450, 250}) {
            f.page->resize(width, 500);
            QTest::qWait(20);
            QCOMPARE(viewer.horizontalScrollBar()->maximum(), 0);
            const QList<QSizeF> shown = pictureSizes(*viewer.document());
            QCOMPARE(shown.size(), 2);
            // The room a picture may take is the viewport width less the document margin on both
            // sides.
            const qreal room = viewer.viewport()->width() - 2 * viewer.document()->documentMargin();
            for (int i = 0; i < 2; ++i) {
                QVERIFY(shown[i].width() <= room);
                // Shrunk pictures must keep their shape to within 0.01 in height over width.
                QVERIFY(qAbs(shown[i].height() / shown[i].width() - pageSizes[i].height() / pageSizes[i].width())
                        < 0.01);
            }
        }
        // With room again, both sizes must return exactly to the page's, so shrinking is never
        // kept.
        f.page->resize(900, 500);
        QTest::qWait(20);
        QCOMPARE(pictureSizes(*viewer.document()), pageSizes);
        f.page->resize(250, 500);
        QTest::qWait(20);
        // The page is narrow again when printed, yet the pager's own copy of the document must
        // carry the page's sizes. 11811 dots per metre is about 300 dots per inch.
        const PrinterMetrics paper{2480, 3508, 2300, 3300, 300, 300, 90, 100, false, std::nullopt};
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        const DocumentPager pager(
            *viewer.document(), [&viewer](const QUrl &name) { return viewer.resolveImage(name); }, device, paper);
        QCOMPARE(pictureSizes(pager.document()), pageSizes);
    }

    // A pipe, a device or a folder in place of a page or a picture must not
    // block the window or be read without end.
    void onlyRegularPagesAndPicturesAreRead()
    {
        Fixture f(InfoPageProfile::eddyworks());
        const QString html = f.folder.html();
        // A FIFO with no writer blocks whoever opens it for reading, so reading either one would
        // hang the test.
        QVERIFY(mkfifo(QFile::encodeName(html + QStringLiteral("images/Pipe.png")).constData(), 0600) == 0);
        QVERIFY(mkfifo(QFile::encodeName(html + QStringLiteral("Pipe.htm")).constData(), 0600) == 0);
        QVERIFY(QDir(html).mkpath(QStringLiteral("images/Folder.png")));
        // Zero.htm is a link whose target lies outside the HTML folder.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), html + QStringLiteral("Zero.htm")));
        picture(30, 20, Qt::green).save(html + QStringLiteral("images/Sample.png"));
        const QString page = f.writePage(
            QStringLiteral("a.htm"),
            QStringLiteral("<p><img src=\"images/Pipe.png\"><img src=\"images/Folder.png\">"
                           "<img src=\"images/Sample.png\"></p>"));
        // Shown, so that its pictures are laid out, from the HTML folder as
        // the working folder: a name the viewer refuses must not then be
        // read relative to it by the text layout, which would wait on the pipe.
        const QString working = QDir::currentPath();
        // The page's pictures are laid out with the HTML folder as the working folder. If the
        // viewer refused a name and the text layout then read it relative to that folder, it would
        // wait on the pipe.
        QVERIFY(QDir::setCurrent(html));
        f.show();
        f.page->LoadPage(page);
        QCoreApplication::processEvents();
        // grab forces a paint, so the pictures are laid out before the working folder is restored.
        f.page->Viewer->viewport()->grab();
        QVERIFY(QDir::setCurrent(working));
        QCOMPARE(f.page->CurrentFile(), page);
        // Refused pictures are dropped without a message, and the page itself loads.
        QVERIFY(f.prompter.asked().empty());

        // A refused page keeps the current one and reports its path, a carriage return, then the
        // reason. The link to /dev/zero is reported as outside the folder.
        const struct {
            QString name, reason;
        } refused[] = {{QStringLiteral("Pipe.htm"), NotRegularFileLine()},
                       {QStringLiteral("Zero.htm"), OutsideFolderLine()}};
        for (const auto &r : refused) {
            f.page->LoadPage(html + r.name);
            QCOMPARE(f.page->CurrentFile(), page);
            QCOMPARE(f.prompter.texts().constLast(), html + r.name + QLatin1Char('\r') + r.reason);
        }
    }

    // A collection that is missing, refused by the content checks, damaged or
    // without topics, or whose documentation is: asking for help gives a
    // message that names the file and says what is wrong, opens no window and
    // never waits on a pipe; both commands end up greyed (a file that is
    // there is offered until help is first asked for).
    void helpWithoutAUsableCollection_data()
    {
        // The data column "file" names the file spoilt; the other one of the pair is copied whole
        // from the built Gravelon help.
        QTest::addColumn<QString>("file"); // the file spoilt: "qhc" or "qch"
        QTest::addColumn<QString>("spoilt");
        QTest::addColumn<QString>("message"); // after the file's path
        // Each message is its first line up to the first carriage return. The test inserts the
        // file's path there, so "Help file not found\r" is expected as that line followed by the
        // path.
        const QString cannotRead = QStringLiteral("Help file cannot be read\r");
        const QString damaged = QStringLiteral("\rThe file is damaged or is not a help file");
        QTest::newRow("no collection") << "qhc"
                                       << "missing"
                                       << "Help file not found\r";
        QTest::newRow("collection is a pipe") << "qhc"
                                              << "pipe" << cannotRead + "\r" + NotRegularFileLine();
        QTest::newRow("collection too large") << "qhc"
                                              << "huge" << cannotRead + "\r" + FileTooLargeLine();
        QTest::newRow("collection damaged") << "qhc"
                                            << "damaged" << cannotRead + damaged;
        QTest::newRow("collection outside the folder") << "qhc"
                                                       << "outside" << cannotRead + "\r" + OutsideFolderLine();
        QTest::newRow("documentation is a pipe") << "qch"
                                                 << "pipe" << cannotRead + "\r" + NotRegularFileLine();
        QTest::newRow("documentation too large") << "qch"
                                                 << "huge" << cannotRead + "\r" + FileTooLargeLine();
        QTest::newRow("documentation damaged") << "qch"
                                               << "damaged" << cannotRead + damaged;
    }

    void helpWithoutAUsableCollection()
    {
        QFETCH(QString, file);
        QFETCH(QString, spoilt);
        QFETCH(QString, message);
        QTemporaryDir programFolder;
        QTemporaryDir elsewhere;
        const QDir help(programFolder.filePath(QStringLiteral("Help")));
        QVERIFY(help.mkpath(QStringLiteral(".")));
        // Prefix of the built Gravelon help files; appending "qhc" or "qch" gives each of them.
        const QString built = QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon/Help/GravelonHelp.");
        for (const QString suffix : {"qhc", "qch"})
            if (suffix != file)
                QVERIFY(QFile::copy(built + suffix, help.filePath(QStringLiteral("GravelonHelp.") + suffix)));
        const QString path = help.filePath(QStringLiteral("GravelonHelp.") + file);
        if (spoilt == QLatin1String("pipe")) {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (spoilt == QLatin1String("huge")) {
            // Resizing one byte past HelpFileLimit makes the file too large without writing its
            // contents.
            QFile huge(path); // sparse: nothing is written
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(HelpFileLimit + 1));
        } else if (spoilt == QLatin1String("damaged")) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' give a file of readable size that is not a help file.
            damaged.write(QByteArray(4096, 'x'));
        } else if (spoilt == QLatin1String("outside")) {
            // The real file lies in another temporary folder; Help holds only a link to it.
            const QString real = elsewhere.filePath(QStringLiteral("GravelonHelp.qhc"));
            QVERIFY(QFile::copy(built + file, real));
            QVERIFY(QFile::link(real, path));
        }
        // HelpService looks in the Help folder under the program folder. It is reset at the end so
        // later tests start without it.
        ContentPaths::setProgramFolder(programFolder.path());
        ScriptedPrompter prompter;
        SetPrompter(&prompter);
        QWidget window;
        {
            HelpService service(QStringLiteral("GravelonHelp"), &window);
            QAction contents(QStringLiteral("&Contents"));
            QAction search(QStringLiteral("&Search for Help On..."));
            service.SetupHelp(&contents, &search);
            service.ShowContents();
            // For "collection damaged" the expected text is "Help file cannot be read\r", then the
            // path, then "\rThe file is damaged or is not a help file".
            const int firstBreak = message.indexOf(QLatin1Char('\r')) + 1;
            QCOMPARE(prompter.texts(), QStringList{message.left(firstBreak) + path + message.mid(firstBreak)});
            QVERIFY(window.findChildren<HelpWindow *>().isEmpty());
            // After the failure both commands must be greyed, and no HelpWindow created.
            QVERIFY(!contents.isEnabled() && !search.isEnabled());
        }
        SetPrompter(nullptr);
        ContentPaths::setProgramFolder(QString());
    }

    // A collection whose documentation lists topics, but none in its
    // contents: the window says so where the topic would be.
    void contentsWithoutTopicsSaySo()
    {
        // Compiled where the program reads it, so that the collection names
        // its documentation inside the program folder.
        QTemporaryDir programFolder;
        const QDir help(programFolder.filePath(QStringLiteral("Help")));
        QVERIFY(help.mkpath(QStringLiteral(".")));
        // Returns true only if the file opens and every byte is written.
        const auto write = [&help](const char *name, const QByteArray &bytes) {
            QFile file(help.filePath(QLatin1String(name)));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // The project lists page.htm among its files but leaves the table of contents empty.
        QVERIFY(write("Empty.qhp",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">"
                      "<namespace>test.empty</namespace><virtualFolder>doc</virtualFolder>"
                      "<filterSection><toc/><keywords/><files><file>page.htm</file></files>"
                      "</filterSection></QtHelpProject>\n"));
        QVERIFY(write("page.htm", "<html><body><p>A page outside the contents.</p></body></html>"));
        QVERIFY(write("Empty.qhcp",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QHelpCollectionProject "
                      "version=\"1.0\"><docFiles><generate><file><input>Empty.qhp</input>"
                      "<output>Empty.qch</output></file></generate><register><file>Empty.qch</file>"
                      "</register></docFiles></QHelpCollectionProject>\n"));
        QProcess generator;
        // The build's qhelpgenerator compiles the collection and its documentation, with 30
        // seconds allowed.
        generator.start(QStringLiteral(TIDEMARK_QHELPGENERATOR),
                        {help.filePath(QStringLiteral("Empty.qhcp")), QStringLiteral("-o"),
                         help.filePath(QStringLiteral("EmptyHelp.qhc"))});
        QVERIFY(generator.waitForFinished(30000) && generator.exitCode() == 0);

        ContentPaths::setProgramFolder(programFolder.path());
        ScriptedPrompter prompter;
        SetPrompter(&prompter);
        QWidget window;
        HelpService service(QStringLiteral("EmptyHelp"), &window);
        // An empty table of contents is no error: no message, and a window still opens.
        service.ShowContents();
        QVERIFY(prompter.texts().isEmpty());
        HelpWindow *shown = window.findChild<HelpWindow *>();
        QVERIFY(shown);
        // QTRY_COMPARE polls while events run, since the topic text can arrive after ShowContents
        // returns.
        QTRY_COMPARE(shown->topic()->toPlainText(), NoHelpTopicsLine());
        SetPrompter(nullptr);
        ContentPaths::setProgramFolder(QString());
    }

    // The four built collections: a contents tree, a keyword for every topic,
    // and the pop-up topics that the windows' tables number.
    void builtCollectionsHoldContentsKeywordsAndPopups_data()
    {
        QTest::addColumn<QString>("program");
        // Each program's pop-up topic numbers must each be found exactly once in its built
        // collection.
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("Eddyworks") << "Eddyworks" << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18};
        QTest::newRow("Gaugeline") << "Gaugeline" << QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
        QTest::newRow("Gravelon") << "Gravelon" << QList<int>{30, 31, 32, 33, 34, 35, 36, 37};
        QTest::newRow("Siftwell") << "Siftwell" << QList<int>{40, 41, 42, 43, 44, 45, 46, 47};
    }

    void builtCollectionsHoldContentsKeywordsAndPopups()
    {
        QFETCH(QString, program);
        QFETCH(QList<int>, numbers);
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/") + program);
        QWidget window;
        HelpService help(program + QStringLiteral("Help"), &window);
        QVERIFY(help.Available());
        const auto topics = help.PopupTopics();
        for (int number : numbers)
            QVERIFY2(topics.count(number) == 1, qPrintable(QString::number(number)));

        QHelpEngine engine(help.CollectionFile());
        // The engine reads the built collection without writing to it.
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        // The spies are made before contents and index are created. The count check covers a
        // signal already sent before the wait begins.
        QSignalSpy contentsMade(engine.contentModel(), &QHelpContentModel::contentsCreated);
        QSignalSpy indexMade(engine.indexModel(), &QHelpIndexModel::indexCreated);
        engine.contentModel()->createContents(QString());
        engine.indexModel()->createIndex(QString());
        QVERIFY(contentsMade.count() > 0 || contentsMade.wait(10000));
        QVERIFY(indexMade.count() > 0 || indexMade.wait(10000));
        // The first top-level contents item must have at least four children.
        const QModelIndex root = engine.contentModel()->index(0, 0);
        QVERIFY(engine.contentModel()->rowCount(root) >= 4);

        QSet<QString> withKeyword;
        // Collects the URL path of every document that any keyword leads to.
        for (const QString &keyword : engine.indexModel()->stringList())
            for (const QHelpLink &link : engine.documentsForKeyword(keyword))
                withKeyword << link.url.path();
        // Every .htm page in the first registered documentation, at least nine of them, must be
        // reached by some keyword.
        const QString space = engine.registeredDocumentations().constFirst();
        const QList<QUrl> pages = engine.files(space, QString(), QStringLiteral("htm"));
        QVERIFY(pages.size() >= 9);
        for (const QUrl &page : pages)
            QVERIFY2(withKeyword.contains(page.path()), qPrintable(page.path()));
        ContentPaths::setProgramFolder(QString());
    }

    void popupTopicsAreNumberedLines()
    {
        // Only lines of a number, a tab and text count. The CRLF end is trimmed, while the empty
        // line, the line without a number and "12x" are skipped, which leaves 10, 11 and 13. The
        // last line's non-ASCII bytes must come back as the compared text.
        const auto topics = ParsePopupTopics("10\tThe site list.\r\n11\tThe data grid\n\nno number\n12x\tbad\n"
                                             "13\tF\xC3\xBC\x6C\x6C\n");
        QCOMPARE(topics.size(), size_t(3));
        QCOMPARE(topics.at(10), QStringLiteral("The site list."));
        QCOMPARE(topics.at(11), QStringLiteral("The data grid"));
        QCOMPARE(topics.at(13), QStringLiteral("F\u00FCll"));
    }
};

QTEST_MAIN(InformationPageTest)
#include "InformationPageTest.moc"
