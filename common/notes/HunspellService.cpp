/*
 * Implements the spell service on top of hunspell. Each .aff/.dic pair becomes a Dictionary that
 * holds a Hunspell speller and converters for that dictionary's own byte encoding. Construction
 * loads every dictionary, adds the custom word list to all of them, and reads the learned pairs
 * into a hash with their file order kept beside it. Checks and suggestions convert the word into
 * each dictionary's encoding and skip any dictionary that cannot hold it; ignored words live only
 * in memory. Adding a word or learning a pair rewrites the whole matching file.
 */
#include "common/notes/HunspellService.h"

#include "platform/BinStream.h"
#include "platform/Prompter.h"
#include "platform/WholeFile.h"

#include <hunspell.hxx>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The user's own lists are small; anything larger is not one of them.
constexpr int64_t UserListLimit = int64_t(4) << 20;

QStringList linesOf(const QString &fileName)
{
    // An empty name, or a path that is not a regular file, reads as an empty list, so a missing
    // file behaves as no list.
    if (fileName.isEmpty() || !IsRegularFile(fileName))
        return {};
    try {
        // The cap passed to ReadWholeFile is 4 << 20 = 4194304 bytes, and the bytes are taken as
        // UTF-8.
        const QString text = QString::fromUtf8(ReadWholeFile(fileName, UserListLimit));
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString &line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        // Splitting drops empty parts but keeps a lone "\r" from a blank CRLF line, which the chop
        // then empties; for example "a\r\n\r\nb" splits to "a\r", "\r", "b", chops to "a", "",
        // "b", and ends as "a", "b".
        lines.removeAll(QString());
        return lines;
    } catch (const EFileFormat &) {
        return {}; // an unreadable list is as good as none
    }
}

void writeLines(const QString &fileName, const QStringList &lines)
{
    if (fileName.isEmpty())
        return;
    try {
        // Every line ends in '\n'. An empty list writes a single newline, which linesOf reads back
        // as no lines.
        WriteWholeFile(fileName, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    } catch (const EFileFormat &error) {
        // A failed write is shown to the user and not thrown, so the change already made in memory
        // stays.
        CurrentPrompter().error(error.message());
    }
}

} // namespace

// One hunspell dictionary with the converters of its own encoding.
struct HunspellService::Dictionary {
    Dictionary(const QString &aff, const QString &dic)
        : speller(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const QString encoding = QString::fromStdString(speller.get_dict_encoding());
        // Both converters take the encoding name from the dictionary's own header and run
        // stateless, so one word never carries state into the next.
        encoder = QStringEncoder(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
        decoder = QStringDecoder(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
        if (!encoder.isValid() || !decoder.isValid()) {
            // An encoding name that Qt does not know falls back to Latin-1 for both directions.
            encoder = QStringEncoder(QStringConverter::Latin1);
            decoder = QStringDecoder(QStringConverter::Latin1);
        }
    }

    // False when the word has a character the dictionary cannot hold.
    bool encode(const QString &word, std::string &out)
    {
        // Resetting first makes hasError report on this word only.
        encoder.resetState();
        const QByteArray bytes = encoder.encode(word);
        if (encoder.hasError())
            return false;
        // On failure out is left untouched; every caller ignores it when false comes back.
        out = bytes.toStdString();
        return true;
    }

    QString decode(const std::string &bytes)
    {
        decoder.resetState();
        return decoder.decode(QByteArray::fromStdString(bytes));
    }

    Hunspell speller;
    QStringEncoder encoder;
    QStringDecoder decoder;
};

HunspellService::HunspellService(const SpellFiles &files) : files_(files)
{
    for (const auto &[aff, dic] : files.dictionaries)
        dictionaries_.push_back(std::make_unique<Dictionary>(aff, dic));
    // Dictionaries must exist before the custom words are loaded, because those words are added
    // into each of them.
    loadCustomWords();
    loadLearnedPairs();
}

HunspellService::~HunspellService() = default;

void HunspellService::loadCustomWords()
{
    customWords_ = linesOf(files_.customDictionary);
    // Custom words go only into the in-memory spellers; the .dic files are not changed.
    for (const QString &word : customWords_)
        addToDictionaries(word);
}

void HunspellService::loadLearnedPairs()
{
    for (const QString &line : linesOf(files_.learningFile)) {
        const QStringList pair = line.split(QLatin1Char('\t'));
        // Lines without exactly one tab, or with an empty side, are skipped. A repeated
        // misspelling keeps its first place in the order and its last replacement: "teh\tthe"
        // followed by "teh\tten" gives the order [teh] and the value "ten".
        if (pair.size() != 2 || pair[0].isEmpty() || pair[1].isEmpty())
            continue;
        if (!learned_.contains(pair[0]))
            learnedOrder_ << pair[0];
        learned_.insert(pair[0], pair[1]);
    }
}

void HunspellService::addToDictionaries(const QString &word)
{
    std::string bytes;
    for (auto &dictionary : dictionaries_) {
        // A word that one dictionary's encoding cannot represent is still added to the others.
        if (dictionary->encode(word, bytes))
            dictionary->speller.add(bytes);
    }
}

bool HunspellService::isCorrect(const QString &word) const
{
    // Ignored words are accepted before any dictionary is asked, and the first dictionary that
    // accepts a word ends the search.
    if (ignored_.contains(word))
        return true;
    std::string bytes;
    for (auto &dictionary : dictionaries_) {
        if (dictionary->encode(word, bytes) && dictionary->speller.spell(bytes))
            return true;
    }
    return false;
}

QStringList HunspellService::suggestions(const QString &word) const
{
    QStringList found;
    const auto learned = learned_.constFind(word);
    // The learned replacement leads. For example, with "the" learned and a dictionary suggesting
    // "the" and "ten", the result is "the", "ten".
    if (learned != learned_.constEnd())
        found << *learned;
    std::string bytes;
    for (auto &dictionary : dictionaries_) {
        if (!dictionary->encode(word, bytes))
            continue;
        for (const std::string &suggestion : dictionary->speller.suggest(bytes)) {
            const QString text = dictionary->decode(suggestion);
            // The same suggestion from several dictionaries appears once, in the order it was
            // first found.
            if (!found.contains(text))
                found << text;
        }
    }
    // The cap applies after merging, so later dictionaries can be cut off entirely.
    return found.mid(0, MaxSuggestions);
}

void HunspellService::addToDictionary(const QString &word)
{
    // Empty words and words already listed are refused, so the file never holds a duplicate.
    if (word.isEmpty() || customWords_.contains(word))
        return;
    addToDictionaries(word);
    customWords_ << word;
    // The spellers are updated even when the file write fails.
    writeLines(files_.customDictionary, customWords_);
}

void HunspellService::ignoreAll(const QString &word)
{
    // Kept only in memory for this service's lifetime and never written to a file.
    ignored_.insert(word);
}

void HunspellService::learn(const QString &misspelling, const QString &replacement)
{
    // Re-learning an unchanged pair returns early and does not rewrite the file.
    if (misspelling.isEmpty() || replacement.isEmpty() || learned_.value(misspelling) == replacement)
        return;
    if (!learned_.contains(misspelling))
        learnedOrder_ << misspelling;
    learned_.insert(misspelling, replacement);
    QStringList lines;
    // The file is rebuilt in learnedOrder_: a new misspelling goes to the end, and a changed
    // replacement stays in its place.
    for (const QString &key : learnedOrder_)
        lines << key + QLatin1Char('\t') + learned_.value(key);
    writeLines(files_.learningFile, lines);
}
