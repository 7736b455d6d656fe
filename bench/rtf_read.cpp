// Reading stored notes into the editor's QTextDocument. Targets on the CI
// machine: a 100 KB note of 1 000 paragraphs with mixed formatting in at most
// 20 ms; 1 MB of nested groups in at most 100 ms (nothing quadratic).
#include "platform/RtfCodec.h"
#include "platform/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ensureApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_rtf_read";
    static char *argv[] = {name, nullptr};
    static const auto app = std::make_unique<QGuiApplication>(argc, argv);
}

// Stored notes as the editor writes them: alignment, bullets, indents and
// runs that change bold, italic, underline, family, size and colour.
QByteArray mixedNote(int paragraphs)
{
    RtfDocument document;
    const char *families[] = {"Arial", "Times New Roman", "Courier New"};
    for (int p = 0; p < paragraphs; ++p) {
        RtfParagraph paragraph;
        paragraph.alignment = static_cast<RtfAlignment>(p % 4);
        paragraph.bullet = p % 5 == 0;
        paragraph.firstIndentPx = (p % 3) * 32;
        for (int r = 0; r < 2; ++r) {
            RtfCharFormat format;
            format.bold = (p + r) % 2 == 0;
            format.italic = (p + r) % 3 == 0;
            format.underline = r == 1;
            format.family = QLatin1String(families[(p + r) % 3]);
            format.halfPoints = 20 + 2 * r;
            if (r == 1 && p % 2 == 0)
                format.colour = qRgb(200, 30, 30);
            paragraph.append(QString::fromUtf8("gravel %1 é ").arg(p * 2 + r), format);
        }
        document.paragraphs.append(paragraph);
    }
    return RtfWriter::write(document);
}

QByteArray nestedGroups(qsizetype size)
{
    const QByteArray block = QByteArray(300, '{') + "\\b x{\\i y}" + QByteArray(300, '}');
    QByteArray input("{\\rtf1\\ansi ");
    while (input.size() < size)
        input += block;
    return input + '}';
}

void readInto(benchmark::State &state, const QByteArray &input)
{
    ensureApplication();
    for (auto _ : state) {
        QTextDocument document;
        RtfCodec::read(input, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["bytes"] = static_cast<double>(input.size());
}

void BM_ReadMixedNote(benchmark::State &state)
{
    readInto(state, mixedNote(1000));
}
BENCHMARK(BM_ReadMixedNote)->Unit(benchmark::kMillisecond);

void BM_ReadNestedGroups(benchmark::State &state)
{
    readInto(state, nestedGroups(1 << 20));
}
BENCHMARK(BM_ReadNestedGroups)->Unit(benchmark::kMillisecond);

} // namespace
