/*
 * The main window the programs share. It owns the frame's Exit, Re-open, Save-on-update and
 * Appearance entries, builds the menu bar from a CommandTable, and records each toolbar command's
 * look so that toolbar buttons can be made from its menu item. FormCreate runs start-up in a fixed
 * order with hooks between the steps, reading the stored settings before the ini file so the ini's
 * folders can fall back to the stored ones. closeEvent writes the settings and the recent-file
 * list only once the close question lets the window go, and status tips are routed to a hint label
 * in the status bar.
 */
#include "common/frame/MainFrame.h"

#include "common/media/MediaLauncher.h"

#include "common/controls/Hints.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/CentreOnOwner.h"
#include "common/frame/DialogFolders.h"
#include "common/frame/FrameBounds.h"
#include "common/frame/RunMarker.h"
#include "common/frame/Splash.h"
#include "common/frame/UserNameUtils.h"
#include "common/frame/uAbout.h"
#include "common/info/ViewerDefaults.h"
#include "common/print/PrintoutName.h"
#include "common/skins/ProgramSkins.h"
#include "platform/ContentPaths.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "platform/WindowPlacement.h"
#include "platform/widgets/GuardedCommands.h"
#include "platform/widgets/PrinterService.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

// A content folder of the program, found whatever the letter case of its name,
// with its trailing separator.
QString contentFolder(const QString &programFolder, const QString &name)
{
    // ContentPaths::find gives an empty string when nothing matches; the folder is then the plain
    // name under the program folder, which may not exist.
    QString folder = ContentPaths::find(programFolder, name);
    if (folder.isEmpty())
        folder = QDir(programFolder).filePath(name);
    // The trailing '/' lets callers append a file name directly.
    return folder + QLatin1Char('/');
}

std::vector<WinRect> availableAreas()
{
    std::vector<WinRect> areas;
    // One area per screen, in Qt's screen order: the screen's geometry without the space its
    // panels take.
    for (const QScreen *screen : QGuiApplication::screens())
        areas.push_back(WinRect::fromQRect(screen->availableGeometry()));
    return areas;
}

} // namespace

MainFrame::MainFrame(const ProgramProfile &profile, QWidget *parent)
    : QMainWindow(parent),
      profile_(profile),
      viewerStandIn_(std::make_unique<ViewerDefaultsStandIn>()),
      media_(std::make_unique<MediaLauncher>(profile, this, [this] { return ClipsByShell != 0; })),
      bounds_(new FrameBoundsKeeper(*this))
{
    // The skin manager keeps the platform's look before any skin is drawn.
    ProgramSkins::instance();
    // From here on, each owned dialog shown while this window lives is centred on its owner.
    CentreOwnedDialogs(this);
    hintLabel_ = new QLabel(profile_.emptyHint, this);
    statusBar()->addWidget(hintLabel_, 1);
    // The frame actions must exist before any CommandTable row refers to them through frameEntry.
    CreateFrameActions();
}

MainFrame::~MainFrame() = default;

void MainFrame::CreateFrameActions()
{
    exitAction_ = new QAction(QStringLiteral("E&xit"), this);
    connect(exitAction_, &QAction::triggered, this, &MainFrame::Exit1Click);

    reopenMenu_ = new QMenu(QStringLiteral("Re-open"), this);
    reopenMenu_->setToolTipsVisible(true);
    // The recent list is still empty here, so Re-open starts disabled until LoadMRU fills it.
    RefreshReopenMenu();

    saveOnPostAction_ = new QAction(QStringLiteral("Save file on update"), this);
    saveOnPostAction_->setCheckable(true);
    // Checked matches the SaveOnPost default that ReadSettings then replaces with the stored
    // value.
    saveOnPostAction_->setChecked(true);

    appearanceMenu_ = new QMenu(QStringLiteral("Appearance"), this);
    appearanceMenu_->setToolTipsVisible(true);
    AddSkinItem(QStringLiteral("Default"), 0);
    // The check marks are worked out each time the menu opens instead of being tracked on every
    // change.
    connect(appearanceMenu_, &QMenu::aboutToShow, this, &MainFrame::Appearance1Click);
}

void MainFrame::AddSkinItem(const QString &caption, int tag)
{
    QAction *item = appearanceMenu_->addAction(caption);
    item->setData(tag);
    item->setCheckable(true);
    // Each item passes itself, so DoSkinChange reads the skin index from the item's data.
    connect(item, &QAction::triggered, this, [this, item] { DoSkinChange(item); });
}

QMenu *MainFrame::AddFrameMenu(const QString &title)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setToolTipsVisible(true);
    return menu;
}

