#pragma once
// What the two bedload main windows share of their frame: the study, the
// site page and the file commands, with the frame's document callbacks that
// run on them. Site is the program's own site type.
#include "bedloadmodel/widgets/BedloadSitesPage.h"
#include "bedloadmodel/BedloadStudy.h"
#include "platform/widgets/DataGrid.h"
#include "common/info/FrameInfoHost.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"
#include "common/frame/MainFrame.h"
#include "common/frame/ProjectFileCommands.h"
#include "common/skins/SkinColors.h"

#include <memory>

template <class Site>
class BedloadFrame : public MainFrame, public ProjectStudy, public BedloadSitesHost {
public:
    using MainFrame::MainFrame;

    // The sites in list order, the default sieve set, the graphs' series
    // styles and the edit buffer, kept in the project file.
    BedloadStudyOf<Site> Study;
    BedloadSitesPage *SitesPage = nullptr;   // the site list, its commands and the status label
    std::unique_ptr<ProjectFileCommands> FileCommands;
    // The File menu, its commands and its Print submenu.
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QMenu *Print1 = nullptr;
    // The Information page and the Help menu's commands on it.
    InformationPage *InfoTab = nullptr;
    QAction *Contents1 = nullptr;
    QAction *SearchHelp1 = nullptr;

    void New1Click() { FileCommands->New(); }
    bool Save1Click() { return FileCommands->Save(); }
    bool SaveAs1Click() { return FileCommands->SaveAs(); }
    void OpenProject(const QString &fileName) { FileCommands->OpenProject(fileName); }

protected:
    // The File menu with its "&Print..." submenu: the information text
    // (captioned as the program has it), the current site's data, all sites'
    // data and the summary.
    FileMenuItems buildBedloadFileMenu(const QString &informationText)
    {
        const FileMenuItems file = buildFileMenu(
            {QStringLiteral("&Print..."),
             {informationText, QStringLiteral("Data for current site"), QStringLiteral("Data for all sites"),
              QStringLiteral("Summary data")}});
        File1 = file.menu;
        New1 = file.newItem;
        Open1 = file.openItem;
        Save1 = file.saveItem;
        SaveAs1 = file.saveAsItem;
        Print1 = file.print;
        return file;
    }

    void createEditBuffer() override { Study.EditBuffer = std::make_unique<Site>(); }
    ViewerDefaults &viewerDefaults() override { return *InfoTab->Viewer; }

    // The study as the file commands see it.
    QByteArray projectBytes() const override { return Study.projectBytes(); }
    void endOpenEdit() override
    {
        if (EditState != 0)
            SitesPage->CancelEditCommand();
    }

    // The frame's document callbacks.
    bool saveFile() override { return Save1Click(); }
    void openNamedProject(const QString &fileName) override { FileCommands->OpenWithoutAsking(fileName); }
    // The caller saves next, so "Save file on update" does not save here too.
    bool postEditBeforeSave() override { return EditState == 0 || SitesPage->PostOpenEdit(false); }
    void newSite() override { SitesPage->NewSiteCommand(); }
    void editSite() override { SitesPage->EditSiteCommand(); }
    int siteCount() const override { return Study.Sites.count(); }

    void saveAfterPost() override
    {
        if (saveOnPost())
            saveFile();
    }

    // The site's sieve and pebble grids take the skin's heading and selection
    // colours, as the summary grid does; they keep their own selection font
    // colour.
    static void colourSiteGrids(DataGrid *sieves, DataGrid *pebbles, const TSkinColors &colors)
    {
        for (DataGrid *grid : {sieves, pebbles}) {
            grid->setHeadingColor(SkinColorToQColor(colors.HeadingColor));
            grid->setSelectionColor(SkinColorToQColor(colors.SelectedColor));
        }
    }

    // Idle moments come often: a control is touched only when its state changes.
    template <class Control>
    static void enableWhenChanged(Control *control, bool enabled)
    {
        if (control && control->isEnabled() != enabled)
            control->setEnabled(enabled);
    }

    std::unique_ptr<FrameInfoHost> infoHost_;
};
