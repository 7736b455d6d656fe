#pragma once
// An Eddyworks main window started as the program starts it, offscreen, with
// settings kept in memory, on a 1280-pixel screen, saving on post off.
#include "eddyworks/GeogMain.h"

#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <memory>

inline std::unique_ptr<TGMainFrm> StartEddyworks()
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
    auto window = std::make_unique<TGMainFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->resize(1000, 700);
    window->FormCreate({QStringLiteral("eddyworks")});
    window->SaveOnPostAction()->setChecked(false);
    return window;
}
