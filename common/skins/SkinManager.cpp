/*
 * Keeps the current skin name, turns a requested name into an index and hands only real changes to
 * skinSelected.
 */
#include "common/skins/SkinManager.h"

const QStringList &SkinNames::knownSkins()
{
    static const QStringList names = {QStringLiteral("Default"), QStringLiteral("Office 2003"),
                                      QStringLiteral("Office 2007 Blue"), QStringLiteral("Leopard")};
    return names;
}

int SkinNames::indexOf(const QString &name)
{
    const QStringList &names = knownSkins();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void SkinNames::selectSkin(const QString &name)
{
    const int index = indexOf(name);
    // Unknown names and the current skin in any case return early, and current_ takes the list's
    // spelling rather than the caller's.
    if (index < 0 || name.compare(current_, Qt::CaseInsensitive) == 0)
        return;
    current_ = knownSkins().at(index);
    skinSelected(index);
}
