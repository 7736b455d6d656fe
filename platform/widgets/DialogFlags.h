#pragma once
// The window flags of dialogs, message boxes and the About box: a title, the
// window menu and a close button, nothing to minimise or maximise. Qt::CustomizeWindowHint makes
// the window system take the listed hints as all that is wanted, not as
// additions to its defaults.
#include <Qt>

inline Qt::WindowFlags DialogWindowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}
