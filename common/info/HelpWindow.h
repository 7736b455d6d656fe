#pragma once
// The help window: modeless, one per program. A contents tab, an index tab
// with its filter line, and the topic shown from the collection itself. It
// never shows an empty page: it opens on the program's first topic, a single
// click on an entry shows that entry's topic, and contents without a topic
// say so.
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class HelpTopicView;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // program: the caption is "<program> Help".
    HelpWindow(QHelpEngine &engine, const QString &program, QWidget *parent);

    // The contents, expanded to the topic shown; the first topic when none
    // is shown yet.
    void showContentsTab();
    // The index with an empty filter, showing its first entry's topic.
    void showIndexTab();
    QTabWidget *tabs() const { return tabs_; }
    HelpTopicView *topic() const { return topic_; }
    QLineEdit *filter() const { return filter_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The contents and the index are read in the background: what waits for
    // them is done once they are there.
    enum class Waiting { Nothing, FirstTopic, FirstIndexEntry };
    void showFirstTopic();
    void showFirstIndexEntry();
    void showContentsEntry(const QModelIndex &entry);
    void filterIndex(const QString &text);

    QHelpEngine &engine_;
    QTabWidget *tabs_;
    QLineEdit *filter_;
    HelpTopicView *topic_;
    Waiting waiting_ = Waiting::Nothing;
    bool contentsRead_ = false; // the contents model has been filled at least once
};
