#pragma once
// What the two bedload main windows share of their frame: the study, the
// site page and the file commands, with the frame's document callbacks that
// run on them. Site is the program's own site type.
#include "bedloadmodel/BedloadStudy.h"
#include "bedloadmodel/widgets/BedloadSitesPage.h"
#include "common/frame/MainFrame.h"
#include "common/frame/ProjectFileCommands.h"
#include "common/info/FrameInfoHost.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"
#include "common/skins/SkinColors.h"
#include "platform/widgets/DataGrid.h"

#include <functional>
#include <memory>

template <class Site> class BedloadFrame : public MainFrame, public ProjectStudy, public BedloadSitesHost {
public:
    using MainFrame::MainFrame;

    // The sites in list order, the default sieve set, the graphs' series
    // styles and the edit buffer, kept in the project file.
    BedloadStudyOf<Site> Study;
    BedloadSitesPage *SitesPage = nullptr; // the site list, its commands and the status label
    std::unique_ptr<ProjectFileCommands> FileCommands;
    InformationPage *InfoTab = nullptr;

    void New1Click() { FileCommands->New(); }
    bool Save1Click() { return FileCommands->Save(); }
    bool SaveAs1Click() { return FileCommands->SaveAs(); }
    void OpenProject(const QString &fileName) { FileCommands->OpenProject(fileName); }

protected:
    // The printouts of the File menu's "&Print..." submenu after the
    // information text, in menu order: the current site's data, all sites'
    // data and the summary. They stay disabled until the submenu enables them
    // as it opens.
    struct BedloadPrintouts {
        QAction **siteData;
        QAction **allSites;
        QAction **summary;
        std::function<void(QAction *)> printData; // the two data printouts
        std::function<void(QAction *)> printSummary;
    };
    CommandTable BedloadFileMenuRows(const QString &informationText, const BedloadPrintouts &printouts,
                                     std::function<void()> fileShown, std::function<void()> printShown)
    {
        return FileMenuRows({QStringLiteral("&Print..."),
                             informationText,
                             {CommandRow::pending({}, QStringLiteral("Data for current site"))
                                  .callsWithItem(printouts.printData)
                                  .into(printouts.siteData),
                              CommandRow::pending({}, QStringLiteral("Data for all sites"))
                                  .callsWithItem(printouts.printData)
                                  .into(printouts.allSites),
                              CommandRow::pending({}, QStringLiteral("Summary data"))
                                  .callsWithItem(printouts.printSummary)
                                  .into(printouts.summary)},
                             std::move(fileShown),
                             std::move(printShown)});
    }

    void CreateEditBuffer() override { Study.EditBuffer = std::make_unique<Site>(); }
    ViewerDefaults &CurrentViewerDefaults() override { return *InfoTab->Viewer; }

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
        if (SaveOnPostTicked())
            saveFile();
    }

    // The site's sieve and pebble grids take the skin's heading and selection
    // colours, as the summary grid does; they keep their own selection font
    // colour.
    static void ColourSiteGrids(DataGrid *sieves, DataGrid *pebbles, const TSkinColors &colors)
    {
        for (DataGrid *grid : {sieves, pebbles}) {
            grid->setHeadingColor(SkinColorToQColor(colors.HeadingColor));
            grid->setSelectionColor(SkinColorToQColor(colors.SelectedColor));
        }
    }

    // Idle moments come often: a control is touched only when its state changes.
    template <class Control> static void EnableWhenChanged(Control *control, bool enabled)
    {
        if (control && control->isEnabled() != enabled)
            control->setEnabled(enabled);
    }

    std::unique_ptr<FrameInfoHost> infoHost_;
};
