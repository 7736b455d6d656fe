// How long each program takes from launch until its main window is mapped on
// the X server, with an empty settings folder (a first start, which draws the
// blue skin), and with the plain look or a skin stored by an earlier run. Run it under
// an X server without a window manager, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_ProgramStartup
// The figure to reach is 400 ms per program.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

pid_t launch(const std::string &path, const std::string &configFolder)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

bool hasTitlePrefix(Display *display, Window window, const std::string &prefix)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool match = std::string(name).rfind(prefix, 0) == 0;
    XFree(name);
    return match;
}

// Waits for a top-level window whose title begins with prefix to be mapped.
bool waitForMappedWindow(Display *display, const std::string &prefix, double timeoutSeconds)
{
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && hasTitlePrefix(display, event.xmap.window, prefix))
                return true;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        timeval wait{0, 20000};
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
    }
    return false;
}

// What earlier runs leave behind: the plain look, the reference for what
// drawing a skin costs, and the Leopard skin with its colours.
constexpr const char *DefaultStored = "[General]\nSkin=Default\nColors=0f0000ff0e0000ff0d0000ff0f0000ff\n";
constexpr const char *LeopardStored = "[General]\nSkin=Leopard\nColors=dde4ea000000000082baf500dde4ea00\n";

void storeSettings(const std::string &configFolder, const char *settings)
{
    const std::filesystem::path folder = std::filesystem::path(configFolder) / "Harwick";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Tidemark.conf") << settings;
}

void startUntilMapped(benchmark::State &state, const char *folder, const char *file, const char *storedSettings)
{
    const std::string path = std::string(TIDEMARK_PROGRAMS_DIR) + "/" + folder + "/" + file;
    if (access(path.c_str(), X_OK) != 0) {
        state.SkipWithError("the program is not built");
        return;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("needs an X server: run under xvfb-run");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const std::string prefix = std::string(folder) + " - ";
    for (auto _ : state) {
        // A settings folder of its own, so the user's stay untouched.
        char config[] = "/tmp/tidemark-startup-XXXXXX";
        if (!mkdtemp(config)) {
            state.SkipWithError("cannot make a settings folder");
            break;
        }
        if (storedSettings)
            storeSettings(config, storedSettings);
        const auto start = Clock::now();
        const pid_t pid = launch(path, config);
        const bool mapped = waitForMappedWindow(display, prefix, 10.0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(config);
        if (!mapped) {
            state.SkipWithError("the main window did not appear within 10 s");
            break;
        }
    }
    XCloseDisplay(display);
}

} // namespace

#define STARTUP(name, folder, file, stored)                                                                \
    BENCHMARK_CAPTURE(startUntilMapped, name, folder, file, stored)                                       \
        ->UseManualTime()                                                                                   \
        ->Iterations(5)                                                                                     \
        ->Unit(benchmark::kMillisecond)
STARTUP(Eddyworks, "Eddyworks", "eddyworks", nullptr);
STARTUP(Gaugeline, "Gaugeline", "gaugeline", nullptr);
STARTUP(Gravelon, "Gravelon", "gravelon", nullptr);
STARTUP(Siftwell, "Siftwell", "siftwell", nullptr);
STARTUP(Eddyworks_Default, "Eddyworks", "eddyworks", DefaultStored);
STARTUP(Gaugeline_Default, "Gaugeline", "gaugeline", DefaultStored);
STARTUP(Gravelon_Default, "Gravelon", "gravelon", DefaultStored);
STARTUP(Siftwell_Default, "Siftwell", "siftwell", DefaultStored);
STARTUP(Eddyworks_Leopard, "Eddyworks", "eddyworks", LeopardStored);
STARTUP(Gaugeline_Leopard, "Gaugeline", "gaugeline", LeopardStored);
STARTUP(Gravelon_Leopard, "Gravelon", "gravelon", LeopardStored);
STARTUP(Siftwell_Leopard, "Siftwell", "siftwell", LeopardStored);
