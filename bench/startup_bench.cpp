// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the window being shown, and the memory at that moment: the program
// beside a bare Qt window of the same size, median of several runs of each.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Sample {
    double ms;
    long kb;
};

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The last run's "playing <resident kB> <1 when playing>" line, when it printed one.
long playingKb = -1;

bool runOnce(const std::vector<std::string>& args, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const long long started = nowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long shown = 0;
    long kb = 0;
    const std::size_t at = text.find("shown ");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "shown %lld %ld", &shown, &kb) != 2) {
        return false;
    }
    sample = {static_cast<double>(shown - started) / 1e6, kb};
    const std::size_t playingAt = text.find("playing ");
    long playingNow = 0;
    int wasPlaying = 0;
    if (playingAt != std::string::npos &&
        std::sscanf(text.c_str() + playingAt, "playing %ld %d", &playingNow, &wasPlaying) == 2 &&
        wasPlaying == 1) {
        playingKb = playingNow;
    }
    return true;
}

Sample medianOf(const std::vector<Sample>& samples) {
    std::vector<double> times;
    std::vector<long> sizes;
    for (const Sample& s : samples) {
        times.push_back(s.ms);
        sizes.push_back(s.kb);
    }
    std::sort(times.begin(), times.end());
    std::sort(sizes.begin(), sizes.end());
    return {times[times.size() / 2], sizes[sizes.size() / 2]};
}

// Runs the two in turn, so that whatever else the machine (or a display server that has just
// started) is doing weighs on both alike.
bool measureSideBySide(const std::vector<std::string>& first,
                       const std::vector<std::string>& second, int runs, Sample& firstMedian,
                       Sample& secondMedian) {
    std::vector<Sample> firsts;
    std::vector<Sample> seconds;
    for (int i = 0; i < runs; ++i) {
        Sample a{};
        Sample b{};
        if (!runOnce(first, a) || !runOnce(second, b)) {
            return false;
        }
        firsts.push_back(a);
        seconds.push_back(b);
    }
    firstMedian = medianOf(firsts);
    secondMedian = medianOf(seconds);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench PROBE [program arguments...]\n");
        return 2;
    }
    const int runs = 15;
    std::vector<std::string> program(argv + 1, argv + argc);
    const std::vector<std::string> bare = {argv[1], "--bare"};
    Sample mine{};
    Sample yardstick{};
    if (!measureSideBySide(bare, program, runs, yardstick, mine)) {
        std::fprintf(stderr, "startup: a run did not report its window\n");
        return 1;
    }
    std::printf("startup: process start to window shown, median of %d runs of each, in turn\n",
                runs);
    std::printf("  tonalia      %7.1f ms   %6.1f MB resident\n", mine.ms, mine.kb / 1024.0);
    std::printf("  bare window  %7.1f ms   %6.1f MB resident\n", yardstick.ms,
                yardstick.kb / 1024.0);
    std::printf("  ratio        %7.2f      %6.2f      (goals: time <= 1.15, memory <= 1.35)\n",
                mine.ms / yardstick.ms, static_cast<double>(mine.kb) / yardstick.kb);

    // Memory while the disc plays, against the bare window's.
    std::vector<std::string> playing = {argv[1], "--playing"};
    playing.insert(playing.end(), argv + 2, argv + argc);
    Sample once{};
    if (!runOnce(playing, once) || playingKb < 0) {
        std::fprintf(stderr, "startup: the playing run did not report playing\n");
        return 1;
    }
    std::printf("  playing      %6.1f MB resident, %.2f x the bare window\n", playingKb / 1024.0,
                static_cast<double>(playingKb) / yardstick.kb);
    return 0;
}
