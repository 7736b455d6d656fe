/*
 * A skin manager that only records names. Selecting one of the known skins stores its listed
 * spelling, so a name given in another case reads back as listed.
 */
#include "SkinManager.h"

const QStringList &SkinManagerStandIn::knownSkins()
{
    static const QStringList names = {QStringLiteral("Default"), QStringLiteral("Office 2003"),
                                      QStringLiteral("Office 2007 Blue"), QStringLiteral("Leopard")};
    return names;
}

void SkinManagerStandIn::selectSkin(const QString &name)
{
    if (name.compare(current_, Qt::CaseInsensitive) == 0)
        return;
    for (const QString &known : knownSkins())
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            current_ = known;
}
