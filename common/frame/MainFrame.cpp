#include "common/frame/MainFrame.h"

#include "common/media/MediaLauncher.h"

#include "common/frame/CentreOnOwner.h"
#include "platform/ContentPaths.h"
#include "common/frame/DialogFolders.h"
#include "common/frame/FrameBounds.h"
#include "platform/widgets/GuardedCommands.h"
#include "platform/IniFile.h"
#include "common/frame/PendingCommand.h"
#include "platform/widgets/PrinterService.h"
#include "common/print/PrintoutName.h"
#include "common/skins/ProgramSkins.h"
#include "common/frame/RunMarker.h"
#include "platform/SettingsStore.h"
#include "common/frame/Splash.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/uAbout.h"
#include "common/frame/UserNameUtils.h"
#include "common/info/ViewerDefaults.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <algorithm>

namespace {

// A content folder of the program, found whatever the letter case of its name,
// with its trailing separator.
QString contentFolder(const QString &programFolder, const QString &name)
{
    QString folder = ContentPaths::find(programFolder, name);
    if (folder.isEmpty())
        folder = QDir(programFolder).filePath(name);
    return folder + QLatin1Char('/');
}

std::vector<WinRect> availableAreas()
{
    std::vector<WinRect> areas;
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
    CentreOwnedDialogs(this);
    hintLabel_ = new QLabel(profile_.emptyHint, this);
    statusBar()->addWidget(hintLabel_, 1);
    createFrameActions();
}

MainFrame::~MainFrame() = default;

void MainFrame::createFrameActions()
{
    exitAction_ = new QAction(QStringLiteral("E&xit"), this);
    connect(exitAction_, &QAction::triggered, this, &MainFrame::Exit1Click);

    reopenMenu_ = new QMenu(QStringLiteral("Re-open"), this);
    reopenMenu_->setToolTipsVisible(true);
    refreshReopenMenu();

    saveOnPostAction_ = new QAction(QStringLiteral("Save file on update"), this);
    saveOnPostAction_->setCheckable(true);
    saveOnPostAction_->setChecked(true);

    appearanceMenu_ = new QMenu(QStringLiteral("Appearance"), this);
    appearanceMenu_->setToolTipsVisible(true);
    addSkinItem(QStringLiteral("Default"), 0);
    connect(appearanceMenu_, &QMenu::aboutToShow, this, &MainFrame::Appearance1Click);
}

void MainFrame::addSkinItem(const QString &caption, int tag)
{
    QAction *item = appearanceMenu_->addAction(caption);
    item->setData(tag);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item] { DoSkinChange(item); });
}

QMenu *MainFrame::addFrameMenu(const QString &title)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setToolTipsVisible(true);
    return menu;
}

void MainFrame::createFrameMenus()
{
    QMenu *file = addFrameMenu(QStringLiteral("File"));
    file->addMenu(reopenMenu_);
    file->addSeparator();
    file->addAction(exitAction_);
    addFrameMenu(QStringLiteral("Options"))->addAction(saveOnPostAction_);
    menuBar()->addMenu(appearanceMenu_);
}

