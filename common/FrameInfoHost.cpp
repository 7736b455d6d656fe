/*
 * Links the Information page to its main frame. It builds pages from the profile and gives them a
 * link context of the frame's HTML and video folders and the track position. It also passes on the
 * frame's media launcher and owns a help service parented to the frame.
 */
#include "FrameInfoHost.h"

#include "HelpService.h"
#include "MainFrame.h"

FrameInfoHost::FrameInfoHost(MainFrame &frame, const InfoPageProfile &profile)
    : frame_(frame), profile_(profile), help_(new HelpService(profile.helpBaseName, &frame))
{
}

InformationPage *FrameInfoHost::createPage(QWidget *parent)
{
    return new InformationPage(profile_, *this, parent);
}

void FrameInfoHost::SetupHelp(QAction *contents, QAction *search)
{
    help_->SetupHelp(contents, search);
    // F1 opens the contents only where the profile asks for it.
    if (profile_.f1OpensHelp)
        help_->openContentsOnF1();
}

LinkContext FrameInfoHost::linkContext() const
{
    return {frame_.HtmlFolder, frame_.VideoFolder, false, trackPosition()};
}

MediaLauncher &FrameInfoHost::mediaLauncher()
{
    return frame_.media();
}

void FrameInfoHost::openHelpContents()
{
    help_->showContents();
}
