#pragma once
// The error of a project file that does not begin with its program's magic
// number. The user sees the file name on the first line and the program's
// verdict on the second.
#include "platform/BinStream.h"

class EBadFile : public EFileFormat {
public:
    static QString projectFileLine() { return QStringLiteral("This is not a valid river project file"); }
    static QString dataFileLine() { return QStringLiteral("This is not a valid river data file"); }
    // The second line for every other fault a reader finds: a file that ends
    // early or holds a count it cannot hold.
    static QString damagedFileLine() { return QStringLiteral("The file is incomplete or damaged"); }

    // line is projectFileLine() or dataFileLine(), as the program's profile says.
    EBadFile(const QString &fileName, const QString &line) : EFileFormat(fileName + QLatin1Char('\r') + line) {}
};
