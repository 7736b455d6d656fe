#pragma once
// The notes as the RTF codec sees them: paragraphs of formatted runs. Only what
// the notes editor can make is kept; everything else an RTF file may hold is
// dropped on reading.
#include <QRgb>
#include <QString>
#include <QVector>

#include <optional>

enum class RtfAlignment { Left, Right, Centre, Justify };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;             // as the notes name it, not the face that stood in
    int halfPoints = 24;        // RTF's default of 12 points
    std::optional<QRgb> colour; // none: "automatic", the reader's default colour

    bool operator==(const RtfCharFormat &other) const;
    bool operator!=(const RtfCharFormat &other) const { return !(*this == other); }
};

struct RtfRun {
    QString text; // tabs as '\t', line breaks as QChar::LineSeparator
    RtfCharFormat format;

    bool operator==(const RtfRun &other) const { return text == other.text && format == other.format; }
};

struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    int firstIndentPx = 0; // of the first line, relative to the left indent
    int leftIndentPx = 0;
    bool bullet = false;
    QVector<RtfRun> runs;

    bool operator==(const RtfParagraph &other) const;
    // Appends text, continuing the last run when its format is the same.
    void append(const QString &text, const RtfCharFormat &format);
};

struct RtfDocument {
    QVector<RtfParagraph> paragraphs;

    bool operator==(const RtfDocument &other) const { return paragraphs == other.paragraphs; }
};

// Characters the notes keep in their text. Control characters other than the
// tab, and the ones a QTextDocument reads as structure (paragraph separator,
// frame marks, object placeholder), are never stored.
bool RtfKeepsChar(char16_t unit);

// Indents are stored in twips and shown in pixels at 96 dpi.
int RtfTwipsToPixels(int twips);
int RtfPixelsToTwips(int pixels);

// What the notes accept, as a word processor does: indents up to 22 inches
// either way, sizes from 1 to 1638 points.
constexpr int kRtfMaxIndentTwips = 31680;
constexpr int kRtfMaxIndentPx = kRtfMaxIndentTwips / 15;
constexpr int kRtfMinHalfPoints = 2;
constexpr int kRtfMaxHalfPoints = 3276;