void MainFrame::CreateFrameMenus()
{
    const QString file = QStringLiteral("File");
    const QString options = QStringLiteral("Options");
    // A menu bar of the frame's own entries only, for a program that lays out no table of its own.
    BuildMenus({CommandRow::submenu({}, file), CommandRow::frameEntry(file, reopenMenu_), CommandRow::separator(file),
                CommandRow::frameEntry(file, exitAction_), CommandRow::submenu({}, options),
                CommandRow::frameEntry(options, saveOnPostAction_), CommandRow::frameEntry({}, appearanceMenu_)});
}

void MainFrame::BuildMenus(const CommandTable &table)
{
    QHash<QString, QMenu *> menus;
    for (const CommandRow &row : table) {
        // An empty place gives no parent. A non-empty place must name a menu made by an earlier
        // row, or the table is rejected with an exception.
        QMenu *parent = menus.value(row.place);
        if (!row.place.isEmpty() && !parent)
            throw std::invalid_argument("no menu " + row.place.toStdString() + " before its items");
        switch (row.kind) {
        case CommandRow::Menu: {
            QMenu *menu = parent ? parent->addMenu(row.caption) : AddFrameMenu(row.caption);
            if (row.menuImage >= 0)
                menu->setIcon(ToolbarIcon16(row.menuImage));
            if (row.aboutToShow)
                connect(menu, &QMenu::aboutToShow, this, row.aboutToShow);
            if (row.menu)
                *row.menu = menu;
            KeepToolbarLook(menu->menuAction(), row);
            // The key is the menu's full place: place "File" and title "&Print" give
            // "File>&Print". Later rows must spell it exactly, ampersands included.
            menus.insert(placeIn(row.place, row.caption), menu);
            break;
        }
        // Separators and commands need a menu to go into: their rows carry a non-empty place.
        case CommandRow::Separator: parent->addSeparator(); break;
        case CommandRow::FrameEntry:
            // A frame entry adds the existing action rather than a copy; its caption retitles it
            // only when the action is a menu's.
            if (QMenu *menu = row.frameAction->menu(); menu && !row.caption.isEmpty())
                menu->setTitle(row.caption);
            if (parent)
                parent->addAction(row.frameAction);
            else
                menuBar()->addAction(row.frameAction);
            break;
        case CommandRow::Command: parent->addAction(CreateCommand(row)); break;
        }
    }
}

QAction *MainFrame::CreateCommand(const CommandRow &row)
{
    // Items are children of the window and live as long as it does.
    auto *item = new QAction(row.caption, this);
    if (row.menuImage >= 0)
        item->setIcon(ToolbarIcon16(row.menuImage));
    item->setShortcut(row.shortcut);
    item->setCheckable(row.checkable);
    item->setData(row.tag);
    item->setEnabled(row.enabled);
    if (row.handler)
        connect(item, &QAction::triggered, this, [handler = row.handler, item] { handler(item); });
    if (row.item)
        *row.item = item;
    KeepToolbarLook(item, row);
    return item;
}

void MainFrame::KeepToolbarLook(const QAction *command, const CommandRow &row)
{
    if (row.toolbarImage < 0)
        return;
    QString caption = row.caption;
    // "Save &As..." becomes "Save As": ampersands and a trailing ellipsis are dropped for the
    // toolbar caption.
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    // Only rows with a toolbar image get an entry, keyed by the menu item or by the submenu's
    // action.
    toolbarLooks_.insert(command, {caption, row.toolbarImage, row.toolbarHint});
}

const MainFrame::ToolbarLook &MainFrame::ToolbarLookOf(const QAction *command) const
{
    const auto look = toolbarLooks_.find(command);
    // Asking for the look of a command that had no onToolbar call throws instead of making a bare
    // button.
    if (look == toolbarLooks_.end())
        throw std::invalid_argument("the command " + command->text().toStdString() + " is on no toolbar");
    return *look;
}

QToolButton *MainFrame::ToolbarButtonFor(const QAction *command, QWidget *parent) const
{
    const ToolbarLook &look = ToolbarLookOf(command);
    // Each call makes a new button, so one command can have buttons on several toolbars.
    QToolButton *button = ToolbarButton(look.caption, look.image, parent);
    applyHint(button, look.hint);
    return button;
}

QAction *MainFrame::ToolbarActionFor(const QAction *command, QObject *parent) const
{
    const ToolbarLook &look = ToolbarLookOf(command);
    auto *action = new QAction(ToolbarIcon24(look.image), look.caption, parent);
    applyHint(action, look.hint);
    return action;
}

