#pragma once
// Reads printed PDF files back through poppler's command-line tools, so that
// print tests check what went on paper.
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace PdfProbe {

inline QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// "portrait" or "landscape" for a 1-based page, from its size in points.
inline QString orientation(const QString &pdf, int page)
{
    const QString info = run(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (!match.hasMatch())
        return QString();
    return match.captured(1).toDouble() > match.captured(2).toDouble() ? QStringLiteral("landscape")
                                                                       : QStringLiteral("portrait");
}

// The text of one 1-based page, or of all pages for page 0.
inline QString text(const QString &pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

// The rows of "pdfimages -list" after its two heading lines.
inline QStringList images(const QString &pdf)
{
    QStringList lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

// The left and top edges, in points from the page's top-left corner, of the
// first word on a 1-based page that reads word; (-1, -1) when there is none.
inline QPointF wordCorner(const QString &pdf, int page, const QString &word)
{
    const QString boxes = run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch match = QRegularExpression(
                                              QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>")
                                              + QRegularExpression::escape(word) + QStringLiteral("<"))
                                              .match(boxes);
    return match.hasMatch() ? QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QPointF(-1, -1);
}

// The text of a 1-based page in the order it was drawn, each line as drawn
// (no layout: lines beside a chart are not mixed with the chart's labels).
inline QString drawnText(const QString &pdf, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
}

// The right edge, in points from the page's left, of the rightmost word on a
// 1-based page; -1 when it has none.
inline double rightmostWordEdge(const QString &pdf, int page)
{
    const QString boxes = run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    double right = -1;
    auto edges = QRegularExpression(QStringLiteral("<word [^>]*xMax=\"([\\d.]+)\"")).globalMatch(boxes);
    while (edges.hasNext())
        right = std::max(right, edges.next().captured(1).toDouble());
    return right;
}

} // namespace PdfProbe
