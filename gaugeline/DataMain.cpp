#include "DataMain.h"

TDataMainFrm::TDataMainFrm() : MainFrame(ProgramProfile::gaugeline())
{
    createFrameMenus();
}
