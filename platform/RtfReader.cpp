/*
 * Parses RTF bytes into an RtfDocument, or reads them as plain Windows-1252 text when they do not
 * start with "{\rtf". A stack of frames, one per open group, holds the character and paragraph
 * state and the destination that decides where characters go. Opening a group copies the parent
 * frame; closing it pops the frame and finishes a font table, list text or bullet definition.
 * Control words are looked up in one static table. Every character passes through putUnit, then
 * deliver, then appendText, which builds the current paragraph's runs until a paragraph mark files
 * it.
 */
#include "platform/RtfReader.h"

#include "platform/Cp1252.h"
#include "platform/RtfTokenizer.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Deeper groups still have their braces matched, but their content is ignored.
constexpr size_t kMaxDepth = 256;

// Where the characters of a group go.
enum class Destination : uint8_t {
    Text, // the document
    Skip, // nowhere: tables, pictures, objects, field instructions, hidden parts
    // Entries are separated by ';' and filed into fonts_ under their \f number.
    FontTable,
    // Each ';' ends one colour entry; an entry without \red, \green or \blue is the automatic
    // colour.
    ColourTable,
    ListText,  // a list item's number or bullet sign
    BulletDef, // an old-style paragraph numbering definition
};

// A group's character properties; font and colour are table indices, resolved into a format only
// when text is appended.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Hidden text (\v) is dropped by deliver rather than stored.
    bool hidden = false;
    int font = 0;
    // Half-points, so 24 is 12 points, matching RtfCharFormat's default.
    int halfPoints = 24;
    int colour = 0;

    // Serves as the cache key in currentFormat, so every field that affects the format must be
    // compared here or a stale format would be reused.
    bool operator==(const CharState &o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && hidden == o.hidden && font == o.font
            && halfPoints == o.halfPoints && colour == o.colour;
    }
};

// Paragraph properties in twips as read; breakParagraph converts them to pixels when the paragraph
// is filed.
struct ParaState {
    RtfAlignment alignment = RtfAlignment::Left;
    int firstTwips = 0;
    int leftTwips = 0;
    bool bullet = false;
};

// One per open group plus the outermost; a child starts as a copy of its parent, so properties set
// inside a group end with it.
struct Frame {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \uc: fallback characters after each \u
    bool starred = false; // "\*" seen: an unknown destination is skipped
    bool opensDestination = false;
};

// isSymbolFont treats charset 2 as a symbol font.
struct FontEntry {
    QString name;
    int charset = 0;
};

// The control words the reader acts on; several RTF spellings may share one, e.g. qd and qj both
// justify.
enum class Word {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Hidden,
    Plain,
    Font,
    FontSize,
    Colour,
    ParagraphDefaults,
    AlignLeft,
    AlignRight,
    AlignCentre,
    AlignJustify,
    FirstIndent,
    LeftIndent,
    Paragraph,
    SoftBreak,
    Cell,
    Row,
    Tab,
    Line,
    EmDash,
    EnDash,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    Unicode,
    UnicodeSkip,
    DefaultFont,
    BulletLevel,
    Charset,
    Red,
    Green,
    Blue,
    FontTable,
    ColourTable,
    ListText,
    BulletDef,
    FieldResult,
    SkipDestination,
};

