/*
 * Builds each program's profile once, on first request, as a function-local static set up by a
 * lambda. make supplies the shared defaults, and each profile then overrides only what sets its
 * program apart. The returned references point at those statics, so they stay valid for the rest
 * of the run.
 */
#include "common/frame/ProgramProfile.h"

namespace {

// Shared defaults: caption "Title - name", the project-file line for bad files, the login name
// taken, and a one-space status hint.
ProgramProfile make(const char *title, const char *homePage)
{
    ProgramProfile p;
    p.title = QString::fromLatin1(title);
    p.captionPrefix = p.title + QStringLiteral(" - ");
    p.badFileLine = EBadFile::projectFileLine();
    p.homePage = QString::fromLatin1(homePage);
    p.takesLoginName = true;
    p.emptyHint = QStringLiteral(" ");
    return p;
}

} // namespace

const ProgramProfile &ProgramProfile::eddyworks()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p = make("Eddyworks", "Ew_Index.htm");
        p.opensCommandLineFile = true;
        // An empty hint, where make gives a single space.
        p.emptyHint = QString();
        p.picturesLoadUnchecked = true;
        return p;
    }();
    return profile;
}

const ProgramProfile &ProgramProfile::gaugeline()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p = make("Gaugeline", "Gn_Index.htm");
        p.badFileLine = EBadFile::dataFileLine();
        p.opensCommandLineFile = true;
        p.hasPhotoFolder = true;
        p.photoFolderAfterCommandLine = true;
        p.takesLoginName = false;
        return p;
    }();
    return profile;
}

const ProgramProfile &ProgramProfile::gravelon()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p = make("Gravelon", "QbS_Index.htm");
        // Replaces make's prefix and adds a suffix, giving captions like "Gravelon - [name]".
        p.captionPrefix = QStringLiteral("Gravelon - [");
        p.captionSuffix = QStringLiteral("]");
        return p;
    }();
    return profile;
}

const ProgramProfile &ProgramProfile::siftwell()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p = make("Siftwell", "QbA_INDEX.HTM");
        p.hasPhotoFolder = true;
        p.storesShowTip = true;
        return p;
    }();
    return profile;
}
