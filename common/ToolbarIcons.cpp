/*
 * Looks up toolbar images among the program's resources by list size and index, and returns a null
 * icon where the resource is absent.
 */
#include "ToolbarIcons.h"

#include <QFile>
#include <QToolButton>

QIcon ToolbarIcon24(int index)
{
    const QString path = QStringLiteral(":/ImageList24/%1.png").arg(index);
    // Checking that the file exists gives a null icon for a missing image, and ToolbarButton tests
    // for that.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon ToolbarIcon16(int index)
{
    const QString path = QStringLiteral(":/ImageList16/%1.png").arg(index);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QToolButton *ToolbarButton(const QString &text, int imageIndex, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    const QIcon icon = ToolbarIcon24(imageIndex);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    // Without an image the button shows only its caption; with one, the caption sits beside a
    // 24-pixel icon.
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    return button;
}
