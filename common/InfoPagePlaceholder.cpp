/*
 * Shows a local page in a text browser with no layout margins and link following turned off, so a
 * click on a link does nothing. It records the bare file name of the last page loaded.
 */
#include "InfoPagePlaceholder.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

InfoPagePlaceholder::InfoPagePlaceholder(QWidget *parent) : QWidget(parent), viewer_(new QTextBrowser(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    viewer_->setOpenLinks(false);
    layout->addWidget(viewer_);
}

void InfoPagePlaceholder::load(const QString &fileName)
{
    viewer_->setSource(QUrl::fromLocalFile(fileName));
    pageName_ = QFileInfo(fileName).fileName();
}
