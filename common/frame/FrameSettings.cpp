/*
 * Moves FrameSettings, the viewer defaults and the skin choice to and from a SettingsStore. The
 * shared keys are plain names; SaveOnPost and the two dialog folders carry the program's title as
 * a prefix, so each program keeps its own. On reading, most missing keys leave the value the
 * caller put in, but the folders become empty. On writing, empty folders and a missing position
 * are not written, so the values already stored stay.
 */
#include "common/frame/FrameSettings.h"

#include "common/frame/ProgramProfile.h"
#include "common/info/ViewerDefaults.h"
#include "common/skins/SkinManager.h"
#include "platform/SettingsStore.h"
#include "platform/WindowPlacement.h"

namespace {

const QString kFontName = QStringLiteral("Fontname");
const QString kFontSize = QStringLiteral("FontSize");
const QString kHtmlColor = QStringLiteral("HTMLColor");
const QString kSkin = QStringLiteral("Skin");
const QString kColors = QStringLiteral("Colors");
const QString kShowTip = QStringLiteral("ShowTip");
const QString kPosition = QStringLiteral("position");

QString saveOnPostKey(const ProgramProfile &profile)
{
    // The title prefix keeps this value for each program, while the keys above are shared by all.
    return profile.title + QStringLiteral("/SaveOnPost");
}

QString lastFolderKey(const ProgramProfile &profile)
{
    return profile.title + QStringLiteral("/LastFolder");
}

QString photoFolderKey(const ProgramProfile &profile)
{
    return profile.title + QStringLiteral("/PhotoFolder");
}

// The look of a first start: the blue skin with its colour set.
void selectDefaultSkin(SkinManager &skins, FrameSettings &settings)
{
    skins.selectSkin(QStringLiteral("Office 2007 blue"));
    settings.ColorSet = GetSkinColors(2);
    // Marks the colours as chosen, so the caller applies them just as it would stored colours.
    settings.colorSetApplied = true;
}

WinRect rectFromBytes(const QByteArray &bytes)
{
    // The four 32-bit values are Left, Top, Right, Bottom, in the same order that bytesFromRect
    // writes them.
    const Int32Quad quad = QuadFromBytes(bytes);
    return WinRect(quad.v[0], quad.v[1], quad.v[2], quad.v[3]);
}

QByteArray bytesFromRect(const WinRect &r)
{
    Int32Quad quad;
    quad.v[0] = r.Left;
    quad.v[1] = r.Top;
    quad.v[2] = r.Right;
    quad.v[3] = r.Bottom;
    return BytesFromQuad(quad);
}

} // namespace

bool ReadSettings(const SettingsStore &store, const ProgramProfile &profile, ViewerDefaults &viewer, SkinManager &skins,
                  const std::vector<WinRect> &availableAreas, FrameSettings &settings)
{
    // One text serves first as the font name, then as the skin name: the stored
    // colours are read only when it is not empty.
    QString s = store.readString(kFontName).value_or(viewer.defaultFontName());
    const int32_t size = store.readInt32(kFontSize).value_or(viewer.defaultFontSize());
    // The viewer is told only when the stored font differs from its default.
    if (s != viewer.defaultFontName() || size != viewer.defaultFontSize())
        viewer.setDefaultFont(s, size);
    if (const auto color = store.readInt32(kHtmlColor))
        viewer.setDefaultBackground(*color);

    if (const auto skin = store.readString(kSkin)) {
        s = *skin;
        if (!s.isEmpty())
            skins.selectSkin(s);
    } else {
        // No skin key at all means a first start, so the default skin and its colours are chosen.
        // A stored but empty skin name selects no skin.
        selectDefaultSkin(skins, settings);
    }
    // s still holds the font name when no skin key was stored. The stored colours are then read
    // only for a non-empty font name; otherwise only for a non-empty skin name.
    if (const auto colors = store.readBinary(kColors); colors && !s.isEmpty()) {
        settings.ColorSet = TSkinColors::fromBytes(*colors);
        settings.colorSetApplied = true;
    }

    // The position is reset first, so when the stored one is missing or unusable none is kept, and
    // the return value reports that.
    settings.position.reset();
    if (const auto bytes = store.readBinary(kPosition)) {
        // The rectangle is checked against the screens' available areas, so a position from a
        // screen no longer present is not taken.
        settings.position = storedBoundsOnScreen(rectFromBytes(*bytes), availableAreas);
    }
    if (profile.storesShowTip)
        settings.ShowTip = store.readBool(kShowTip).value_or(settings.ShowTip);
    settings.SaveOnPost = store.readBool(saveOnPostKey(profile)).value_or(settings.SaveOnPost);
    // Unlike the values above, a missing folder key empties the folder rather than keeping the
    // caller's value.
    settings.lastFolder = store.readString(lastFolderKey(profile)).value_or(QString());
    if (profile.hasPhotoFolder)
        settings.photoFolder = store.readString(photoFolderKey(profile)).value_or(QString());
    return settings.position.has_value();
}

void WriteSettings(SettingsStore &store, const ProgramProfile &profile, const ViewerDefaults &viewer,
                   const SkinManager &skins, const FrameSettings &settings)
{
    store.writeString(kFontName, viewer.defaultFontName());
    store.writeInt32(kFontSize, viewer.defaultFontSize());
    store.writeInt32(kHtmlColor, viewer.defaultBackground());
    store.writeString(kSkin, skins.currentSkin());
    // The colours are written whatever the skin, so the next read can restore them when a skin
    // name is stored.
    store.writeBinary(kColors, settings.ColorSet.toBytes());
    if (profile.storesShowTip)
        store.writeBool(kShowTip, settings.ShowTip);
    if (settings.position)
        store.writeBinary(kPosition, bytesFromRect(*settings.position));
    store.writeBool(saveOnPostKey(profile), settings.SaveOnPost);
    // An empty folder is not written, so the folder stored earlier stays for the next start.
    if (!settings.lastFolder.isEmpty())
        store.writeString(lastFolderKey(profile), settings.lastFolder);
    if (profile.hasPhotoFolder && !settings.photoFolder.isEmpty())
        store.writeString(photoFolderKey(profile), settings.photoFolder);
    // One flush after all the writes pushes them out together.
    store.flush();
}
