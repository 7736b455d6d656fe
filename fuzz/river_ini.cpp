// River.ini as the programs read it: any bytes must parse without a crash, and
// the keys the programs ask for are found whatever their letter case.
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const IniFile ini = IniFile::parse(input);
    const QString dir = ini.readString(QStringLiteral("UserDir"), QStringLiteral("dir"), QStringLiteral("not set"));
    const int32_t mp = ini.readInteger(QStringLiteral("video"), QStringLiteral("MP"), 0);
    // Names match without case.
    if (ini.readString(QStringLiteral("USERDIR"), QStringLiteral("DIR"), QStringLiteral("not set")) != dir
        || ini.readInteger(QStringLiteral("Video"), QStringLiteral("mp"), 0) != mp)
        std::abort();
    return 0;
}
