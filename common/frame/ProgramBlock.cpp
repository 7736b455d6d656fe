#include "common/frame/ProgramBlock.h"

#include "common/controls/uDataMod.h"
#include "common/frame/MainFrame.h"
#include "common/frame/Splash.h"
#include "common/frame/uAbout.h"
#include "platform/widgets/GuardedCommands.h"

#include <QFont>
#include <QFontMetrics>

#include <future>
#include <memory>

int RunProgram(int &argc, char **argv, const ProgramProfile &profile, const char *version,
               const std::function<MainFrame *()> &createMainWindow)
{
    GuardedApplication app(argc, argv);
    SetProgramVersion(QString::fromLatin1(version));
    UseMessageBoxesOverStartup();
    // Dialogs drawn in Tahoma get the metric twin the system has.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    // The desktop's fonts are looked up on a thread of their own while the
    // splash picture is read and shown: the window's first text finds them ready.
    auto fonts = std::async(std::launch::async, [] { return QFontMetrics(QGuiApplication::font()).height(); });
    BeginStartupFeedback(profile);
    // After the splash picture, so that the two do not wait for each other.
    TDataMod::decodeAhead();
    if (SplashFrm)
        ShowSplashAtOnce(SplashFrm);
    // Only the application name: a display name would be appended to every
    // window title, message boxes included.
    QCoreApplication::setApplicationName(profile.title);
    const std::unique_ptr<MainFrame> window(createMainWindow());
    window->FormCreate(QCoreApplication::arguments());
    window->show();
    fonts.wait();
    return app.exec();
}
