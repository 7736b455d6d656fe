// The help window of each program, as a pupil opens it: by F1, by Help >
// Contents and by Help > Search, it shows a topic at once; a single click on
// an entry shows that entry's topic; its caption names the program only; it
// lies on the main window and on the screen; a pipe in place of the help
// brings a message at once.
#include "Gravelon/BedLoad.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/HelpTopicView.h"
#include "common/info/HelpWindow.h"
#include "common/info/InformationPage.h"
#include "common/info/PictureResource.h"
#include "eddyworks/GeogMain.h"
#include "gaugeline/DataMain.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "siftwell/QbMain.h"

#include <QAction>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Holds what the help tests need from one program: its name, a factory for its started main
// window, getters for its Help > Contents and Help > Search actions, and whether F1 opens help.
struct Program {
    QString name;
    std::function<std::unique_ptr<MainFrame>()> make;
    std::function<QAction *(MainFrame &)> contents;
    std::function<QAction *(MainFrame &)> search;
    bool f1OpensHelp;
};

// Fixes the screen width at 1280, points the program folder at TIDEMARK_PROGRAMS_DIR/<program>,
// gives the window in-memory settings, and runs FormCreate with the lower-cased name, for example
// "gaugeline" for "Gaugeline".
template <typename Window> std::unique_ptr<MainFrame> started(const QString &program)
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/") + program);
    auto window = std::make_unique<Window>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->FormCreate({program.toLower()});
    return window;
}

// The action getters cast the MainFrame back to Window to reach Contents1 and SearchHelp1. They
// hold only for windows made by the same Program's make.
template <typename Window> Program program(const QString &name, bool f1OpensHelp)
{
    return {name, [name] { return started<Window>(name); },
            [](MainFrame &w) { return static_cast<Window &>(w).Contents1; },
            [](MainFrame &w) { return static_cast<Window &>(w).SearchHelp1; }, f1OpensHelp};
}

// Any name other than the first three falls through to Siftwell's window. Gravelon alone is built
// with f1OpensHelp false.
Program programNamed(const QString &name)
{
    if (name == QLatin1String("Eddyworks"))
        return program<TGMainFrm>(name, true);
    if (name == QLatin1String("Gaugeline"))
        return program<TDataMainFrm>(name, true);
    if (name == QLatin1String("Gravelon"))
        return program<TGravelonFrm>(name, false);
    return program<TQbMainFrm>(name, true);
}

// Returns null both when there is no help window and when there is more than one, so a duplicate
// help window fails the checks too.
HelpWindow *helpWindowOf(const QWidget &window)
{
    const QList<HelpWindow *> found = window.findChildren<HelpWindow *>();
    return found.size() == 1 ? found.constFirst() : nullptr;
}

QString shownText(const HelpWindow &help)
{
    // The text is empty until a topic has loaded, which is why the tests poll it with QTRY_VERIFY.
    return help.topic()->toPlainText().trimmed();
}

QHelpContentWidget *contentsOf(const HelpWindow &help)
{
    return help.findChild<QHelpContentWidget *>();
}

void clickEntry(QAbstractItemView &view, const QModelIndex &entry)
{
    // Scrolling first puts the entry's visualRect inside the viewport, so the click lands on the
    // entry.
    view.scrollTo(entry);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(entry).center());
}

} // namespace

class HelpOpensTest : public QObject {
    Q_OBJECT

private slots:
    // qWait(0) runs pending events before each test, so events left over from the previous test
    // are handled first.
    void init() { QTest::qWait(0); }

