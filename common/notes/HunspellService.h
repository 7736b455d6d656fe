#pragma once
// The notes' spell checker on hunspell: a word is right when any of the
// dictionaries accepts it. The user's custom dictionary (UTF-8, one word a
// line) is loaded into each of them; the learning file (UTF-8,
// "misspelling<TAB>replacement" a line) supplies the first suggestion.
#include "common/notes/SpellService.h"
#include "common/notes/SpellSetup.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

class Hunspell;
class QStringDecoder;
class QStringEncoder;

class HunspellService : public SpellService {
public:
    explicit HunspellService(const SpellFiles &files);
    ~HunspellService() override;

    bool isActive() const override { return !dictionaries_.empty(); }
    bool isCorrect(const QString &word) const override;
    QStringList suggestions(const QString &word) const override;
    // Also written to the custom dictionary; a failed write is reported.
    void addToDictionary(const QString &word) override;
    void ignoreAll(const QString &word) override;
    void learn(const QString &misspelling, const QString &replacement) override;

private:
    struct Dictionary;
    void loadCustomWords();
    void loadLearnedPairs();
    void addToDictionaries(const QString &word);

    std::vector<std::unique_ptr<Dictionary>> dictionaries_;
    SpellFiles files_;
    QStringList customWords_;
    QSet<QString> ignored_;
    QHash<QString, QString> learned_;
    QStringList learnedOrder_; // the learning file's order, kept when it is written
};
