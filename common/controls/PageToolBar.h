#pragma once
// The toolbar of a page. A page's toolbar sits in the page's layout, where
// Qt's own extension button has no room to unfold its hidden commands: here
// the "»" button opens a menu of the commands that do not fit, which opens
// on screen like any menu and closes on Esc or a click elsewhere. Controls
// that are not commands (read-outs, choices) belong in a row of the page,
// not in a toolbar.
#include <QToolBar>

class QMenu;
class QToolButton;

class PageToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit PageToolBar(QWidget *parent = nullptr);

    // The commands out of view, in toolbar order.
    QList<QAction *> overflowActions() const;
    QMenu *overflowMenu() const { return overflow_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillOverflowMenu();
    void addOverflowEntry(QAction *action);

    QMenu *overflow_;
};