    void opensOnATopic_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("how");
        // Four programs and four ways give 16 rows, each named like "Gaugeline by F1".
        for (const char *name : {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"})
            for (const char *how : {"F1", "Contents", "Search", "Help button"})
                QTest::newRow(qPrintable(QStringLiteral("%1 by %2").arg(name, how))) << name << how;
    }

    void opensOnATopic()
    {
        QFETCH(QString, program);
        QFETCH(QString, how);
        const Program p = programNamed(program);
        const std::unique_ptr<MainFrame> window = p.make();
        // The main window's caption carries the open study's path.
        window->setWindowTitle(program + QStringLiteral(" - /home/pupil/river-study"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();

        if (how == QLatin1String("F1")) {
            // F1 goes to the focused widget if there is one, otherwise to the window itself.
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window.get();
            QTest::keyClick(focus, Qt::Key_F1);
            if (!p.f1OpensHelp) { // Gravelon leaves F1 to its controls
                QVERIFY(!helpWindowOf(*window));
                return;
            }
        } else if (how == QLatin1String("Contents")) {
            p.contents(*window)->trigger();
        } else if (how == QLatin1String("Search")) {
            p.search(*window)->trigger();
        } else {
            // The "Help button" row clicks the Information page's HTML help button.
            window->findChild<InformationPage *>()->HTMLHelpBtn->click();
        }
        HelpWindow *help = helpWindowOf(*window);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // Holds only the program name, although the main window's caption also carries a path.
        QCOMPARE(help->windowTitle(), program + QStringLiteral(" Help"));
        QTRY_VERIFY(!shownText(*help).isEmpty());

        if (how == QLatin1String("Search")) {
            // Search opens on the second tab with an empty filter. Every other way opens on the
            // first tab, with the first contents entry expanded and current, and index.htm shown.
            QCOMPARE(help->tabs()->currentIndex(), 1);
            QVERIFY(help->filter()->text().isEmpty());
        } else {
            // The program's first topic, with its entry open and chosen.
            QCOMPARE(help->tabs()->currentIndex(), 0);
            const QHelpContentWidget *contents = contentsOf(*help);
            const QModelIndex first = contents->model()->index(0, 0);
            QVERIFY(contents->isExpanded(first));
            QCOMPARE(contents->currentIndex(), first);
            QVERIFY(help->topic()->source().path().endsWith(QStringLiteral("/index.htm")));
        }
        help->close();
    }

    void aSingleClickShowsTheEntrysTopic_data()
    {
        QTest::addColumn<QString>("program");
        for (const char *name : {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"})
            QTest::newRow(name) << name;
    }

    void aSingleClickShowsTheEntrysTopic()
    {
        QFETCH(QString, program);
        const Program p = programNamed(program);
        const std::unique_ptr<MainFrame> window = p.make();
        window->show();
        p.contents(*window)->trigger();
        HelpWindow *help = helpWindowOf(*window);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_VERIFY(!shownText(*help).isEmpty());

        QHelpContentWidget *contents = contentsOf(*help);
        const QModelIndex first = contents->model()->index(0, 0);
        for (const int row : {1, 2}) {
            const QUrl before = help->topic()->source();
            const QString textBefore = shownText(*help);
            // Rows 1 and 2 under the first top-level entry. Each click must change both the
            // topic's source and its text.
            clickEntry(*contents, contents->model()->index(row, 0, first));
            QVERIFY(help->topic()->source() != before);
            QVERIFY(shownText(*help) != textBefore);
        }

        // The index too: a click on its last entry shows that keyword's topic.
        p.search(*window)->trigger();
        QHelpIndexWidget *index = help->findChild<QHelpIndexWidget *>();
        // Waits until the index holds more than one keyword and its first row is current before
        // the first hit is recorded.
        QTRY_VERIFY(index->model()->rowCount() > 1);
        QTRY_COMPARE(index->currentIndex().row(), 0);
        const QUrl firstHit = help->topic()->source();
        QVERIFY(!firstHit.isEmpty());
        QModelIndex last = index->model()->index(index->model()->rowCount() - 1, 0);
        clickEntry(*index, last);
        QVERIFY(help->topic()->source() != firstHit);

        // Typing a keyword shows the first match's topic.
        QTest::keyClicks(help->filter(), QStringLiteral("Print"));
        QTRY_COMPARE(help->topic()->source().fileName(), QStringLiteral("printing.htm"));
        help->close();
    }

    // F1 with a pipe where the collection's documentation should be: a
    // message at once, no window, and the program goes on.
    void f1OnAPipeSaysSo()
    {
        // Copies the real Eddyworks collection (.qhc) into a temporary Help folder and puts a FIFO
        // under the documentation file's (.qch) name. The program folder then points there, so F1
        // meets the pipe.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Help")));
        QVERIFY(QFile::copy(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks/Help/EddyworksHelp.qhc"),
                            folder.filePath(QStringLiteral("Help/EddyworksHelp.qhc"))));
        const QString pipe = folder.filePath(QStringLiteral("Help/EddyworksHelp.qch"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(folder.path());
        TGMainFrm window;
        window.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        window.FormCreate({QStringLiteral("eddyworks")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();

        ScriptedPrompter prompter;
        SetPrompter(&prompter);
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F1);
        // Cleared right after the key press, so the global prompter does not point at this stack
        // object once it is gone.
        SetPrompter(nullptr);
        // The expected message is "Help file cannot be read", the pipe's path and
        // NotRegularFileLine(), joined by carriage returns.
        QCOMPARE(prompter.texts(),
                 QStringList{QStringLiteral("Help file cannot be read\r") + pipe + QLatin1Char('\r')
                             + NotRegularFileLine()});
        QVERIFY(!helpWindowOf(window));
    }

    // Centred on the main window, and wholly on the screen.
    void liesOnTheMainWindowAndTheScreen()
    {
        const Program p = programNamed(QStringLiteral("Gaugeline"));
        const std::unique_ptr<MainFrame> window = p.make();
        const QRect screen = window->screen()->availableGeometry();
        // The first bounds lie inside the screen. The second start 300 px left of and 200 px above
        // the screen's top-left corner.
        for (const QRect &bounds : {QRect(screen.topLeft() + QPoint(100, 80), QSize(600, 400)),
                                    QRect(screen.topLeft() + QPoint(-300, -200), QSize(500, 400))}) {
            window->setGeometry(bounds);
            window->show();
            p.contents(*window)->trigger();
            HelpWindow *help = helpWindowOf(*window);
            QVERIFY(help);
            // The help window must lie on the screen in both cases.
            QVERIFY(screen.contains(help->frameGeometry()));
            // Centring, within 4 px as a Manhattan length, is checked only when the main window's
            // frame is wholly on the screen.
            if (screen.contains(window->frameGeometry()))
                QVERIFY((help->frameGeometry().center() - window->frameGeometry().center()).manhattanLength() <= 4);
            help->close();
        }
    }

    // A topic that names a picture or a style sheet outside the collection
    // gets none of it: the picture shows as missing, the sheet is empty.
    void readsNothingFromOutsideTheCollection()
    {
        // Writes a real 8 by 8 PNG and a CSS file in a temporary folder, then asks a topic view on
        // an engine for a nonexistent .qhc to load them. The picture is tried both as a file URL
        // and as a bare path.
        QTemporaryDir outside;
        const QString picture = outside.filePath(QStringLiteral("outside.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        const QString sheet = outside.filePath(QStringLiteral("outside.css"));
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("p { color: red }");
        file.close();

        QHelpEngine engine(outside.filePath(QStringLiteral("none.qhc")));
        HelpTopicView view(engine, nullptr);
        for (const QUrl &address : {QUrl::fromLocalFile(picture), QUrl(picture)}) {
            const QVariant answer = view.loadResource(QTextDocument::ImageResource, address);
            QVERIFY(IsMissingPictureMark(answer.value<QImage>()));
        }
        const QVariant answer = view.loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(sheet));
        QVERIFY(answer.isValid());
        QVERIFY(answer.toString().isEmpty());
    }
};

QTEST_MAIN(HelpOpensTest)
#include "HelpOpensTest.moc"
