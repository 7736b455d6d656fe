// Gaugeline's Results page offscreen: its checks on a post, the grids' layout
// and colours, the section picture at one scale for all sites, and the two
// copy commands.
#include "gaugeline/DataMain.h"
#include "tests/gaugeline/GaugelineTestWindow.h"

#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "common/media/PictureHost.h"
#include "platform/ContentPaths.h"
#include "platform/Cp1252.h"
#include "platform/Numeric.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/GnProject.h"
#include "rivermodel/widgets/GraphProps.h"
#include "rivermodel/widgets/UOptions.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <functional>
#include <memory>

namespace {

// The grids' texts: rows as (distance, depth) pairs, then times.
struct Typed {
    QStringList results; // rows 1..4: distance downstream, width, markers, gradient
    // Written from grid row 1 down, into column 0 for the distance and column 1 for the depth.
    QList<QPair<QString, QString>> profile;
    // Times go into column 3 of the same rows as the profile points.
    QStringList times;
};

// Blanks every one of the 20 profile rows past the given points so nothing from an earlier site
// survives. Results rows past the given list are left untouched, and grid rows after 20 are never
// written.
void typeInto(TDataMainFrm &w, const Typed &typed)
{
    FlowSitesPage &p = *w.SitesPage;
    for (int row = 0; row < typed.results.size(); ++row)
        p.RGrid->setCell(1, row, typed.results[row]);
    // 20 is the row count a new site's grid has, as siteWithMoreRowsThanTheGridSurvivesAnEdit
    // checks.
    for (int row = 0; row < 20; ++row) {
        const bool point = row < typed.profile.size();
        p.Grid->setCell(0, row + 1, point ? typed.profile[row].first : QString());
        p.Grid->setCell(1, row + 1, point ? typed.profile[row].second : QString());
        p.Grid->setCell(3, row + 1, row < typed.times.size() ? typed.times[row] : QString());
    }
}

// The fixture site: points (0,0), (2,0.5), (4,0); times 10 and 20; 1.5 km;
// markers 10 m; width 4 m; gradient 2 degrees.
const Typed Fixture = {{"1.5", "4", "10", "2"}, {{"0", "0"}, {"2", "0.5"}, {"4", "0"}}, {"10", "20"}};

// Opens a new-site edit, types into it and posts it. A post can prompt, so callers install a
// ScriptedPrompter first.
void addFixture(TDataMainFrm &w, const Typed &typed = Fixture)
{
    w.SitesPage->NewSection1Execute();
    typeInto(w, typed);
    w.SitesPage->UpdateEdit1Execute();
}

// Serialises the stored site at index, so a refused post can be checked byte for byte against the
// site before the edit.
QByteArray siteBytes(TDataMainFrm &w, int index)
{
    BinWriter writer;
    w.ExSite(index).SaveToStream(writer);
    return writer.data();
}

// Text expected when width 3 is typed against a profile whose last point is 3.5 m from the bank.
const QString WidthMessage = QStringLiteral("Width of river: 3.00 is less than the greatest distance from bank, 3.50 "
                                            "(row 3). The value for river width is less than the maximum "
                                            "distance across river.");
// The caller passes the depth already formatted: "5.01" as typed, but "6.00" where "6" was typed.
QString DeepQuestion(const char *depth)
{
    return QStringLiteral("Row 2, depth: %1 m. Is the river really more than 5 metres deep?").arg(depth);
}

} // namespace

class GaugelineGridsTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts in the C locale; cleanup restores it after
    // germanNumbersShowAndPostWithTheComma switches to German.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Gaugeline's checks run on the copy read from the grids: a refused post
    // changes nothing, keeps the edit open and shows the Results page with the
    // cell it is about selected.
    void postChecksWidthAndDepth_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("depths"); // at 0, 2 and 3.5 m
        QTest::addColumn<QList<int>>("answers"); // MsgAnswer values, in order
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<QString>("shown"); // the cell last gone to: "width" or "depth"
        // Depths of the fixture's own profile, which draw no question.
        const QStringList normal = {"0", "0.5", "0"};
        const int yes = int(MsgAnswer::Yes);
        const int no = int(MsgAnswer::No);
        const int ok = int(MsgAnswer::Ok);
        // Width 3 is less than the 3.5 m profile, so there is one Ok message, no post and the
        // width cell is selected.
        QTest::newRow("narrower than the profile")
            << QStringList{"1.5", "3"} << normal << QList<int>{ok} << QStringList{WidthMessage} << false << "width";
        // Width equal to the greatest distance draws no message, so the width check only refuses a
        // width strictly less than that distance.
        QTest::newRow("as wide as the profile")
            << QStringList{"1.5", "3.5"} << normal << QList<int>{} << QStringList{} << true << "";
        // 5.01 m is over 5, so the question is asked; answering No refuses the post and selects
        // the depth cell.
        QTest::newRow("deeper than 5 m, No") << QStringList{"1.5", "4"} << QStringList{"0", "5.01", "0"}
                                             << QList<int>{no} << QStringList{DeepQuestion("5.01")} << false << "depth";
        QTest::newRow("deeper than 5 m, Yes") << QStringList{"1.5", "4"} << QStringList{"0", "5.01", "0"}
                                              << QList<int>{yes} << QStringList{DeepQuestion("5.01")} << true << "";
        QTest::newRow("a depth that is not a number")
            << QStringList{"1.5", "4"} << QStringList{"0", ".", "0"} << QList<int>{ok}
            << QStringList{"Row 2, depth: \".\" is not a number"} << false << "depth";
        // Exactly 5 m draws no question, so only depths above 5 are queried.
        QTest::newRow("exactly 5 m") << QStringList{"1.5", "4"} << QStringList{"0", "5", "0"} << QList<int>{}
                                     << QStringList{} << true << "";
        // The depth question comes before the width check: Yes passes the depth, then the width
        // message refuses the post and the width cell is the last one selected.
        QTest::newRow("deep and narrow, Yes")
            << QStringList{"1.5", "3"} << QStringList{"0", "6", "0"} << QList<int>{yes, ok}
            << QStringList{DeepQuestion("6.00"), WidthMessage} << false << "width";
    }

    void postChecksWidthAndDepth()
    {
        QFETCH(QStringList, results);
        QFETCH(QStringList, depths);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, posted);
        QFETCH(QString, shown);
        // The fixture is added under its own prompter, which goes out of scope before the scripted
        // one for the post is created.
        const auto w = startWindow();
        {
            ScriptedPrompter prompter;
            addFixture(*w);
        }
        const QByteArray before = siteBytes(*w, 0);
        w->SitesPage->EditSection1Execute();
        // A grid reference typed during the edit must reach the site only if the post succeeds.
        w->GridRefEdit->setText(QStringLiteral("typed"));
        // The third point moves to 3.5 m, so a successful post has a greatest distance of 3.5.
        typeInto(*w, {results, {{"0", depths[0]}, {"2", depths[1]}, {"3.5", depths[2]}}, {"10", "20"}});
        std::deque<MsgAnswer> script;
        for (int answer : answers)
            script.push_back(MsgAnswer(answer));
        ScriptedPrompter prompter(script);
        // Another page is shown first so that a switch to the Results page can be seen.
        w->InfoPageBtn->setChecked(true);
        w->SitesPage->UpdateEdit1Execute();
        QCOMPARE(prompter.texts(), asked);
        QCOMPARE(prompter.unexpected(), 0);
        if (!shown.isEmpty()) {
            QCOMPARE(w->PageControl->currentWidget(), w->ResultsPage);
            QVERIFY(w->ResultsPageBtn->isChecked());
            DataGrid *grid = shown == "width" ? w->SitesPage->RGrid : w->SitesPage->Grid;
            QCOMPARE(grid->currentRow(), 1);
            QCOMPARE(grid->currentColumn(), 1);
        }
        if (posted) {
            // EditState 0 means the edit closed after the post.
            QCOMPARE(w->EditState, uint8_t(0));
            QCOMPARE(w->ExSite(0).GreatestDistance(), 3.5f);
            QCOMPARE(w->ExSite(0).GridRef, QByteArray("typed"));
            return;
        }
        // After a refusal the edit stays open (EditState 1) and the stored site is unchanged.
        QCOMPARE(w->EditState, uint8_t(1));
        QCOMPARE(siteBytes(*w, 0), before);
        QCOMPARE(w->ExSite(0).GridRef, QByteArray());
        // Cancelling reloads the grids from the stored site, so the third distance goes back to
        // the fixture's 4.00 rather than the typed 3.5.
        w->SitesPage->CancelEdit1Execute();
        QCOMPARE(siteBytes(*w, 0), before);
        QCOMPARE(w->SitesPage->Grid->cells(0, 3), QStringLiteral("4.00"));
    }

    // The fixture's profile ends at 4 m, so an empty width is posted as 4 without any prompt.
    void emptyWidthComesFromTheProfile()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        addFixture(*w, {{"1", "", "10", "1"}, {{"0", "0"}, {"2.5", "0.3"}, {"4", "0"}}, {"10"}});
        QCOMPARE(w->EditState, uint8_t(0));
        QCOMPARE(w->ExSite(0).Width, 4.0f);
        QCOMPARE(w->SitesPage->RGrid->cells(1, 1), QStringLiteral("4.00"));
        QCOMPARE(prompter.unexpected(), 0); // no "Check your data" as in Eddyworks
    }

    // A file whose options fill in new sites does not make Gaugeline fill them.
    // Options applied during an edit recompute the computed rows and the
    // graph and leave every typed cell and the open edit as they are.
    void optionsDuringAnEditKeepTheTyping()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        addFixture(*w);
        p.EditSection1Execute();
        // Depth of point 1, depth of point 3 and the time in row 2 are changed without posting.
        p.Grid->setCell(1, 1, QStringLiteral("0.11"));
        p.Grid->setCell(1, 3, QStringLiteral("0.22"));
        p.Grid->setCell(3, 2, QStringLiteral("40"));
        const QString area = p.RGrid->cells(1, 6);
        // The zero-time timer fires inside the modal dialog's event loop, so the trigger below
        // returns only after the timer clicks the dialog's buttons.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TOptionFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->AreaDrawnBtn->click();
            dialog->ApplyBtn->click();
        });
        w->CalcOptions1->trigger();
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<rivermodel::TGPropFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->OKBtn->click();
        });
        w->GraphOptions1->trigger();
        QCOMPARE(int(w->EditState), 1);
        const QStringList typed = {p.Grid->cells(1, 1), p.Grid->cells(1, 3), p.Grid->cells(3, 2)};
        QCOMPARE(typed, QStringList({"0.11", "0.22", "40"}));
        // Velocity is the 10 m between markers over the typed 40 s: 10 / 40 = 0.25.
        QCOMPARE(p.Grid->cells(4, 2), QStringLiteral("0.25")); // 10 m in 40 s
        QVERIFY(p.RGrid->cells(1, 6) != area);                 // the area of what was typed
        const QString typedArea = p.RGrid->cells(1, 6);

        p.UpdateEdit1Execute();
        QCOMPARE(int(w->EditState), 0);
        // Grid rows 1 and 3 are Points[0] and Points[2], since the grid's data starts at row 1.
        QCOMPARE(w->ExSite(0).Points[0].Y, 0.11f);
        QCOMPARE(w->ExSite(0).Points[2].Y, 0.22f);
        QCOMPARE(w->ExSite(0).Times[1], 40.0f);
        QCOMPARE(p.RGrid->cells(1, 6), typedArea);
        QCOMPARE(prompter.unexpected(), 0);
    }

    // A site read from a file with more points and times than the grid's
    // rows keeps them all through an edit that did not touch them; a new
    // site still has the grid's own rows.
    void siteWithMoreRowsThanTheGridSurvivesAnEdit()
    {
        // More rows than the 20 a new site's grid has.
        constexpr int Rows = 25;
        GnProject project;
        TExRiverSite site;
        site.DistanceDownstream = 1.5f;
        site.Width = 3;
        site.MarkerDistance = 10;
        for (int i = 0; i < Rows; ++i) {
            // Depths cycle through 0 to 0.06 with i % 7.
            site.Points.push_back({0.1f * float(i), 0.01f * float(i % 7)});
            // Times run 10, 11, ... 34, so grid row 25 shows 34.00.
            site.Times.push_back(10.0f + float(i));
        }
        project.Sites.push_back(site);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.gn"));
        // The inner scope closes the file so its bytes are on disk before the project is opened.
        const QByteArray bytes = writeGnProject(project);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        ScriptedPrompter prompter;
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        w->OpenProject(path);
        // The grid grows to hold every point of the opened site.
        QCOMPARE(p.Grid->rowCount(), Rows);
        QCOMPARE(p.Grid->cells(3, Rows), QStringLiteral("34.00"));
        p.EditSection1Execute();
        p.UpdateEdit1Execute();
        QCOMPARE(w->ExSite(0).PointCount(), Rows);
        QCOMPARE(w->ExSite(0).TimeCount(), Rows);
        QVERIFY(w->Save1Click());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An edit that touched nothing saves back exactly the bytes that were written.
        QCOMPARE(saved.readAll(), bytes);

        // A new site gets 20 rows, and cancelling it brings back the opened site's 25.
        p.NewSection1Execute();
        QCOMPARE(p.Grid->rowCount(), 20);
        p.CancelEdit1Execute();
        QCOMPARE(p.Grid->rowCount(), Rows);
        QCOMPARE(prompter.unexpected(), 0);
    }

    void newSiteShowsNothingWhateverTheOptions()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        // Nonzero options that fill in new sites; a new site still has empty cells.
        w->CalcOptions.AutoComplete = 3;
        w->CalcOptions.AutoIntervals = 1;
        addFixture(*w);
        // The current cell is moved away so the test can see NewSection1Execute put it back on row
        // 0.
        w->SitesPage->Grid->setCurrentCell(5, 3);
        const QImage before = w->SitesPage->SectionPic->surface().image();
        w->SitesPage->NewSection1Execute();
        QCOMPARE(w->SitesPage->Grid->currentRow(), 0);
        QVERIFY(w->SitesPage->SectionPic->surface().image() != before); // not the former site's section
        QVERIFY(w->SitesPage->RGrid->cells(1, 0).isEmpty());
        QVERIFY(w->SitesPage->RGrid->cells(1, 1).isEmpty());
        QVERIFY(w->SitesPage->Grid->cells(0, 1).isEmpty());
    }

    // The typed value is still in the open cell editor when the post runs, so the post must commit
    // the editor's text first.
    void valueStillInItsEditorIsPosted()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        // The window is shown so the grid can take focus and open an editor.
        w->show();
        addFixture(*w);
        w->SitesPage->EditSection1Execute();
        DataGrid *grid = w->SitesPage->RGrid;
        grid->setCurrentCell(0, 1);
        grid->setFocus();
        grid->edit(grid->currentIndex());
        auto *editor = grid->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The old value is selected so the typed keys replace it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7.5"));
        w->SitesPage->UpdateEdit1Execute();
        QCOMPARE(w->ExSite(0).DistanceDownstream, 7.5f);
    }

    void germanNumbersShowAndPostWithTheComma()
    {
        // In the German locale the comma is the decimal separator both for typed values and for
        // the values shown.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ScriptedPrompter prompter;
        const auto w = startWindow();
        addFixture(*w, {{"1,5", "4", "10", "2"}, {{"0", "0"}, {"2", "0,5"}, {"4", "0"}}, {"10", "20"}});
        QCOMPARE(w->ExSite(0).DistanceDownstream, 1.5f);
        QCOMPARE(w->SitesPage->RGrid->cells(1, 1), QStringLiteral("4,00"));
        const QValidator *validator = w->SitesPage->Grid->columnValidator(0);
        QVERIFY(validator);
        QString typed = QStringLiteral("1.5");
        int pos = 3;
        // The validator follows the locale, so a point is refused where a comma is accepted.
        QCOMPARE(validator->validate(typed, pos), QValidator::Invalid);
        typed = QStringLiteral("1,5");
        QCOMPARE(validator->validate(typed, pos), QValidator::Acceptable);
    }

    void closeWithARefusedEditStopsAndKeepsIt()
    {
        const auto w = startWindow();
        {
            ScriptedPrompter prompter;
            addFixture(*w);
        }
        w->SitesPage->EditSection1Execute();
        w->SitesPage->Grid->setCell(3, 1, QStringLiteral("x"));
        // Yes answers the first prompt of the close and Ok dismisses the "not a number" message
        // that refuses the post.
        ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::Ok});
        QCloseEvent close;
        QApplication::sendEvent(w.get(), &close);
        // An ignored close event keeps the window open, and the edit with the bad cell stays in
        // place.
        QVERIFY(!close.isAccepted());
        QCOMPARE(prompter.texts().value(1), QStringLiteral("Row 1, time: \"x\" is not a number"));
        QCOMPARE(w->EditState, uint8_t(1));
        QCOMPARE(w->SitesPage->Grid->cells(3, 1), QStringLiteral("x"));
        QCOMPARE(prompter.unexpected(), 0);
    }

    void gridsAreLaidOutByTheFont()
    {
        const auto w = startWindow();
        DataGrid *grid = w->SitesPage->Grid;
        DataGrid *results = w->SitesPage->RGrid;
        const QFontMetrics metrics(grid->font());
        const int h = metrics.height();
        // Column widths are the width of a sample text with an extra "m".
        const int column = metrics.horizontalAdvance(QStringLiteral("Distance fromm"));
        QCOMPARE(grid->columnWidth(0), column);
        QCOMPARE(grid->columnWidth(1), column);
        QCOMPARE(grid->columnWidth(3), column);
        QCOMPARE(grid->columnWidth(4), metrics.horizontalAdvance(QStringLiteral("Velocity (m/s)m")));
        // The heading row is 2.5 font heights and the data rows 1.25, rounded the way MulDiv
        // rounds.
        QCOMPARE(grid->gridRowHeight(0), MulDiv(h, 5, 2)); // rounded as MulDiv rounds
        QCOMPARE(grid->gridRowHeight(1), MulDiv(h, 5, 4));
        QCOMPARE(results->gridRowHeight(0), MulDiv(h, 5, 4));
        QCOMPARE(results->columnWidth(0), metrics.horizontalAdvance(QStringLiteral(" Distance between markers (m)m")));
        QVERIFY(results->columnWidth(1) >= 44);

        // Column 2 stays 14 pixels whatever width is set on it, and resizing another column does
        // not change it.
        grid->setColumnWidth(2, 40);
        QCOMPARE(grid->columnWidth(2), 14);
        grid->setColumnWidth(0, 90);
        QCOMPARE(grid->columnWidth(2), 14);

        // Captions are light yellow, cells that can be typed into are white and computed cells are
        // grey.
        const QColor yellow(255, 255, 224);
        const QColor grey(225, 225, 225);
        const std::vector<std::tuple<DataGrid *, int, int, QColor>> probes = {
            {results, 0, 0, yellow}, {results, 0, 9, yellow}, {results, 1, 3, Qt::white},
            {results, 1, 4, grey},   {results, 1, 9, grey},   {grid, 0, 1, Qt::white},
            {grid, 3, 5, Qt::white}, {grid, 4, 1, grey},      {grid, 4, 20, grey},
        };
        for (const auto &[which, col, row, colour] : probes)
            QCOMPARE(which->cellColorHook()(col, row), colour);
        // The read-only cells are the caption and grey cells, and the white ones can be typed
        // into.
        QVERIFY(results->isReadOnly(0, 0) && results->isReadOnly(1, 4) && !results->isReadOnly(1, 3));
        QVERIFY(grid->isReadOnly(2, 1) && grid->isReadOnly(4, 1) && !grid->isReadOnly(3, 1));
    }

    // Every site is drawn at the scale of the widest and deepest; the picture
    // has a sunken edge of eight lines.
    void sectionPictureUsesOneScaleForAllSites()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        float width = 0;
        float depth = 0;
        // With no site the scale is 4 m across and 1 m deep.
        w->GetDrawingScale(width, depth);
        QCOMPARE(width, 4.0f); // no site selected
        QCOMPARE(depth, 1.0f);
        addFixture(*w, {{"1", "2", "10", "1"}, {{"0", "0"}, {"1", "0.4"}, {"2", "0"}}, {"10"}});
        addFixture(*w, {{"2", "6", "10", "1"}, {{"0", "0"}, {"3", "0.8"}, {"6", "0"}}, {"10"}});
        // The NaN width must not turn the scale into NaN; the scale still comes out as 6 m across.
        w->ExSite(1).Width = std::numeric_limits<float>::quiet_NaN(); // as a damaged file may hold
        w->ExSite(0).Width = 6;
        w->GetDrawingScale(width, depth);
        QCOMPARE(width, 6.0f);
        // Neither profile is deeper than 0.8 m, and the depth scale stays at 1.
        QCOMPARE(depth, 1.0f);

        RecordingCanvas canvas;
        // Site 0's own profile reaches only 2 m, so a "6.0" label shows it is drawn at the common
        // 6 m scale.
        w->PaintSection(&w->ExSite(0), canvas, WinRect(0, 0, 400, 160));
        bool sixMetres = false;
        std::vector<WinPen> edge;
        for (const RecordingCanvas::Call &call : canvas.calls()) {
            if (call.op == RecordingCanvas::Op::TextOut && call.text == QStringLiteral("6.0"))
                sixMetres = true;
            if (call.op == RecordingCanvas::Op::LineTo)
                edge.push_back(call.pen);
        }
        QVERIFY(sixMetres);
        // The last eight lines drawn are the sunken edge: two mid-grey, two white, two dark grey
        // and two light grey.
        QVERIFY(edge.size() >= 8);
        const std::vector<QColor> colours = {
            QColor(128, 128, 128), QColor(128, 128, 128), Qt::white, Qt::white, QColor(64, 64, 64), QColor(64, 64, 64),
            QColor(212, 208, 200), QColor(212, 208, 200)};
        for (std::size_t i = 0; i < 8; ++i)
            QCOMPARE(edge[edge.size() - 8 + i].Color, colours[i]);
    }

    void copyDataIsTheGridsWithTheirHeadings()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        // With no site the copy holds each caption with an empty value, then two empty lines, the
        // headings and 20 rows of three tabs.
        w->CopyData1->trigger(); // no site: captions, headings and empty rows
        QString empty;
        for (const QString &caption : SiteGrids::ResultCaptions())
            empty += caption + "\t\r";
        empty += "\r\rDistance from bank (m)\tDepth (m)\t\tTime between markers (s)\tVelocity (m/s)\r";
        for (int row = 0; row < 20; ++row)
            empty += "\t\t\t\r";
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), empty);
        const QByteArray cp1252 = mime->data(QStringLiteral("text/plain;charset=windows-1252"));
        QVERIFY(cp1252.contains(char(0xBA)) && cp1252.contains(char(0xB2)));

        addFixture(*w);
        w->CopyData1->trigger();
        const QString text = QGuiApplication::clipboard()->mimeData()->text();
        QVERIFY(!text.contains(QLatin1Char('\n')));
        const QStringList lines = text.split(QLatin1Char('\r'));
        // 10 results lines, 2 empty lines, 1 heading and 20 grid rows, plus an empty string after
        // the final carriage return: 34 in all.
        QCOMPARE(lines.size(), 10 + 2 + 1 + 20 + 1);
        QCOMPARE(lines[0], QStringLiteral(" Distance downstream (km)\t1.5"));
        QCOMPARE(lines[6], QStringLiteral(" Cross-section area (m\u00B2)\t0.6667"));
        QCOMPARE(lines[10], QString());
        QCOMPARE(lines[11], QString());
        QCOMPARE(lines[12],
                 QStringLiteral("Distance from bank (m)\tDepth (m)\t\tTime between markers (s)\tVelocity (m/s)"));
        // A point's row holds distance, depth, an empty column 2 and its time, each printed with
        // two decimals.
        QCOMPARE(lines[13], QStringLiteral("0.00\t0.00\t\t10.00"));
        QCOMPARE(lines[14], QStringLiteral("2.00\t0.50\t\t20.00"));
        // The third point has no time, so its time field is empty.
        QCOMPARE(lines[15], QStringLiteral("4.00\t0.00\t\t"));
        QCOMPARE(lines[32], QStringLiteral("\t\t\t"));
    }

    // The section picture is copied both as SVG, which keeps the axis text, and as an image the
    // size of the on-screen picture.
    void copySectionDiagramOffersSvgAndPng()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        addFixture(*w);
        w->CopySection1->trigger();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat(QStringLiteral("image/svg+xml")));
        QVERIFY(mime->hasImage());
        QVERIFY(mime->data(QStringLiteral("image/svg+xml")).contains("Distance from bank (m)"));
        QCOMPARE(qvariant_cast<QImage>(mime->imageData()).size(), w->SitesPage->SectionPic->size());
    }
};

QTEST_MAIN(GaugelineGridsTest)
#include "GaugelineGridsTest.moc"
