#include "common/controls/PageToolBar.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Qt's name for the toolbar's extension button, the one stable handle on it.
const char ExtensionName[] = "qt_toolbar_ext_button";

} // namespace

PageToolBar::PageToolBar(QWidget *parent) : QToolBar(parent), overflow_(new QMenu(this))
{
    setMovable(false);
    connect(overflow_, &QMenu::aboutToShow, this, &PageToolBar::fillOverflowMenu);
    // Outside a main window Qt gives the button a menu of its own, which
    // holds the hidden actions but shows nothing for a button added as a
    // widget; it sets that menu again at every layout, so the press is
    // taken before it reaches the button.
    if (auto *extension = findChild<QToolButton *>(QLatin1String(ExtensionName))) {
        extension->setToolTip(QStringLiteral("More commands"));
        extension->installEventFilter(this);
    }
}

bool PageToolBar::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    const bool key = event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
            || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return);
    auto *extension = qobject_cast<QToolButton *>(watched);
    if (!extension || !(press || key))
        return QToolBar::eventFilter(watched, event);
    extension->setDown(true);
    overflow_->exec(extension->mapToGlobal(QPoint(0, extension->height())));
    extension->setDown(false);
    return true;
}

QList<QAction *> PageToolBar::overflowActions() const
{
    QList<QAction *> hidden;
    for (QAction *action : actions()) {
        const QWidget *widget = widgetForAction(action);
        if (action->isVisible() && !action->isSeparator() && widget && widget->isHidden())
            hidden << action;
    }
    return hidden;
}

void PageToolBar::fillOverflowMenu()
{
    overflow_->clear();
    for (QAction *action : overflowActions())
        addOverflowEntry(action);
}

// A command added as an action goes into the menu as itself; a button added
// as a widget gets an entry that presses it.
void PageToolBar::addOverflowEntry(QAction *action)
{
    QAction *command = action;
    auto *button = qobject_cast<QAbstractButton *>(widgetForAction(action));
    if (qobject_cast<QWidgetAction *>(action)) {
        auto *toolButton = qobject_cast<QToolButton *>(button);
        if (toolButton && toolButton->defaultAction())
            command = toolButton->defaultAction();
        else if (!button)
            return; // a read-out: nothing to press
        else
            command = nullptr;
    }
    QMenu *submenu = command ? command->menu() : nullptr;
    if (auto *toolButton = qobject_cast<QToolButton *>(button); !submenu && toolButton)
        submenu = toolButton->menu();
    const QString caption = command ? command->text() : button->text();
    const QIcon icon = command ? command->icon() : button->icon();
    if (submenu) {
        QMenu *entry = overflow_->addMenu(icon, caption);
        entry->setEnabled(command ? command->isEnabled() : button->isEnabled());
        // The button's menu fills itself when it shows; its items are shared.
        connect(entry, &QMenu::aboutToShow, submenu, [entry, submenu] {
            emit submenu->aboutToShow();
            entry->clear();
            entry->addActions(submenu->actions());
        });
        return;
    }
    if (command) {
        overflow_->addAction(command);
        return;
    }
    QAction *entry = overflow_->addAction(icon, caption);
    entry->setEnabled(button->isEnabled());
    entry->setCheckable(button->isCheckable());
    entry->setChecked(button->isChecked());
    connect(entry, &QAction::triggered, button, &QAbstractButton::click);
}
