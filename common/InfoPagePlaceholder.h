#pragma once
// The Information page until the information-text browser takes its place:
// the page shown read-only, its links not followed, and the name of the page
// last loaded kept for whoever asks.
#include <QWidget>

class QTextBrowser;

class InfoPagePlaceholder : public QWidget {
public:
    explicit InfoPagePlaceholder(QWidget *parent = nullptr);

    void load(const QString &fileName);
    QString pageName() const { return pageName_; }   // "QbS_Index.htm"; empty before the first load
    QTextBrowser *viewer() const { return viewer_; }

private:
    QTextBrowser *viewer_;
    QString pageName_;
};
