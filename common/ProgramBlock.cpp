#include "ProgramBlock.h"

#include "GuardedCommands.h"
#include "MainFrame.h"
#include "MessageBoxPrompter.h"
#include "Splash.h"

#include <QCursor>

#include <memory>

int RunProgram(int &argc, char **argv, const ProgramProfile &profile,
               const std::function<MainFrame *()> &createMainWindow)
{
    GuardedApplication app(argc, argv);
    UseMessageBoxes();
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    SplashFrm = CreateSplashFrm(profile);
    if (SplashFrm) {
        SplashFrm->show();
        SplashFrm->repaint();
    }
    // Only the application name: a display name would be appended to every
    // window title, message boxes included.
    QCoreApplication::setApplicationName(profile.title);
    const std::unique_ptr<MainFrame> window(createMainWindow());
    window->FormCreate(QCoreApplication::arguments());
    // The data module with the toolbar image lists is created here once it exists.
    window->show();
    return app.exec();
}
