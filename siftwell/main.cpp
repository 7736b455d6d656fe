#include "ProgramBlock.h"
#include "QbAConst.h"
#include "QbMain.h"

int main(int argc, char *argv[])
{
    InitDefSieves();
    return RunProgram(argc, argv, ProgramProfile::siftwell(), TIDEMARK_VERSION, [] { return new TQbMainFrm; });
}
