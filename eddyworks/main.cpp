#include "GeogMain.h"
#include "ProgramBlock.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::eddyworks(), [] { return new TGMainFrm; });
}
