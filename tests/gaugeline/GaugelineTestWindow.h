#pragma once
// A Gaugeline main window started as the program starts it, offscreen, with
// settings kept in memory, on a 1280-pixel screen; the tests and benchmarks
// that work on the window share it.
#include "gaugeline/DataMain.h"

#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <memory>

inline std::unique_ptr<TDataMainFrm> startWindow()
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gaugeline"));
    auto window = std::make_unique<TDataMainFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->resize(1024, 768);
    window->FormCreate({QStringLiteral("gaugeline")});
    window->SaveOnPostAction()->setChecked(false);
    window->GraphDialogPending = false;
    return window;
}
