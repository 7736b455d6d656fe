// The start-up benchmark's reference: a bare main window with a menu bar and
// a status line, in a program that loads the Qt modules the four programs
// load, and nothing of Tidemark. Its title begins with "Bare - ".
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

// Touches one class of each module, so that the linker keeps every library.
#include <QAudioOutput>
#include <QChart>
#include <QOpenGLWindow>
#include <QSvgRenderer>
#include <QVideoWidget>

namespace {

void loadModules()
{
    const QMetaObject *modules[] = {&QAudioOutput::staticMetaObject, &QChart::staticMetaObject,
                                    &QOpenGLWindow::staticMetaObject, &QSvgRenderer::staticMetaObject,
                                    &QVideoWidget::staticMetaObject};
    for (const QMetaObject *module : modules)
        qputenv("TIDEMARK_BARE_WINDOW_MODULE", module->className());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    loadModules();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare - window"));
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
