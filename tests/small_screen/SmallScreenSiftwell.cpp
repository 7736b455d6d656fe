/*
 * Runs the small-screen check on this program's main window, beginning each edit with "New site"
 * and adding no further modes. The sieve-size dialog is checked like the other windows.
 */
#include "common/frame/ProgramProfile.h"
#include "siftwell/QbMain.h"
#include "tests/small_screen/SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv,
                               {QStringLiteral("Siftwell"),
                                ProgramProfile::siftwell(),
                                [] { return new TQbMainFrm; },
                                QStringLiteral("New site"),
                                {},
                                {QStringLiteral("Set sieve sizes")}});
}