// Built once on first call; a word absent from the table is ignored, or skips its group when it
// follows \*.
const std::unordered_map<std::string_view, Word> &words()
{
    static const std::unordered_map<std::string_view, Word> table = [] {
        std::unordered_map<std::string_view, Word> t = {
            {"b", Word::Bold},
            {"i", Word::Italic},
            {"ulnone", Word::UnderlineNone},
            {"v", Word::Hidden},
            {"plain", Word::Plain},
            {"f", Word::Font},
            {"fs", Word::FontSize},
            {"cf", Word::Colour},
            {"pard", Word::ParagraphDefaults},
            {"ql", Word::AlignLeft},
            {"qr", Word::AlignRight},
            {"qc", Word::AlignCentre},
            {"qj", Word::AlignJustify},
            {"qd", Word::AlignJustify},
            {"fi", Word::FirstIndent},
            {"li", Word::LeftIndent},
            {"lin", Word::LeftIndent},
            {"par", Word::Paragraph},
            {"page", Word::SoftBreak},
            {"sect", Word::SoftBreak},
            {"row", Word::Row},
            {"nestrow", Word::Row},
            {"cell", Word::Cell},
            {"nestcell", Word::Cell},
            {"tab", Word::Tab},
            {"line", Word::Line},
            {"emdash", Word::EmDash},
            {"endash", Word::EnDash},
            {"bullet", Word::Bullet},
            {"lquote", Word::LeftQuote},
            {"rquote", Word::RightQuote},
            {"ldblquote", Word::LeftDoubleQuote},
            {"rdblquote", Word::RightDoubleQuote},
            {"u", Word::Unicode},
            {"uc", Word::UnicodeSkip},
            {"deff", Word::DefaultFont},
            {"pnlvlblt", Word::BulletLevel},
            {"fcharset", Word::Charset},
            {"red", Word::Red},
            {"green", Word::Green},
            {"blue", Word::Blue},
            {"fonttbl", Word::FontTable},
            {"colortbl", Word::ColourTable},
            {"listtext", Word::ListText},
            {"pntext", Word::ListText},
            {"pn", Word::BulletDef},
            {"fldrslt", Word::FieldResult},
        };
        // Every underline style, dotted, wavy or double, reads as plain underline, as the notes
        // keep only one underline flag.
        for (std::string_view w :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Word::Underline);
        // Parts of a document that the notes do not show. A field's instruction
        // is among them: what a field names is never fetched or followed.
        for (std::string_view w : {"stylesheet",
                                   "info",
                                   "pict",
                                   "object",
                                   "shppict",
                                   "nonshppict",
                                   "header",
                                   "headerl",
                                   "headerr",
                                   "headerf",
                                   "footer",
                                   "footerl",
                                   "footerr",
                                   "footerf",
                                   "footnote",
                                   "annotation",
                                   "fldinst",
                                   "filetbl",
                                   "revtbl",
                                   "listtable",
                                   "listoverridetable",
                                   "rsidtbl",
                                   "generator",
                                   "xmlnstbl",
                                   "themedata",
                                   "colorschememapping",
                                   "latentstyles",
                                   "datastore",
                                   "shp",
                                   "shpinst",
                                   "do",
                                   "pgdsctbl",
                                   "atnid",
                                   "atnauthor",
                                   "bkmkstart",
                                   "bkmkend",
                                   "xe",
                                   "tc",
                                   "txe"})
            t.emplace(w, Word::SkipDestination);
        return t;
    }();
    return table;
}

// A font counts as a symbol font by charset 2 or by a face name starting with Symbol or Wingdings,
// in any case.
bool isSymbolFont(const FontEntry &font)
{
    return font.charset == 2 || font.name.startsWith(QLatin1String("Symbol"), Qt::CaseInsensitive)
        || font.name.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive);
}

// Word processors mark a list item by the text in front of it; only bullet
// signs make a bullet, so numbers stay in the text.
bool isBulletSign(const QString &listText, bool symbolFont)
{
    // Only a single sign after trimming can be a bullet; list text such as "1." or "a)" stays
    // text.
    const QString sign = listText.trimmed();
    if (sign.size() != 1)
        return false;
    const char16_t c = sign.at(0).unicode();
    // U+2022, U+00B7 and a lowercase o count as bullet signs in any font.
    if (c == 0x2022 || c == 0x00B7 || c == u'o')
        return true;
    // Symbol-font signs, as bytes or in the private-use range Word maps them to.
    return symbolFont && (c == 0x00A7 || c == 0xF0B7 || c == 0xF0A7);
}

