#pragma once
// An information page laid out for paper. The pager lays out its own copy of
// the viewer's document at the printer's resolution on pages of the paper's
// size, inside the margins chosen in Print Setup, else 2 cm in from every
// edge, fonts at their true size; inside larger margins the page is drawn
// smaller, as every printout is (PageFrame). On paper all text
// is black; table and cell backgrounds stay. Pictures come from the viewer's
// resolver, and nowhere else: one it cannot give shows the missing-picture
// mark on paper.
// The links that close a page (its navigation lines) do nothing on paper and
// are left out, so a printout never ends on a sheet that holds them alone.
//
// One routine draws a page for the preview and for the printer, in paper
// coordinates: (0, 0) is the paper's top-left corner, in printer pixels.
#include "platform/PageGeometry.h"

#include <QImage>

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;
class QUrl;

// A page's picture by its absolute URL; a null image when there is none.
using ImageResolver = std::function<QImage(const QUrl &)>;

class DocumentPager {
public:
    // Text is measured on device, which has the printer's resolution (the
    // printer itself, or a stand-in at the same pixels per inch).
    DocumentPager(const QTextDocument &source, ImageResolver resolver, QPaintDevice &device,
                  const PrinterMetrics &paper);
    ~DocumentPager();
    DocumentPager(const DocumentPager &) = delete;
    DocumentPager &operator=(const DocumentPager &) = delete;

    // 0 for a document without content.
    int pageCount() const { return pages_; }
    const PrinterMetrics &paper() const { return paper_; }
    // Where the text goes on the paper, in paper coordinates.
    const PageFrame &frame() const { return frame_; }
    // Draws page index (from 0) in paper coordinates; nothing for an index
    // beyond the pages. The painter is left as it was.
    void drawPage(QPainter &painter, int index) const;
    // The laid-out copy (tests read its formats).
    const QTextDocument &document() const;

private:
    class PaperDocument;
    std::unique_ptr<PaperDocument> document_;
    PrinterMetrics paper_;
    PageFrame frame_;
    int pages_ = 0;
};
