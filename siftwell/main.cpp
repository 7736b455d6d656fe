#include "QbMain.h"
#include "ProgramBlock.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, ProgramProfile::siftwell(), [] { return new TQbMainFrm; });
}