// Holds all state for parsing one document, from the tokenizer to the paragraphs built so far.
class Reader {
public:
    explicit Reader(const QByteArray &bytes, qsizetype start) : tokens_(bytes, start)
    {
        // openGroup never pushes past kMaxDepth + 1 frames, so the vector never reallocates.
        stack_.reserve(kMaxDepth + 1); // the groups, and the frame outside them
        // The outermost frame is never popped: closeGroup leaves a stack of one alone.
        stack_.emplace_back();
    }

    RtfDocument run();

private:
    Frame &top() { return stack_.back(); }
    void openGroup();
    void closeGroup();
    void finishDestination(const Frame &closed);
    void handleWord(const RtfToken &token);
    bool handleDestinationWord(Word word);
    void handleCharacterWord(Word word, const RtfToken &token);
    void handleSymbol(unsigned char symbol);
    void putUnit(char16_t unit);
    void deliver(QChar c);
    void appendText(QChar c);
    void breakParagraph(const ParaState &para);
    void commitFont();
    void commitColour();
    const RtfCharFormat &currentFormat();

    RtfTokenizer tokens_;
    std::vector<Frame> stack_;
    // Groups opened beyond kMaxDepth, or inside such a group; their tokens are dropped until as
    // many closes have been seen.
    size_t ignoredDepth_ = 0;
    int fallbackToSkip_ = 0;
    // A high surrogate waiting for its low half.
    char16_t pendingHigh_ = 0;

    RtfDocument document_;
    RtfParagraph paragraph_;
    bool listBullet_ = false; // this paragraph's list text was a bullet sign
    ParaState textPara_;      // in effect at the last character of the document

    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    // The \f number of the font-table entry being read; its name and charset collect in font_.
    int fontIndex_ = 0;
    FontEntry font_;
    bool fontNamed_ = false; // the entry being read has its \f number
    // Indexed by \cf; an entry is nullopt for the automatic colour.
    QVector<std::optional<QRgb>> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;
    QString listText_;
    bool listTextSymbol_ = false;
    bool bulletLevel_ = false;

    // currentFormat caches format_ for formatKey_; any change to the font or colour tables clears
    // formatValid_, since the same CharState may then resolve differently.
    bool formatValid_ = false;
    CharState formatKey_;
    RtfCharFormat format_;
};

RtfDocument Reader::run()
{
    // Braces are handled before any skipping so that group depth stays matched even inside skipped
    // or too-deep groups.
    for (RtfToken token = tokens_.next(); token.kind != RtfToken::End; token = tokens_.next()) {
        if (token.kind == RtfToken::GroupOpen) {
            openGroup();
            continue;
        }
        if (token.kind == RtfToken::GroupClose) {
            closeGroup();
            continue;
        }
        if (ignoredDepth_ > 0 || top().destination == Destination::Skip)
            continue;
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            continue;
        }
        switch (token.kind) {
        case RtfToken::Word: handleWord(token); break;
        case RtfToken::Symbol: handleSymbol(token.byte); break;
        case RtfToken::Hex:
        // A hex escape and a plain text byte both stand for one Windows-1252 byte.
        case RtfToken::Text: putUnit(Cp1252ToChar(token.byte).unicode()); break;
        default: break;
        }
    }
    // A last paragraph without its mark keeps the properties its text had,
    // even when the groups that set them have closed.
    if (pendingHigh_)
        putUnit(0);
    // Only a last paragraph with text is filed, so "{\rtf1 a\par}" gives one paragraph, not two.
    if (!paragraph_.runs.isEmpty())
        breakParagraph(textPara_);
    return document_;
}

void Reader::openGroup()
{
    fallbackToSkip_ = 0;
    // A lone high surrogate before a brace becomes U+FFFD, delivered in the destination of the
    // group it belonged to.
    if (pendingHigh_)
        putUnit(0);
    // Once deep enough, nested groups are only counted: the 257th open group and everything inside
    // it raise ignoredDepth_.
    if (ignoredDepth_ > 0 || stack_.size() > kMaxDepth) {
        ++ignoredDepth_;
        return;
    }
    // Formatting and destination carry into the child; starred and opensDestination belong only to
    // the group that set them.
    Frame child = top();
    child.starred = false;
    child.opensDestination = false;
    stack_.push_back(child);
}

