#pragma once
// The print preview of the information text: the viewer's page laid out for
// the current printer and shown one paper page at a time on a white panel,
// fitted to the height of the scroll box or, with Zoom, to its width; Print
// prints all pages or a range, with copies.
//
// Pages are drawn by the DocumentPager for both screen and paper, so the
// preview shows exactly what the printer gets, at its place on the paper.
#include "common/frame/FrameBounds.h"
#include "common/print/DocumentPager.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class InfoViewer;
class MainFrame;
class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

class TPrntPrevFrm : public QDialog {
    Q_OBJECT

public:
    // Lays out the viewer's current page for the current printer, with a busy
    // cursor that the first showing takes away. The viewer is lent: it must
    // outlive the preview.
    static std::unique_ptr<TPrntPrevFrm> CreateForViewer(QWidget *owner, InfoViewer &viewer);
    ~TPrntPrevFrm() override;

    QToolBar *ToolBar1 = nullptr;
    QAction *CloseBtn = nullptr;
    QAction *PrevPageBtn = nullptr;
    QAction *NextPageBtn = nullptr;
    QAction *ZoomBtn = nullptr;
    QAction *PrintBtn = nullptr;
    QLabel *CurPageLabel = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *PagePanel = nullptr;
    QWidget *PB = nullptr; // the paint box that fills the page panel

    int CurPage = 0;   // the page shown, from 0
    bool Zoom = false; // fitted to the width instead of the height

    int PageCount() const;
    // The layout shown; null once the preview has closed.
    const DocumentPager *Pager() const { return pager_.get(); }

    // Bounds of the outer frame (Left, Top, Right, Bottom); kept until the
    // window shows, when the frame's own margins are known.
    void SetWindowBounds(const WinRect &bounds);
    WinRect WindowBounds() const;

    void ShowPage(int index);
    void UpdatePageButtons();
    void PBPaint();
    void ScrollBox1Resize();
    void PrevPageBtnClick();
    void NextPageBtnClick();
    void ZoomBtnClick();
    void CloseBtnClick();
    void PrintBtnClick();
    void FormShow();
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TPrntPrevFrm(QWidget *owner, InfoViewer &viewer);
    void CreateToolBar();
    void CreatePagePanel();
    // Lays the viewer's page out for the printer as it is now.
    void PaginateDocument();
    void ReleaseBusyCursor();

    InfoViewer &viewer_;
    std::unique_ptr<DocumentPager> pager_;
    FrameBoundsKeeper *bounds_;
    bool busyCursor_ = false;
};

// How a preview is shown: modal by default; tests look at it instead.
using PrintPreviewRunner = std::function<void(TPrntPrevFrm &)>;
void SetPrintPreviewRunner(PrintPreviewRunner runner);

// Where the information-text preview opens: on the main window's bounds, or
// at its own size, centred on the main window.
enum class PreviewPlacement { MainWindowBounds, CentredOnMainWindow };

// The print command of the information text: the preview of the viewer's page,
// shown modally over the main window.
void PrintInformationText(InfoViewer &viewer, MainFrame &mainWindow, PreviewPlacement placement);
