/*
 * Runs the small-screen check on this program's window with one further mode, entered by
 * cancelling the open edit and moving the river slider to the end of its range.
 */
#include "Gravelon/BedLoad.h"
#include "common/frame/ProgramProfile.h"
#include "tests/small_screen/SmallScreenCheck.h"

#include <QAction>
#include <QSlider>

int main(int argc, char *argv[])
{
    // Beyond 3 km the Data page shows the sieve grid, typed into in its own column.
    const SmallScreenMode sieves{QStringLiteral("Sieve mode"), [](MainFrame &window) {
                                     auto &gravelon = static_cast<TGravelonFrm &>(window);
                                     // Cancelling first means no edit is left open while the
                                     // slider moves.
                                     gravelon.CancelBtn->trigger();
                                     // Setting the maximum reaches the distances beyond 3 km named
                                     // above.
                                     gravelon.RiverHsb->setValue(gravelon.RiverHsb->maximum());
                                 }};
    return RunSmallScreenCheck(argc, argv,
                               {QStringLiteral("Gravelon"),
                                ProgramProfile::gravelon(),
                                [] { return new TGravelonFrm; },
                                QStringLiteral("New site"),
                                {sieves}});
}
