#pragma once
// The main window frame that the four programs share. A program's main window
// derives from MainFrame, hands it its ProgramProfile, and fills in:
// - the document callbacks (DocumentCallbacks): post the open site edit, Save,
//   the open routine, New site, Edit site and the site count. The frame's own
//   versions describe a window without sites or project file, where nothing
//   can change; the site and file commands override them;
// - whichever start-up and close hooks below it needs;
// - its command table (CommandTable.h), from which BuildMenus makes the menu
//   bar: the File menu of FileMenuRows, the program's own menus with the
//   frame's entries where it shows them (SaveOnPostAction() in the Options
//   menu, AppearanceMenu() in the bar), and the Help menu of HelpMenuRows
//   (CreateFrameMenus() builds just the frame's entries for a window that has
//   no menus of its own yet).
//
// Skins. The Appearance menu selects a skin in the program's skin manager
// together with its colour set (ColorSet), which ApplyPanelColors puts on the
// window's grids and charts; both are written at the end (WriteSettings).
// Main-window splitters are SkinSplitters, painted by DoSplitterPaint.
//
// Start-up. The program block (RunProgram) constructs the window and calls
// FormCreate, which runs the common steps in this order, with the hooks
// (protected, each doing nothing unless overridden) between them:
//   1. the run marker;
//      BeforeReadSettings()
//   2. ReadSettings(): viewer font and colour, skin, colours, position,
//      "Save file on update" (and Siftwell's "ShowTip");
//   3. PlaceWindow() unless a stored position was applied;
//      LayOutForScreen()             - the program's layout for the screen
//   4. hints go to the status line (always, through event());
//      AfterHintRouting()            - e.g. the idle handler
//   5. ReadIniSettings(): HtmlFolder, VideoFolder, DataFolder, PhotoFolder,
//      ClipsByShell from River.ini (the folders as DialogStartFolder says);
//      AfterReadIniSettings()
//   6. LoadHomePage(path)            - only when the profile's home page exists
//   7. CreateEditBuffer(), then the caption "untitled";
//      BeforeCommandLine()           - e.g. the graph's first settings, which
//                                      the file may replace
//   8. the command-line file through openNamedProject() (profiles that open one;
//      an error goes to an error box), then PhotoFolder := DataFolder where
//      the profile says so and the file opened;
//      AfterCommandLine()
//   9. SetUpHelp()
//  10. BuildSkinMenu(), then LoadMRU();
//  11. TakeLoginName() where the profile takes one;
//      AfterStartup()
// The first showing frees the splash window, restores the cursor and calls
// OnFirstShow().
//
// Closing (File > Exit, the close box, the system) asks CanCloseProgram. When
// it answers true: BeforeCloseWrites() (e.g. stop a running float), then
// WriteSettings(), BetweenCloseWrites(), SaveMRU(). A false answer keeps the
// window, the document and any open edit as they were.
#include "common/frame/CommandTable.h"
#include "common/frame/DocumentPrompts.h"
#include "common/frame/FrameSettings.h"
#include "common/frame/ProgramProfile.h"
#include "common/frame/RecentFiles.h"
#include "common/skins/SkinColors.h"

#include "platform/WinRect.h"

#include <QHash>
#include <QMainWindow>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class FrameBoundsKeeper;
class MediaLauncher;
class QMenu;
class QToolButton;
class RunMarker;
class SettingsStore;
class SkinManager;
class ViewerDefaults;

class MainFrame : public QMainWindow, public DocumentState, public DocumentCallbacks {
    Q_OBJECT

public:
    explicit MainFrame(const ProgramProfile &profile, QWidget *parent = nullptr);
    ~MainFrame() override;

    const ProgramProfile &Profile() const { return profile_; }

    // The creation handler; arguments as QCoreApplication::arguments() gives
    // them (program name first, Qt's own options already taken out).
    void FormCreate(const QStringList &arguments);

