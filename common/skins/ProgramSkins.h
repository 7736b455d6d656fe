#pragma once
// The skin manager of the running program, one per process. It draws the
// chosen skin over the whole application: "Default" is the platform's own
// look, every other skin a SkinStyle in the skin's colours with the skin's
// palette.
//
// Created on first use, which has to come before any skin is drawn: it keeps
// the platform's style name and application palette of that moment, which
// "Default" restores and against which the system colours of the colour sets
// are resolved (SkinColorToQColor).
#include "common/skins/SkinManager.h"

#include <QColor>
#include <QPalette>

class ProgramSkins : public SkinNames {
public:
    static ProgramSkins &instance();

    const QString &platformStyleName() const { return platformStyle_; }
    const QPalette &platformPalette() const { return platformPalette_; }
    // What the splitters are filled with under the current skin.
    QColor splitterColor() const;

protected:
    void skinSelected(int index) override;

private:
    ProgramSkins();
    void restorePlatformLook();

    QString platformStyle_;
    QPalette platformPalette_;
    int index_ = 0;
};
