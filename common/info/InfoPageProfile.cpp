/*
 * Gives each of the four programs its Information page profile, built once in a function-local
 * static by a lambda that sets only the fields differing from the header's defaults. Callers keep
 * a reference that lasts until the program ends.
 */
#include "common/info/InfoPageProfile.h"

const InfoPageProfile &InfoPageProfile::eddyworks()
{
    // C++ initialises this static once, on the first call, even when threads call together.
    static const InfoPageProfile profile = [] {
        InfoPageProfile p;
        p.homePage = QStringLiteral("Ew_Index.htm");
        p.riverPhotoLinks = true;
        p.missingPagesToViewer = true;
        p.printButton = true;
        p.helpBaseName = QStringLiteral("EddyworksHelp");
        return p;
    }();
    return profile;
}

const InfoPageProfile &InfoPageProfile::gaugeline()
{
    static const InfoPageProfile profile = [] {
        InfoPageProfile p;
        p.homePage = QStringLiteral("Gn_Index.htm");
        p.missingPagesToViewer = true;
        // Home stays enabled here whatever page is shown.
        p.homeRule = HomeRule::AlwaysEnabled;
        p.copyButtonAlwaysOn = true;
        p.printButton = true;
        // False gives a print preview at its own size, centred on the main window.
        p.printPreviewOnWindowBounds = false;
        p.paleBlueBeforeYellow = true;
        p.copyPictureCaption = QStringLiteral("Copy picture to the clipboard");
        p.helpBaseName = QStringLiteral("GaugelineHelp");
        return p;
    }();
    return profile;
}

const InfoPageProfile &InfoPageProfile::gravelon()
{
    static const InfoPageProfile profile = [] {
        InfoPageProfile p;
        p.homePage = QStringLiteral("QbS_Index.htm");
        // False leaves the viewer inactive after a picture is shown.
        p.refocusAfterPicture = false;
        p.buttonHints = true;
        p.f1OpensHelp = false;
        p.helpBaseName = QStringLiteral("GravelonHelp");
        return p;
    }();
    return profile;
}

const InfoPageProfile &InfoPageProfile::siftwell()
{
    static const InfoPageProfile profile = [] {
        InfoPageProfile p;
        p.homePage = QStringLiteral("QbA_Index.htm");
        p.homeRule = HomeRule::IdleCaseless;
        p.buttonHints = true;
        p.viewerBorder = false;
        p.helpBaseName = QStringLiteral("SiftwellHelp");
        return p;
    }();
    return profile;
}