    // Folders and switches (River.ini), colours and the printout name.
    QString HtmlFolder;  // program folder + "HTML/", with its trailing separator
    QString VideoFolder; // program folder + "Video/"
    // The Open and Save As dialogs' folder, and the photograph dialog's
    // (Gaugeline and Siftwell): River.ini's data folder when it exists, else
    // the one used last, else the user's documents.
    QString DataFolder;
    QString PhotoFolder;
    int32_t ClipsByShell = 0;
    TSkinColors ColorSet;
    QString UserName;
    bool ShowTip = true; // Siftwell's notice about unset sieve weights

    // Document (FileName, FileState, EditState and SetModified come from
    // DocumentState).
    // Caption by the profile's rule; name is the full file name or "untitled".
    void SetCaptionFileName(const QString &name);
    bool CheckSaveChanges(); // before New, Open and a re-open entry: true = go on
    bool CanCloseProgram();  // the close question: true = may end
    void AskEditMode();
    // The status line: the long hint of what the pointer is over.
    void ApplicationHint(const QString &hint);
    // A re-open entry: moves it to the top, asks CheckSaveChanges, then opens.
    void MRUListClick(const QString &fileName);
    void Exit1Click();
    // File > Print Setup...: paper and orientation of the printer of all
    // later printing.
    void PrintSetup1Click();
    // Help > About...: the About box, modal over this window.
    void About1Click();

    // The skins. Each Appearance item's tag (its data) is its skin index:
    // "Default" 0, then BuildSkinMenu's "Office 2003" 1, "Office 2007" 2 and
    // "Leopard" 3. DoSkinChange selects the skin of the item's tag and applies
    // its colour set; Appearance1Click, run as the menu opens, checks the item
    // of the current skin.
    void BuildSkinMenu();
    void Appearance1Click();
    void DoSkinChange(QAction *sender);
    // Fills a splitter handle with the current skin's splitter colour.
    static void DoSplitterPaint(QWidget *sender);

    // The re-open list. The file commands add each file they open (and, where
    // the program does so, save).
    void AddRecentFile(const QString &fileName);
    const RecentFiles &RecentFileList() const { return recent_; }
    void LoadMRU();
    void SaveMRU();

    // Settings. ReadSettings answers whether a stored position was applied.
    bool ReadSettings();
    void WriteSettings();
    void ReadIniSettings();
    bool SaveOnPostTicked() const; // "Save file on update" is ticked

    // The frame's menu entries, for the program's menus.
    QAction *ExitAction() const { return exitAction_; }
    QMenu *ReopenMenu() const { return reopenMenu_; }
    QAction *SaveOnPostAction() const { return saveOnPostAction_; }
    QLabel *HintLabel() const { return hintLabel_; }
    QMenu *AppearanceMenu() const { return appearanceMenu_; }
    // A menu-bar menu that shows the tooltips of its items.
    QMenu *AddFrameMenu(const QString &title);
    // Makes the menus of a command table (see CommandTable.h).
    void BuildMenus(const CommandTable &table);
    // A toolbar's button for a command (a submenu's by its menuAction()) that
    // the table put on a toolbar: its caption without mnemonic or dots, the
    // row's toolbar picture and hint. The caller connects it, as a button may
    // run the command or a handler of its own.
    QToolButton *ToolbarButtonFor(const QAction *command, QWidget *parent) const;
    QAction *ToolbarActionFor(const QAction *command, QObject *parent) const;

    // The File menu as a program lists it: New, Open..., Re-open, Save,
    // Save As..., the Print submenu with the information text and the
    // program's other printouts, Print Setup..., Exit. Print Setup... works
    // at once; the other commands are disabled until the program connects
    // them; Open and Save carry the desktop's shortcuts. New, Open, Save and
    // Print show their pictures of the menu image list.
    struct FileMenuSpec {
        QString printTitle;               // "&Print" or "&Print..."
        QString informationText;          // the first printout's caption
        CommandTable printouts;           // the others, in menu order; the frame places them
        std::function<void()> fileShown;  // runs as the File menu opens, when given
        std::function<void()> printShown; // runs as the Print submenu opens, when given
    };
    CommandTable FileMenuRows(const FileMenuSpec &spec);
    // The Help menu: Contents, Search for Help On... (both connected by the
    // program's help) and About..., which shows the About box.
    CommandTable HelpMenuRows(const QString &title);

