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

// Knows the four skins by name and remembers the selection. A manager that
// draws the skins does so in skinSelected, which runs only when the selection
// really changes.
class SkinNames : public SkinManager {
public:
    // "Default", "Office 2003", "Office 2007 Blue", "Leopard": the position in
    // this list is the skin's index.
    static const QStringList &knownSkins();
    // The index of a known name compared without case, -1 for any other name.
    static int indexOf(const QString &name);

    QString currentSkin() const override { return current_; }
    void selectSkin(const QString &name) override;

protected:
    virtual void skinSelected(int index) { Q_UNUSED(index) }

private:
    QString current_ = QStringLiteral("Default");
};