void Reader::closeGroup()
{
    fallbackToSkip_ = 0;
    if (pendingHigh_)
        putUnit(0);
    if (ignoredDepth_ > 0) {
        --ignoredDepth_;
        return;
    }
    if (stack_.size() == 1)
        return; // a stray close: nothing to end
    // Copied because pop_back destroys the frame that finishDestination still reads.
    const Frame closed = stack_.back();
    stack_.pop_back();
    // A group nested in the font table, such as {\f1 Arial;}, also commits the entry it read;
    // other nested groups end quietly.
    if (closed.opensDestination || closed.destination == Destination::FontTable)
        finishDestination(closed);
}

void Reader::finishDestination(const Frame &closed)
{
    switch (closed.destination) {
    case Destination::FontTable: commitFont(); break;
    case Destination::ListText:
        // List text is applied only when the enclosing group writes to the document.
        if (top().destination != Destination::Text)
            break;
        if (isBulletSign(listText_, listTextSymbol_)) {
            listBullet_ = true;
        } else {
            // A number such as "1." is copied into the paragraph in the enclosing group's format.
            for (QChar c : std::as_const(listText_))
                appendText(c);
        }
        listText_.clear();
        break;
    case Destination::BulletDef:
        // The bullet goes into the enclosing group's paragraph state, so it lasts until \pard
        // resets it or that group closes.
        if (bulletLevel_)
            top().para.bullet = true;
        break;
    default: break;
    }
}

// Returns true when the word opened a destination or decided the group's destination, so
// handleWord stops there.
bool Reader::handleDestinationWord(Word word)
{
    Frame &frame = top();
    Destination destination;
    switch (word) {
    case Word::FontTable:
        destination = Destination::FontTable;
        // Each table start resets its accumulators, so a second table does not inherit a half-read
        // entry.
        font_ = FontEntry();
        fontNamed_ = false;
        break;
    case Word::ColourTable:
        destination = Destination::ColourTable;
        // A new colour table replaces the old one, so \cf indices refer to the latest.
        colours_.clear();
        red_ = green_ = blue_ = 0;
        colourSet_ = false;
        break;
    case Word::ListText:
        destination = Destination::ListText;
        listText_.clear();
        listTextSymbol_ = false;
        break;
    case Word::BulletDef:
        destination = Destination::BulletDef;
        bulletLevel_ = false;
        break;
    case Word::SkipDestination: destination = Destination::Skip; break;
    case Word::FieldResult: frame.starred = false; return true; // a field's result is plain text
    default:
        // A known word that is not a destination still makes its group skipped when it follows \*.
        if (frame.starred) {
            frame.destination = Destination::Skip;
            return true;
        }
        return false;
    }
    // After \* only the bullet definition keeps its meaning; a starred font table, colour table or
    // list text is skipped.
    if (frame.starred && destination != Destination::BulletDef && destination != Destination::Skip)
        destination = Destination::Skip;
    frame.starred = false;
    frame.destination = destination;
    // Marks this group, so that closing it runs finishDestination.
    frame.opensDestination = true;
    return true;
}

void Reader::handleWord(const RtfToken &token)
{
    const auto found = words().find(token.word);
    if (found == words().end()) {
        // An unknown word after \* skips the rest of its group; an unknown word elsewhere is
        // ignored.
        if (top().starred)
            top().destination = Destination::Skip;
        return;
    }
    if (handleDestinationWord(found->second))
        return;
    handleCharacterWord(found->second, token);
}

