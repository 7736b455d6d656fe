#pragma once
// The rich-text editor of a site's notes, with live spell checking: unknown
// words are underlined, and a right click on one offers suggestions, "Add to
// dictionary" and "Ignore all" before the editor's usual items. Pasting takes
// text and rich text but no pictures, which the stored notes cannot hold.
#include <QTextEdit>

class SpellHighlighter;
class SpellService;

class NotesEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit NotesEditor(QWidget *parent = nullptr);

    // Not owned; nullptr turns checking off.
    void setSpellService(SpellService *service);
    SpellHighlighter *highlighter() const { return highlighter_; }

    // The context menu for a point of the viewport; the caller owns it.
    QMenu *createNotesContextMenu(const QPoint &position);
    bool canInsertFromMimeData(const QMimeData *source) const override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void addSpellingItems(QMenu &menu, const QPoint &position);

    SpellService *service_ = nullptr;
    SpellHighlighter *highlighter_ = nullptr;
};
