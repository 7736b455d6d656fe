/*
 * Helpers for the build's command-line generators: use Qt's offscreen platform unless one is set,
 * and create the output folder, reporting failure.
 */
#include "tools/riverart/ToolSupport.h"

#include <QDir>

#include <cstdio>

void UseOffscreenPlatformUnlessSet()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool MakeOutputFolder(const char *tool, const QString &folder)
{
    if (QDir(folder).mkpath(QStringLiteral(".")))
        return true;
    std::fprintf(stderr, "%s: cannot make %s\n", tool, qPrintable(folder));
    return false;
}