void Reader::handleCharacterWord(Word word, const RtfToken &token)
{
    Frame &frame = top();
    CharState &chars = frame.chars;
    ParaState &para = frame.para;
    // A word without a parameter, or with a non-zero one, turns a toggle on: \b and \b1 set bold,
    // \b0 clears it.
    const bool on = !token.hasParam || token.param != 0;
    const int param = token.param;
    switch (word) {
    case Word::Bold: chars.bold = on; break;
    case Word::Italic: chars.italic = on; break;
    case Word::Underline: chars.underline = on; break;
    case Word::UnderlineNone: chars.underline = false; break;
    case Word::Hidden: chars.hidden = on; break;
    case Word::Plain:
        // \plain resets the character properties to their defaults but keeps the \deff font.
        chars = CharState();
        chars.font = defaultFont_;
        break;
    case Word::Font:
        // Inside the font table \f starts a new entry, first filing the one before it.
        if (frame.destination == Destination::FontTable) {
            commitFont();
            fontIndex_ = param;
            fontNamed_ = true;
        } else {
            chars.font = param;
        }
        break;
    case Word::FontSize:
        // Clamped to 2..3276 half-points, so \fs9999 gives 3276 (1638 points); \fs alone restores
        // 12 points.
        chars.halfPoints = token.hasParam ? std::clamp(param, kRtfMinHalfPoints, kRtfMaxHalfPoints) : 24;
        break;
    case Word::Colour: chars.colour = param; break;
    case Word::ParagraphDefaults: para = ParaState(); break;
    case Word::AlignLeft: para.alignment = RtfAlignment::Left; break;
    case Word::AlignRight: para.alignment = RtfAlignment::Right; break;
    case Word::AlignCentre: para.alignment = RtfAlignment::Centre; break;
    case Word::AlignJustify: para.alignment = RtfAlignment::Justify; break;
    // Both indents are clamped to ±31680 twips, 22 inches.
    case Word::FirstIndent: para.firstTwips = std::clamp(param, -kRtfMaxIndentTwips, kRtfMaxIndentTwips); break;
    case Word::LeftIndent: para.leftTwips = std::clamp(param, -kRtfMaxIndentTwips, kRtfMaxIndentTwips); break;
    case Word::Paragraph:
        // A \par in a skipped or table destination files nothing.
        if (frame.destination == Destination::Text)
            breakParagraph(top().para);
        break;
    case Word::SoftBreak:
    case Word::Row:
        // These end a paragraph that has text; they make no empty ones.
        if (frame.destination == Destination::Text && !paragraph_.runs.isEmpty())
            breakParagraph(top().para);
        break;
    case Word::Cell:
    // A table cell becomes a tab, so a row's cells stay on one line, and \row then ends the
    // paragraph.
    case Word::Tab: deliver(QLatin1Char('\t')); break;
    case Word::Line: deliver(QChar::LineSeparator); break;
    case Word::EmDash: deliver(QChar(0x2014)); break;
    case Word::EnDash: deliver(QChar(0x2013)); break;
    case Word::Bullet: deliver(QChar(0x2022)); break;
    case Word::LeftQuote: deliver(QChar(0x2018)); break;
    case Word::RightQuote: deliver(QChar(0x2019)); break;
    case Word::LeftDoubleQuote: deliver(QChar(0x201C)); break;
    case Word::RightDoubleQuote: deliver(QChar(0x201D)); break;
    case Word::Unicode:
        if (!token.hasParam)
            break;
        // RTF writes units above 32767 as negatives, so -4064 masks to 0xF020; a value outside the
        // 16-bit range becomes U+FFFD.
        putUnit(param >= -32768 && param <= 65535 ? static_cast<char16_t>(param & 0xFFFF) : char16_t(0xFFFD));
        fallbackToSkip_ = frame.unicodeSkip;
        break;
    // A negative count is taken as 0.
    case Word::UnicodeSkip: frame.unicodeSkip = std::max(param, 0); break;
    case Word::DefaultFont:
        // \deff sets both the font that \plain returns to and the current font.
        defaultFont_ = param;
        chars.font = param;
        break;
    case Word::BulletLevel:
        if (frame.destination == Destination::BulletDef)
            bulletLevel_ = true;
        break;
    case Word::Charset:
        if (frame.destination == Destination::FontTable)
            font_.charset = param;
        break;
    case Word::Red:
        // Components are clamped to 0..255 and collected until the entry's ';'.
        red_ = std::clamp(param, 0, 255);
        colourSet_ = true;
        break;
    case Word::Green:
        green_ = std::clamp(param, 0, 255);
        colourSet_ = true;
        break;
    case Word::Blue:
        blue_ = std::clamp(param, 0, 255);
        colourSet_ = true;
        break;
    default: break;
    }
}

