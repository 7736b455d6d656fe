// tidemark-iconset SIZE FOLDER SOURCE.svg...: renders each source, named
// "NN-role.svg", into FOLDER/<NN as a number>.png at SIZE x SIZE pixels on a
// transparent background. The same sources give the same bytes on every run.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The list index a source stands for: the number before the first dash.
int indexOf(const QString &sourcePath)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)-"));
    const QRegularExpressionMatch match = pattern.match(QFileInfo(sourcePath).fileName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool render(const QString &sourcePath, int size, const QDir &folder)
{
    const int index = indexOf(sourcePath);
    QSvgRenderer renderer(sourcePath);
    if (index < 0 || !renderer.isValid()) {
        std::fprintf(stderr, "tidemark-iconset: %s is not an icon source (NN-role.svg)\n", qPrintable(sourcePath));
        return false;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    QImageWriter writer(folder.filePath(QStringLiteral("%1.png").arg(index)));
    if (writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return true;
    std::fprintf(stderr, "tidemark-iconset: cannot write %s: %s\n", qPrintable(writer.fileName()),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures only: no window is ever shown, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int size = args.size() > 1 ? args[1].toInt() : 0;
    if (args.size() < 4 || size <= 0) {
        std::fprintf(stderr, "usage: tidemark-iconset SIZE FOLDER SOURCE.svg...\n");
        return 2;
    }
    const QDir folder(args[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tidemark-iconset: cannot make %s\n", qPrintable(args[2]));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i)
        if (!render(args[i], size, folder))
            return 1;
    return 0;
}
