/*
 * A text browser that reads help topics and their images from the help engine's collection instead
 * of from files.
 */
#include "HelpTopicView.h"

#include <QHelpEngine>
#include <QImage>

HelpTopicView::HelpTopicView(QHelpEngine &engine, QWidget *parent) : QTextBrowser(parent), engine_(engine)
{
    setOpenExternalLinks(false);
}

QVariant HelpTopicView::loadResource(int type, const QUrl &name)
{
    // Relative links resolve against the topic shown; an address not on the qthelp scheme, or with
    // no data in the collection, loads nothing.
    const QUrl address = name.isRelative() ? source().resolved(name) : name;
    if (address.scheme() != QLatin1String("qthelp"))
        return {};
    const QByteArray data = engine_.fileData(address);
    if (data.isEmpty())
        return {};
    if (type == QTextDocument::ImageResource)
        return QImage::fromData(data);
    return QString::fromUtf8(data);
}
