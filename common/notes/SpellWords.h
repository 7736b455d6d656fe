#pragma once
// Which words of a paragraph the spell checker looks at. Internet and mail
// addresses, abbreviations in capitals, words holding digits and words with
// two leading capitals are left alone, as users of a word processor expect.
#include <QString>

#include <vector>

struct SpellWord {
    int start = 0; // in the paragraph's text
    int length = 0;
};

// The words to check, in order.
std::vector<SpellWord> CheckableWords(const QString &paragraph);
