/*
 * Links the frame's menu items, help and media to the information page it creates. CreatePage must
 * run before ConnectPrintCommand for the page's print button to be wired. The menu item is wired
 * either way and is enabled, each time the Print menu opens, only when a page exists and shows a
 * file.
 */
#include "common/info/FrameInfoHost.h"

#include "common/frame/MainFrame.h"
#include "common/info/HelpService.h"
#include "common/info/InfoViewer.h"
#include "common/print/uPrintPreview.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

FrameInfoHost::FrameInfoHost(MainFrame &frame, const InfoPageProfile &profile)
    : frame_(frame), profile_(profile), help_(new HelpService(profile.helpBaseName, &frame))
{}

InformationPage *FrameInfoHost::CreatePage(QWidget *parent)
{
    page_ = new InformationPage(profile_, *this, parent);
    return page_;
}

void FrameInfoHost::ConnectPrintCommand(const std::function<void()> &command)
{
    // The frame may have no PrintInfoText item; then only the page's button is wired.
    if (QAction *item = frame_.PrintInfoText) {
        QObject::connect(item, &QAction::triggered, &frame_, command);
        // Checked afresh on each opening of the Print menu, so the item follows whatever file the
        // page shows at that moment.
        QObject::connect(frame_.Print1, &QMenu::aboutToShow, item,
                         [this, item] { item->setEnabled(page_ && !page_->CurrentFile().isEmpty()); });
    }
    if (page_ && page_->HTMLPrintBtn) {
        page_->HTMLPrintBtn->setEnabled(true);
        QObject::connect(page_->HTMLPrintBtn, &QToolButton::clicked, &frame_, command);
    }
}

void FrameInfoHost::PrintInformationText()
{
    // Before CreatePage there is no page, so printing does nothing.
    if (!page_)
        return;
    ::PrintInformationText(*page_->Viewer, frame_,
                           profile_.printPreviewOnWindowBounds ? PreviewPlacement::MainWindowBounds
                                                               : PreviewPlacement::CentredOnMainWindow);
}

void FrameInfoHost::SetupHelp(QAction *contents, QAction *search)
{
    help_->SetupHelp(contents, search);
    // Only profiles with f1OpensHelp get F1 bound to the contents.
    if (profile_.f1OpensHelp)
        help_->OpenContentsOnF1();
}

LinkContext FrameInfoHost::linkContext() const
{
    return {frame_.HtmlFolder, frame_.VideoFolder, false, trackPosition(), trackMaximum()};
}

MediaLauncher &FrameInfoHost::mediaLauncher()
{
    return frame_.Media();
}

void FrameInfoHost::openHelpContents()
{
    help_->ShowContents();
}
