#pragma once
// How a drawn skin paints the window's chrome: the Fusion style, with the
// menu bar, menus, toolbars, tabs, status line, splitters and dock separators
// flat in the skin's three colours. A style of its own rather than an
// application style sheet: a sheet is parsed when set and matched against
// every widget as it is polished, which a start-up pays for in full.
#include <QColor>
#include <QProxyStyle>

class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The separator beside a docked panel, as wide as the windows' splitters.
    static constexpr int DockSeparatorWidth = 5;

    struct Chrome {
        QColor window; // window, toolbars, menus and the selected tab
        QColor bar;    // the menu bar, the status line and the unselected tabs
        QColor line;   // borders, splitters and the highlighted menu entry
    };

    explicit SkinStyle(const Chrome &chrome);

    const Chrome &chrome() const { return chrome_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawMenuBarItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawTabShape(const QStyleOption *option, QPainter *painter) const;
    void paintStatusLine(QWidget *statusBar) const;

    Chrome chrome_;
};
