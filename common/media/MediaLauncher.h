#pragma once
// The one place where a main window opens the picture and video windows: the
// river photographs, the pictures and clips of information links. Each
// program's rules for sizing pictures come from its profile.
#include <QString>
#include <QUrl>

#include <functional>

class ClipPlayer;
class QWidget;
struct ProgramProfile;

class MediaLauncher {
public:
    // clipsByShell reads the window's current River.ini switch.
    MediaLauncher(const ProgramProfile &profile, QWidget *window, std::function<bool()> clipsByShell);

    void showRiverPicture(const QString &fileName, int number);
    void showLinkedPicture(const QString &fileName);
    // The built-in video window, or the desktop's own player when River.ini
    // says so; the desktop gets only video and audio files.
    void playClip(const QString &fileName);

    // Seams for tests: the desktop's "open", and a player for the video window
    // (nullptr: the real one).
    std::function<bool(const QUrl &)> openWithShell;
    std::function<ClipPlayer *()> newClipPlayer;
    // Whether a dialog is shown modally (tests look at it, then close it).
    std::function<void(QWidget &dialog)> runModal;

private:
    void showPicture(const QString &fileName, int number, bool seasonBar);

    const ProgramProfile &profile_;
    QWidget *window_;
    std::function<bool()> clipsByShell_;
};

// A file that the desktop may be asked to open: a clip that may be opened
// (ClipMayBeOpened) whose content is of a video or audio type.
bool IsPlayableMedia(const QString &fileName);
