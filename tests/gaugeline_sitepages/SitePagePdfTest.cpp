// A site page printed to PDF and read back with poppler's tools: what went on
// paper, with the installed fonts.
#include "gaugeline/SitePages.h"
#include "platform/WinCanvas.h"
#include "rivermodel/ExRiverSite.h"
#include "tests/common_print/PdfProbe.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Device units per inch for both the PDF writer and the canvas; every conversion below divides by
// it.
constexpr int Ppi = 600;
// 420 units is 0.7 inch at 600 per inch.
const WinRect P(420, 420, 4540, 6596);

// Keeps the rectangles it outlines, so the test knows where the notes box went.
class OutlineProbe : public PainterCanvas {
public:
    using PainterCanvas::PainterCanvas;
    // Rectangles in the order they were drawn; the test relies on that order, taking the last as
    // the notes box and the one before it as the data box.
    std::vector<WinRect> outlines;
    void rectangle(const WinRect &r) override
    {
        outlines.push_back(r);
        // Forwarding keeps the outline on the page as well as in the list.
        PainterCanvas::rectangle(r);
    }
    using PainterCanvas::rectangle;
};

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// Runs pdftotext -bbox with its output on standard output and picks each word element apart by
// regex: captures one to four are the coordinates and capture five is the text. A word whose
// coordinates hold anything but digits and dots is not matched.
std::vector<Word> Words(const QString &pdf)
{
    const QString html = PdfProbe::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

constexpr int SheetDpi = 100;

// The strongly coloured part of the sheet rendered by pdftoppm: the
// photograph (the water and the text are pale or grey).
QRect PhotoOnSheet(const QString &pdf, const QString &stem)
{
    // With -singlefile, pdftoppm writes the sheet to the stem plus ".png" and adds no page number,
    // so the next line can load it.
    PdfProbe::run(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(SheetDpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, stem});
    const QImage sheet(stem + QStringLiteral(".png"));
    QRect found;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            // Grey pixels have a spread near zero. For example, (200, 80, 60) has a spread of 140
            // and counts.
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 100)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

QByteArray LongNotes()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (int i = 1; i <= 900; ++i) {
        // Zero padding turns 7 into n007, so every note word matches the three-digit pattern
        // checked below. There are 900 words, with a paragraph break after every 150.
        rtf += QByteArray("n") + QByteArray::number(i).rightJustified(3, '0') + ' ';
        if (i % 150 == 0)
            rtf += "\\par ";
    }
    return rtf + "}";
}

TEST(SitePagePdf, PhotographAndNotesThatEndOnAWholeLine)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("site.pdf"));
    SiteList sites;
    auto site = std::make_unique<TExRiverSite>();
    site->Width = 4;
    site->Points = {{0, 0}, {2, 0.5f}, {4, 0}};
    site->GridRef = "SK 123 456";
    QFile photo(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/site-12x16.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    site->Picture = SitePhoto::fromBytes(photo.readAll());
    site->Notes = LongNotes();
    sites.append(QStringLiteral("Site 1"), std::move(site));
    SitePages pages(sites, TCalcOptions::gaugelineDefaults());

    WinRect notesBox;
    WinRect dataBox;
    {
        // The enclosing block destroys the painter and the writer, which finishes the file before
        // it is read below.
        QPdfWriter writer(pdf);
        writer.setResolution(Ppi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        OutlineProbe canvas(painter, Ppi, Ppi, TextMeasure::Font);
        pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
        ASSERT_GE(canvas.outlines.size(), 3u) << "diagram frame, data box, notes box";
        notesBox = canvas.outlines.back();
        dataBox = canvas.outlines[canvas.outlines.size() - 2];
    }
    ASSERT_EQ(PdfProbe::pageCount(pdf), 1);
    const QStringList images = PdfProbe::images(pdf);
    ASSERT_EQ(images.size(), 1) << "the photograph, once";
    // The image listing must show 12 and 16 as separate fields, the fixture photo's pixel size.
    EXPECT_TRUE(images[0].contains(QRegularExpression(QStringLiteral("\\s12\\s+16\\s")))) << images[0].toStdString();

    // On the rendered sheet the photograph stands a fifth of an inch right of
    // the data box and is as high as it.
    const QRect shown = PhotoOnSheet(pdf, dir.filePath(QStringLiteral("sheet")));
    // This is 1/6, so 120 units (a fifth of an inch) become 20 sheet pixels.
    const double toSheet = double(SheetDpi) / Ppi;
    // Right - 1 is the data box's last column; the tolerance of 1.5 pixels absorbs rounding.
    EXPECT_NEAR(shown.left(), (dataBox.Right - 1 + Ppi / 5) * toSheet, 1.5);
    EXPECT_NEAR(shown.top(), dataBox.Top * toSheet, 1.5);
    EXPECT_NEAR(shown.height(), (dataBox.height() - 1) * toSheet, 2);

    const QString text = PdfProbe::text(pdf);
    for (const char *expected : {"Site 1", "Grid reference", "SK 123 456", "4.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;

    // Inside the box less its inset of a fifth of an inch, in points.
    const double toPoints = 72.0 / Ppi;
    // At 0.12 points per unit the 120-unit inset is 14.4 points, and half a point of slack is
    // allowed on each side.
    const double left = (notesBox.Left + Ppi / 5) * toPoints - 0.5;
    const double top = (notesBox.Top + Ppi / 5) * toPoints - 0.5;
    const double right = (notesBox.Right - Ppi / 5) * toPoints + 0.5;
    const double bottom = (notesBox.Bottom - Ppi / 5) * toPoints + 0.5;
    int printed = 0;
    for (const Word &word : Words(pdf)) {
        // Words that are not notes, such as the site's name or its data, are skipped.
        if (!QRegularExpression(QStringLiteral("^n\\d{3}$")).match(word.text).hasMatch())
            continue;
        ++printed;
        // The n-th note word found must carry number n, so no word is skipped or reordered.
        EXPECT_EQ(word.text.mid(1).toInt(), printed) << "the notes print from their start, word after word";
        EXPECT_TRUE(word.xMin >= left && word.xMax <= right && word.yMin >= top && word.yMax <= bottom)
            << word.text.toStdString() << " lies outside the notes box";
    }
    EXPECT_GT(printed, 100);
    // Fewer than all 900 words means the notes were cut off at the box, yet every word printed
    // still lay inside it.
    EXPECT_LT(printed, 900) << "the notes are longer than their box";
}

} // namespace
