#pragma once
// The printed pages of the bedload programs, free of any widget: the sieve,
// pebble and summary tables, the room the Zingg diagram gets, and the list of
// pages a preview shows. Gravelon's and Siftwell's previews draw through
// these, on the printer's canvas or on the preview's.
#include "bedloadmodel/BedloadChartData.h"
#include "platform/WinRect.h"

#include <array>
#include <functional>
#include <vector>

class TQbBaseSite;
class WinCanvas;

// A first pebble page holds at most this many rows.
constexpr int PebbleRowsFirstPage = 30;

// Heights of a table's heading row and of its data rows, in printer pixels.
int TableHeaderHeight(int ppiY); // half an inch
int TableRowHeight(int ppiY);    // 3/16 inch

// The rows of a table (its heading and rows) that fit between y and P's
// bottom.
int TableRowsBelow(const WinRect &P, int y, int ppiY);
// The rows that fit below a pair of half-width square graphs a quarter inch
// below P's top.
int RowsUnderHalfSquare(const WinRect &P, int ppiY);
// The rows of a first pebble page: at most PebbleRowsFirstPage, fewer when
// the Zingg square would be less than an inch wide.
int PebbleFirstCapacity(const WinRect &P, int ppiY);

// The square at P's top-left corner that leaves room below it for the
// heading and n rows of the pebble table; its side may be 0 or negative when
// the table leaves no room.
WinRect GetZinggGraphRect(const WinRect &P, int ppiY, int rows);

// The tables' column edges: E0 is the table's left edge, the last one its
// right edge.
using SieveEdges = std::array<int, 8>;
using PebbleEdges = std::array<int, 10>;
using SummaryEdges = std::array<int, 6>;

// Heading rows, drawn bold on a light grey fill at y with height h; they
// return the column edges for the rows below.
SieveEdges DrawSieveHeader(WinCanvas &c, const WinRect &r, int h, int y);
PebbleEdges DrawPebbleHeader(WinCanvas &c, const WinRect &r, int h, int y);
SummaryEdges DrawSummaryHeader(WinCanvas &c, const WinRect &r, int h, int y);

// Sieve row i of the site; lastPhi is the stack's pan, written "Residue" and
// ">" with the phi of the finest sieve above it.
void DrawSieveRow(WinCanvas &c, const TQbBaseSite &site, const SieveEdges &e, int h, int y, int i, int lastPhi);
// Pebble row i of the site.
void DrawPebbleRow(WinCanvas &c, const TQbBaseSite &site, const PebbleEdges &e, int h, int y, int i);
// One row of the summary grid (site number, distance and the three means).
void DrawSummaryRow(WinCanvas &c, const SummaryRow &row, const SummaryEdges &e, int h, int y);

// Below the text line at y, from x to right: the line the screen shows under
// the pebble grid when the means leave pebbles out, broken to fit, in the
// canvas's font; nothing when every pebble counts.
void DrawLeftOutLines(WinCanvas &c, const TQbBaseSite &site, int x, int y, int right);

// One printed page of a preview.
enum class BedloadPageKind { Sieve, Pebble, Empty, Summary };
struct BedloadPage {
    int site = 0; // list index; 0 for summary pages
    BedloadPageKind kind = BedloadPageKind::Empty;
    int firstRow = 0; // the table's first row on this page
    int rowCount = 0;
    friend bool operator==(const BedloadPage &a, const BedloadPage &b)
    {
        return a.site == b.site && a.kind == b.kind && a.firstRow == b.firstRow && a.rowCount == b.rowCount;
    }
};

// The pages of the site-data printout: of every site for siteIndex -1, else
// of that site alone. A site with sieve rows gives its sieve pages, else one
// with pebbles its pebble pages, else one empty page. P is the printable
// rectangle without a title; titleReserve is kept free on every page so that
// a title never changes the count.
std::vector<BedloadPage> SiteDataPages(const std::vector<const TQbBaseSite *> &sites, int siteIndex, const WinRect &P,
                                       int ppiY, int titleReserve);
// The pages of a summary table of rows rows, likewise.
std::vector<BedloadPage> SummaryPages(int rows, const WinRect &P, int ppiY, int titleReserve);

// The printed summary: Gravelon leaves out the sites beyond PebbleLimitKm,
// Siftwell keeps every site; a mean that is not above 0 stays empty and
// gets no point.
Summary PrintedSummary(const std::vector<const TQbBaseSite *> &sites, SummaryMean mean, const BedloadPolicy &policy);

// Draws a graph of the given chart kind (1 distribution, 4 cumulative,
// 8 Zingg, 9..11 summary) of the site (nullptr for a summary) into a square.
using DrawChartFn = std::function<void(WinCanvas &c, const WinRect &square, int chartKind, int siteIndex)>;

// The content of one site-data page inside P (already below any title).
void DrawSiteDataPage(WinCanvas &c, const std::vector<const TQbBaseSite *> &sites, const BedloadPage &page,
                      const WinRect &P, int ppiY, int lastPhi, const DrawChartFn &drawChart);
// The content of one summary page inside P.
void DrawSummaryDataPage(WinCanvas &c, const Summary &summary, const BedloadPage &page, const WinRect &P, int ppiY,
                         int chartKind, const DrawChartFn &drawChart);
// The chart kind of a summary preview kind: 1 mean size (9), 2 sphericity
// (10), anything else flatness (11).
int SummaryChartKind(int previewKind);
SummaryMean SummaryMeanOfKind(int previewKind);
