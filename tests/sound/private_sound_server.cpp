// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/private_sound_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace sound_test {
namespace {

using namespace std::chrono_literals;

// How long the server may take to answer or to end: it starts in a tenth of a second on an
// idle machine; the bound holds on one whose cores are busy with other jobs.
constexpr auto kServerBound = 30s;

// The whole configuration: no default script, so no module of the user's set-up loads (no
// device detection, no stream or volume restore, no suspend on idle, no session bus modules).
// The sink never rewinds: a sink that rewinds when a stream starts (to play it at once) mixes
// the new stream into sound it had already rendered, and its monitor cannot take back what it
// had already handed to the recording: the recording then lacks the new stream's first
// fragment (as many frames as the recording's fragment holds), though the sink played them.
// Without rewinds the monitor carries exactly what the sink plays.
constexpr const char* kScript =
    "load-module module-null-sink sink_name=tonalia_test format=s16le rate=44100 channels=2 "
    "channel_map=front-left,front-right norewinds=1\n"
    "load-module module-native-protocol-unix socket=@DIR@/native auth-anonymous=1\n"
    "set-default-sink tonalia_test\n";

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

bool waitForExit(pid_t pid, std::chrono::steady_clock::duration bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || done < 0) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

} // namespace

PrivateSoundServer::PrivateSoundServer() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tonalia-sound-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        dir_ = pattern;
    }
    std::ofstream(dir_ / "server.pa") << replaced(kScript, "@DIR@", dir_.string());
    std::ofstream(dir_ / "client.conf") << "autospawn = no\n";
    if (const char* server = std::getenv("PULSE_SERVER")) {
        hadServer_ = true;
        savedServer_ = server;
    }
    // Every client of this process (GStreamer's pulse sink, ALSA's pulse plugin, pactl) reaches
    // this server and no other, running or not; none starts a server of its own.
    ::setenv("PULSE_SERVER", address().c_str(), 1);
    ::setenv("PULSE_CLIENTCONFIG", (dir_ / "client.conf").c_str(), 1);
    ::unsetenv("TONALIA_AUDIO_SINK");
}

PrivateSoundServer::~PrivateSoundServer() {
    stop();
    if (hadServer_) {
        ::setenv("PULSE_SERVER", savedServer_.c_str(), 1);
    } else {
        ::unsetenv("PULSE_SERVER");
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string PrivateSoundServer::address() const {
    return "unix:" + (dir_ / "native").string();
}

bool PrivateSoundServer::start() {
    if (running()) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(dir_ / "native", ignored); // a killed server leaves its socket
    const std::string home = dir_.string();
    // The server's environment: its folders are all in ours; no session bus to join.
    std::vector<std::string> env = {"HOME=" + home,
                                    "XDG_RUNTIME_DIR=" + home,
                                    "XDG_CONFIG_HOME=" + home + "/config",
                                    "PULSE_RUNTIME_PATH=" + home + "/runtime",
                                    "PULSE_STATE_PATH=" + home + "/state",
                                    "LC_ALL=C"};
    if (const char* path = std::getenv("PATH")) {
        env.push_back(std::string("PATH=") + path);
    }
    std::vector<std::string> args = {"pulseaudio",
                                     "--daemonize=no",
                                     "-n",
                                     "--file=" + home + "/server.pa",
                                     "--use-pid-file=no",
                                     "--exit-idle-time=-1",
                                     "--realtime=no",
                                     "--high-priority=no",
                                     "--disable-shm=yes",
                                     "--system=no",
                                     "--log-target=stderr",
                                     "--log-level=warning"};
    std::vector<char*> argv, envp;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir_ / "server.log").c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawnp(&pid, "pulseaudio", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        why_ = std::string("PulseAudio cannot be started (") + std::strerror(spawned) +
               "); scripts/install-deps installs it";
        return false;
    }
    pid_ = pid;
    const auto end = std::chrono::steady_clock::now() + kServerBound;
    while (!answers()) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            why_ = "PulseAudio ended at start-up: " + log();
            return false;
        }
        if (std::chrono::steady_clock::now() > end) {
            kill();
            why_ = "PulseAudio did not answer at start-up: " + log();
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void PrivateSoundServer::kill() {
    if (!running()) {
        return;
    }
    ::kill(pid_, SIGKILL);
    waitForExit(pid_, kServerBound);
    pid_ = -1;
}

void PrivateSoundServer::stop() {
    if (!running()) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (!waitForExit(pid_, kServerBound)) {
        ::kill(pid_, SIGKILL);
        waitForExit(pid_, kServerBound);
    }
    pid_ = -1;
}

bool PrivateSoundServer::answers() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (dir_ / "native").string();
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

bool PrivateSoundServer::runPactl(const std::string& arguments, std::string& out) const {
    const std::string command =
        "pactl --server='" + address() + "' " + arguments + " 2>/dev/null </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    out.clear();
    std::array<char, 512> chunk{};
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        out.append(chunk.data(), n);
    }
    return ::pclose(pipe) == 0;
}

std::string PrivateSoundServer::pactl(const std::string& arguments) const {
    std::string out;
    return runPactl(arguments, out) ? out : std::string();
}

long PrivateSoundServer::sinkVolume() const {
    // "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: ..."
    const std::string text = pactl(std::string("get-sink-volume ") + kSink);
    const std::size_t colon = text.find("front-left:");
    if (colon == std::string::npos) {
        return -1;
    }
    return std::strtol(text.c_str() + colon + std::strlen("front-left:"), nullptr, 10);
}

bool PrivateSoundServer::setSinkVolume(long raw) const {
    std::string ignored;
    return runPactl(std::string("set-sink-volume ") + kSink + " " + std::to_string(raw), ignored);
}

std::string PrivateSoundServer::log() const {
    std::ifstream in(dir_ / "server.log");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace sound_test
