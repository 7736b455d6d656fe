#include "GuardedCommands.h"
#include "MessageBoxPrompter.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Gaugeline"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Gaugeline - untitled"));
    window.show();
    return app.exec();
}