MainFrame::FileMenuItems MainFrame::buildFileMenu(const FileMenuSpec &spec)
{
    FileMenuItems items;
    items.menu = addFrameMenu(QStringLiteral("File"));
    items.newItem = PendingCommand(QStringLiteral("&New"), this);
    items.openItem = PendingCommand(QStringLiteral("&Open..."), this);
    items.saveItem = PendingCommand(QStringLiteral("&Save"), this);
    items.saveAsItem = PendingCommand(QStringLiteral("Save &As..."), this);
    items.newItem->setIcon(ToolbarIcon16(3));
    items.openItem->setIcon(ToolbarIcon16(0));
    items.saveItem->setIcon(ToolbarIcon16(2));
    items.openItem->setShortcut(QKeySequence::Open);
    items.saveItem->setShortcut(QKeySequence::Save);
    items.menu->addAction(items.newItem);
    items.menu->addAction(items.openItem);
    items.menu->addMenu(reopenMenu_);
    items.menu->addAction(items.saveItem);
    items.menu->addAction(items.saveAsItem);
    items.print = items.menu->addMenu(ToolbarIcon16(1), spec.printTitle);
    for (const QString &text : spec.printItems)
        items.printItems << PendingCommand(text, this);
    items.print->addActions(items.printItems);
    items.printSetup = new QAction(QStringLiteral("P&rint Setup..."), this);
    connect(items.printSetup, &QAction::triggered, this, &MainFrame::PrintSetup1Click);
    items.menu->addAction(items.printSetup);
    items.menu->addSeparator();
    items.menu->addAction(exitAction_);
    fileMenu_ = items;
    return items;
}

void MainFrame::FormCreate(const QStringList &arguments)
{
    runMarker_ = std::make_unique<RunMarker>(profile_.title);
    // The window's font follows the desktop font through Qt's application font.
    beforeReadSettings();
    if (!ReadSettings())
        placeWindow();
    arrangeLayout();
    // Hints reach ApplicationHint through event() from now on.
    afterHintRouting();
    ReadIniSettings();
    afterReadIniSettings();
    const QString homePage = ContentPaths::find(HtmlFolder, profile_.homePage);
    if (!homePage.isEmpty())
        loadHomePage(homePage);
    createEditBuffer();
    SetCaptionFileName(QStringLiteral("untitled"));
    beforeCommandLine();
    const QString folderBefore = DataFolder;
    if (profile_.opensCommandLineFile)
        openCommandLineFile(arguments);
    if (profile_.photoFolderAfterCommandLine && DataFolder != folderBefore)
        PhotoFolder = DataFolder;
    afterCommandLine();
    setUpHelp();
    BuildSkinMenu();
    LoadMRU();
    if (profile_.takesLoginName)
        takeLoginName();
    afterStartup();
}

void MainFrame::openCommandLineFile(const QStringList &arguments)
{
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
    SetPrintoutStudy(name);
}

bool MainFrame::CheckSaveChanges()
{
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
    hintLabel_->setText(hint.isEmpty() ? profile_.emptyHint : hint);
}

void MainFrame::MRUListClick(const QString &fileName)
{
    addRecentFile(fileName);
    if (CheckSaveChanges())
        openNamedProject(fileName);
}

void MainFrame::takeLoginName()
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
    addSkinItem(QStringLiteral("Office 2003"), 1);
    addSkinItem(QStringLiteral("Office 2007"), 2);
    addSkinItem(QStringLiteral("Leopard"), 3);
}

void MainFrame::Appearance1Click()
{
    const int current = std::max(0, SkinNames::indexOf(skinManager().currentSkin()));
    const QList<QAction *> items = appearanceMenu_->actions();
    for (int position = 0; position < items.size(); ++position)
        items.at(position)->setChecked(position == current);
}

void MainFrame::DoSkinChange(QAction *sender)
{
    const int index = sender->data().toInt();
    const bool drawn = index >= 1 && index <= 3;
    ColorSet = GetSkinColors(index);
    skinManager().selectSkin(SkinNames::knownSkins().at(drawn ? index : 0));
    ApplyPanelColors(ColorSet);
}

void MainFrame::DoSplitterPaint(QWidget *sender)
{
    QPainter painter(sender);
    painter.fillRect(sender->rect(), ProgramSkins::instance().splitterColor());
}

void MainFrame::addRecentFile(const QString &fileName)
{
    recent_.add(fileName);
    refreshReopenMenu();
}

