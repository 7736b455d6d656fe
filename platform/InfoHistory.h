#pragma once
// The information viewer's history: file names with index 0 the newest, at
// most 20, and the index of the page shown.
#include <QObject>
#include <QStringList>

class InfoHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int Capacity = 20;

    // A page loaded by a link: the entries newer than the current one go, and
    // the page becomes entry 0 and the current one.
    void load(const QString &fileName);
    // Back and Forward: shows entry index and adds nothing.
    void setIndex(int index);
    // Home: the home page alone.
    void home(const QString &fileName);
    void clear();

    const QStringList &items() const { return items_; }
    int index() const { return index_; }
    QString current() const { return index_ < items_.size() ? items_[index_] : QString(); }
    bool canGoForward() const { return index_ > 0; }
    bool canGoBack() const { return index_ < items_.size() - 1; }

signals:
    void changed();

private:
    QStringList items_;
    int index_ = 0;
};
