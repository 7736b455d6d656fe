#include "BedLoad.h"
#include "ProgramProfile.h"
#include "SmallScreenCheck.h"

int main(int argc, char *argv[])
{
    return RunSmallScreenCheck(argc, argv, {QStringLiteral("Gravelon"), ProgramProfile::gravelon(), [] { return new TGravelonFrm; },
                                            QStringLiteral("New site")});
}