void MainFrame::refreshReopenMenu()
{
    reopenMenu_->clear();
    const QStringList &names = recent_.names();
    for (int i = 0; i < names.size(); ++i) {
        const QString fileName = names.at(i);
        QAction *entry = reopenMenu_->addAction(RecentFiles::captionOf(i + 1, fileName));
        // The full name is the hint whole: a "|" in a file name is no separator.
        entry->setToolTip(fileName);
        entry->setStatusTip(fileName);
        connect(entry, &QAction::triggered, this, [this, fileName] { MRUListClick(fileName); });
    }
    reopenMenu_->menuAction()->setEnabled(!names.isEmpty());
}

void MainFrame::LoadMRU()
{
    recent_.load(settingsStore(), profile_.title);
    refreshReopenMenu();
}

void MainFrame::SaveMRU()
{
    recent_.save(settingsStore(), profile_.title);
    settingsStore().flush();
}

bool MainFrame::ReadSettings()
{
    FrameSettings settings;
    settings.ColorSet = ColorSet;
    settings.ShowTip = ShowTip;
    settings.SaveOnPost = saveOnPost();
    const bool positionApplied =
        ::ReadSettings(settingsStore(), profile_, viewerDefaults(), skinManager(), availableAreas(), settings);
    ColorSet = settings.ColorSet;
    if (settings.colorSetApplied)
        ApplyPanelColors(ColorSet);
    if (settings.position)
        setWindowBounds(*settings.position);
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
    settings.position = windowBounds();
    settings.SaveOnPost = saveOnPost();
    settings.ShowTip = ShowTip;
    settings.lastFolder = DataFolder;
    settings.photoFolder = PhotoFolder;
    ::WriteSettings(settingsStore(), profile_, viewerDefaults(), skinManager(), settings);
}

void MainFrame::ReadIniSettings()
{
    const QString programFolder = ContentPaths::programFolder();
    HtmlFolder = contentFolder(programFolder, QStringLiteral("HTML"));
    VideoFolder = contentFolder(programFolder, QStringLiteral("Video"));
    const IniFile ini = IniFile::load(ContentPaths::find(programFolder, QStringLiteral("River.ini")));
    const QString dir = ini.readString(QStringLiteral("UserDir"), QStringLiteral("dir"), QStringLiteral("not set"));
    const QString iniFolder = dir == QLatin1String("not set") ? QString() : dir;
    DataFolder = DialogStartFolder(iniFolder, storedFolders_.lastFolder);
    if (profile_.hasPhotoFolder)
        PhotoFolder = DialogStartFolder(iniFolder, storedFolders_.photoFolder);
    ClipsByShell = ini.readInteger(QStringLiteral("video"), QStringLiteral("MP"), 0);
}

bool MainFrame::saveOnPost() const
{
    return saveOnPostAction_->isChecked();
}

void MainFrame::placeWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const WindowPlacement placement = screen
        ? ::placeWindow(screen->geometry().width(), screen->geometry().height(),
                        WinRect::fromQRect(screen->availableGeometry()))
        : WindowPlacement{true, {}};
    if (placement.maximise)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowBounds(placement.bounds);
}

void MainFrame::setWindowBounds(const WinRect &bounds)
{
    bounds_->apply(bounds);
}

WinRect MainFrame::windowBounds() const
{
    return bounds_->bounds();
}

void MainFrame::useSettingsStore(std::unique_ptr<SettingsStore> store)
{
    store_ = std::move(store);
}

SettingsStore &MainFrame::settingsStore()
{
    if (!store_)
        store_ = OpenUserSettings();
    return *store_;
}

ViewerDefaults &MainFrame::viewerDefaults()
{
    return *viewerStandIn_;
}

SkinManager &MainFrame::skinManager()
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
    if (shown_)
        return;
    shown_ = true;
    EndStartupFeedback();
    bounds_->shown();
    onFirstShow();
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Stays refused unless everything below completes: an exception from a
    // save must not let the window close.
    event->ignore();
    if (!CanCloseProgram())
        return;
    beforeCloseWrites();
    WriteSettings();
    betweenCloseWrites();
    SaveMRU();
    event->accept();
}
