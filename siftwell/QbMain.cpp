#include "QbMain.h"

TQbMainFrm::TQbMainFrm() : MainFrame(ProgramProfile::siftwell())
{
    createFrameMenus();
}
