#pragma once
// What sets the four programs apart in their common frame. Each program's
// main window hands its profile to MainFrame; nothing else in the frame asks
// which program it is.
#include "platform/EBadFile.h"

#include <QString>

struct ProgramProfile {
    // Application title; also the name of the run marker and of the program's
    // own settings group ("Gravelon/SaveOnPost", "Gravelon/MRU/1").
    QString title;
    QString captionPrefix; // caption = prefix + file name + suffix
    QString captionSuffix;
    QString badFileLine; // second line of the EBadFile message
    QString homePage;    // the information viewer's first page, in HtmlFolder
    bool opensCommandLineFile = false;
    bool hasPhotoFolder = false;              // PhotoFolder := DataFolder with River.ini
    bool photoFolderAfterCommandLine = false; // ... and again after the command-line file
    bool storesShowTip = false;               // the family value "ShowTip"
    bool takesLoginName = false;              // UserName starts as the login name
    // The picture window loads its pictures unchecked: a missing one gives
    // the empty window at its designed size (Eddyworks). Otherwise the
    // picture is read first, and one that cannot be read opens no window.
    bool picturesLoadUnchecked = false;
    QString emptyHint; // the status line when there is no hint

    // The window caption for a file name or "untitled".
    QString caption(const QString &name) const { return captionPrefix + name + captionSuffix; }
    EBadFile badFile(const QString &fileName) const { return EBadFile(fileName, badFileLine); }

    static const ProgramProfile &eddyworks();
    static const ProgramProfile &gaugeline();
    static const ProgramProfile &gravelon();
    static const ProgramProfile &siftwell();
};
