/*
 * Runs the siftwell program profile with a new TQbMainFrm as main window.
 */
#include "common/frame/ProgramBlock.h"
#include "siftwell/QbMain.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::siftwell(), TIDEMARK_VERSION, [] { return new TQbMainFrm; });
}