void Reader::handleSymbol(unsigned char symbol)
{
    switch (symbol) {
    // Escaped \, { and } are literal text.
    case '\\':
    case '{':
    case '}': putUnit(symbol); break;
    case '~': deliver(QChar(0x00A0)); break;
    case '_': deliver(QChar(0x2011)); break;
    // \* only flags the next word, and the flag ends with its group, since child frames start
    // unstarred.
    case '*': top().starred = true; break;
    // A backslash before a line end is a paragraph mark, as \par is.
    case '\n':
        if (top().destination == Destination::Text)
            breakParagraph(top().para);
        break;
    default: break; // optional hyphens and index marks show nothing
    }
}

// Joins surrogate pairs; a half without its partner becomes U+FFFD. A zero
// unit only flushes a waiting half.
void Reader::putUnit(char16_t unit)
{
    // A second high half in a row turns the first into U+FFFD and then waits for its own partner.
    if (QChar::isHighSurrogate(unit)) {
        if (pendingHigh_)
            deliver(QChar(QChar::ReplacementCharacter));
        pendingHigh_ = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        if (pendingHigh_) {
            // Both halves are delivered one after the other in the same format, so they land in
            // the same run.
            deliver(QChar(pendingHigh_));
            deliver(QChar(unit));
            pendingHigh_ = 0;
        } else {
            deliver(QChar(QChar::ReplacementCharacter));
        }
        return;
    }
    // Any other unit after a waiting high half turns it into U+FFFD first: a high half, then 'a',
    // gives U+FFFD, 'a'.
    if (pendingHigh_) {
        deliver(QChar(QChar::ReplacementCharacter));
        pendingHigh_ = 0;
    }
    // Zero is the flush signal and is never delivered as a character.
    if (unit)
        deliver(QChar(unit));
}

void Reader::deliver(QChar c)
{
    Frame &frame = top();
    switch (frame.destination) {
    case Destination::Text:
        if (!frame.chars.hidden)
            appendText(c);
        break;
    case Destination::FontTable:
        // Font names end at ';', so "Times New Roman;" is filed under the current \f number.
        if (c == QLatin1Char(';'))
            commitFont();
        else
            font_.name.append(c);
        break;
    case Destination::ColourTable:
        // Colour components arrive as control words; only the ';' separators reach here, and each
        // one closes an entry.
        if (c == QLatin1Char(';'))
            commitColour();
        break;
    case Destination::ListText:
        listText_.append(c);
        // Whether the list sign comes from a symbol font is judged by the font of its last
        // character.
        listTextSymbol_ = isSymbolFont(fonts_.value(frame.chars.font));
        break;
    default: break;
    }
}

void Reader::appendText(QChar c)
{
    if (!RtfKeepsChar(c.unicode()))
        return;
    const RtfCharFormat &format = currentFormat();
    // A format change starts a new run: "ab" in bold, then "c" plain, gives two runs.
    if (paragraph_.runs.isEmpty() || paragraph_.runs.last().format != format)
        paragraph_.runs.append({QString(), format});
    paragraph_.runs.last().text.append(c);
    textPara_ = top().para;
}

