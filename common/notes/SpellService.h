#pragma once
// The spell checker behind the notes editor. The editor and its highlighter
// ask through this interface; the programs use the hunspell service, tests a
// fake with a fixed word list.
#include <QString>
#include <QStringList>

class SpellService {
public:
    virtual ~SpellService() = default;

    // False when no dictionary was found: nothing is marked.
    virtual bool isActive() const = 0;
    // Known to a dictionary, added by the user or ignored for this run.
    virtual bool isCorrect(const QString &word) const = 0;
    // At most MaxSuggestions, the replacement learned for the word first.
    virtual QStringList suggestions(const QString &word) const = 0;
    // Accepted from now on and in later runs.
    virtual void addToDictionary(const QString &word) = 0;
    // Accepted until the program ends.
    virtual void ignoreAll(const QString &word) = 0;
    // The user replaced misspelling by replacement: offered first next time.
    virtual void learn(const QString &misspelling, const QString &replacement) = 0;

    static constexpr int MaxSuggestions = 8;
};
