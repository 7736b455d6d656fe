/*
 * Runs the small-screen check on this program's main window, beginning each edit with "New
 * section" and adding no modes or dialogs.
 */
#include "common/frame/ProgramProfile.h"
#include "gaugeline/DataMain.h"
#include "tests/small_screen/SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv,
                               {QStringLiteral("Gaugeline"), ProgramProfile::gaugeline(),
                                [] { return new TDataMainFrm; }, QStringLiteral("New section")});
}
