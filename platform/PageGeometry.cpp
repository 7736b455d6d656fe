/*
 * Computes printed-page rectangles in printer pixels from PrinterMetrics: the paper measured from
 * the printable area's corner, a default data rectangle inset from the printable area, and a
 * PageFrame that fits that layout into chosen millimetre margins by a uniform shrink. When the
 * asked orientation differs from the metrics' own, widths swap with heights and the offsets swap
 * too. It also sizes the on-screen paper preview, orders sheets for copies, measures room for a
 * title and splits table rows across pages.
 */
#include "platform/PageGeometry.h"

#include "platform/Numeric.h"
#include "platform/WinCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
// The name of the person printing goes in a band this part of an inch high.
constexpr int FooterPerInch = 4;

int MmToPixels(double mm, int ppi)
{
    // 25.4 mm at 300 ppi gives 300 pixels.
    return int(Round(mm * ppi / MmPerInch));
}

// The paper in printer pixels of the asked orientation, from its corner.
QSize PaperSize(const PrinterMetrics &m, bool landscape)
{
    return landscape == m.Landscape ? QSize(m.PaperWidth, m.PaperHeight) : QSize(m.PaperHeight, m.PaperWidth);
}

// The 7-tenths rectangle inside the printable area.
WinRect DefaultDataRect(const PrinterMetrics &m, bool landscape)
{
    const WinRect base = landscape == m.Landscape ? WinRect(0, 0, m.W, m.H) : WinRect(0, 0, m.H, m.W);
    // Each side is inset by 7/10 of (ppi minus offset): PpiX 600 with OffX 100 puts the left edge
    // 350 pixels from the printable area's corner.
    return WinRect(MulDiv(m.PpiX - m.OffX, 7, 10), MulDiv(m.PpiY - m.OffY, 7, 10),
                   base.Right - MulDiv(m.PpiX - m.OffX, 7, 10), base.Bottom - MulDiv(m.PpiY - m.OffY, 7, 10));
}

qreal ShrinkToFit(const WinRect &content, const WinRect &needed)
{
    // An empty rectangle on either side means no shrinking.
    if (needed.isEmpty() || content.isEmpty())
        return 1;
    // The scale never exceeds 1: content 1000 wide for a layout 1250 wide gives 0.8.
    return std::min({qreal(1), qreal(content.width()) / needed.width(), qreal(content.height()) / needed.height()});
}

} // namespace

QString MarginProblem(const QMarginsF &millimetres)
{
    const std::pair<const char *, qreal> sides[] = {{"left", millimetres.left()},
                                                    {"top", millimetres.top()},
                                                    {"right", millimetres.right()},
                                                    {"bottom", millimetres.bottom()}};
    for (const auto &[side, value] : sides) {
        // Written as a negation so that a NaN margin, which fails both comparisons, is refused
        // too; the \r separates the message's two lines.
        if (!(value >= 0 && value <= LargestMarginMm))
            return QStringLiteral("The %1 margin cannot be %2 mm.\rEach margin must be from 0 to %3 mm.")
                .arg(QLatin1String(side), QString::number(value), QString::number(LargestMarginMm));
    }
    return QString();
}

WinRect ScreenPageRect(const PrinterMetrics &m, bool landscape)
{
    const QSize paper = PaperSize(m, landscape);
    const bool turned = landscape != m.Landscape;
    // Each axis is scaled from its own printer resolution to ScreenPpi, with the resolutions
    // swapped when the page is turned.
    return WinRect(0, 0, MulDiv(paper.width(), ScreenPpi, turned ? m.PpiY : m.PpiX),
                   MulDiv(paper.height(), ScreenPpi, turned ? m.PpiX : m.PpiY));
}

WinRect PaperRect(const PrinterMetrics &m, bool landscape)
{
    const QSize paper = PaperSize(m, landscape);
    // The printable area's offsets turn with the page.
    const bool turned = landscape != m.Landscape;
    const int offX = turned ? m.OffY : m.OffX;
    const int offY = turned ? m.OffX : m.OffY;
    // Printer coordinates start at the printable area's corner, so the paper begins at the
    // negative offsets.
    return WinRect(-offX, -offY, paper.width() - offX, paper.height() - offY);
}

QTransform PageFrame::toPrinter() const
{
    QTransform t;
    // Scaling about the content's top-left corner keeps that corner fixed while the rest shrinks
    // toward it.
    t.translate(Content.Left, Content.Top);
    t.scale(Scale, Scale);
    t.translate(-Content.Left, -Content.Top);
    return t;
}

WinRect PageFrame::paperInLayout() const
{
    // Maps the paper back into layout coordinates; floor and ceil make the result cover the whole
    // paper.
    const QRectF r = toPrinter().inverted().mapRect(QRectF(Paper.toQRect()));
    return WinRect(int(std::floor(r.left())), int(std::floor(r.top())), int(std::ceil(r.right())),
                   int(std::ceil(r.bottom())));
}

