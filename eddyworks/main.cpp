/*
 * Starts the program through RunProgram, with its profile, version and a main-window factory.
 */
#include "common/frame/ProgramBlock.h"
#include "eddyworks/GeogMain.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::eddyworks(), TIDEMARK_VERSION, [] { return new TGMainFrm; });
}
