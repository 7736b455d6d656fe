/*
 * Opens the picture and video windows for a main window. Both picture calls go through
 * showPicture, which builds a TBigPicFrm, fills it and hands it to runModal. playClip reads
 * clipsByShell_ afresh on each call, so a changed switch counts from the next clip. By default the
 * constructor opens URLs on the desktop, returns no player (the video window then makes its own)
 * and shows dialogs with exec.
 */
#include "common/media/MediaLauncher.h"

#include "common/frame/ProgramProfile.h"
#include "common/media/BigPic.h"
#include "common/media/Video.h"
#include "platform/Prompter.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMimeDatabase>

MediaLauncher::MediaLauncher(const ProgramProfile &profile, QWidget *window, std::function<bool()> clipsByShell)
    : openWithShell([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      newClipPlayer([]() -> ClipPlayer * { return nullptr; }),
      runModal([](QWidget &dialog) { static_cast<QDialog &>(dialog).exec(); }),
      profile_(profile),
      window_(window),
      clipsByShell_(std::move(clipsByShell))
{}

void MediaLauncher::showRiverPicture(const QString &fileName, int number)
{
    showPicture(fileName, number, true);
}

void MediaLauncher::showLinkedPicture(const QString &fileName)
{
    showPicture(fileName, 0, false);
}

void MediaLauncher::showPicture(const QString &fileName, int number, bool seasonBar)
{
    TBigPicFrm form(window_);
    form.RiverNumber = number;
    // With the profile's unchecked loading, a missing file still shows the window at its designed
    // size. Otherwise the picture is read first, and one that cannot be read shows no window,
    // since ReadPicture has already reported it.
    if (profile_.picturesLoadUnchecked) {
        form.LoadPicture(fileName, seasonBar);
    } else {
        const QImage image = TBigPicFrm::ReadPicture(fileName);
        if (image.isNull())
            return;
        form.ShowImage(image, seasonBar);
    }
    runModal(form);
}

void MediaLauncher::playClip(const QString &fileName)
{
    if (clipsByShell_()) {
        if (IsPlayableMedia(fileName))
            openWithShell(QUrl::fromLocalFile(fileName));
        else
            CurrentPrompter().error(QStringLiteral("Unable to open file\r") + fileName);
        return;
    }
    // The default newClipPlayer gives nullptr, so the window makes the real player when it opens
    // the clip.
    const std::unique_ptr<TVideoFrm> form = TVideoFrm::CreateForClip(window_, fileName, newClipPlayer());
    runModal(*form);
}

bool IsPlayableMedia(const QString &fileName)
{
    // The content is looked at only in a clip that may be opened at all.
    if (!ClipMayBeOpened(fileName))
        return false;
    // MatchContent takes the type from the file's bytes, not only its name, so a renamed file of
    // another kind is refused.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchContent);
    const QString name = type.name();
    return name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("audio/"));
}
