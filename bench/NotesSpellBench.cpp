// Spell checking a 2,000-word note in the notes editor with Gaugeline's two
// dictionaries. Target on the CI machine: at most 50 ms. The reference is
// the same highlighting pass with a checker that knows every word, so the
// difference is the dictionaries' share.
#include "bench/PerCall.h"
#include "common/notes/HunspellService.h"
#include "common/notes/NotesProfile.h"
#include "common/notes/SpellHighlighter.h"
#include "common/notes/SpellSetup.h"

#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Field notes as pupils write them: paragraphs of about 50 words, one word in
// twenty misspelt, with a grid reference and an abbreviation now and then.
QString fieldNote(int words)
{
    const QStringList vocabulary = {"the",      "river", "channel", "was",   "wider",  "downstream", "and",
                                    "colour",   "of",    "water",   "brown", "after",  "rain",       "we",
                                    "measured", "depth", "at",      "ten",   "points", "across"};
    const QStringList odd = {"colr", "mesured", "SSSI", "Ward3", "chanel"};
    QString text;
    for (int i = 0; i < words; ++i) {
        text += i % 20 == 19 ? odd[(i / 20) % odd.size()] : vocabulary[(i * 7) % vocabulary.size()];
        text += i % 50 == 49 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return text;
}

class AcceptsEverything : public SpellService {
public:
    bool isActive() const override { return true; }
    bool isCorrect(const QString &) const override { return true; }
    QStringList suggestions(const QString &) const override { return {}; }
    void addToDictionary(const QString &) override {}
    void ignoreAll(const QString &) override {}
    void learn(const QString &, const QString &) override {}
};

void highlight(benchmark::State &state, SpellService &service)
{
    OffscreenApp();
    QTextDocument document;
    document.setPlainText(fieldNote(2000));
    SpellHighlighter highlighter(&document, nullptr);
    for (auto _ : state) {
        highlighter.setService(&service); // checks every paragraph again
        benchmark::DoNotOptimize(document.firstBlock().layout()->formats().size());
    }
}

void BM_HighlightNoteBothDictionaries(benchmark::State &state)
{
    QTemporaryDir documents;
    HunspellService service(SetupSpellFiles(NotesProfile::gaugeline().dictionaries,
                                            {{QStringLiteral("/usr/share/hunspell")}, documents.path(), "bench"}));
    if (!service.isActive()) {
        state.SkipWithError("the hunspell dictionaries are not installed");
        return;
    }
    highlight(state, service);
}
BENCHMARK(BM_HighlightNoteBothDictionaries)->Unit(benchmark::kMillisecond)->Repetitions(30)->ReportAggregatesOnly(true);

void BM_HighlightNoteReferenceNoDictionary(benchmark::State &state)
{
    AcceptsEverything service;
    highlight(state, service);
}
BENCHMARK(BM_HighlightNoteReferenceNoDictionary)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

} // namespace
