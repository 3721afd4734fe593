// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_state.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace emulated_drive {
namespace {

// The emulation is in this file's process too, so the state file is opened by the system call
// itself: an open() here would go through the emulation's own.
int openFile(const std::string& path, int flags) {
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path.c_str(), flags | O_CLOEXEC, 0600));
}

// Takes over fd and closes it whether or not the mapping works; a mapping outlives its descriptor.
SharedState* mapState(int fd) {
    void* at = ::mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::syscall(SYS_close, fd);
    return at == MAP_FAILED ? nullptr : static_cast<SharedState*>(at);
}

void initMutex(pthread_mutex_t& mutex) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // Both attributes are needed: shared, because each process locks the mutex through its own
    // mapping, and robust, so that a holder's death is reported to the next locker instead of
    // blocking it for good.
    pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

} // namespace

std::uint64_t nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // 12 s and 345678901 ns give 12000 + 345 = 12345.
    return std::uint64_t(t.tv_sec) * 1000u + std::uint64_t(t.tv_nsec) / 1000000u;
}

SharedState* createState(const std::string& dir) {
    const int fd = openFile(dir + "/state", O_RDWR | O_CREAT | O_TRUNC);
    if (fd < 0 || ::ftruncate(fd, sizeof(SharedState)) != 0) {
        return nullptr;
    }
    SharedState* s = mapState(fd);
    if (s == nullptr) {
        return nullptr;
    }
    new (s) SharedState{}; // the file is zeros; this says so to the compiler
    initMutex(s->stateLock);
    initMutex(s->commandLock);
    s->plugged = 1;
    s->plugGeneration = 1;
    s->readRateX = 40;
    s->speedKBps = 0xffff;
    s->jitterSeed = 12345;
    s->version = kStateVersion;
    // The release store pairs with the acquire load in attachState(): a process that sees the
    // magic also sees the mutexes and fields set before it.
    __atomic_store_n(&s->magic, kStateMagic, __ATOMIC_RELEASE);
    return s;
}

SharedState* attachState(const std::string& dir) {
    const int fd = openFile(dir + "/state", O_RDWR);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    // Checked before mapping, since touching pages past the end of a short file would raise
    // SIGBUS.
    if (::fstat(fd, &st) != 0 || std::size_t(st.st_size) < sizeof(SharedState)) {
        ::syscall(SYS_close, fd);
        return nullptr;
    }
    SharedState* s = mapState(fd);
    if (s == nullptr) {
        return nullptr;
    }
    if (__atomic_load_n(&s->magic, __ATOMIC_ACQUIRE) != kStateMagic ||
        s->version != kStateVersion) {
        ::munmap(s, sizeof(SharedState));
        return nullptr;
    }
    return s;
}

Locked::Locked(pthread_mutex_t& mutex) : mutex_(mutex) {
    // The lock is held in this case too. Unless the mutex is marked consistent before unlocking,
    // it becomes unusable for every process. The fields stay as the dead process left them.
    if (pthread_mutex_lock(&mutex_) == EOWNERDEAD) {
        pthread_mutex_consistent(&mutex_);
    }
}

Locked::~Locked() {
    pthread_mutex_unlock(&mutex_);
}

void trayOpened(SharedState& s) {
    // Opening an open tray must not raise a second removal event.
    if (s.trayOpen) {
        return;
    }
    s.trayOpen = 1;
    s.spinning = 0;
    s.locked = 0;
    if (s.discIn) {
        s.eventPending = 3; // media removal
        s.changePending = 1;
    }
}

void trayClosed(SharedState& s) {
    if (!s.trayOpen) {
        return;
    }
    s.trayOpen = 0;
    if (s.discIn) {
        s.eventPending = 2; // new media
        s.changePending = 1;
        // At 5000 ms with loadMs 2000, the drive is ready at 7000, and the idle time of the
        // spindle counts from then too.
        s.readyAtMs = nowMs() + s.loadMs;
        s.spinning = 1; // loading spins the disc up
        s.lastReadMs = s.readyAtMs;
    }
}

void discChanged(SharedState& s) {
    ++s.discGeneration;
    s.discIn = s.image[0] != '\0';
    // With the tray open the drive has nothing to report yet; trayClosed() raises the event later.
    if (!s.trayOpen) {
        s.eventPending = s.discIn ? 2 : 3;
        s.changePending = 1;
        s.readyAtMs = nowMs() + s.loadMs;
        s.spinning = s.discIn;
        s.lastReadMs = s.readyAtMs;
    }
}

void noticeChange(SharedState& s) {
    // Moves the change from pending to noticed just once, so later calls keep the first time
    // noted.
    if (s.changePending) {
        s.changePending = 0;
        s.changedFlag = 1;
        s.lastChangeMs = std::int64_t(nowMs());
    }
}

bool processAlive(std::int32_t pid) {
    // Signal 0 only tests for existence, and EPERM means the process exists but belongs to someone
    // else. Zero and negative pids are refused because kill() would take them as process groups.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace emulated_drive
