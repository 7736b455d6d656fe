#pragma once
// The information viewer's default font and background, which the settings
// carry from one program to the next. Until a program has its viewer, the
// stand-in keeps the values so that they go back to the settings unchanged.
#include "common/skins/SkinColors.h"

#include <QString>

class ViewerDefaults {
public:
    virtual ~ViewerDefaults() = default;
    virtual QString defaultFontName() const = 0;
    virtual int32_t defaultFontSize() const = 0;
    // Renders the current page again in the new font.
    virtual void setDefaultFont(const QString &name, int32_t size) = 0;
    virtual TColor defaultBackground() const = 0;
    virtual void setDefaultBackground(TColor color) = 0;
};

class ViewerDefaultsStandIn : public ViewerDefaults {
public:
    QString defaultFontName() const override { return fontName_; }
    int32_t defaultFontSize() const override { return fontSize_; }
    void setDefaultFont(const QString &name, int32_t size) override
    {
        fontName_ = name;
        fontSize_ = size;
    }
    TColor defaultBackground() const override { return background_; }
    void setDefaultBackground(TColor color) override { background_ = color; }

private:
    QString fontName_ = QStringLiteral("Comic Sans MS");
    int32_t fontSize_ = 14;
    TColor background_ = clWhite;
};
