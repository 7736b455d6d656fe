#pragma once
// The splash window shown while a program starts: the program's picture,
// borderless, on top and centred on the screen. The program block creates and
// shows it; the main window's first showing frees it and clears SplashFrm.
#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
struct ProgramProfile;

extern QPointer<QWidget> SplashFrm;

// The program's splash picture (program folder + "HTML\images\Splash.png"),
// or a null image when the file is missing or unreadable.
QImage SplashPicture();

class TSplashFrm : public QWidget {
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 400;
    static constexpr int DesignedHeight = 300;

    explicit TSplashFrm(QWidget *parent = nullptr);

    QLabel *Pic = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
};

QWidget *CreateSplashFrm(const ProgramProfile &profile);

// Shows the splash window and paints it before the program goes on building
// its main window: the window system has to map it first, and no event loop
// runs until the main window is up.
void ShowSplashAtOnce(QWidget *splash);

// The start-up feedback: the busy cursor and the splash window, which stays
// on top of everything. EndStartupFeedback frees the splash and restores the
// cursor, once; the main window's first showing calls it, and so does any
// message asked before that, so the message is never hidden under the splash
// nor answered with a busy cursor.
void BeginStartupFeedback(const ProgramProfile &profile);
void EndStartupFeedback();
// Message boxes that end the start-up feedback before they show.
void UseMessageBoxesOverStartup();
