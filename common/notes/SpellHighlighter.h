#pragma once
// Marks the words of the notes that the spell checker does not know with a
// red wavy underline. The marks are the highlighter's own formats: they never
// enter the document, its undo steps or the stored notes. The word being
// typed is checked once typing pauses.
#include <QSyntaxHighlighter>

class QTimer;
class SpellService;

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // The service is not owned; nullptr marks nothing.
    SpellHighlighter(QTextDocument *document, SpellService *service);

    void setService(SpellService *service);
    // Checks every paragraph now, the word last typed included.
    void recheckAll();
    // The word at a position of a paragraph's text, when it is marked.
    bool isMarked(const QTextBlock &block, int position, int *start = nullptr, int *length = nullptr) const;

    static constexpr int TypingPauseMs = 500;

protected:
    void highlightBlock(const QString &text) override;

private:
    void documentChanged(int position, int removed, int added);
    void typingPaused();
    bool isMisspelt(const QString &word) const;

    SpellService *service_ = nullptr;
    QTimer *pause_ = nullptr;
    int typingAt_ = -1; // document position of the last edit while typing goes on
    bool rechecking_ = false;
};
