// How long each program takes from launch until its main window is mapped on
// the X server, with an empty settings folder (a first start). Run it under
// an X server without a window manager, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_ProgramStartup
// The figure to reach is 400 ms per program.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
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

void startUntilMapped(benchmark::State &state, const char *folder, const char *file)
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
        // A settings folder of its own: a first start, and the user's untouched.
        char config[] = "/tmp/tidemark-startup-XXXXXX";
        if (!mkdtemp(config)) {
            state.SkipWithError("cannot make a settings folder");
            break;
        }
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

BENCHMARK_CAPTURE(startUntilMapped, Eddyworks, "Eddyworks", "eddyworks")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUntilMapped, Gaugeline, "Gaugeline", "gaugeline")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUntilMapped, Gravelon, "Gravelon", "gravelon")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUntilMapped, Siftwell, "Siftwell", "siftwell")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
