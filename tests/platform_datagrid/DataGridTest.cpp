/*
 * Drives a DataGrid widget with real key presses through QtTest. setCell, cells and
 * setReadOnlyCell take a column and a grid row, where row 0 is the heading. setCurrentCell,
 * currentRow and the model take a data row, one less, before the column. Most tests show the grid
 * and wait for it to be exposed before sending keys, because focus and cell editors need a visible
 * window. Signals are counted with QSignalSpy, or with a slot that answers the question to edit as
 * a pupil would.
 */
#include "platform/widgets/DataGrid.h"
#include "tests/grid_full/GridKeys.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cstdlib>

namespace {

// A data grid of 3 columns and 4 data rows under a heading row, column 2 read-only.
std::unique_ptr<DataGrid> entryGrid()
{
    auto grid = std::make_unique<DataGrid>();
    grid->setHeadingRow({"A", "B", "C"});
    // 5 grid rows hold the heading and 4 data rows.
    grid->setGridSize(3, 5);
    grid->setReadOnlyColumn(2);
    return grid;
}

// The data rows 0 and 1 as "a,b,c;a,b,c".
QString firstTwoRows(const DataGrid &grid)
{
    QStringList rows;
    // Grid rows 1 and 2 are data rows 0 and 1.
    for (int row = 1; row <= 2; ++row)
        rows << QStringList{grid.cells(0, row), grid.cells(1, row), grid.cells(2, row)}.join(QLatin1Char(','));
    return rows.join(QLatin1Char(';'));
}

} // namespace

