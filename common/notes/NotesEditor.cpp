/*
 * A QTextEdit subclass that links live spell checking to a SpellService and filters what is
 * pasted. setSpellService creates a single SpellHighlighter on its first call and only retargets
 * it afterwards. The context menu asks that highlighter whether the clicked point lies in a marked
 * word, then offers the service's suggestions plus add and ignore actions; each of these makes the
 * highlighter recheck the whole document. Rich text is pasted through a scratch document that
 * strips out images.
 */
#include "common/notes/NotesEditor.h"

#include "common/notes/SpellHighlighter.h"
#include "common/notes/SpellService.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <utility>
#include <vector>

namespace {

// Rich text without its pictures: each image is taken out, from the back.
QTextDocumentFragment withoutImages(const QString &html)
{
    QTextDocument scratch;
    scratch.setHtml(html);
    // Positions are gathered first and removed from the back, so no removal shifts one still
    // pending. With images at 3 and 10, removing 3 first would move the other to 9.
    std::vector<std::pair<int, int>> images;
    for (QTextBlock block = scratch.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                images.emplace_back(it.fragment().position(), it.fragment().length());
        }
    }
    QTextCursor cursor(&scratch);
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        cursor.setPosition(image->first);
        cursor.setPosition(image->first + image->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return QTextDocumentFragment(&scratch);
}

} // namespace

NotesEditor::NotesEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

void NotesEditor::setSpellService(SpellService *service)
{
    service_ = service;
    // Later calls only change the service, so repeated calls never stack highlighters on the
    // document.
    if (!highlighter_)
        highlighter_ = new SpellHighlighter(document(), service);
    else
        highlighter_->setService(service);
}

bool NotesEditor::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() || source->hasHtml();
}

void NotesEditor::insertFromMimeData(const QMimeData *source)
{
    // A read-only editor ignores pastes and drops.
    if (isReadOnly())
        return;
    // HTML wins over plain text when both are offered, which keeps the formatting.
    if (source->hasHtml())
        textCursor().insertFragment(withoutImages(source->html()));
    else if (source->hasText())
        textCursor().insertText(source->text());
    ensureCursorVisible();
}

void NotesEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createNotesContextMenu(event->pos());
    // popup returns at once, and the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *NotesEditor::createNotesContextMenu(const QPoint &position)
{
    QMenu *standard = createStandardContextMenu(position);
    auto *menu = new QMenu(this);
    if (!isReadOnly())
        addSpellingItems(*menu, position);
    const QList<QAction *> items = standard->actions();
    // The standard actions are moved to the new menu before their own menu is deleted, so they
    // survive it; the spelling items sit above them.
    for (QAction *item : items)
        item->setParent(menu);
    menu->addActions(items);
    standard->deleteLater();
    return menu;
}

void NotesEditor::addSpellingItems(QMenu &menu, const QPoint &position)
{
    const QTextCursor at = cursorForPosition(position);
    const QTextBlock block = at.block();
    int start = 0;
    int length = 0;
    // Nothing is added unless there is a service and a highlighter and the point lies inside a
    // marked word; start and length are offsets within the block.
    if (!service_ || !highlighter_ || !highlighter_->isMarked(block, at.positionInBlock(), &start, &length))
        return;
    const QString word = block.text().mid(start, length);
    // The document position is the block's start plus the word's offset within the block.
    const int wordStart = block.position() + start;
    for (const QString &suggestion : service_->suggestions(word)) {
        menu.addAction(suggestion, this, [this, wordStart, length, word, suggestion] {
            QTextCursor cursor(document());
            cursor.setPosition(wordStart);
            cursor.setPosition(wordStart + length, QTextCursor::KeepAnchor);
            if (cursor.selectedText() != word)
                return; // the text changed while the menu was open
            cursor.insertText(suggestion);
            // The accepted replacement is learned, so the next suggestions() call for this word
            // lists it first.
            service_->learn(word, suggestion);
        });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("Add to dictionary"), this, [this, word] {
        service_->addToDictionary(word);
        // Rechecking clears the marks from every other occurrence of the word.
        highlighter_->recheckAll();
    });
    menu.addAction(QStringLiteral("Ignore all"), this, [this, word] {
        service_->ignoreAll(word);
        highlighter_->recheckAll();
    });
    menu.addSeparator();
}