const RtfCharFormat &Reader::currentFormat()
{
    const CharState &chars = top().chars;
    // The cached format is reused while the group's character state is unchanged.
    if (formatValid_ && formatKey_ == chars)
        return format_;
    format_.bold = chars.bold;
    format_.italic = chars.italic;
    format_.underline = chars.underline;
    format_.halfPoints = chars.halfPoints;
    const auto font = fonts_.constFind(chars.font);
    // An unknown font number falls back to the \deff entry; if that is missing too, the family is
    // empty.
    format_.family = font != fonts_.cend() ? font->name : fonts_.value(defaultFont_).name;
    // An index outside the colour table gives no colour, the automatic one.
    format_.colour = chars.colour >= 0 && chars.colour < colours_.size() ? colours_[chars.colour] : std::nullopt;
    formatKey_ = chars;
    formatValid_ = true;
    return format_;
}

void Reader::breakParagraph(const ParaState &para)
{
    // A waiting high half is flushed into this paragraph before it is filed.
    if (pendingHigh_)
        putUnit(0);
    paragraph_.alignment = para.alignment;
    paragraph_.firstIndentPx = RtfTwipsToPixels(para.firstTwips);
    paragraph_.leftIndentPx = RtfTwipsToPixels(para.leftTwips);
    // A paragraph is bulleted by \pnlvlblt in its state or by a bullet-sign list text seen since
    // the last break.
    paragraph_.bullet = para.bullet || listBullet_;
    document_.paragraphs.append(paragraph_);
    // The list bullet applies to one paragraph only, so it is cleared along with the text.
    paragraph_ = RtfParagraph();
    listBullet_ = false;
}

void Reader::commitFont()
{
    // An entry with neither a \f number nor a name is dropped, so an empty ';' or closing brace
    // adds nothing.
    if (fontNamed_ || !font_.name.isEmpty()) {
        font_.name = font_.name.trimmed();
        fonts_.insert(fontIndex_, font_);
        // The fonts have changed, so the cached format may name the wrong family.
        formatValid_ = false;
    }
    font_ = FontEntry();
    fontNamed_ = false;
}

void Reader::commitColour()
{
    // "{\colortbl;\red255\green0\blue0;}" gives index 0 the automatic colour and index 1 red.
    colours_.append(colourSet_ ? std::optional<QRgb>(qRgb(red_, green_, blue_)) : std::nullopt);
    red_ = green_ = blue_ = 0;
    colourSet_ = false;
    formatValid_ = false;
}

// Text without an RTF header: each line, split at CR LF, CR or LF, becomes a paragraph in the
// default format.
RtfDocument readPlainText(const QByteArray &bytes)
{
    RtfDocument document;
    // Empty input gives no paragraphs, while any other text gives at least one: "a\n" gives "a"
    // and an empty paragraph.
    if (bytes.isEmpty())
        return document;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const RtfCharFormat format;
    for (const QString &line : Cp1252ToUnicode(bytes).split(lineEnd)) {
        RtfParagraph paragraph;
        QString kept;
        // Control characters other than the tab are dropped here too, as they are from RTF text.
        for (QChar c : line)
            if (RtfKeepsChar(c.unicode()))
                kept.append(c);
        // append ignores empty text, so an empty line becomes a paragraph without runs.
        paragraph.append(kept, format);
        document.paragraphs.append(paragraph);
    }
    return document;
}

} // namespace

namespace RtfReader {

RtfDocument read(const QByteArray &bytes)
{
    qsizetype start = 0;
    // Leading spaces, tabs and line ends are passed over before the header check, and parsing
    // starts after them.
    while (start < bytes.size() && std::string_view(" \t\r\n").find(bytes[start]) != std::string_view::npos)
        ++start;
    // Only the five bytes "{\rtf" are checked, so the version number after them does not matter.
    if (bytes.mid(start, 5) != "{\\rtf")
        return readPlainText(bytes);
    return Reader(bytes, start).run();
}

} // namespace RtfReader
