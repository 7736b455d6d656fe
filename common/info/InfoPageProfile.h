#pragma once
// How the four programs' Information pages differ; one row per program.
#include <QString>

struct InfoPageProfile {
    enum class HomeRule {
        Exact, // enabled when the page shown is not the home page (same path)
        AlwaysEnabled,
        IdleCaseless // the window's idle handler compares, letter case aside
    };

    QString homePage;                  // loaded by Home, in HtmlFolder
    bool riverPhotoLinks = false;      // "*" shows the photograph of the river position
    bool missingPagesToViewer = false; // else a link to a missing page does nothing
    bool refocusAfterPicture = true;   // the viewer is made active again after a picture
    HomeRule homeRule = HomeRule::Exact;
    bool copyButtonAlwaysOn = false; // else it follows the selection
    bool printButton = false;
    // The information text's print preview opens on the main window's bounds;
    // otherwise at its own size, centred on the main window.
    bool printPreviewOnWindowBounds = true;
    bool buttonHints = false; // Forward, Back, Copy and Help carry hints
    bool f1OpensHelp = true;
    bool viewerBorder = true;
    bool paleBlueBeforeYellow = false; // order of the background submenu
    QString copyPictureCaption = QStringLiteral("Copy picture to clipboard");
    QString helpBaseName; // "EddyworksHelp": Help/<name>.qhc and .qch

    static const InfoPageProfile &eddyworks();
    static const InfoPageProfile &gaugeline();
    static const InfoPageProfile &gravelon();
    static const InfoPageProfile &siftwell();
};
