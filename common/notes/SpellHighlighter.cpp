/*
 * Underlines the words the spell service rejects, but spares the word at the last edit until a
 * one-shot pause timer fires. Each edit records its position in typingAt_ and restarts the timer.
 * The edited paragraph is then rehighlighted at once with that word exempt. When the timer fires,
 * or an edit moves to another paragraph, the pending paragraph is rehighlighted with nothing
 * exempt. recheckAll and setService drop any pending word and recheck everything.
 */
#include "common/notes/SpellHighlighter.h"

#include "common/notes/SpellService.h"
#include "common/notes/SpellWords.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

QTextCharFormat misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellService *service)
    : QSyntaxHighlighter(document), service_(service), pause_(new QTimer(this))
{
    pause_->setSingleShot(true);
    pause_->setInterval(TypingPauseMs);
    connect(pause_, &QTimer::timeout, this, &SpellHighlighter::typingPaused);
    // Connected after the highlighter's own handler, which runs first; the
    // word at the edit is then checked again once typing pauses.
    connect(document, &QTextDocument::contentsChange, this, &SpellHighlighter::documentChanged);
}

void SpellHighlighter::setService(SpellService *service)
{
    service_ = service;
    recheckAll();
}

void SpellHighlighter::recheckAll()
{
    pause_->stop();
    typingAt_ = -1;
    rehighlight();
}

bool SpellHighlighter::isMisspelt(const QString &word) const
{
    return service_ && service_->isActive() && !service_->isCorrect(word);
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!service_ || !service_->isActive())
        return;
    // This is the edit's offset within this paragraph. It is -1 once the pause has passed, or when
    // the edit lies in another paragraph far enough away, so every word is checked.
    const int typedAt = pause_->isActive() ? typingAt_ - currentBlock().position() : -1;
    const QTextCharFormat marked = misspeltFormat();
    for (const SpellWord &word : CheckableWords(text)) {
        // The end bound is inclusive, so a word whose last letter was just typed stays unmarked.
        // For example, "helo" at offset 0 with the edit at offset 4 gives 4 <= 0 + 4.
        const bool beingTyped = typedAt >= word.start && typedAt <= word.start + word.length;
        if (!beingTyped && isMisspelt(text.mid(word.start, word.length)))
            setFormat(word.start, word.length, marked);
    }
}

void SpellHighlighter::documentChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    if (rechecking_)
        return;
    // The new edit is in a different paragraph from the pending one. That paragraph is finished,
    // so its word is checked now, before typingAt_ moves to the new position.
    const bool restartsWord = typingAt_ >= 0
        && document()->findBlock(typingAt_) != document()->findBlock(position + added);
    if (restartsWord)
        typingPaused();
    typingAt_ = position + added;
    pause_->start();
    rechecking_ = true;
    rehighlightBlock(document()->findBlock(typingAt_));
    rechecking_ = false;
}

void SpellHighlighter::typingPaused()
{
    pause_->stop();
    const QTextBlock block = document()->findBlock(typingAt_);
    // typingAt_ is cleared before rehighlighting, so highlightBlock exempts nothing. A later call
    // with typingAt_ at -1 finds an invalid block, which the check below skips.
    typingAt_ = -1;
    if (block.isValid()) {
        rechecking_ = true;
        rehighlightBlock(block);
        rechecking_ = false;
    }
}

bool SpellHighlighter::isMarked(const QTextBlock &block, int position, int *start, int *length) const
{
    if (!block.isValid() || !block.layout())
        return false;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // Only the spell underline counts. The end bound includes the position just after the
        // word, so a caret right behind a marked word still finds it.
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && position >= range.start
            && position <= range.start + range.length) {
            if (start)
                *start = range.start;
            if (length)
                *length = range.length;
            return true;
        }
    }
    return false;
}
