#include "BedLoad.h"

TGravelonFrm::TGravelonFrm() : MainFrame(ProgramProfile::gravelon())
{
    createFrameMenus();
}
