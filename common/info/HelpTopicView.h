#pragma once
// A help topic: pages and pictures come out of the help collection
// (qthelp:// addresses); nothing else is loaded, a picture from elsewhere
// shows as a missing one.
#include <QTextBrowser>

class QHelpEngine;

class HelpTopicView : public QTextBrowser {
    Q_OBJECT

public:
    HelpTopicView(QHelpEngine &engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine &engine_;
};
