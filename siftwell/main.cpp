#include "GuardedCommands.h"
#include "MessageBoxPrompter.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Siftwell"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Siftwell - untitled"));
    window.show();
    return app.exec();
}
