/*
 * Splits a paragraph at white space and drops chunks that look like web or mail addresses. Each
 * remaining chunk is cut into words of letters, digits, apostrophes and combining marks. Only the
 * words that isSkipped lets through are kept, with their offsets in the paragraph.
 */
#include "common/notes/SpellWords.h"

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019)
        || c.category() == QChar::Mark_NonSpacing;
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A chunk between spaces that names a web page or a mail box.
bool isAddress(QStringView chunk)
{
    return chunk.contains(QLatin1String("://")) || chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
        || chunk.contains(QLatin1Char('@'));
}

bool isSkipped(QStringView word)
{
    for (QChar c : word) {
        if (c.isDigit())
            return true;
    }
    // All capitals ("SSSI") is a case of two leading capitals ("GHz").
    return word.size() >= 2 && word[0].isUpper() && word[1].isUpper();
}

void addWordsOf(const QString &text, int from, int to, std::vector<SpellWord> &words)
{
    int i = from;
    while (i < to) {
        // A word starts only at a letter or digit, so the leading apostrophe of "'tis" is left
        // out.
        while (i < to && !text[i].isLetterOrNumber())
            ++i;
        int end = i;
        while (end < to && isWordChar(text[end]))
            ++end;
        // Trailing apostrophes are trimmed, so "dogs'" is checked as "dogs", while inner ones as
        // in "don't" stay.
        while (end > i && isApostrophe(text[end - 1]))
            --end;
        if (end > i && !isSkipped(QStringView(text).mid(i, end - i)))
            words.push_back({i, end - i});
        // This steps past the trimmed apostrophes so they cannot start a word. max ensures
        // progress when i has already reached to.
        i = std::max(end, i + 1);
        while (i < to && isWordChar(text[i]))
            ++i;
    }
}

} // namespace

std::vector<SpellWord> CheckableWords(const QString &paragraph)
{
    std::vector<SpellWord> words;
    const int n = int(paragraph.size());
    int i = 0;
    while (i < n) {
        while (i < n && paragraph[i].isSpace())
            ++i;
        int end = i;
        while (end < n && !paragraph[end].isSpace())
            ++end;
        if (end > i && !isAddress(QStringView(paragraph).mid(i, end - i)))
            addWordsOf(paragraph, i, end, words);
        i = end;
    }
    return words;
}
