#include "GuardedCommands.h"
#include "MessageBoxPrompter.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Gravelon"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Gravelon - [untitled]"));
    window.show();
    return app.exec();
}
