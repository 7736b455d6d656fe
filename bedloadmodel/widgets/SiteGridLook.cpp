#include "bedloadmodel/widgets/SiteGridLook.h"

#include "bedloadmodel/SiteEntryRules.h"
#include "platform/Prompter.h"
#include "platform/widgets/DataGrid.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int RowHeight = 20;
constexpr int Padding = 4;                           // the text's margin inside a cell or heading, each side
const QString WidestValue = QStringLiteral("00.00"); // an empty column: a filled one keeps its widest cell

int widestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

int wrappedHeight(const QFontMetrics &metrics, int width, const QString &text)
{
    return metrics
        .boundingRect(QRect(0, 0, std::max(1, width - 2 * Padding), 1000), Qt::AlignCenter | Qt::TextWordWrap, text)
        .height();
}

// Refits the columns whenever the room in the grid changes (the window, the
// splitter, a scroll bar coming or going) and, once a fill is over, when the
// cells changed ("Residue" is wider than a weight).
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(DataGrid &grid) : QObject(&grid), grid_(grid)
    {
        grid.viewport()->installEventFilter(this);
        QAbstractItemModel *cells = grid.model();
        connect(cells, &QAbstractItemModel::dataChanged, this, &ColumnFitter::fitSoon);
        connect(cells, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::fitSoon);
        connect(cells, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::fitSoon);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == grid_.viewport() && event->type() == QEvent::Resize)
            FitSiteGridColumns(&grid_);
        return QObject::eventFilter(watched, event);
    }

private:
    void fitSoon()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            FitSiteGridColumns(&grid_);
        });
    }

    DataGrid &grid_;
    bool pending_ = false;
};

// The room the column's widest text takes: a word of its heading, one of
// its cells, or a short number.
int leastWidth(const DataGrid &grid, int col, const QFontMetrics &heading, const QFontMetrics &cell)
{
    int widest = std::max(cell.horizontalAdvance(WidestValue), widestWord(heading, grid.cells(col, 0)));
    for (int row = grid.firstDataRow(); row < grid.gridRowCount(); ++row)
        widest = std::max(widest, cell.horizontalAdvance(grid.cells(col, row)));
    return widest + 2 * Padding + 1; // the pixel a measured width may round away
}

} // namespace

void StyleSiteGrid(DataGrid *grid, const QStringList &headings)
{
    grid->setHeadingRow(headings);
    QHeaderView *header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    header->setFont(QFont(QStringLiteral("Arial"), 8));
    grid->setFont(QFont(QStringLiteral("Arial"), 10));
    grid->setDefaultRowHeight(RowHeight);
    new ColumnFitter(*grid);
}

void FitSiteGridColumns(DataGrid *grid)
{
    const QFontMetrics heading(grid->horizontalHeader()->font());
    const QFontMetrics cell(grid->font());
    const int columns = grid->columnCount();
    std::vector<int> least;
    int total = 0;
    for (int col = 0; col < columns; ++col) {
        least.push_back(leastWidth(*grid, col, heading, cell));
        total += least.back();
    }
    const int spare = std::max(0, grid->viewport()->width() - total);
    int tallest = heading.height() + 2 * Padding;
    for (int col = 0; col < columns; ++col) {
        const int width = least[size_t(col)] + spare / columns + (col < spare % columns ? 1 : 0);
        grid->setColumnWidth(col, width);
        tallest = std::max(tallest, wrappedHeight(heading, width, grid->cells(col, 0)) + 2 * Padding);
    }
    grid->setGridRowHeight(0, tallest);
}

QLabel *MakeEditStateLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMinimumHeight(QFontMetrics(bold).height());
    return label;
}

void SayWhenSieveGridFull(DataGrid *sieves)
{
    QObject::connect(sieves, &DataGrid::lastRowPassed, sieves,
                     [sieves] { CurrentPrompter().inform(SiteEntry::SieveGridFullMessage(sieves->rowCount())); });
}

void LetReadOutShrink(QLabel *label)
{
    // An explicit least width stands in for the text's in every layout.
    label->setMinimumWidth(1);
}

QLabel *MakeLeftOutLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->hide();
    return label;
}
