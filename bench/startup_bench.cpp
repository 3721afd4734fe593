// SPDX-License-Identifier: GPL-3.0-or-later
// Time from spawning a program to the X server mapping its window, and the program's resident
// memory at that moment: the player beside a minimal Qt program with a window of the same size
// (bare_window), median of several runs of each, taken in turn. The window counts as shown when
// the server reports it mapped (a MapNotify on the root window), whatever the program itself
// believes; the program is then ended.
//
// Beside the time, the processor time the program's main thread had used by then: on a machine
// busy with other work the times stretch with the load, while the processor time stays near what
// the start costs. The load average is printed with the figures.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

struct Sample {
    double ms;
    long kb;
    double mainCpuMs; // the main thread's processor time when the window was mapped
};

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The processor time a thread has run, from the scheduler's figures; -1 when unknown.
double threadCpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1;
    schedstat >> ns;
    return ns < 0 ? -1 : ns / 1e6;
}

std::string loadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Starts the program with its output going to `output` (in the child; -1: nowhere) and its
// errors nowhere; the child's pid, or -1.
pid_t spawn(const std::vector<std::string>& args, int output = -1, int closeInChild = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, closeInChild);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The X server's reports of top-level windows being mapped.
class MapWatch {
public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                           connection_, screen->root, XCB_CW_EVENT_MASK, &events));
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool ok() const { return ok_; }

    // Drops what was reported before now.
    void forget() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // Waits up to timeoutMs for a window (not a menu or tooltip) to be mapped; when it is, the
    // monotonic time the report arrived.
    bool waitForMap(int timeoutMs, long long& at) {
        const long long end = nowNs() + static_cast<long long>(timeoutMs) * 1000000;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
                std::free(event);
                if (mapped) {
                    at = nowNs();
                    return true;
                }
            }
            const long long left = end - nowNs();
            if (left <= 0 || xcb_connection_has_error(connection_) != 0) {
                return false;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left / 1000000) + 1);
        }
    }

private:
    xcb_connection_t* connection_;
    bool ok_ = false;
};

bool runOnce(MapWatch& watch, const std::vector<std::string>& args, Sample& sample) {
    watch.forget();
    const long long started = nowNs();
    const pid_t pid = spawn(args);
    if (pid < 0) {
        return false;
    }
    long long mapped = 0;
    const bool shown = watch.waitForMap(30000, mapped);
    const long kb = residentKb(pid);
    const double cpuMs = threadCpuMs(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!shown) {
        return false;
    }
    sample = {static_cast<double>(mapped - started) / 1e6, kb, cpuMs};
    return true;
}

Sample medianOf(const std::vector<Sample>& samples) {
    std::vector<double> times;
    std::vector<long> sizes;
    std::vector<double> cpu;
    for (const Sample& s : samples) {
        times.push_back(s.ms);
        sizes.push_back(s.kb);
        cpu.push_back(s.mainCpuMs);
    }
    std::sort(times.begin(), times.end());
    std::sort(sizes.begin(), sizes.end());
    std::sort(cpu.begin(), cpu.end());
    return {times[times.size() / 2], sizes[sizes.size() / 2], cpu[cpu.size() / 2]};
}

// Runs the two in turn, so that whatever else the machine (or a display server that has just
// started) is doing weighs on both alike.
bool measureSideBySide(MapWatch& watch, const std::vector<std::string>& first,
                       const std::vector<std::string>& second, int runs, Sample& firstMedian,
                       Sample& secondMedian) {
    std::vector<Sample> firsts;
    std::vector<Sample> seconds;
    for (int i = 0; i < runs; ++i) {
        Sample a{};
        Sample b{};
        if (!runOnce(watch, first, a) || !runOnce(watch, second, b)) {
            return false;
        }
        firsts.push_back(a);
        seconds.push_back(b);
    }
    firstMedian = medianOf(firsts);
    secondMedian = medianOf(seconds);
    return true;
}

// The probe plays the disc and prints "playing <resident kB> <1 when playing>"; the kB, or -1.
long playingKb(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) {
        return -1;
    }
    const pid_t pid = spawn(args, out[1], out[0]);
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while (pid >= 0 && (n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    long kb = -1;
    int playing = 0;
    const std::size_t at = text.find("playing ");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "playing %ld %d", &kb, &playing) != 2 || playing != 1) {
        return -1;
    }
    return kb;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: startup_bench BARE_WINDOW PLAYING_PROBE PROGRAM [arguments...]\n");
        return 2;
    }
    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "startup: no X display\n");
        return 1;
    }
    const int runs = 25;
    const std::vector<std::string> bare = {argv[1]};
    const std::vector<std::string> program(argv + 3, argv + argc);
    Sample mine{};
    Sample yardstick{};
    const std::string loadBefore = loadAverage();
    if (!measureSideBySide(watch, bare, program, runs, yardstick, mine)) {
        std::fprintf(stderr, "startup: a run did not map its window within 30 s\n");
        return 1;
    }
    const std::string loadAfter = loadAverage();
    std::printf("startup: process spawned to window mapped (the X server's MapNotify), median of "
                "%d runs of each, in turn (load average %s before, %s after)\n",
                runs, loadBefore.c_str(), loadAfter.c_str());
    std::printf("               time        main thread's CPU   resident\n");
    std::printf("  tonalia      %7.1f ms  %7.1f ms          %6.1f MB\n", mine.ms, mine.mainCpuMs,
                mine.kb / 1024.0);
    std::printf("  bare Qt      %7.1f ms  %7.1f ms          %6.1f MB\n", yardstick.ms,
                yardstick.mainCpuMs, yardstick.kb / 1024.0);
    std::printf("  ratio        %7.2f     %7.2f             %6.2f  (goals: time <= 1.15, memory "
                "<= 1.35)\n",
                mine.ms / yardstick.ms, mine.mainCpuMs / yardstick.mainCpuMs,
                static_cast<double>(mine.kb) / yardstick.kb);

    // Memory while the disc plays, against the bare window's.
    std::vector<std::string> playing = {argv[2], "--playing"};
    playing.insert(playing.end(), argv + 4, argv + argc);
    const long kb = playingKb(playing);
    if (kb < 0) {
        std::fprintf(stderr, "startup: the playing run did not report playing\n");
        return 1;
    }
    std::printf("  playing      %6.1f MB resident, %.2f x the bare window\n", kb / 1024.0,
                static_cast<double>(kb) / yardstick.kb);
    return 0;
}
