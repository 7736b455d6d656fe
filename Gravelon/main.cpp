/*
 * Runs the program with Gravelon's profile and a lambda that creates a TGravelonFrm.
 */
#include "Gravelon/BedLoad.h"
#include "common/frame/ProgramBlock.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::gravelon(), TIDEMARK_VERSION, [] { return new TGravelonFrm; });
}
