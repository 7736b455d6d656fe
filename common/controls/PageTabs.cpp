/*
 * Attaches to a tab widget a filter object, owned by that widget, which on each resize or show
 * tries three looks in turn (full icons, 16-pixel icons, captions only). It keeps the first look
 * whose tab bar fits the widget's width, and the last one otherwise.
 */
#include "common/controls/PageTabs.h"

#include <QEvent>
#include <QIcon>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

namespace {

constexpr int SmallIcon = 16;

class PageTabFitter : public QObject {
public:
    explicit PageTabFitter(QTabWidget &tabs) : QObject(&tabs), tabs_(tabs), fullIcon_(tabs.iconSize())
    {
        tabs.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &tabs_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    enum class Look { Full, SmallIcons, Captions };

    void apply(Look look)
    {
        if (look == current_)
            return;
        current_ = look;
        // Icons are saved on the first change of look, before any is cleared, so Full can bring
        // them back; tabs added later have no saved icon and are left untouched.
        if (icons_.empty())
            for (int i = 0; i < tabs_.count(); ++i)
                icons_.push_back(tabs_.tabIcon(i));
        tabs_.setIconSize(look == Look::Full ? fullIcon_ : QSize(SmallIcon, SmallIcon));
        for (int i = 0; i < tabs_.count() && i < int(icons_.size()); ++i)
            tabs_.setTabIcon(i, look == Look::Captions ? QIcon() : icons_[size_t(i)]);
    }

    void fit()
    {
        // Keeps a resize raised while icons change from re-entering fit.
        if (fitting_)
            return;
        fitting_ = true;
        for (Look look : {Look::Full, Look::SmallIcons, Look::Captions}) {
            apply(look);
            if (tabs_.tabBar()->sizeHint().width() <= tabs_.width())
                break;
        }
        fitting_ = false;
    }

    QTabWidget &tabs_;
    QSize fullIcon_;
    std::vector<QIcon> icons_;
    Look current_ = Look::Full;
    bool fitting_ = false;
};

} // namespace

void KeepPageTabsWhole(QTabWidget *tabs)
{
    new PageTabFitter(*tabs);
}
