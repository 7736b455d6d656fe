#include "common/info/HelpService.h"

#include "common/info/HelpWindow.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QKeyEvent>
#include <QThread>
#include <QUrl>

namespace {
QString HelpProblem(const QString &what, const QString &pathAndReason)
{
    return what + QLatin1Char('\r') + pathAndReason;
}

QString CannotReadHelp(const QString &pathAndReason)
{
    return HelpProblem(QStringLiteral("Help file cannot be read"), pathAndReason);
}

QString DamagedHelp(const QString &path)
{
    return CannotReadHelp(path + QStringLiteral("\rThe file is damaged or is not a help file"));
}

// Collections and documentation files are SQLite databases. The engine takes
// any other file for a collection without help in it, so the header is read
// first (the file is known to be a regular one).
bool StartsAsHelpFile(const QString &path)
{
    static const QByteArray header("SQLite format 3", 16); // with its closing zero
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
}
} // namespace

QString NoHelpTopicsLine()
{
    return QStringLiteral("Help file holds no topics");
}

void AssignHelpContexts(std::initializer_list<HelpContext> table)
{
    for (const HelpContext &entry : table)
        entry.control->setProperty("helpContext", entry.number);
}

std::map<int, QString> ParsePopupTopics(const QByteArray &bytes)
{
    std::map<int, QString> topics;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).trimmed().toInt(&ok);
        if (ok)
            topics[number] = line.mid(tab + 1);
    }
    return topics;
}

HelpService::HelpService(const QString &baseName, QWidget *window)
    : QObject(window), baseName_(baseName), window_(window)
{}

HelpService::~HelpService()
{
    delete helpWindow_;
    CloseEngine();
}

void HelpService::CloseEngine()
{
    WaitForBackgroundReading();
    engine_.reset();
}

// The engine reads its contents and index on threads of its own, started when
// it is set up; going away under them corrupts memory. They take moments.
void HelpService::WaitForBackgroundReading() const
{
    if (!engine_)
        return;
    while (engine_->contentModel()->isCreatingContents() || engine_->indexModel()->isCreatingIndex())
        QThread::msleep(2);
}

QString HelpService::CollectionFile() const
{
    return QDir(ContentPaths::programFolder()).filePath(QStringLiteral("Help/") + baseName_ + QStringLiteral(".qhc"));
}

// "EddyworksHelp" belongs to Eddyworks. The main window's caption would
// carry the open file's path.
QString HelpService::ProgramName() const
{
    QString name = baseName_;
    if (name.endsWith(QLatin1String("Help")))
        name.chop(4);
    return name;
}

bool HelpService::Available()
{
    if (triedSetup_)
        return setupOk_;
    triedSetup_ = true;
    problem_ = OpenCollection();
    setupOk_ = problem_.isEmpty();
    if (!setupOk_)
        CloseEngine();
    return setupOk_;
}

// The help engine opens whatever stands at a name and waits on a pipe for
// good, and reads a damaged file as one without topics: the collection and
// the documentation it names are looked at as all content is, before the
// engine reads them, and what they hold is checked once they are open.
QString HelpService::OpenCollection()
{
    const QFileInfo expected(CollectionFile());
    if (!expected.exists() && !expected.isSymLink())
        return HelpProblem(QStringLiteral("Help file not found"), CollectionFile());
    const QString folder = ContentPaths::programFolder();
    try {
        const QString collection = ContentPaths::openable(
            folder, QStringLiteral("Help/") + baseName_ + QStringLiteral(".qhc"), HelpFileLimit);
        if (!StartsAsHelpFile(collection))
            return DamagedHelp(collection);
        engine_ = std::make_unique<QHelpEngine>(collection);
        // The program folder may not be writable.
        engine_->setReadOnly(true);
        if (!engine_->setupData())
            return DamagedHelp(collection);
        const QStringList spaces = engine_->registeredDocumentations();
        if (spaces.isEmpty())
            return HelpProblem(NoHelpTopicsLine(), collection);
        for (const QString &space : spaces) {
            const QString problem = DocumentationProblem(space);
            if (!problem.isEmpty())
                return problem;
        }
    } catch (const EFileFormat &e) {
        return CannotReadHelp(e.message());
    }
    return {};
}

