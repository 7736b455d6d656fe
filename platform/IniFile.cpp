/*
 * Reads a profile-style INI file into an ordered list of sections, each holding its entries in
 * file order, and answers lookups by a case-insensitive linear search. load reads the whole file
 * under IniFileLimit and hands the bytes to parse, which decodes them, splits them into lines and
 * files each key line under the latest section header.
 */
#include "platform/IniFile.h"

#include "platform/BinStream.h"
#include "platform/Cp1252.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <limits>

namespace {

QString decodeText(QByteArray bytes)
{
    // The byte-order mark goes first, so that neither the UTF-8 check nor the Windows-1252
    // fallback sees it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Cp1252ToUnicode(bytes) : text;
}

// Only a matching pair of the same quote is dropped: "'abc\"" stays as it is, and a lone quote
// character is kept.
QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

// A device, a pipe or a folder in its place is never read: the program
// starts on the defaults, as without the file.
IniFile IniFile::load(const QString &path)
{
    if (path.isEmpty())
        return {};
    try {
        return parse(ReadWholeFile(path, IniFileLimit));
    } catch (const EFileFormat &error) {
        // A file that does not exist stays silent; the message's \r line break becomes a space on
        // the single warning line.
        if (QFileInfo::exists(path))
            qWarning("%s", qPrintable(error.message().replace(QLatin1Char('\r'), QLatin1Char(' '))));
        return {};
    }
}

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile ini;
    // Splitting on LF alone is enough because trimming removes the CR of a CRLF line.
    const QStringList lines = decodeText(bytes).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A header without ']' takes the rest of the line as its name; a repeated section name
            // adds another section, which readString never reaches.
            ini.sections_.push_back({line.mid(1, close < 0 ? -1 : close - 1).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Key lines before the first header and lines without '=' are dropped.
        if (ini.sections_.empty() || equals < 0)
            continue;
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
        ini.sections_.back().entries.push_back({line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed())});
    }
    return ini;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    // Only the first section of a name counts, as in the Windows profile functions.
    for (const Section &candidate : sections_) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entry &entry : candidate.entries)
            if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
                return entry.value;
        // The first section of that name decides; a missing key there gives the default without
        // looking at later sections.
        return defaultValue;
    }
    return defaultValue;
}

int32_t IniFile::readInteger(const QString &section, const QString &key, int32_t defaultValue) const
{
    bool ok = false;
    // An absent key reads as an empty string, which fails to convert and so gives the default.
    const qlonglong value = readString(section, key, QString()).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int32_t>(value);
}
