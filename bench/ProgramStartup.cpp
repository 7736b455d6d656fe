// How long each program takes from launch until its main window is mapped on
// the X server, with an empty settings folder (a first start, which draws the
// blue skin), and with the plain look or a skin stored by an earlier run. Run it under
// an X server without a window manager, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_ProgramStartup
// The figure to reach is 400 ms per program; the reference in the same run is
// a bare Qt main window linking the same libraries, started before each start
// of the program. Each variant is started eleven times; compare the medians
// (median_ms beside bare_median_ms, and ratio_to_bare).
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The window's title, from _NET_WM_NAME (UTF-8) or else WM_NAME; empty when
// it has none or is gone.
std::string windowTitle(Display *display, Window window)
{
    std::string title;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    char *name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// A window that closes between its map and our question is no error here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

enum class Appeared { Mapped, Ended, TimedOut };

// Waits for a top-level window whose title begins with prefix to be mapped.
// A window mapped before its title is set is asked again until it has one.
Appeared waitForMappedWindow(Display *display, pid_t pid, const std::string &prefix, double timeoutSeconds,
                             std::string &seen)
{
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    std::vector<Window> mapped;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                mapped.push_back(event.xmap.window);
        }
        for (Window window : mapped)
            if (windowTitle(display, window).rfind(prefix, 0) == 0)
                return Appeared::Mapped;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Appeared::Ended;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        timeval wait{0, 5000};
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
    }
    for (Window window : mapped)
        seen += " \"" + windowTitle(display, window) + "\"";
    return Appeared::TimedOut;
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One start in a settings folder of its own, so the user's stay untouched:
// seconds from launch until the main window is mapped. A start that fails is
// reported and counted, not skipped: a skipped repetition would stop the medians.
double startOnce(benchmark::State &state, Display *display, const std::string &path, const std::string &prefix,
                 const char *storedSettings)
{
    char config[] = "/tmp/tidemark-startup-XXXXXX";
    if (!mkdtemp(config)) {
        state.SkipWithError("cannot make a settings folder");
        return 0;
    }
    if (storedSettings)
        storeSettings(config, storedSettings);
    const auto start = Clock::now();
    const pid_t pid = launch(path, config);
    std::string seen;
    const Appeared appeared = waitForMappedWindow(display, pid, prefix, 10.0, seen);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (appeared != Appeared::Ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(config);
    if (appeared == Appeared::Ended)
        std::fprintf(stderr, "%s: the program ended before its main window appeared\n", path.c_str());
    else if (appeared == Appeared::TimedOut)
        std::fprintf(stderr, "%s: the main window did not appear within 10 s; windows mapped:%s\n", path.c_str(),
                     seen.c_str());
    state.counters["failed"] += appeared == Appeared::Mapped ? 0 : 1;
    return seconds;
}

Display *OpenWatchedDisplay(benchmark::State &state, const std::string &path)
{
    if (access(path.c_str(), X_OK) != 0) {
        state.SkipWithError("the program is not built");
        return nullptr;
    }
    // A server still closing the clients of the last variant may refuse a
    // connection for a moment.
    Display *display = nullptr;
    for (int attempt = 0; attempt < 5 && !display; ++attempt) {
        if (attempt > 0)
            usleep(200000);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        state.SkipWithError("needs an X server: run under xvfb-run");
        return nullptr;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

// Each iteration starts the bare window and then the program, so that both
// medians (and their ratio) are measured under the same load.
void startProgram(benchmark::State &state, const char *folder, const char *file, const char *storedSettings)
{
    const std::string path = std::string(TIDEMARK_PROGRAMS_DIR) + "/" + folder + "/" + file;
    Display *display = OpenWatchedDisplay(state, path);
    if (!display)
        return;
    std::vector<double> times, bareTimes;
    for (auto _ : state) {
#ifdef TIDEMARK_BARE_WINDOW
        bareTimes.push_back(startOnce(state, display, TIDEMARK_BARE_WINDOW, "Bare - ", nullptr));
#endif
        times.push_back(startOnce(state, display, path, std::string(folder) + " - ", storedSettings));
        state.SetIterationTime(times.back());
    }
    XCloseDisplay(display);
    if (times.empty())
        return;
    state.counters["median_ms"] = 1000 * Median(times);
    if (!bareTimes.empty()) {
        state.counters["bare_median_ms"] = 1000 * Median(bareTimes);
        state.counters["ratio_to_bare"] = Median(times) / Median(bareTimes);
    }
}

} // namespace

#define STARTUP(name, folder, file, stored)                                                                            \
    BENCHMARK_CAPTURE(startProgram, name, folder, file, stored)                                                        \
        ->UseManualTime()                                                                                              \
        ->Iterations(11)                                                                                               \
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
