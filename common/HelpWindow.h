#pragma once
// The help window: modeless, one per program. A contents tab, an index tab
// with its filter line, and the topic shown from the collection itself.
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class HelpTopicView;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(QHelpEngine &engine, const QString &title, QWidget *parent);

    void showContentsTab();
    void showIndexTab();   // with an empty filter
    QTabWidget *tabs() const { return tabs_; }
    HelpTopicView *topic() const { return topic_; }
    QLineEdit *filter() const { return filter_; }

private:
    QHelpEngine &engine_;
    QTabWidget *tabs_;
    QLineEdit *filter_;
    HelpTopicView *topic_;
};
