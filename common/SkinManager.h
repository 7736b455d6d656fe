#pragma once
// The program's skin manager: the name of the current skin, and selecting a
// skin by name. A name equal to the current one (without case) or one the
// manager does not know changes nothing.
#include <QString>
#include <QStringList>

class SkinManager {
public:
    virtual ~SkinManager() = default;
    virtual QString currentSkin() const = 0;
    virtual void selectSkin(const QString &name) = 0;
};

// Knows the four skins by name and remembers the selection, so that a program
// without skin drawing still hands the chosen skin on to the next program.
class SkinManagerStandIn : public SkinManager {
public:
    static const QStringList &knownSkins();   // "Default", "Office 2003", "Office 2007 Blue", "Leopard"

    QString currentSkin() const override { return current_; }
    void selectSkin(const QString &name) override;

private:
    QString current_ = QStringLiteral("Default");
};
