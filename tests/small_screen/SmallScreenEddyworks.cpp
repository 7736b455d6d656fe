/*
 * Runs the small-screen check on this program's main window, with no further modes or dialogs,
 * beginning each edit with "New section".
 */
#include "common/frame/ProgramProfile.h"
#include "eddyworks/GeogMain.h"
#include "tests/small_screen/SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv,
                               {QStringLiteral("Eddyworks"), ProgramProfile::eddyworks(), [] { return new TGMainFrm; },
                                QStringLiteral("New section")});
}
