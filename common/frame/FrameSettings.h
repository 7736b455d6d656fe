#pragma once
// The settings a main window reads at start and writes at the end: the family
// values shared by the four programs (viewer font and colour, skin, grid and
// chart colours, window position, Siftwell's notice switch) and the program's
// own "SaveOnPost". The last program to end decides what the next one shows.
#include "common/skins/SkinColors.h"

#include "platform/WinRect.h"

#include <optional>
#include <vector>

class SettingsStore;
class SkinManager;
class ViewerDefaults;
struct ProgramProfile;

struct FrameSettings {
    TSkinColors ColorSet;
    bool colorSetApplied = false;    // reading chose colours that are to be shown
    std::optional<WinRect> position; // reading: a stored position, on a screen; writing: the window's bounds
    bool SaveOnPost = true;          // "Save file on update"
    bool ShowTip = true;             // Siftwell's notice about unset sieve weights
    // The folders the file and photograph dialogs used last (the program's
    // own values); empty when none is stored.
    QString lastFolder;
    QString photoFolder;
};

// Reads into settings, the viewer and the skin manager. A stored position is
// used only when it is a real rectangle overlapping one of the screens'
// available areas and no larger than it, and then moved inside that area.
// True when a stored position was taken.
bool ReadSettings(const SettingsStore &store, const ProgramProfile &profile, ViewerDefaults &viewer, SkinManager &skins,
                  const std::vector<WinRect> &availableAreas, FrameSettings &settings);
// Writes them back; a store that cannot be written is passed over in silence.
void WriteSettings(SettingsStore &store, const ProgramProfile &profile, const ViewerDefaults &viewer,
                   const SkinManager &skins, const FrameSettings &settings);
