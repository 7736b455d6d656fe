/*
 * Runs the program with gaugeline's profile, its version and a TDataMainFrm factory.
 */
#include "common/frame/ProgramBlock.h"
#include "gaugeline/DataMain.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::gaugeline(), TIDEMARK_VERSION, [] { return new TDataMainFrm; });
}
