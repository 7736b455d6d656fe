/*
 * Lists every key in the user's settings store with its value, decoded according to the last
 * section of the key's name. The names known here are read as 16-byte quads, 32-bit integers or
 * booleans, and every other name is read as text. With a program argument, keys in other programs'
 * groups are skipped, while keys without a group are still shown.
 */
#include "platform/SettingsStore.h"
#include "tools/inspect/Inspect.h"

namespace {

// The only accepted program arguments, compared case-sensitively with a key's first section.
const QStringList kPrograms = {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"};

// The name a value has in its key or program group ("SaveOnPost" for
// "Gravelon/SaveOnPost", "Colors" for "Colors").
QString valueName(const QString &key)
{
    return key.section(QLatin1Char('/'), -1);
}

QString decoded(const SettingsStore &store, const QString &key)
{
    const QString name = valueName(key);
    // These names hold four numbers packed in binary; when readBinary gives nothing, the value is
    // shown as not being 16 bytes.
    if (name == QLatin1String("Colors") || name == QLatin1String("position")) {
        const std::optional<QByteArray> bytes = store.readBinary(key);
        if (!bytes)
            return QStringLiteral("(not 16 bytes)");
        const Int32Quad quad = QuadFromBytes(*bytes);
        return QStringLiteral("%1 %2 %3 %4").arg(quad.v[0]).arg(quad.v[1]).arg(quad.v[2]).arg(quad.v[3]);
    }
    if (name == QLatin1String("FontSize") || name == QLatin1String("HTMLColor")) {
        const std::optional<int32_t> value = store.readInt32(key);
        return value ? QString::number(*value) : QStringLiteral("(not a number)");
    }
    if (name == QLatin1String("SaveOnPost") || name == QLatin1String("ShowTip")) {
        const std::optional<bool> value = store.readBool(key);
        return value ? QString::fromLatin1(*value ? "true" : "false") : QStringLiteral("(not a number)");
    }
    // Any other name is read as text, and a value that cannot be read prints as an empty field.
    return store.readString(key).value_or(QString());
}

// settings [PROGRAM]: the user's stored settings, decoded; with a program,
// the family values and that program's group only.
void printSettings(const QStringList &args)
{
    if (args.size() > 1 || (args.size() == 1 && !kPrograms.contains(args[0])))
        throw UsageError();
    QSettingsStore store;
    PrintRow({"key", "value"});
    for (const QString &key : store.keys()) {
        // The group is the part before the first slash, e.g. "Gravelon" for "Gravelon/SaveOnPost";
        // a key without a slash has no group and passes the filter.
        const QString group = key.contains(QLatin1Char('/')) ? key.section(QLatin1Char('/'), 0, 0) : QString();
        if (!args.isEmpty() && !group.isEmpty() && group != args[0])
            continue;
        PrintRow({key, decoded(store, key)});
    }
}

const InspectRegistration registration("settings", "settings [Eddyworks|Gaugeline|Gravelon|Siftwell]", printSettings);

} // namespace
