/*
 * Typed values are stored as text on top of two virtual hooks, rawValue and setRawValue, which a
 * QSettings-backed store and an in-memory map each implement. Each typed read returns nullopt when
 * the key is missing or its text does not parse as the type asked for, so callers fall back to
 * their own defaults. OpenUserSettings chooses the file-backed store or the memory store.
 * QuadFromBytes and BytesFromQuad split a 16-byte binary value into four int32 values and join
 * them back through BinReader and BinWriter.
 */
#include "platform/SettingsStore.h"

#include "platform/BinStream.h"
#include "platform/WholeFile.h"

#include <QSettings>
#include <QStandardPaths>

#include <limits>

std::optional<int32_t> SettingsStore::readInt32(const QString &key) const
{
    const std::optional<QString> text = rawValue(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Surrounding blanks are ignored, and the value is parsed as 64 bits so that out-of-range text
    // can be told apart: " 42 " reads 42, while "3000000000" parses but lies above the int32
    // maximum and reads as absent.
    const qlonglong value = text->trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<bool> SettingsStore::readBool(const QString &key) const
{
    const std::optional<int32_t> value = readInt32(key);
    if (!value)
        return std::nullopt;
    // Goes through readInt32, so "2" or "-1" reads true, "0" false, and non-numeric text such as
    // "yes" reads as absent.
    return *value != 0;
}

std::optional<QByteArray> SettingsStore::readBinary(const QString &key) const
{
    const std::optional<QString> text = rawValue(key);
    // Anything other than exactly 2 × 16 = 32 characters is refused, and so is any character that
    // is not a digit or a hex letter in either case.
    if (!text || text->size() != 2 * BinarySize)
        return std::nullopt;
    for (const QChar c : *text)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return std::nullopt;
    return QByteArray::fromHex(text->toLatin1());
}

void SettingsStore::writeInt32(const QString &key, int32_t value)
{
    setRawValue(key, QString::number(value));
}

void SettingsStore::writeBinary(const QString &key, const QByteArray &bytes)
{
    // toHex writes lowercase digits, two per byte.
    setRawValue(key, QString::fromLatin1(bytes.toHex()));
}

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harwick"),
                                            QStringLiteral("Tidemark")))
{}

// Defined here rather than in the header because destroying the unique_ptr needs QSettings to be a
// complete type.
QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::remove(const QString &key)
{
    settings_->remove(key);
}

QStringList QSettingsStore::keys() const
{
    QStringList all = settings_->allKeys();
    // Sorted here so that this store gives the same ordered list as the memory store.
    all.sort();
    return all;
}

bool QSettingsStore::flush()
{
    // sync writes the pending changes; status then reports whether that write failed.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString QSettingsStore::fileName() const
{
    return settings_->fileName();
}

std::optional<QString> QSettingsStore::rawValue(const QString &key) const
{
    // An invalid QVariant means the key holds no value.
    const QVariant value = settings_->value(key);
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited value with an unquoted comma comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void QSettingsStore::setRawValue(const QString &key, const QString &text)
{
    settings_->setValue(key, text);
}

std::unique_ptr<SettingsStore> OpenUserSettings()
{
    // The path checked is the one QSettings uses in user scope on this platform.
    // MayHoldRegularFile is true both when nothing exists there yet and when a regular file does.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Harwick/Tidemark.conf");
    if (MayHoldRegularFile(path))
        return std::make_unique<QSettingsStore>();
    qWarning("%s %s: settings are neither read nor written", qPrintable(path), qPrintable(NotRegularFileLine()));
    return std::make_unique<MemorySettingsStore>();
}

QStringList MemorySettingsStore::keys() const
{
    QStringList all;
    // The map is already ordered by key; the list is sorted again to keep the same ordering rule
    // as QStringList::sort.
    for (const auto &entry : values_)
        all << entry.first;
    all.sort();
    return all;
}

std::optional<QString> MemorySettingsStore::rawValue(const QString &key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

Int32Quad QuadFromBytes(const QByteArray &bytes)
{
    // Reads four int32 values in order, so bytes 0–3 fill v[0] and bytes 12–15 fill v[3].
    BinReader reader(bytes);
    Int32Quad quad;
    for (int32_t &value : quad.v)
        value = reader.readInt32();
    return quad;
}

QByteArray BytesFromQuad(const Int32Quad &quad)
{
    BinWriter writer;
    for (const int32_t value : quad.v)
        writer.writeInt32(value);
    return writer.data();
}
