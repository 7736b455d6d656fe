/*
 * Turns RTF bytes into tokens, one per call to next. next handles braces and skips raw line ends,
 * and passes each backslash to controlToken. controlToken sends letters to wordToken and \'
 * escapes to hexToken; anything else becomes a one-character symbol. The tokenizer keeps a pointer
 * into the caller's QByteArray, and token words point into the same bytes, so the array must
 * outlive the tokenizer and its tokens unchanged.
 */
#include "platform/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kMaxWordLetters = 32;
constexpr int kMaxParamDigits = 10;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfToken simple(RtfToken::Kind kind, unsigned char byte = 0)
{
    RtfToken token;
    token.kind = kind;
    token.byte = byte;
    return token;
}

} // namespace

// start is clamped into the data, so a negative start reads from the beginning and one past the
// end yields End at once.
RtfTokenizer::RtfTokenizer(const QByteArray &data, qsizetype start)
    : data_(data.constData()), size_(data.size()), pos_(std::clamp<qsizetype>(start, 0, data.size()))
{}

RtfToken RtfTokenizer::next()
{
    while (pos_ < size_) {
        const char c = data_[pos_++];
        switch (c) {
        case '{': return simple(RtfToken::GroupOpen);
        case '}': return simple(RtfToken::GroupClose);
        case '\\': return controlToken();
        case '\r':
        case '\n': continue; // line ends in RTF source are layout, not text
        default: return simple(RtfToken::Text, static_cast<unsigned char>(c));
        }
    }
    return simple(RtfToken::End);
}

RtfToken RtfTokenizer::controlToken()
{
    if (pos_ >= size_)
        return simple(RtfToken::End);
    const char c = data_[pos_];
    if (isLetter(c))
        return wordToken();
    ++pos_;
    if (c == '\'')
        return hexToken();
    // A backslash before a line end is a paragraph mark.
    return simple(RtfToken::Symbol, static_cast<unsigned char>(c == '\r' ? '\n' : c));
}

RtfToken RtfTokenizer::wordToken()
{
    const qsizetype start = pos_;
    while (pos_ < size_ && isLetter(data_[pos_]))
        ++pos_;
    RtfToken token;
    token.kind = RtfToken::Word;
    // A longer word keeps an empty word so it matches no known control word, while its parameter
    // and delimiter are still consumed.
    if (pos_ - start <= kMaxWordLetters)
        token.word = std::string_view(data_ + start, static_cast<size_t>(pos_ - start));
    readParameter(token);
    // A single space after a control word is its delimiter, not text; any other character is left
    // for the next token.
    if (pos_ < size_ && data_[pos_] == ' ')
        ++pos_;
    // The N bytes after \binN are raw data. They are skipped whole so braces or backslashes inside
    // are not read as RTF. N is cut to the bytes left and a negative N skips nothing; for example,
    // \bin5 with 3 bytes left skips 3.
    if (token.word == "bin" && token.hasParam) {
        const qsizetype skip = std::clamp<qsizetype>(token.param, 0, size_ - pos_);
        pos_ += skip;
        token.kind = RtfToken::Binary;
    }
    return token;
}

void RtfTokenizer::readParameter(RtfToken &token)
{
    // A minus is a sign only when a digit follows it, so in "\li-x" the minus stays for the next
    // token.
    const bool negative = pos_ + 1 < size_ && data_[pos_] == '-' && isDigit(data_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (pos_ >= size_ || !isDigit(data_[pos_]))
        return;
    int64_t value = 0;
    // After ten digits the value is forced far above int32, so the clamp below gives INT32_MAX, or
    // INT32_MIN when negative; the remaining digits are still consumed. For example,
    // "\fs99999999999" gives 2147483647.
    for (int digits = 0; pos_ < size_ && isDigit(data_[pos_]); ++pos_, ++digits) {
        if (digits < kMaxParamDigits)
            value = value * 10 + (data_[pos_] - '0');
        else
            value = std::numeric_limits<int64_t>::max() / 2; // too long: saturates below
    }
    if (negative)
        value = -value;
    token.hasParam = true;
    token.param = static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

RtfToken RtfTokenizer::hexToken()
{
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const int v = pos_ < size_ ? hexValue(data_[pos_]) : -1;
        // If either digit is missing or not hex, the escape yields a quote symbol. A valid first
        // digit stays consumed, and the bad character is left for the next token.
        if (v < 0)
            return simple(RtfToken::Symbol, '\''); // a broken escape stands for nothing
        value = value * 16 + v;
        ++pos_;
    }
    return simple(RtfToken::Hex, static_cast<unsigned char>(value));
}
