/*
 * Reads the effective user's login name from the password database through getpwuid.
 */
#include "common/frame/UserNameUtils.h"

#include <pwd.h>
#include <unistd.h>

QString GetWindowsUserName()
{
    const passwd *entry = getpwuid(geteuid());
    if (!entry || !entry->pw_name)
        return QString();
    return QString::fromLocal8Bit(entry->pw_name);
}
