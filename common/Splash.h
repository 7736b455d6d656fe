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
