#include "common/info/HelpTopicView.h"

#include "common/info/PictureResource.h"

#include <QHelpEngine>
#include <QImage>

HelpTopicView::HelpTopicView(QHelpEngine &engine, QWidget *parent) : QTextBrowser(parent), engine_(engine)
{
    setOpenExternalLinks(false);
}

QVariant HelpTopicView::loadResource(int type, const QUrl &name)
{
    // Answered from the help collection only, and never with nothing: given
    // nothing, the document reads a file that a topic names by itself, from
    // anywhere. A picture that is not in the collection shows as missing.
    const QUrl address = name.isRelative() ? source().resolved(name) : name;
    const QByteArray data = address.scheme() == QLatin1String("qthelp") ? engine_.fileData(address) : QByteArray();
    if (type == QTextDocument::ImageResource)
        return QVariant(PictureOrMark(QImage::fromData(data)));
    return QVariant(QString::fromUtf8(data));
}
