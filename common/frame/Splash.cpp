/*
 * Runs the start-up feedback. BeginStartupFeedback sets a busy override cursor and creates the
 * splash window into SplashFrm. EndStartupFeedback deletes that window and restores the cursor
 * only when its own flag says it set it, so later calls do nothing. The prompter that
 * UseMessageBoxesOverStartup installs ends the feedback before each question, so no box appears
 * beneath the splash.
 */
#include "common/frame/Splash.h"

#include "common/frame/PaintAtOnce.h"
#include "platform/ContentPaths.h"
#include "platform/PictureFile.h"
#include "platform/widgets/MessageBoxPrompter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

// A QPointer turns null by itself if the window is deleted anywhere else.
QPointer<QWidget> SplashFrm;

namespace {

// Qt's override cursors form a stack, so restoring without having set one would pop someone else's
// cursor.
bool startupCursorSet = false;

class StartupMessageBoxes : public Prompter {
public:
    MsgAnswer ask(MsgType type, const QString &text, MsgButtons buttons) override
    {
        EndStartupFeedback();
        return boxes_.ask(type, text, buttons);
    }
    MsgAnswer askWithDefault(MsgType type, const QString &text, MsgButtons buttons, MsgAnswer defaultButton) override
    {
        EndStartupFeedback();
        return boxes_.askWithDefault(type, text, buttons, defaultButton);
    }

private:
    MessageBoxPrompter boxes_;
};

} // namespace

QImage SplashPicture()
{
    return ContentPictureOrNull(ContentPaths::programFolder(), QStringLiteral("HTML\\images\\Splash.png"));
}

// Not a QSplashScreen, which a mouse click hides: this window stays until the
// main window shows.
TSplashFrm::TSplashFrm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The designed size holds only when no picture loads; FormShow resizes the window to the
    // picture otherwise.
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
    // Centres on the screen's geometry, offset included. A 400 × 300 window on a 1920 × 1080
    // screen at (0, 0) moves to (760, 390).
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
    PaintAtOnce(splash);
}

void BeginStartupFeedback(const ProgramProfile &profile)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    startupCursorSet = true;
    SplashFrm = CreateSplashFrm(profile);
}

void EndStartupFeedback()
{
    // Deleting a null pointer does nothing, so a second call is harmless.
    delete SplashFrm.data();
    SplashFrm = nullptr;
    if (startupCursorSet)
        QGuiApplication::restoreOverrideCursor();
    startupCursorSet = false;
}

void UseMessageBoxesOverStartup()
{
    // A static object, so the address handed to SetPrompter stays valid after this function
    // returns.
    static StartupMessageBoxes prompter;
    SetPrompter(&prompter);
}
