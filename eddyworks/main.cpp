#include "GuardedCommands.h"
#include "MessageBoxPrompter.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Eddyworks"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Eddyworks - untitled"));
    window.show();
    return app.exec();
}