QString HelpService::DocumentationProblem(const QString &space) const
{
    const QString documentation = ContentPaths::openable(ContentPaths::programFolder(),
                                                         engine_->documentationFileName(space), HelpFileLimit);
    if (!StartsAsHelpFile(documentation))
        return DamagedHelp(documentation);
    const QList<QUrl> topics = engine_->files(space, QString(), QStringLiteral("htm"));
    if (topics.isEmpty())
        return HelpProblem(NoHelpTopicsLine(), documentation);
    // A file cut short may still list its topics but give none of them.
    if (engine_->fileData(topics.constFirst()).isEmpty())
        return DamagedHelp(documentation);
    return {};
}

std::map<int, QString> HelpService::PopupTopics()
{
    if (!Available())
        return {};
    const QString space = engine_->registeredDocumentations().constFirst();
    for (const QUrl &file : engine_->files(space, QString(), QStringLiteral("txt")))
        if (file.fileName() == QLatin1String("CSHelp.txt"))
            return ParsePopupTopics(engine_->fileData(file));
    return {};
}

void HelpService::SetupHelp(QAction *contents, QAction *search)
{
    contents_ = contents;
    search_ = search;
    const bool there = QFileInfo(CollectionFile()).isFile() && (!triedSetup_ || setupOk_);
    for (QAction *item : {contents, search}) {
        if (!item)
            continue;
        item->setEnabled(there);
        disconnect(item, &QAction::triggered, this, nullptr);
    }
    if (contents)
        connect(contents, &QAction::triggered, this, &HelpService::ShowContents);
    if (search)
        connect(search, &QAction::triggered, this, &HelpService::ShowSearch);
    qApp->installEventFilter(this);
}

bool HelpService::SetUp()
{
    const bool wasTried = triedSetup_;
    const bool ok = Available();
    if (!wasTried && !ok)
        for (QAction *item : {contents_.data(), search_.data()})
            if (item)
                item->setEnabled(false);
    return ok;
}

void HelpService::AssignPopupTexts()
{
    if (popupsAssigned_ || !SetUp())
        return;
    popupsAssigned_ = true;
    const std::map<int, QString> topics = PopupTopics();
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        const QVariant number = control->property("helpContext");
        if (!number.isValid())
            continue;
        const auto topic = topics.find(number.toInt());
        if (topic != topics.end())
            control->setWhatsThis(topic->second);
    }
}

bool HelpService::ShowWindow(bool index)
{
    AssignPopupTexts();
    if (!SetUp()) {
        CurrentPrompter().inform(problem_);
        return false;
    }
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(*engine_, ProgramName(), window_);
    if (index)
        helpWindow_->showIndexTab();
    else
        helpWindow_->showContentsTab();
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return true;
}

void HelpService::ShowContents()
{
    ShowWindow(false);
}

void HelpService::ShowSearch()
{
    ShowWindow(true);
}

void HelpService::OpenContentsOnF1()
{
    f1OpensContents_ = true;
    qApp->installEventFilter(this);
}

bool HelpService::AsksForPopupText(QObject *watched, QEvent *event) const
{
    // Every event of the program passes here until the texts are read: the
    // type is looked at first.
    switch (event->type()) {
    case QEvent::QueryWhatsThis:
    case QEvent::WhatsThis:
    case QEvent::EnterWhatsThisMode: break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::ShiftModifier)
            return false;
        break;
    }
    default: return false;
    }
    const auto *control = qobject_cast<QWidget *>(watched);
    return control && control->window() == window_;
}

bool HelpService::IsF1ForThisWindow(QObject *watched, QEvent *event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // A key goes first to the focused control, then up to its parents: act on
    // the first delivery only, and only for this window's controls.
    QWidget *focus = QApplication::focusWidget();
    auto *receiver = qobject_cast<QWidget *>(watched);
    return receiver && receiver == (focus ? focus : window_) && receiver->window() == window_;
}

bool HelpService::eventFilter(QObject *watched, QEvent *event)
{
    // The texts are in place before the control looks for its own.
    if (!popupsAssigned_ && AsksForPopupText(watched, event))
        AssignPopupTexts();
    if (f1OpensContents_ && IsF1ForThisWindow(watched, event))
        ShowContents();
    return false;
}
