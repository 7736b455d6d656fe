#include "BedLoad.h"
#include "ProgramBlock.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::gravelon(), TIDEMARK_VERSION, [] { return new TGravelonFrm; });
}
