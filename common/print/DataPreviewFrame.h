#pragma once
// The print preview of the data printouts: the pages of a PageSource shown
// one at a time as whole sheets, the margins marked, on a white panel in a
// scrolling box, fitted to the box or zoomed to screen size, with a title the user may add, a page
// selector and printing of a page range with copies.
//
// Every page is drawn by one routine for screen and paper: the source draws
// in printer pixels on a WinCanvas whose resolution is the printer's, and the
// preview maps the page onto the panel. Text is measured from the font alone,
// so the preview and the paper lay out alike.
#include "platform/PageGeometry.h"
#include "platform/WinRect.h"

#include <QDialog>
#include <QPageLayout>
#include <QSize>

#include <functional>
#include <optional>

class FrameBoundsKeeper;
class QAction;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;
class WinCanvas;

class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int PageCount() = 0; // at least 1
    virtual int FirstPage() { return 1; }
    virtual bool Landscape() const = 0; // the pages' orientation on paper
    // Draws page (1-based) inside PrintableRect of the page's orientation; R
    // is the whole sheet in the same (layout) pixels, which the preview
    // outlines. Printing is false for the preview.
    virtual void DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) = 0;
    // Whether the page last drawn for the preview is still waiting for
    // something (a photograph being made ready): the preview draws it again
    // shortly.
    virtual bool PageStillPreparing() const { return false; }
};

// What sets one preview apart: texts, hints, pictures, font and whether the
// page selector shows.
struct PreviewProfile {
    QString closeCaption = QStringLiteral("Close");
    QString titleCaption = QStringLiteral("Title");
    QString zoomCaption = QStringLiteral("Zoom");
    QString printCaption = QStringLiteral("Print");
    QString titleHint = QStringLiteral("Add a title to the print out");
    int closeImage = 1;
    int titleImage = 44;
    int zoomImage = 15;
    int printImage = 16;
    int fontHeight = -11; // arial 8 point at the screen's resolution
    bool pageSelector = true;
};

// Asks for a page title: the text typed, or nothing when cancelled.
using TitleAsker = std::function<std::optional<QString>(QWidget *parent, const QString &current)>;
// Installs a script for tests; an empty function restores the input box.
void SetTitleAsker(TitleAsker asker);

// How a print command shows its preview: modally, unless a test has
// installed a runner of its own for that kind of preview (an empty function
// restores exec).
template <class Preview> class PreviewShow {
public:
    using Runner = std::function<void(Preview &preview)>;
    static void install(Runner runner) { installed() = std::move(runner); }
    static void modal(Preview &preview)
    {
        if (installed())
            installed()(preview);
        else
            preview.exec();
    }

private:
    static Runner &installed()
    {
        static Runner runner;
        return runner;
    }
};

// The largest page panel in the paper's proportions that fits room (paper:
// the sheet at screen size).
QSize FittedPanel(const WinRect &paper, QSize room);
// The zoomed panel: never smaller than the fitted one.
QSize ZoomedPanel(const WinRect &paper, QSize fitted);

class DataPreviewFrame : public QDialog {
    Q_OBJECT

public:
    explicit DataPreviewFrame(const PreviewProfile &profile = PreviewProfile(), QWidget *parent = nullptr);
    ~DataPreviewFrame() override;

    // Printed at the top of every page when not empty, and at the foot.
    QString Title;
    QString UserName;
    // The printout's kind as its menu item names it; with the study's name it
    // names the print job and its PDF file.
    QString PrintoutKind;

    QToolBar *Toolbar = nullptr;
    QAction *CloseBtn = nullptr;
    QAction *TitleBtn = nullptr;
    QAction *ZoomBtn = nullptr;
    QAction *PrintBtn = nullptr;
    QSpinBox *PageUpDn = nullptr;
    QLabel *PageLabel = nullptr;
    QScrollArea *SB = nullptr;
    QWidget *PagePnl = nullptr;
    WinRect PageRect; // the sheet at screen size in the source's orientation

    // The pages; a derived preview passes itself once it is constructed.
    // Sets the page selector to the source's pages.
    void SetPageSource(PageSource *source);
    // The window bounds (outer frame): the screen's work area at creation; a
    // command may give the main window's instead.
    void SetWindowBounds(const WinRect &bounds);
    WinRect WindowBounds() const;
    // The printer metrics the preview lays out with; the shared printer's
    // unless a test gives its own.
    void UseMetrics(std::function<PrinterMetrics()> metrics);
    PrinterMetrics Metrics() const;
    int CurrentPage() const;

    // The whole sheet in printer pixels from its corner, long side horizontal
    // for landscape.
    WinRect PrinterPageRect() const;
    // Where the pages go on the sheet, with the printer as it is now.
    PageFrame Frame() const;
    // Draws the current page onto a painter already mapped to PrinterPageRect,
    // as the paper will have it.
    void PaintPage(QPainter &painter);

    void SBResize();
    void ZoomBtnClick();
    void SpeedButton1Click(); // "Title"
    void PrintBtnClick();
    void PageUpDnValueChanged();
    void CloseBtnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildToolbar(const PreviewProfile &profile);
    // Page on a painter whose origin is the printable area's corner: laid out
    // in the frame's Layout and drawn into its Content.
    void DrawFramedPage(QPainter &painter, WinCanvas &canvas, const PageFrame &frame, bool printing, int page);
    void UpdatePageSelector();
    void PlaceOnWorkArea();

    PageSource *source_ = nullptr;
    std::function<PrinterMetrics()> metrics_;
    FrameBoundsKeeper *bounds_;
};
