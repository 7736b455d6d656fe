#include "common/info/InfoViewer.h"

#include "common/info/PictureFit.h"
#include "common/info/PictureResource.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Cp1252.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/WinColor.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr qint64 PageSizeLimit = 4 * 1024 * 1024;

const QString LinkStyle = QStringLiteral(
    "a { color: blue; text-decoration: none; } pre { font-family: 'Courier New'; }");

// The pages' default font is not part of Debian; its free look-alike stands
// in. The stored name stays the one chosen.
void substituteMissingFonts()
{
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

InfoViewer::InfoViewer(QWidget *parent) : QTextBrowser(parent)
{
    substituteMissingFonts();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    document()->setDefaultStyleSheet(LinkStyle);
    // Fitting the pictures changes formats; a page read only keeps no undo steps.
    document()->setUndoRedoEnabled(false);
    setDefaultFont(QStringLiteral("Comic Sans MS"), 14);
    setDefaultBackground(clWhite);
    connect(this, &QTextBrowser::anchorClicked, this, &InfoViewer::anchorActivated);
}

bool InfoViewer::loadFile(const QString &fileName)
{
    QByteArray bytes;
    try {
        bytes = ContentPaths::read(contentFolder_, fileName, PageSizeLimit);
    } catch (const EFileFormat &error) {
        CurrentPrompter().error(error.message());
        return false;
    }
    currentFile_ = fileName;
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath() + QLatin1Char('/')));
    html_ = Utf8OrCp1252ToUnicode(bytes);
    showText(html_);
    return true;
}

void InfoViewer::showText(const QString &html)
{
    const QUrl base = document()->baseUrl();
    hoveredHref_.clear();
    setExtraSelections({});
    setHtml(html);
    document()->setBaseUrl(base);
    fitPictures();
}

void InfoViewer::fitPictures()
{
    FitPictures(*document(), viewport()->width() - 2 * document()->documentMargin());
}

void InfoViewer::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

QImage InfoViewer::resolveImage(const QUrl &name) const
{
    const QUrl absolute = document()->baseUrl().resolved(name);
    if (!absolute.isLocalFile())
        return {};
    return ContentPictureOrNull(contentFolder_, absolute.toLocalFile());
}

QVariant InfoViewer::loadResource(int type, const QUrl &name)
{
    // An empty answer, never an invalid one: the document would then read a
    // local file itself, from anywhere. Style sheets and the like are never
    // read; pictures only from inside the content folder, as regular files
    // of a bounded size, and a picture refused shows as a missing one.
    if (type != QTextDocument::ImageResource)
        return QVariant(QString());
    return QVariant(PictureOrMark(resolveImage(name)));
}

QImage InfoViewer::imageAt(const QPoint &position) const
{
    QTextCursor cursor = cursorForPosition(position);
    for (int step = 0; step < 2; ++step) {
        const QTextCharFormat format = cursor.charFormat();
        if (format.isImageFormat()) {
            const QVariant resource = document()->resource(QTextDocument::ImageResource,
                                                           QUrl(format.toImageFormat().name()));
            const QImage image = resource.value<QImage>();
            if (!image.isNull() && !IsMissingPictureMark(image))
                return image;
        }
        if (!cursor.movePosition(QTextCursor::NextCharacter))
            break;
    }
    return {};
}

QString InfoViewer::defaultFontName() const
{
    return document()->defaultFont().family();
}

int32_t InfoViewer::defaultFontSize() const
{
    return document()->defaultFont().pointSize();
}

void InfoViewer::setDefaultFont(const QString &name, int32_t size)
{
    QFont font(name);
    font.setPointSize(size > 0 ? size : 14);
    document()->setDefaultFont(font);
    if (html_.isEmpty())
        return;
    // The page is laid out anew; the reader keeps their place.
    const int position = verticalScrollBar()->value();
    showText(html_);
    verticalScrollBar()->setValue(position);
}

void InfoViewer::setDefaultBackground(TColor color)
{
    background_ = color;
    showBackground();
}

void InfoViewer::changeEvent(QEvent *event)
{
    QTextBrowser::changeEvent(event);
    // Under a window's style sheet a new application style (a skin chosen,
    // also while the settings are read at start) gives the widgets back the
    // palettes they had when first polished; the reader's background stays.
    if (event->type() == QEvent::StyleChange)
        showBackground();
}

void InfoViewer::showBackground()
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, WinColorToQColor(static_cast<uint32_t>(background_)));
    viewport()->setPalette(palette);
    setPalette(palette);
    viewport()->update();
}

void InfoViewer::anchorActivated()
{
    // The URL that QTextBrowser hands over has "£", blanks and backslashes
    // re-encoded; the page's own href is the one that names the file.
    const QString target = releasedByMouse_ ? anchorAt(releasePosition_) : textCursor().charFormat().anchorHref();
    releasedByMouse_ = false;
    if (!target.isEmpty())
        emit hotSpotClicked(target);
}

void InfoViewer::mouseMoveEvent(QMouseEvent *event)
{
    QTextBrowser::mouseMoveEvent(event);
    highlightAnchor(event->position().toPoint());
}

void InfoViewer::leaveEvent(QEvent *event)
{
    QTextBrowser::leaveEvent(event);
    highlightAnchor(QPoint(-1, -1));
}

void InfoViewer::highlightAnchor(const QPoint &position)
{
    const QString href = position.x() < 0 ? QString() : anchorAt(position);
    if (href == hoveredHref_)
        return;
    hoveredHref_ = href;
    QList<QTextEdit::ExtraSelection> selections;
    if (!href.isEmpty()) {
        // The whole run of text that carries this link, in its block.
        const QTextCursor at = cursorForPosition(position);
        const QTextBlock block = at.block();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(document());
            selection.cursor.setPosition(fragment.position());
            selection.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            selection.format.setForeground(Qt::red);
            selections << selection;
        }
    }
    setExtraSelections(selections);
}

void InfoViewer::mouseReleaseEvent(QMouseEvent *event)
{
    releasePosition_ = event->position().toPoint();
    releasedByMouse_ = true;
    QTextBrowser::mouseReleaseEvent(event);
    releasedByMouse_ = false;
    emit mouseReleased();
}

void InfoViewer::contextMenuEvent(QContextMenuEvent *event)
{
    emit rightClicked(event->globalPos(), imageAt(event->pos()));
}
