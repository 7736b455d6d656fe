#include "GeogMain.h"
#include "ProgramProfile.h"
#include "SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv, {QStringLiteral("Eddyworks"), ProgramProfile::eddyworks(), [] { return new TGMainFrm; },
                                            QStringLiteral("New section")});
}
