#include "platform/PageGeometry.h"

#include "platform/Numeric.h"
#include "platform/WinCanvas.h"

#include <algorithm>

WinRect ScreenPageRect(const PrinterMetrics &m, bool landscape)
{
    const WinRect r(0, 0, MulDiv(m.W, ScreenPpi, m.PpiX), MulDiv(m.H, ScreenPpi, m.PpiY));
    return landscape == m.Landscape ? r : TransposeRect(r);
}

WinRect PrintableRect(const PrinterMetrics &m, bool landscape, const PageMargins &margins)
{
    const WinRect base = landscape == m.Landscape ? WinRect(0, 0, m.W, m.H) : WinRect(0, 0, m.H, m.W);
    return WinRect(MulDiv(m.PpiX - m.OffX, margins[0], 10), MulDiv(m.PpiY - m.OffY, margins[1], 10),
                   base.Right - MulDiv(m.PpiX - m.OffX, margins[2], 10),
                   base.Bottom - MulDiv(m.PpiY - m.OffY, margins[3], 10));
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
    if (m.PaperWidth <= 0 || m.PaperHeight <= 0 || m.PpiX <= 0 || m.PpiY <= 0)
        return QSize(0, 0);
    const Extended available = zoom ? client.width() - 20 : client.height() - 20;
    const Extended paperInches = zoom ? Extended(m.PaperWidth) / m.PpiX : Extended(m.PaperHeight) / m.PpiY;
    const Extended scale = (available / windowPpi) / paperInches;
    return QSize(int(Round(windowPpi * scale * m.PaperWidth / m.PpiX)),
                 int(Round(windowPpi * scale * m.PaperHeight / m.PpiY)));
}

std::vector<int> SheetOrder(int first, int last, int copies, bool collate)
{
    std::vector<int> sheets;
    if (first > last || copies < 1)
        return sheets;
    sheets.reserve(size_t(last - first + 1) * size_t(copies));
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
    return -MulDiv(points, canvas.ppiY(), 72);
}

int TitleReserve(WinCanvas &canvas)
{
    const WinFont kept = canvas.Font;
    canvas.Font.Name = QStringLiteral("arial");
    canvas.Font.Height = FontHeightForPoints(canvas, 12);
    canvas.Font.Bold = true;
    const int reserve = 2 * canvas.textHeight(QStringLiteral("M"));
    canvas.Font = kept;
    return reserve;
}

std::vector<RowRange> SplitRows(int rows, int firstCapacity, int laterCapacity)
{
    firstCapacity = std::max(firstCapacity, 1);
    laterCapacity = std::max(laterCapacity, 1);
    std::vector<RowRange> pages{{0, std::min(std::max(rows, 0), firstCapacity)}};
    for (int next = pages.front().count; next < rows; next += laterCapacity)
        pages.push_back({next, std::min(laterCapacity, rows - next)});
    return pages;
}