PageFrame FrameOnSheet(const PrinterMetrics &m, bool landscape, const WinRect &defaultLayout, int footer)
{
    PageFrame frame;
    frame.Paper = PaperRect(m, landscape);
    // Without chosen margins the default layout is used unscaled, and the content reaches down by
    // the footer band.
    if (!m.ChosenMargins) {
        frame.Layout = defaultLayout;
        frame.Content = WinRect(defaultLayout.Left, defaultLayout.Top, defaultLayout.Right,
                                defaultLayout.Bottom + footer);
        return frame;
    }
    const QMarginsF &mm = *m.ChosenMargins;
    const WinRect &p = frame.Paper;
    frame.Content = WinRect(p.Left + MmToPixels(mm.left(), m.PpiX), p.Top + MmToPixels(mm.top(), m.PpiY),
                            p.Right - MmToPixels(mm.right(), m.PpiX), p.Bottom - MmToPixels(mm.bottom(), m.PpiY));
    const WinRect &c = frame.Content;
    // The shrink must fit the default layout together with its footer inside the margins.
    frame.Scale = ShrinkToFit(
        c, WinRect(defaultLayout.Left, defaultLayout.Top, defaultLayout.Right, defaultLayout.Bottom + footer));
    // Layout is the content enlarged by 1/Scale less the footer: content 800 high at Scale 0.8
    // with footer 100 gives a layout 900 high.
    frame.Layout = WinRect(c.Left, c.Top, c.Left + int(c.width() / frame.Scale),
                           c.Top + int(c.height() / frame.Scale) - footer);
    return frame;
}

PageFrame DataPageFrame(const PrinterMetrics &m, bool landscape)
{
    // The footer band is a quarter inch of vertical pixels, 150 at 600 ppi.
    return FrameOnSheet(m, landscape, DefaultDataRect(m, landscape), m.PpiY / FooterPerInch);
}

WinRect PrintableRect(const PrinterMetrics &m, bool landscape)
{
    return DataPageFrame(m, landscape).Layout;
}

WinRect TransposeRect(const WinRect &r)
{
    return WinRect(r.Left, r.Top, r.Left + r.height(), r.Top + r.width());
}

WinRect SquareRect(const WinRect &r)
{
    const int s = std::min(r.width(), r.height());
    return WinRect(r.Left, r.Top, r.Left + s, r.Top + s);
}

QSize PaperPanelSize(const PrinterMetrics &m, QSize client, bool zoom, int windowPpi)
{
    // Metrics without paper size or resolution give an empty panel.
    if (m.PaperWidth <= 0 || m.PaperHeight <= 0 || m.PpiX <= 0 || m.PpiY <= 0)
        return QSize(0, 0);
    // Each scale is the room in window inches, less a 20-pixel border, over the paper in inches: a
    // client 836 wide at 96 ppi holds 8.5 inches, and paper 5100 pixels at 600 ppi is 8.5 inches,
    // so the scale is 1 and the panel is 816 wide.
    const Extended widthScale = (Extended(client.width() - 20) / windowPpi) / (Extended(m.PaperWidth) / m.PpiX);
    const Extended heightScale = (Extended(client.height() - 20) / windowPpi) / (Extended(m.PaperHeight) / m.PpiY);
    // Zoom fits the width alone; otherwise the page fits whole.
    const Extended scale = zoom ? widthScale : std::min(widthScale, heightScale);
    return QSize(int(Round(windowPpi * scale * m.PaperWidth / m.PpiX)),
                 int(Round(windowPpi * scale * m.PaperHeight / m.PpiY)));
}

std::vector<int> SheetOrder(int first, int last, int copies, bool collate)
{
    std::vector<int> sheets;
    // A reversed range or no copies gives no sheets.
    if (first > last || copies < 1)
        return sheets;
    sheets.reserve(size_t(last - first + 1) * size_t(copies));
    // Pages 1 to 3, two copies: collated gives 1,2,3,1,2,3, otherwise 1,1,2,2,3,3.
    if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                sheets.push_back(p);
    } else {
        for (int p = first; p <= last; ++p)
            sheets.insert(sheets.end(), size_t(copies), p);
    }
    return sheets;
}

int FontHeightForPoints(const WinCanvas &canvas, int points)
{
    // 12 points at 600 ppi gives -100.
    return -MulDiv(points, canvas.ppiY(), 72);
}

int TitleReserve(WinCanvas &canvas)
{
    // The caller's font is kept and restored, so the canvas comes back unchanged.
    const WinFont kept = canvas.Font;
    canvas.Font.Name = QStringLiteral("arial");
    canvas.Font.Height = FontHeightForPoints(canvas, 12);
    canvas.Font.Bold = true;
    // Twice the height of "M" in bold 12-point Arial.
    const int reserve = 2 * canvas.textHeight(QStringLiteral("M"));
    canvas.Font = kept;
    return reserve;
}

std::vector<RowRange> SplitRows(int rows, int firstCapacity, int laterCapacity)
{
    // Capacities of at least 1 keep the loop advancing, and there is always a first page, even
    // with no rows.
    firstCapacity = std::max(firstCapacity, 1);
    laterCapacity = std::max(laterCapacity, 1);
    std::vector<RowRange> pages{{0, std::min(std::max(rows, 0), firstCapacity)}};
    // 25 rows with capacities 10 and 8 give pages starting at 0, 10 and 18 with 10, 8 and 7 rows.
    for (int next = pages.front().count; next < rows; next += laterCapacity)
        pages.push_back({next, std::min(laterCapacity, rows - next)});
    return pages;
}
