// The start-up benchmark's reference: a bare main window with a menu bar and
// a status line, in a program that links the libraries the four programs
// link (the same Qt modules, the model importer and the spell checker), and
// nothing of Tidemark. Its title begins with "Bare - ".
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

// Touches one class of each module, so that the linker keeps every library.
#include <QAudioOutput>
#include <QChart>
#include <QHelpEngineCore>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QPrintDialog>
#include <QSvgRenderer>
#include <QVideoWidget>

#include <assimp/version.h>
#include <hunspell/hunspell.h>

namespace {

void loadModules()
{
    const QMetaObject *modules[] = {&QAudioOutput::staticMetaObject,    &QChart::staticMetaObject,
                                    &QHelpEngineCore::staticMetaObject, &QOpenGLWidget::staticMetaObject,
                                    &QOpenGLWindow::staticMetaObject,   &QPrintDialog::staticMetaObject,
                                    &QSvgRenderer::staticMetaObject,    &QVideoWidget::staticMetaObject};
    for (const QMetaObject *module : modules)
        qputenv("TIDEMARK_BARE_WINDOW_MODULE", module->className());
    qputenv("TIDEMARK_BARE_WINDOW_MODULE", QByteArray::number(aiGetVersionMajor()));
    // Kept through a volatile pointer: a call that is never made keeps no library.
    Hunhandle *(*volatile createChecker)(const char *, const char *) = &Hunspell_create;
    qputenv("TIDEMARK_BARE_WINDOW_MODULE", createChecker ? "hunspell" : "");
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