CommandTable MainFrame::FileMenuRows(const FileMenuSpec &spec)
{
    const QString file = QStringLiteral("File");
    // The print submenu's place; with a print title of "&Print" it is "File>&Print".
    const QString print = placeIn(file, spec.printTitle);
    // New, Open, Save and Save As start pending and have no handler. The program reaches them
    // through the pointers filled by into(), connects them and enables them.
    CommandTable rows{CommandRow::submenu({}, file).into(&File1).onShow(spec.fileShown),
                      CommandRow::pending(file, QStringLiteral("&New"))
                          .picture(3)
                          .onToolbar(19, QStringLiteral("New|Start a new file"))
                          .into(&New1),
                      CommandRow::pending(file, QStringLiteral("&Open..."))
                          .picture(0)
                          .onToolbar(40, QStringLiteral("Open|Open an existing file"))
                          .keys(QKeySequence::Open)
                          .into(&Open1),
                      CommandRow::frameEntry(file, reopenMenu_),
                      CommandRow::pending(file, QStringLiteral("&Save"))
                          .picture(2)
                          .onToolbar(41, QStringLiteral("Save|Save the current file"))
                          .keys(QKeySequence::Save)
                          .into(&Save1),
                      CommandRow::pending(file, QStringLiteral("Save &As...")).into(&SaveAs1),
                      CommandRow::submenu(file, spec.printTitle)
                          .picture(1)
                          .onToolbar(16, QStringLiteral("Print|Print options"))
                          .into(&Print1)
                          .onShow(spec.printShown),
                      CommandRow::pending(print, spec.informationText).into(&PrintInfoText)};
    // Each printout is taken by value so its place can be set without changing spec; printouts
    // follow the information item in the print submenu, in spec order.
    for (CommandRow printout : spec.printouts) {
        printout.place = print;
        rows.push_back(printout);
    }
    append(rows,
           {CommandRow::command(file, QStringLiteral("P&rint Setup..."))
                .calls([this] { PrintSetup1Click(); })
                .into(&PrintSetup1),
            CommandRow::separator(file), CommandRow::frameEntry(file, exitAction_)});
    return rows;
}

CommandTable MainFrame::HelpMenuRows(const QString &title)
{
    // Contents and Search for Help have no handler here; the program reaches them through
    // Contents1 and SearchHelp1.
    return {CommandRow::submenu({}, title), CommandRow::command(title, QStringLiteral("&Contents")).into(&Contents1),
            CommandRow::command(title, QStringLiteral("&Search for Help On...")).into(&SearchHelp1),
            CommandRow::command(title, QStringLiteral("&About...")).calls([this] { About1Click(); }).into(&About1)};
}

void MainFrame::FormCreate(const QStringList &arguments)
{
    runMarker_ = std::make_unique<RunMarker>(profile_.title);
    // The window's font follows the desktop font through Qt's application font.
    BeforeReadSettings();
    // With no usable stored position, the window is placed for the primary screen.
    if (!ReadSettings())
        PlaceWindow();
    LayOutForScreen();
    // Hints reach ApplicationHint through event() from now on.
    AfterHintRouting();
    // The ini file is read after ReadSettings because its folders fall back to the last folders
    // read there.
    ReadIniSettings();
    AfterReadIniSettings();
    const QString homePage = ContentPaths::find(HtmlFolder, profile_.homePage);
    if (!homePage.isEmpty())
        LoadHomePage(homePage);
    CreateEditBuffer();
    SetCaptionFileName(QStringLiteral("untitled"));
    BeforeCommandLine();
    // Kept to tell whether opening the command-line file changed DataFolder.
    const QString folderBefore = DataFolder;
    if (profile_.opensCommandLineFile)
        OpenCommandLineFile(arguments);
    // The photo folder follows the data folder only when the command-line open moved it.
    if (profile_.photoFolderAfterCommandLine && DataFolder != folderBefore)
        PhotoFolder = DataFolder;
    AfterCommandLine();
    SetUpHelp();
    BuildSkinMenu();
    LoadMRU();
    if (profile_.takesLoginName)
        TakeLoginName();
    AfterStartup();
}

void MainFrame::OpenCommandLineFile(const QStringList &arguments)
{
    // arguments[0] is the program itself; only the next argument is tried, and only when it names
    // an existing file.
    if (arguments.size() < 2)
        return;
    const QFileInfo file(arguments.at(1));
    if (!file.isFile())
        return;
    Guarded([&] { openNamedProject(file.absoluteFilePath()); });
}

