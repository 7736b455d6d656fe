#include "bedloadmodel/widgets/SiteGridLook.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A Gravelon sieve grid in a window of the given width, its first column
// filled the way the Data page fills it.
struct Shown {
    explicit Shown(int width)
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new DataGrid(&window);
        StyleSiteGrid(grid, SiteEntry::SieveHeadings(SiteEntry::GravelonPolicy()));
        grid->setGridSize(SiteEntry::SieveColumns, 4);
        grid->setCell(0, 1, QStringLiteral("32.000"));
        grid->setCell(0, 2, QStringLiteral("0.063"));
        layout->addWidget(grid);
        window.resize(width, 300);
        window.show();
    }
    QWidget window;
    DataGrid *grid;
};

int columnsWidth(const DataGrid &grid)
{
    int total = 0;
    for (int col = 0; col < grid.columnCount(); ++col)
        total += grid.columnWidth(col);
    return total;
}

} // namespace

class SiteGridLookTest : public QObject {
    Q_OBJECT

private slots:
    void columnsKeepEveryTextWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fits");
        QTest::newRow("wide: the columns share the width") << 900 << true;
        QTest::newRow("narrow: the grid scrolls") << 250 << false;
    }
    // Every heading word and cell whole in its column and every heading
    // wrapped within the heading row, at any width; the width shared out
    // where it is enough, scrolled sideways where it is not.
    void columnsKeepEveryTextWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, fits);
        Shown shown(width);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        // A cell filled later widens its column once the fill is over.
        shown.grid->setCell(0, 3, QStringLiteral("Residue"));
        QTest::qWait(20);
        const DataGrid &grid = *shown.grid;
        const QFontMetrics heading(grid.horizontalHeader()->font());
        const QFontMetrics cells(grid.font());
        for (int col = 0; col < grid.columnCount(); ++col) {
            const QString text = grid.cells(col, 0);
            const int room = grid.columnWidth(col) - 8;
            const QRect wrapped = heading.boundingRect(QRect(0, 0, room, 1000), Qt::AlignCenter | Qt::TextWordWrap,
                                                       text);
            QVERIFY2(wrapped.width() <= room && wrapped.height() <= grid.gridRowHeight(0), qPrintable(text));
            for (int row = 1; row < grid.gridRowCount(); ++row)
                QVERIFY2(cells.horizontalAdvance(grid.cells(col, row)) <= room, qPrintable(grid.cells(col, row)));
        }
        const int viewport = grid.viewport()->width();
        if (fits) {
            QVERIFY(columnsWidth(grid) <= viewport);
            QVERIFY(columnsWidth(grid) >= viewport - grid.columnCount());
        } else {
            QVERIFY(columnsWidth(grid) > viewport);
            QVERIFY(grid.horizontalScrollBar()->maximum() > 0);
        }
    }

    void theEditStateLineKeepsItsHeightWhileEmpty()
    {
        QWidget parent;
        QLabel *label = MakeEditStateLabel(&parent);
        QVERIFY(label->font().bold());
        QVERIFY(label->minimumSizeHint().height() >= QFontMetrics(label->font()).height());
    }
};

QTEST_MAIN(SiteGridLookTest)
#include "SiteGridLookTest.moc"
