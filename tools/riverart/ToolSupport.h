#pragma once
// What the content generators run at the build share: they draw off screen
// and write into a folder they make.
#include <QString>

// No window is ever shown, so no display is needed.
void UseOffscreenPlatformUnlessSet();
// Makes folder (and its parents); on failure says so as tool on stderr.
bool MakeOutputFolder(const char *tool, const QString &folder);
