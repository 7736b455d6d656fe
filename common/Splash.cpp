#include "Splash.h"

#include "ContentPaths.h"
#include "PictureFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

QPointer<QWidget> SplashFrm;

QImage SplashPicture()
{
    return ContentPictureOrNull(ContentPaths::programFolder(), QStringLiteral("HTML\\images\\Splash.png"));
}

// Not a QSplashScreen, which a mouse click hides: this window stays until the
// main window shows.
TSplashFrm::TSplashFrm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    resize(DesignedWidth, DesignedHeight);
    Pic = new QLabel(this);
    Pic->move(0, 0);
    FormCreate();
}

void TSplashFrm::FormCreate()
{
    const QImage picture = SplashPicture();
    if (picture.isNull())
        return;
    Pic->setPixmap(QPixmap::fromImage(picture));
    Pic->resize(picture.size());
}

void TSplashFrm::showEvent(QShowEvent *event)
{
    FormShow();
    QWidget::showEvent(event);
}

void TSplashFrm::FormShow()
{
    if (!Pic->pixmap().isNull())
        resize(Pic->pixmap().size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QWidget *CreateSplashFrm(const ProgramProfile &)
{
    return new TSplashFrm;
}

void ShowSplashAtOnce(QWidget *splash)
{
    // Bounded, so that a window system that never reports the window as
    // exposed delays the start by no more than this.
    constexpr int ExposeWaitMs = 500;
    splash->show();
    const QDeadlineTimer deadline(ExposeWaitMs);
    while (splash->windowHandle() && !splash->windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
