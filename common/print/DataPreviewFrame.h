#pragma once
// The print preview of the data printouts: the pages of a PageSource shown
// one at a time on a white panel in a scrolling box, fitted to the box's
// height or zoomed to screen size, with a title the user may add, a page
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
    // Draws page (1-based) into R, the page rectangle in printer pixels of the
    // page's orientation. Printing is false for the preview.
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

// The page panel fitted to a scroll box height tall, in the paper's
// proportions (paper: the page at screen size).
QSize FittedPanel(const WinRect &paper, int height);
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
    WinRect PageRect; // the paper at screen size in the source's orientation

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

    // The page in printer pixels, long side horizontal for landscape.
    WinRect PrinterPageRect() const;
    // Draws the current page onto a painter already mapped to PrinterPageRect.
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
    void UpdatePageSelector();
    void PlaceOnWorkArea();

    PageSource *source_ = nullptr;
    std::function<PrinterMetrics()> metrics_;
    FrameBoundsKeeper *bounds_;
};
