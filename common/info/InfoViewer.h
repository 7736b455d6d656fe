#pragma once
// The information viewer: a page of the program's HTML folder, shown in the
// reader's font on the reader's background. It never follows a link itself:
// a click gives the href exactly as the page writes it ("£Float.ogv",
// "page two.htm"), and the page decides what to do. Pictures come only from
// inside the HTML folder; one wider than the viewer is shown narrower, in
// proportion, so that a page never scrolls sideways on a small screen.
#include "common/info/ViewerDefaults.h"

#include <QImage>
#include <QTextBrowser>

class InfoViewer : public QTextBrowser, public ViewerDefaults {
    Q_OBJECT

public:
    explicit InfoViewer(QWidget *parent = nullptr);

    // The folder that pages and their pictures must lie in.
    void setContentFolder(const QString &htmlFolder) { contentFolder_ = htmlFolder; }
    // Reads the page (UTF-8, or Windows-1252 when it is not valid UTF-8) and
    // shows it. A file that cannot be read, or that is not a regular file
    // inside the content folder, gives an error box and leaves the current
    // page; the answer says which.
    bool loadFile(const QString &fileName);
    // The page shown, as loaded; empty before the first page.
    QString currentFile() const { return currentFile_; }
    // A page's picture, from inside the content folder, a regular file of a
    // bounded size; null otherwise. Printing resolves pictures through it too.
    QImage resolveImage(const QUrl &name) const;
    // The picture under a viewport position, or a null image over text.
    QImage imageAt(const QPoint &position) const;
    // The hovered link shown in red (tests read it).
    QString hoveredHref() const { return hoveredHref_; }

    // ViewerDefaults: the default font and background, which outlive pages.
    QString defaultFontName() const override;
    int32_t defaultFontSize() const override;
    void setDefaultFont(const QString &name, int32_t size) override;
    TColor defaultBackground() const override { return background_; }
    void setDefaultBackground(TColor color) override;

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    void hotSpotClicked(const QString &target);
    void mouseReleased();
    void rightClicked(const QPoint &globalPosition, const QImage &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showText(const QString &html);
    void fitPictures();
    void showBackground();
    void anchorActivated();
    void highlightAnchor(const QPoint &position);

    QString contentFolder_;
    QString currentFile_;
    QString html_;
    QString hoveredHref_;
    TColor background_ = clWhite;
    QPoint releasePosition_;
    bool releasedByMouse_ = false;
};
