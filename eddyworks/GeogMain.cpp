#include "GeogMain.h"

TGMainFrm::TGMainFrm() : MainFrame(ProgramProfile::eddyworks())
{
    createFrameMenus();
}