    // The File and Help menus' commands, as FileMenuRows and HelpMenuRows made
    // them (none before).
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QMenu *Print1 = nullptr;
    QAction *PrintInfoText = nullptr;
    QAction *PrintSetup1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *SearchHelp1 = nullptr;
    QAction *About1 = nullptr;

    // Where a river photograph goes: the picture window (tests replace it).
    // Arguments: the file, the river number and whether the season bar shows.
    using PictureHook = std::function<void(const QString &file, int number, bool seasonBar)>;

    // Window bounds are the outer frame, as Left, Top, Right, Bottom.
    void PlaceWindow(); // by the placement rule on the primary screen
    void SetWindowBounds(const WinRect &bounds);
    WinRect WindowBounds() const;

    // A window without sites or project file: nothing to post, save or open.
    bool postEditBeforeSave() override { return true; }
    bool saveFile() override { return false; }
    void openNamedProject(const QString &fileName) override { Q_UNUSED(fileName) }
    void newSite() override {}
    void editSite() override {}
    int siteCount() const override { return 0; }

    // Opens the picture and video windows for this window.
    MediaLauncher &Media() { return *media_; }

    // Tests use a store of their own; the default is the user's settings file.
    void UseSettingsStore(std::unique_ptr<SettingsStore> store);
    SettingsStore &Settings();

protected:
    // A File menu with Re-open and Exit and an Options menu with "Save file on
    // update", for a window that has no menus of its own yet.
    void CreateFrameMenus();

    // Start-up hooks, in the order FormCreate calls them (see above).
    virtual void BeforeReadSettings() {}
    virtual void LayOutForScreen() {}
    virtual void AfterHintRouting() {}
    virtual void AfterReadIniSettings() {}
    virtual void LoadHomePage(const QString &path) { Q_UNUSED(path) }
    virtual void CreateEditBuffer() {}
    virtual void BeforeCommandLine() {}
    virtual void AfterCommandLine() {}
    virtual void SetUpHelp() {}
    // Fills UserName with the login name (GetWindowsUserName).
    virtual void TakeLoginName();
    virtual void AfterStartup() {}
    virtual void OnFirstShow() {}
    // Close hooks, after a positive close answer.
    virtual void BeforeCloseWrites() {}
    virtual void BetweenCloseWrites() {}

    // Colours the grids and charts with a colour set chosen by the settings.
    virtual void ApplyPanelColors(const TSkinColors &colors) { Q_UNUSED(colors) }
    // The information viewer's defaults (a stand-in until the program has the
    // real one) and the program's skin manager, which the settings read and
    // write.
    virtual ViewerDefaults &CurrentViewerDefaults();
    SkinManager &Skins();

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateFrameActions();
    QAction *CreateCommand(const CommandRow &row);
    void KeepToolbarLook(const QAction *command, const CommandRow &row);
    struct ToolbarLook {
        QString caption;
        int image;
        QString hint;
    };
    const ToolbarLook &ToolbarLookOf(const QAction *command) const;
    void RefreshReopenMenu();
    void AddSkinItem(const QString &caption, int tag);
    void OpenCommandLineFile(const QStringList &arguments);

    const ProgramProfile &profile_;
    std::unique_ptr<RunMarker> runMarker_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ViewerDefaults> viewerStandIn_;
    std::unique_ptr<MediaLauncher> media_;
    RecentFiles recent_;
    QLabel *hintLabel_ = nullptr;
    QAction *exitAction_ = nullptr;
    QMenu *reopenMenu_ = nullptr;
    QAction *saveOnPostAction_ = nullptr;
    QMenu *appearanceMenu_ = nullptr;
    QHash<const QAction *, ToolbarLook> toolbarLooks_;
    FrameBoundsKeeper *bounds_;
    bool shown_ = false;
    FrameSettings storedFolders_; // the folders the settings held at start
};
