#pragma once
// A read-only INI file read by the Windows profile rules, for the small
// River.ini beside each program. Unlike QSettings it takes "," ";" and "\"
// inside a value literally:
// - section and key names match without case; the first occurrence wins;
// - a value is the text after the first "=", trimmed, with one pair of
//   enclosing quotes dropped;
// - a line whose first visible character is ";" is a comment;
// - CRLF and LF both end a line; a UTF-8 byte-order mark is skipped; the text
//   is UTF-8, or Windows-1252 when it is not valid UTF-8.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class IniFile {
public:
    // A missing or unreadable file reads as empty.
    // Far more than any River.ini holds.
    static constexpr int64_t IniFileLimit = int64_t(1) << 20;
    static IniFile load(const QString &path);
    static IniFile parse(const QByteArray &bytes);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // A value that is not a decimal integer gives defaultValue.
    int32_t readInteger(const QString &section, const QString &key, int32_t defaultValue) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    std::vector<Section> sections_;
};
