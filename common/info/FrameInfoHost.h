#pragma once
// The Information page's host on a main window: the window's content folders,
// its media launcher and its help, with hooks for what only some windows do
// (the river photograph and the view that belongs to a page, in Eddyworks).
#include "common/info/InformationPage.h"

#include <functional>

class HelpService;
class MainFrame;
class QAction;

class FrameInfoHost : public InfoPageHost {
public:
    FrameInfoHost(MainFrame &frame, const InfoPageProfile &profile);

    std::function<int()> trackPosition = [] { return 0; };
    std::function<int()> trackMaximum = [] { return 500; };
    std::function<void(int number)> riverPicture = [](int) {};
    std::function<void(const QString &target)> syncView = [](const QString &) {};

    // The window's Information page, made once.
    InformationPage *CreatePage(QWidget *parent);
    // The window's help set-up step: the Help menu's two items, the controls'
    // pop-up texts, and F1 where the program has it.
    void SetupHelp(QAction *contents, QAction *search);
    // Printing the information text: the File menu's item (the first
    // printout of its Print submenu, which the toolbar's Print drop-down may
    // share) and the page's own Print button run command. The item is enabled
    // as the submenu opens, when the viewer shows a page.
    void ConnectPrintCommand(const std::function<void()> &command);
    // The command itself: the preview of the page shown, modal.
    void PrintInformationText();

    LinkContext linkContext() const override;
    MediaLauncher &mediaLauncher() override;
    void showRiverPicture(int number) override { riverPicture(number); }
    void syncViewToPage(const QString &target) override { syncView(target); }
    void openHelpContents() override;

private:
    MainFrame &frame_;
    const InfoPageProfile &profile_;
    HelpService *help_;
    InformationPage *page_ = nullptr;
};