void MainFrame::SetCaptionFileName(const QString &name)
{
    // "[*]" is Qt's placeholder for the modified mark; doubled, it shows as typed.
    QString caption = profile_.caption(name);
    caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(caption);
    // Printouts to PDF are offered beside the study, an untitled study's
    // where the file dialogs start.
    SetPrintoutStudy(name, DataFolder);
}

bool MainFrame::CheckSaveChanges()
{
    // The window serves as both the document state and the callbacks the free function works on.
    return ::CheckSaveChanges(*this, *this);
}

bool MainFrame::CanCloseProgram()
{
    return ::CanCloseProgram(*this, *this);
}

void MainFrame::AskEditMode()
{
    ::AskEditMode(*this);
}

void MainFrame::ApplicationHint(const QString &hint)
{
    // An empty hint puts back the profile's resting hint rather than leaving the label blank.
    hintLabel_->setText(hint.isEmpty() ? profile_.emptyHint : hint);
}

void MainFrame::MRUListClick(const QString &fileName)
{
    // The file moves up the recent list before the save question, so it is recorded even when the
    // user cancels.
    AddRecentFile(fileName);
    if (CheckSaveChanges())
        openNamedProject(fileName);
}

void MainFrame::TakeLoginName()
{
    UserName = GetWindowsUserName();
}

void MainFrame::PrintSetup1Click()
{
    PrinterService::instance().setupDialog(this);
}

void MainFrame::About1Click()
{
    ShowAboutBox(this);
}

void MainFrame::Exit1Click()
{
    close();
}

void MainFrame::BuildSkinMenu()
{
    AddSkinItem(QStringLiteral("Office 2003"), 1);
    AddSkinItem(QStringLiteral("Office 2007"), 2);
    AddSkinItem(QStringLiteral("Leopard"), 3);
}

void MainFrame::Appearance1Click()
{
    // An unknown skin name gives -1, clamped to 0 so "Default" is checked. Menu positions stand
    // for skin indices because the items are added with tags 0 to 3 in order.
    const int current = std::max(0, SkinNames::indexOf(Skins().currentSkin()));
    const QList<QAction *> items = appearanceMenu_->actions();
    for (int position = 0; position < items.size(); ++position)
        items.at(position)->setChecked(position == current);
}

void MainFrame::DoSkinChange(QAction *sender)
{
    const int index = sender->data().toInt();
    // A tag outside 1 to 3 selects the first known skin, though the colour set still comes from
    // the tag itself.
    const bool drawn = index >= 1 && index <= 3;
    ColorSet = GetSkinColors(index);
    Skins().selectSkin(SkinNames::knownSkins().at(drawn ? index : 0));
    ApplyPanelColors(ColorSet);
}

void MainFrame::DoSplitterPaint(QWidget *sender)
{
    QPainter painter(sender);
    // Fills the whole widget with the current skin's splitter colour, painting over anything the
    // widget drew.
    painter.fillRect(sender->rect(), ProgramSkins::instance().splitterColor());
}

void MainFrame::AddRecentFile(const QString &fileName)
{
    recent_.add(fileName);
    RefreshReopenMenu();
}

void MainFrame::RefreshReopenMenu()
{
    // The menu is rebuilt from scratch each time, so the entries follow the list order and are
    // numbered from 1.
    reopenMenu_->clear();
    const QStringList &names = recent_.names();
    for (int i = 0; i < names.size(); ++i) {
        const QString fileName = names.at(i);
        QAction *entry = reopenMenu_->addAction(RecentFiles::captionOf(i + 1, fileName));
        // The full name is the hint whole: a "|" in a file name is no separator.
        entry->setToolTip(fileName);
        entry->setStatusTip(fileName);
        // The name is captured by value, so an entry opens its own file whatever the list holds
        // later.
        connect(entry, &QAction::triggered, this, [this, fileName] { MRUListClick(fileName); });
    }
    // With no recent files the Re-open submenu is disabled.
    reopenMenu_->menuAction()->setEnabled(!names.isEmpty());
}

void MainFrame::LoadMRU()
{
    recent_.load(Settings(), profile_.title);
    RefreshReopenMenu();
}

void MainFrame::SaveMRU()
{
    recent_.save(Settings(), profile_.title);
    // Flushed here because closeEvent saves the list after WriteSettings has already flushed.
    Settings().flush();
}

