#pragma once
// The per-user settings of the four programs, kept the way the registry keeps
// them: one family key shared by all four ("Fontname", "Skin", "position" ...)
// and one group per program ("Gravelon/SaveOnPost", "Gravelon/MRU/1").
//
// Every value is held as text so that the file stays readable and the four
// programs agree on it byte for byte:
// - 32-bit integers as signed decimal numbers (a system colour such as
//   $FF00000F is negative);
// - Booleans as 0 and 1, any other number reading as true;
// - 16-byte binary values as 32 lowercase hex digits of their exact bytes.
// A value that does not parse as the type asked for reads as absent.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class QSettings;

class SettingsStore {
public:
    static constexpr int BinarySize = 16;

    virtual ~SettingsStore() = default;

    std::optional<QString> readString(const QString &key) const { return rawValue(key); }
    std::optional<int32_t> readInt32(const QString &key) const;
    std::optional<bool> readBool(const QString &key) const;
    // Exactly BinarySize bytes, or absent.
    std::optional<QByteArray> readBinary(const QString &key) const;

    void writeString(const QString &key, const QString &value) { setRawValue(key, value); }
    void writeInt32(const QString &key, int32_t value);
    void writeBool(const QString &key, bool value) { writeInt32(key, value ? 1 : 0); }
    void writeBinary(const QString &key, const QByteArray &bytes);
    virtual void remove(const QString &key) = 0;

    // Every key that holds a value, sorted.
    virtual QStringList keys() const = 0;
    // Writes what is pending; false when the store could not be written.
    virtual bool flush() = 0;

protected:
    virtual std::optional<QString> rawValue(const QString &key) const = 0;
    virtual void setRawValue(const QString &key, const QString &text) = 0;
};

// The user's own settings file: QSettings in its native format, user scope,
// organisation "Harwick", application "Tidemark" ($XDG_CONFIG_HOME/Harwick/Tidemark.conf).
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    ~QSettingsStore() override;

    void remove(const QString &key) override;
    QStringList keys() const override;
    bool flush() override;
    QString fileName() const;

protected:
    std::optional<QString> rawValue(const QString &key) const override;
    void setRawValue(const QString &key, const QString &text) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// The user's settings, or settings held in memory for this run when something
// other than a regular file stands where the settings file goes (a pipe would
// block the start, and writing would replace a device): a line on stderr
// says why, and nothing is read or written.
std::unique_ptr<SettingsStore> OpenUserSettings();

// Settings held in memory, for tests.
class MemorySettingsStore : public SettingsStore {
public:
    void remove(const QString &key) override { values_.erase(key); }
    QStringList keys() const override;
    bool flush() override { return true; }

    // The stored text of a value, as a settings file would hold it.
    void setText(const QString &key, const QString &text) { values_[key] = text; }

protected:
    std::optional<QString> rawValue(const QString &key) const override;
    void setRawValue(const QString &key, const QString &text) override { values_[key] = text; }

private:
    std::map<QString, QString> values_;
};

// The four 32-bit little-endian integers of a 16-byte value, and back.
struct Int32Quad {
    int32_t v[4] = {0, 0, 0, 0};
};
Int32Quad QuadFromBytes(const QByteArray &bytes); // bytes must hold 16
QByteArray BytesFromQuad(const Int32Quad &quad);
