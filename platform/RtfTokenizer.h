#pragma once
// Splits RTF bytes into tokens. Everything is bounded by the input: a control
// word keeps at most 32 letters, a parameter at most 10 digits (clamped to
// int32), and \binN skips no more bytes than are left.
#include <QByteArray>

#include <cstdint>
#include <string_view>

struct RtfToken {
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text, Binary };

    Kind kind = End;
    std::string_view word; // Word: its letters; empty when it was too long to be one
    bool hasParam = false;
    int32_t param = 0;
    unsigned char byte = 0; // Symbol: the character; Hex and Text: the byte
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(const QByteArray &data, qsizetype start = 0);

    RtfToken next();

private:
    RtfToken controlToken();
    RtfToken wordToken();
    RtfToken hexToken();
    void readParameter(RtfToken &token);

    const char *data_;
    qsizetype size_;
    qsizetype pos_;
};