bool MainFrame::ReadSettings()
{
    FrameSettings settings;
    // The current values go in as the defaults, so keys missing from the store leave them as they
    // were.
    settings.ColorSet = ColorSet;
    settings.ShowTip = ShowTip;
    settings.SaveOnPost = SaveOnPostTicked();
    const bool positionApplied = ::ReadSettings(Settings(), profile_, CurrentViewerDefaults(), Skins(),
                                                availableAreas(), settings);
    ColorSet = settings.ColorSet;
    // The panel colours are applied only when reading chose colours; otherwise ColorSet keeps its
    // earlier value.
    if (settings.colorSetApplied)
        ApplyPanelColors(ColorSet);
    if (settings.position)
        SetWindowBounds(*settings.position);
    ShowTip = settings.ShowTip;
    saveOnPostAction_->setChecked(settings.SaveOnPost);
    storedFolders_.lastFolder = settings.lastFolder;
    storedFolders_.photoFolder = settings.photoFolder;
    return positionApplied;
}

void MainFrame::WriteSettings()
{
    FrameSettings settings;
    settings.ColorSet = ColorSet;
    // WindowBounds gives the pending bounds while the frame is unknown, so closing early still
    // stores the intended position.
    settings.position = WindowBounds();
    settings.SaveOnPost = SaveOnPostTicked();
    settings.ShowTip = ShowTip;
    // The folders in use become the stored last folders for the next start.
    settings.lastFolder = DataFolder;
    settings.photoFolder = PhotoFolder;
    ::WriteSettings(Settings(), profile_, CurrentViewerDefaults(), Skins(), settings);
}

void MainFrame::ReadIniSettings()
{
    const QString programFolder = ContentPaths::programFolder();
    HtmlFolder = contentFolder(programFolder, QStringLiteral("HTML"));
    VideoFolder = contentFolder(programFolder, QStringLiteral("Video"));
    const IniFile ini = IniFile::load(ContentPaths::find(programFolder, QStringLiteral("River.ini")));
    const QString dir = ini.readString(QStringLiteral("UserDir"), QStringLiteral("dir"), QStringLiteral("not set"));
    // "not set" marks a missing key and turns into an empty folder, which DialogStartFolder passes
    // over.
    const QString iniFolder = dir == QLatin1String("not set") ? QString() : dir;
    DataFolder = DialogStartFolder(iniFolder, storedFolders_.lastFolder);
    if (profile_.hasPhotoFolder)
        PhotoFolder = DialogStartFolder(iniFolder, storedFolders_.photoFolder);
    // The media launcher's check reads this each time it asks, so a value set here takes effect at
    // once.
    ClipsByShell = ini.readInteger(QStringLiteral("video"), QStringLiteral("MP"), 0);
}

bool MainFrame::SaveOnPostTicked() const
{
    return saveOnPostAction_->isChecked();
}

void MainFrame::PlaceWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window is simply maximised.
    const WindowPlacement placement = screen ? ::placeWindow(screen->geometry().width(), screen->geometry().height(),
                                                             WinRect::fromQRect(screen->availableGeometry()))
                                             : WindowPlacement{true, {}};
    if (placement.maximise)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        SetWindowBounds(placement.bounds);
}

void MainFrame::SetWindowBounds(const WinRect &bounds)
{
    bounds_->apply(bounds);
}

WinRect MainFrame::WindowBounds() const
{
    return bounds_->bounds();
}

void MainFrame::UseSettingsStore(std::unique_ptr<SettingsStore> store)
{
    store_ = std::move(store);
}

SettingsStore &MainFrame::Settings()
{
    // The store is opened on first use unless UseSettingsStore has already supplied one.
    if (!store_)
        store_ = OpenUserSettings();
    return *store_;
}

ViewerDefaults &MainFrame::CurrentViewerDefaults()
{
    return *viewerStandIn_;
}

SkinManager &MainFrame::Skins()
{
    return ProgramSkins::instance();
}

bool MainFrame::event(QEvent *event)
{
    // QMainWindow would show the tip as a passing status-bar message, which
    // hides the hint label; the label shows it instead.
    if (event->type() == QEvent::StatusTip) {
        ApplicationHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show ends the start-up feedback, lets the keeper reapply the bounds and runs
    // OnFirstShow; a show after a hide skips them.
    if (shown_)
        return;
    shown_ = true;
    EndStartupFeedback();
    // Bounds set before the window was framed are applied again now, and kept pending if the frame
    // is still unknown.
    bounds_->shown();
    OnFirstShow();
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Stays refused unless everything below completes: an exception from a
    // save must not let the window close.
    event->ignore();
    if (!CanCloseProgram())
        return;
    // The hooks let the program write its own values before and between the shared settings and
    // the recent list.
    BeforeCloseWrites();
    WriteSettings();
    BetweenCloseWrites();
    SaveMRU();
    // The close is accepted only here, after every write has returned.
    event->accept();
}
