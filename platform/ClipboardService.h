#pragma once
// What the programs put on the clipboard. Graphs and diagrams go as SVG and PNG
// of one drawing in one QMimeData, so word processors take the vector form and
// paint programs the picture; tab-separated text keeps its CR line ends.
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QMimeData;
class QPainter;

namespace ClipboardService {

// Draws the picture into a painter whose device is size pixels at 96 dpi.
using DrawFunction = std::function<void(QPainter &painter)>;

// The text exactly as given (tabs, CR line ends, no LF added), as plain UTF-8
// text and as "text/plain;charset=windows-1252".
std::unique_ptr<QMimeData> TabbedTextMime(const QString &text);
// The drawing as "image/svg+xml" (96 dpi, so tick lengths match the screen)
// and as a PNG image of the same size.
std::unique_ptr<QMimeData> VectorMime(QSize size, const DrawFunction &draw);

void setTabbedText(const QString &text);
void setVector(QSize size, const DrawFunction &draw);
void setImage(const QImage &image);

} // namespace ClipboardService
