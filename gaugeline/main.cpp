#include "DataMain.h"
#include "ProgramBlock.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::gaugeline(), [] { return new TDataMainFrm; });
}
