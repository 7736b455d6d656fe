#include "DataMain.h"
#include "ProgramProfile.h"
#include "SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv, {QStringLiteral("Gaugeline"), ProgramProfile::gaugeline(), [] { return new TDataMainFrm; },
                                            QStringLiteral("New section")});
}