class DataGridTest : public QObject {
    Q_OBJECT

private slots:
    void headingRowIsRowZeroOfTheCells()
    {
        const auto grid = entryGrid();
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->gridRowCount(), 5);
        QCOMPARE(grid->cells(1, 0), QStringLiteral("B"));
        // Grid row 1 is model row 0.
        grid->setCell(0, 1, QStringLiteral("x"));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("x"));
        // The heading row keeps its own height, apart from the data rows.
        grid->setGridRowHeight(0, 33);
        grid->setGridRowHeight(1, 17);
        QCOMPARE(grid->gridRowHeight(0), 33);
        QCOMPARE(grid->gridRowHeight(1), 17);
    }

    void tabbedTextIsTheHeadingsThenEveryRowWithCrLineEnds()
    {
        const auto grid = entryGrid();
        grid->setCell(0, 1, QStringLiteral("1"));
        grid->setCell(2, 1, QStringLiteral("x y"));
        grid->setCell(1, 3, QStringLiteral("2,5"));
        // Each of the four data rows gets a line, even an empty one. Every line ends with CR, and
        // cells join with tabs as written, so "2,5" keeps its comma.
        QCOMPARE(grid->tabbedText(), QStringLiteral("A\tB\tC\r1\t\tx y\r\t\t\r\t2,5\t\r\t\t\r"));
    }

    void readOnlyCellsCannotBeEdited()
    {
        const auto grid = entryGrid();
        // Column 0, grid row 4 is data row 3, which the model reports as not editable below.
        grid->setReadOnlyCell(0, 4);
        const auto editable = [&grid](int dataRow, int col) {
            return bool(grid->model()->flags(grid->model()->index(dataRow, col)) & Qt::ItemIsEditable);
        };
        QVERIFY(editable(0, 0));
        QVERIFY(!editable(0, 2));
        QVERIFY(!editable(3, 0));
        QVERIFY(grid->isReadOnly(0, 4) && !grid->isReadOnly(0, 3));
        // Typing into a read-only cell in edit mode opens no editor.
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(true);
        // Data row 0, column 2 lies in the read-only column.
        grid->setCurrentCell(0, 2);
        QTest::keyClick(grid.get(), Qt::Key_5);
        QVERIFY(!OpenCellEditor(*grid));
        QCOMPARE(grid->cells(2, 1), QString());
    }

    void cellsNotSetComeFromTheSourceAndShrinkingForgetsCells()
    {
        const auto grid = entryGrid();
        grid->setCell(0, 4, QStringLiteral("kept"));
        // The source fills only cells that were never set. The heading still comes from the
        // heading row, and grid row 5, outside the grid, gives empty text.
        grid->setCellSource([](int col, int row) { return QStringLiteral("%1,%2").arg(col).arg(row); });
        QCOMPARE(grid->cells(1, 3), QStringLiteral("1,3"));
        QCOMPARE(grid->cells(0, 4), QStringLiteral("kept"));
        QCOMPARE(grid->cells(1, 0), QStringLiteral("B"));
        QCOMPARE(grid->cells(1, 5), QString());
        // Shrinking to 3 rows forgets the value set in grid row 4, so after growing back the
        // source shows there.
        grid->setGridSize(3, 3);
        grid->setGridSize(3, 5);
        QCOMPARE(grid->cells(0, 4), QStringLiteral("0,4"));
        grid->setCellSource({});
        QCOMPARE(grid->cells(1, 3), QString());
    }

    void browsingReportsPrintableKeysAndKeepsNavigation()
    {
        const auto grid = entryGrid();
        // Counts printable keys pressed while browsing.
        QSignalSpy typed(grid.get(), &DataGrid::characterTypedWhileBrowsing);
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 1);
        QTest::keyClick(grid.get(), Qt::Key_Tab);
        // Navigation, shortcut and F2 keys are not reported, and F2 opens no editor while
        // browsing.
        QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(grid.get(), Qt::Key_F2);
        QCOMPARE(typed.count(), 0);
        QVERIFY(!OpenCellEditor(*grid));
        // A printable key is reported once with its text but is not written: the current cell,
        // column 1 of grid row 2, stays empty.
        QTest::keyClick(grid.get(), Qt::Key_7);
        QCOMPARE(typed.count(), 1);
        QCOMPARE(typed[0][0].toString(), QStringLiteral("7"));
        QCOMPARE(grid->cells(1, 2), QString());
    }

    void editModeTypesThroughTheColumnValidator()
    {
        const auto grid = entryGrid();
        // Accepts up to three digits.
        QRegularExpressionValidator digits(QRegularExpression(QStringLiteral("[0-9]{0,3}")));
        grid->setColumnValidator(0, &digits);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(true);
        grid->setCurrentCell(1, 0);
        QTest::keyClick(grid.get(), Qt::Key_F2);
        QLineEdit *editor = OpenCellEditor(*grid);
        QVERIFY(editor);
        // "a" and "." are rejected, and "4" would make a fourth digit, so "123" remains.
        QTest::keyClicks(editor, QStringLiteral("1a2.34"));
        QCOMPARE(editor->text(), QStringLiteral("123"));
        // Leaving edit mode keeps what was typed into the open cell.
        grid->setEditing(false);
        QCOMPARE(grid->cells(0, 2), QStringLiteral("123"));
    }

    void enterGoesDownAColumnAsInASpreadsheet()
    {
        const auto grid = entryGrid();
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(true);
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        // A column typed as a pupil types it: each value in its own row, the
        // last row staying put when Enter is pressed there, and what is typed
        // after it left out rather than put over the last value.
        for (const char *value : {"0", "0.2", "0.3", "0.4"}) {
            // The first character, typed on the grid, opens the editor; the rest go into that
            // editor.
            QTest::keyClicks(grid.get(), QString::fromLatin1(value).left(1));
            QLineEdit *editor = OpenCellEditor(*grid);
            QVERIFY(editor);
            QTest::keyClicks(editor, QString::fromLatin1(value).mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            // Waits until Enter has closed the editor.
            QTRY_VERIFY(!OpenCellEditor(*grid));
        }
        QCOMPARE(grid->cells(1, 1), QStringLiteral("0"));
        QCOMPARE(grid->cells(1, 2), QStringLiteral("0.2"));
        QCOMPARE(grid->cells(1, 3), QStringLiteral("0.3"));
        QCOMPARE(grid->cells(1, 4), QStringLiteral("0.4"));
        // Data row 3 is the last row, and Enter leaves the cursor there.
        QCOMPARE(grid->currentRow(), 3);
        PressKeys(*grid, {"0.5", "Enter"});
        QCOMPARE(grid->cells(1, 4), QStringLiteral("0.4"));
        // Enter on a cell not being typed in also goes down.
        grid->setCurrentCell(1, 0);
        // Key_Enter, the keypad key, moves down as Return does.
        QTest::keyClick(grid.get(), Qt::Key_Enter);
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentColumn(), 0);
        // Browsing, Enter moves nothing.
        grid->setEditing(false);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        QCOMPARE(grid->currentRow(), 2);
    }

    // Keys as a pupil presses them, in a grid whose row 1 holds 5, 6 and a
    // value in the read-only column. Browsing, Delete, Backspace and typing
    // ask to edit; after Yes the key does what it does while editing.
    void keysClearTypeAndMoveAsInASpreadsheet_data()
    {
        // The data function feeds the test of the same name without "_data", one row per case.
        QTest::addColumn<bool>("browsing");
        QTest::addColumn<bool>("yes"); // the answer to the edit question
        QTest::addColumn<bool>("enterAcross");
        QTest::addColumn<QStringList>("keys"); // from data row 0, column 0
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("cells"); // data rows 0 and 1 afterwards
        QTest::addColumn<int>("row");       // the current cell afterwards
        QTest::addColumn<int>("col");
        using L = QStringList;
        QTest::newRow("Delete clears the cell") << false << false << false << L{"Del"} << 0 << ",6,ro;,," << 0 << 0;
        QTest::newRow("Backspace clears the cell")
            << false << false << false << L{"Tab", "Bksp"} << 0 << "5,,ro;,," << 0 << 1;
        QTest::newRow("a cell that takes no typing is not cleared")
            << false << false << false << L{"Right", "Right", "Del"} << 0 << "5,6,ro;,," << 0 << 2;
        QTest::newRow("Delete while browsing asks; Yes clears")
            << true << true << false << L{"Del"} << 1 << ",6,ro;,," << 0 << 0;
        QTest::newRow("Delete while browsing asks; No keeps")
            << true << false << false << L{"Del"} << 1 << "5,6,ro;,," << 0 << 0;
        QTest::newRow("the key that asked lands in the cell after Yes")
            << true << true << false << L{"7", "2", "Enter"} << 1 << "72,6,ro;,," << 1 << 0;
        QTest::newRow("the key that asked is dropped after No")
            << true << false << false << L{"7"} << 1 << "5,6,ro;,," << 0 << 0;
        QTest::newRow("rows typed across: Enter after the last typed column starts the next row")
            << false << false << true << L{"1", "Tab", "2", "Enter", "3"} << 0 << "1,2,ro;3,," << 1 << 0;
        QTest::newRow("rows typed across: Enter in another column goes down")
            << false << false << true << L{"1", "Enter"} << 0 << "1,6,ro;,," << 1 << 0;
        QTest::newRow("Enter goes down the column by default")
            << false << false << false << L{"1", "Tab", "2", "Enter", "3"} << 0 << "1,2,ro;,3," << 1 << 1;
    }

    void keysClearTypeAndMoveAsInASpreadsheet()
    {
        QFETCH(bool, browsing);
        QFETCH(bool, yes);
        QFETCH(bool, enterAcross);
        QFETCH(QStringList, keys);
        QFETCH(int, asked);
        QFETCH(QString, cells);
        QFETCH(int, row);
        QFETCH(int, col);
        const auto grid = entryGrid(); // column 2 read-only
        grid->setCell(0, 1, QStringLiteral("5"));
        grid->setCell(1, 1, QStringLiteral("6"));
        grid->setCell(2, 1, QStringLiteral("ro"));
        grid->setEnterGoesToNextRow(enterAcross);
        int questions = 0;
        // The slot answers each question. It counts the question and, on Yes, turns editing on
        // inside the signal, so the key that asked can still take effect.
        connect(grid.get(), &DataGrid::characterTypedWhileBrowsing, grid.get(), [&] {
            ++questions;
            if (yes)
                grid->setEditing(true);
        });
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(!browsing);
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        for (const QString &key : keys)
            PressKey(*grid, key);
        // Writes any unfinished typing to the cell before the cells are compared.
        grid->commitOpenEditor(); // what is still being typed counts
        QCOMPARE(questions, asked);
        QCOMPARE(firstTwoRows(*grid), cells);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), col);
    }

    // No key wraps round the grid or leaves the cursor where the next key
    // replaces a value: keys that find no cell to go to stop the cursor, the
    // keys typed next change nothing until another cell is chosen, and
    // running off the last row is reported once. Every typed cell holds 9.
    void movesPastTheEdgesStopAndKeepTheValue_data()
    {
        // The rows start in edit mode with 9 in every cell of columns 0 and 1; column 2 is
        // read-only and empty.
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("cell"); // the start cell afterwards
        QTest::addColumn<int>("row");      // the current cell afterwards
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("passed"); // lastRowPassed
        using L = QStringList;
        // From data row 3, column 1, Tab finds no later cell that takes typing. It stops and
        // reports once, the "7" changes nothing, and the second Tab reports nothing more.
        QTest::newRow("Tab after the last cell") << 3 << 1 << L{"Tab", "7", "Tab", "7"} << "9" << 3 << 1 << 1;
        QTest::newRow("Tab out of the last cell being typed") << 3 << 1 << L{"8", "Tab", "7"} << "8" << 3 << 1 << 1;
        QTest::newRow("Enter in the last row") << 3 << 0 << L{"8", "Enter", "7", "Enter", "Del"} << "8" << 3 << 0 << 1;
        QTest::newRow("Down in the last row") << 3 << 0 << L{"Down", "7"} << "9" << 3 << 0 << 1;
        // Right may land on the read-only column 2, and going past it at the end of the last row
        // reports once.
        QTest::newRow("Right at the end of the last row") << 3 << 1 << L{"Right", "Right"} << "9" << 3 << 2 << 1;
        QTest::newRow("Right at the end of another row says nothing")
            << 1 << 1 << L{"Right", "Right"} << "9" << 1 << 2 << 0;
        QTest::newRow("Shift+Tab before the first cell") << 0 << 0 << L{"Backtab", "7"} << "9" << 0 << 0 << 0;
        QTest::newRow("Up in the first row") << 0 << 1 << L{"Up", "Bksp"} << "9" << 0 << 1 << 0;
        // Enter stops at the last row. Up then Down choose the cell again, so "7" replaces the 9.
        QTest::newRow("a cell chosen again takes typing")
            << 3 << 0 << L{"Enter", "Up", "Down", "7"} << "7" << 3 << 0 << 1;
    }

    void movesPastTheEdgesStopAndKeepTheValue()
    {
        QFETCH(int, startRow);
        QFETCH(int, startCol);
        QFETCH(QStringList, keys);
        QFETCH(QString, cell);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, passed);
        const auto grid = entryGrid(); // column 2 read-only
        for (int r = 1; r <= 4; ++r)
            for (int c : {0, 1})
                grid->setCell(c, r, QStringLiteral("9"));
        QSignalSpy lastRow(grid.get(), &DataGrid::lastRowPassed);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(true);
        grid->setFocus();
        grid->setCurrentCell(startRow, startCol);
        PressKeys(*grid, keys);
        grid->commitOpenEditor();
        // startRow + 1 turns the data row into a grid row.
        QCOMPARE(grid->cells(startCol, startRow + 1), cell);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), col);
        QCOMPARE(lastRow.count(), passed);
        QVERIFY(grid->hasFocus()); // Tab did not take the typing elsewhere
        // Nothing wrapped round to the other end.
        QCOMPARE(firstTwoRows(*grid), QStringLiteral("9,9,;9,9,"));
    }

    // Browsing, Tab at the end stops too, and nothing is reported; another
    // site shown takes the grid back to its first row.
    void browsingStopsAtTheEndAndShowFirstRowGoesToTheTop()
    {
        const auto grid = entryGrid();
        // 41 grid rows give data rows 0 to 39, and the small size below forces scrolling.
        grid->setGridSize(3, 41);
        QSignalSpy lastRow(grid.get(), &DataGrid::lastRowPassed);
        grid->resize(200, 150);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setFocus();
        // Column 2 is read-only, so Tab from data row 39, column 1 has no cell left to reach.
        grid->setCurrentCell(39, 1);
        QTest::keyClick(grid.get(), Qt::Key_Tab);
        QCOMPARE(grid->currentRow(), 39);
        QCOMPARE(lastRow.count(), 0);
        // The last row is in view, so the grid is scrolled away from the top.
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        grid->showFirstRow();
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentColumn(), 0);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->rowAt(0), 0);
    }

    void tabPassesOverCellsThatTakeNoTyping()
    {
        const auto grid = entryGrid(); // column 2 read-only
        grid->setReadOnlyCell(0, 3);   // and the first cell of data row 2
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setEditing(true);
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        struct Cell {
            int row, col;
        };
        // Tab passes over read-only column 2 and the read-only first cell of data row 2.
        const Cell forward[] = {{1, 0}, {1, 1}, {2, 1}, {3, 0}};
        for (const Cell &cell : forward) {
            QTest::keyClick(grid.get(), Qt::Key_Tab);
            QCOMPARE(grid->currentRow(), cell.row);
            QCOMPARE(grid->currentColumn(), cell.col);
        }
        for (const Cell &cell : {Cell{2, 1}, Cell{1, 1}, Cell{1, 0}}) {
            QTest::keyClick(grid.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(grid->currentRow(), cell.row);
            QCOMPARE(grid->currentColumn(), cell.col);
        }
        // Tab out of a cell being typed in keeps the value and opens the next
        // cell that takes typing.
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid.get(), Qt::Key_7);
        QLineEdit *editor = OpenCellEditor(*grid);
        QVERIFY(editor);
        // Tab closes the editor, keeps the "7" in column 1, grid row 1, and moves to data row 1,
        // column 0.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(grid->cells(1, 1), QStringLiteral("7"));
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 0);
    }

    // A value its column cuts short can still be read whole.
    void cutValuesShowWholeInTheirTooltip()
    {
        const auto grid = entryGrid();
        grid->setCell(0, 1, QStringLiteral("1.5"));
        grid->setCell(0, 2, QStringLiteral("100000.0000"));
        // At 40 pixels "1.5" fits in the column but "100000.0000" does not.
        grid->setColumnWidth(0, 40);
        grid->resize(300, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        const auto tooltipAt = [&grid](int dataRow) {
            // Hides any tooltip from the last query and waits for it to close, so a stale tooltip
            // cannot pass for the answer.
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
                return QStringLiteral("(a tooltip stayed up)");
            const QPoint pos = grid->visualRect(grid->model()->index(dataRow, 0)).center();
            // Sends the help event straight to the viewport at the cell's centre rather than
            // relying on a mouse hover.
            QHelpEvent help(QEvent::ToolTip, pos, grid->viewport()->mapToGlobal(pos));
            QApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tooltipAt(1), QStringLiteral("100000.0000"));
        QCOMPARE(tooltipAt(0), QString()); // it fits: no tooltip
        grid->setColumnWidth(0, 200);
        QCOMPARE(tooltipAt(1), QString());
    }

    void updatesAreBracketedAndSeparatorWidthIsReported()
    {
        const auto grid = entryGrid();
        QSignalSpy resized(grid.get(), &DataGrid::columnResized);
        // Brackets nest: updates stay off until the outer endUpdate, and signals are not left
        // blocked.
        grid->beginUpdate();
        grid->beginUpdate();
        grid->setColumnWidth(0, 50);
        grid->endUpdate();
        QVERIFY(!grid->updatesEnabled());
        grid->endUpdate();
        QVERIFY(grid->updatesEnabled());
        QVERIFY(!grid->signalsBlocked());
        grid->setColumnWidth(1, 40);
        // Only the width change made outside the bracket is reported, with its column number.
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized[0][0].toInt(), 1);
    }

    // The header is shaded by the style unless the sections are painted flat;
    // the selection keeps showing its own colours beside a coloured heading.
    void headingIsFlatAndSelectionShowsItsColours()
    {
        // Fusion shades header sections, so a flat heading is a real check.
        QApplication::setStyle(QStringLiteral("Fusion"));
        const auto grid = entryGrid();
        const QColor heading(0xCC, 0xDC, 0xEE);
        const QColor selection(0xFF, 0xD7, 0x4C);
        grid->setHeadingColor(heading);
        grid->setSelectionColors(selection, Qt::black);
        grid->resize(300, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setCurrentCell(1, 0);

        const QImage header = grid->horizontalHeader()->grab().toImage();
        // Every pixel row of the header except the bottom one must show the heading colour.
        for (int y = 0; y < header.height() - 1; ++y)
            QCOMPARE(QColor(header.pixel(2, y)), heading);
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        const QImage cells = grid->viewport()->grab().toImage();
        // The style may shade the selection a little, never hide it.
        const QColor shown(cells.pixel(cell.left() + 2, cell.center().y()));
        // Each channel may differ from the selection colour by less than 16.
        QVERIFY2(std::abs(shown.red() - selection.red()) < 16 && std::abs(shown.green() - selection.green()) < 16
                     && std::abs(shown.blue() - selection.blue()) < 16,
                 qPrintable(shown.name()));
    }

    void selectionAloneLeavesTheSelectionFontInBothGroups()
    {
        DataGrid grid;
        grid.setSelectionColors(Qt::yellow, Qt::red);
        // setSelectionColor changes only the highlight, so the text colour set before stays in
        // both the Active and the Inactive group.
        grid.setSelectionColor(Qt::blue);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(grid.palette().color(group, QPalette::Highlight), QColor(Qt::blue));
            QCOMPARE(grid.palette().color(group, QPalette::HighlightedText), QColor(Qt::red));
        }
    }
};

// QTEST_MAIN provides main with the QApplication that the widgets need. The moc output included
// after it is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
