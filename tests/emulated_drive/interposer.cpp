// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls of a process, taken over for the emulated drive's node (and its alias):
// open, close, ioctl, read and the stat family. Every other path and descriptor goes to the
// C library unchanged. The names libcdio and paranoia scan for drives (/dev/cdrom, /dev/sr0,
// ...) are hidden, so a machine's real drive is never opened while the emulation is loaded.
//
// Loaded with LD_PRELOAD (the real program, cd-info, cd-paranoia) or linked into a test
// program; EMULATED_DRIVE_DIR names the drive's folder, or the test calls
// emulated_drive_attach().
#include "drive.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <mntent.h>
#include <mutex>
#include <scsi/sg.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The C library declares its paths never null; a program may still pass one, which the checks
// here keep for the C library to refuse.
#pragma GCC diagnostic ignored "-Wnonnull-compare"

using namespace emulated_drive;

namespace {

// The C library's own functions, found once.
template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

struct Real {
    int (*open)(const char*, int, ...) = next<decltype(open)>("open");
    int (*openat)(int, const char*, int, ...) = next<decltype(openat)>("openat");
    int (*close)(int) = next<decltype(close)>("close");
    int (*ioctl)(int, unsigned long, ...) = next<decltype(ioctl)>("ioctl");
    ssize_t (*read)(int, void*, size_t) = next<decltype(read)>("read");
    int (*stat)(const char*, struct stat*) = next<decltype(stat)>("stat");
    int (*lstat)(const char*, struct stat*) = next<decltype(lstat)>("lstat");
    int (*fstat)(int, struct stat*) = next<decltype(fstat)>("fstat");
    int (*fstatat)(int, const char*, struct stat*, int) = next<decltype(fstatat)>("fstatat");
    int (*statx)(int, const char*, int, unsigned, struct statx*) = next<decltype(statx)>("statx");
    int (*access)(const char*, int) = next<decltype(access)>("access");
    int (*faccessat)(int, const char*, int, int) = next<decltype(faccessat)>("faccessat");
    ssize_t (*readlink)(const char*, char*, size_t) = next<decltype(readlink)>("readlink");
    FILE* (*setmntent)(const char*, const char*) = next<decltype(setmntent)>("setmntent");
};

Real& real() {
    static Real r;
    return r;
}

// --- which drive, which paths -------------------------------------------------------------

std::mutex attachLock;
std::atomic<Drive*> attached{nullptr};
std::string attachedDir; // under attachLock; the folder asked for, attached or not yet

Drive* drive() {
    Drive* d = attached.load(std::memory_order_acquire);
    if (d != nullptr) {
        return d;
    }
    const std::lock_guard<std::mutex> hold(attachLock);
    // Another thread may have attached it while this one waited for the lock.
    d = attached.load(std::memory_order_acquire);
    if (d != nullptr) {
        return d;
    }
    if (attachedDir.empty()) {
        const char* dir = std::getenv("EMULATED_DRIVE_DIR");
        if (dir == nullptr || *dir == '\0') {
            return nullptr;
        }
        attachedDir = dir;
    }
    if (SharedState* s = attachState(attachedDir)) {
        d = new Drive(attachedDir, s); // lives as long as the process: descriptors point to it
        attached.store(d, std::memory_order_release);
    }
    return d;
}

bool emulating() {
    if (attached.load(std::memory_order_acquire) != nullptr) {
        return true;
    }
    const char* dir = std::getenv("EMULATED_DRIVE_DIR");
    return dir != nullptr && *dir != '\0';
}

// A name under /dev that libcdio or paranoia tries when it looks for drives by itself.
bool isScannedName(const char* path) {
    if (std::strncmp(path, "/dev/", 5) != 0) {
        return false;
    }
    static const char* const prefixes[] = {"cdrom",   "cdrw", "dvd",   "scd",   "sr",  "sg",
                                           "hd",      "cdu",  "aztcd", "sbpcd", "mcd", "sonycd",
                                           "cm206cd", "gscd", "optcd", "sjcd"};
    for (const char* p : prefixes) {
        if (std::strncmp(path + 5, p, std::strlen(p)) == 0) {
            return true;
        }
    }
    return false;
}

enum class Path { Other, Node, Hidden };

Path classify(const char* path, Drive** d) {
    *d = nullptr;
    if (path == nullptr || !emulating()) {
        return Path::Other;
    }
    std::string absolute;
    if (path[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd) == nullptr) {
            return Path::Other;
        }
        absolute = std::string(cwd) + "/" + path;
        path = absolute.c_str();
    }
    Drive* found = drive();
    if (found != nullptr) {
        if (found->node() == path) {
            *d = found;
            return Path::Node;
        }
        Locked hold(found->state().stateLock);
        if (found->state().alias[0] != '\0' && std::strcmp(found->state().alias, path) == 0) {
            *d = found;
            return Path::Node;
        }
    }
    return isScannedName(path) ? Path::Hidden : Path::Other;
}

bool plugged(Drive* d) {
    Locked hold(d->state().stateLock);
    return d->state().plugged != 0;
}

int fail(int error) {
    errno = error;
    return -1;
}

// --- the descriptors of the node in this process ---------------------------------------------

constexpr int kMaxFd = 65536;
struct LocalOpen {
    Drive* drive = nullptr;
    int slot = -1;
    std::uint32_t plugGeneration = 0;
};
std::array<std::atomic<bool>, kMaxFd> isNodeFd{};
std::array<LocalOpen, kMaxFd> nodeFds;

LocalOpen* nodeFd(int fd) {
    if (fd < 0 || fd >= kMaxFd || !isNodeFd[std::size_t(fd)].load(std::memory_order_acquire)) {
        return nullptr;
    }
    return &nodeFds[std::size_t(fd)];
}

// The descriptors open on the drive as it is plugged in now, in every process, and another
// program's hold; stateLock held.
int openCount(SharedState& s) {
    int n = s.heldByOther ? 1 : 0;
    for (OpenRecord& r : s.opens) {
        if (r.pid != 0 && !processAlive(r.pid)) {
            r = {};
        }
        n += r.pid != 0 && r.plugGeneration == s.plugGeneration ? 1 : 0;
    }
    return n;
}

void fillStat(struct stat* st) {
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFBLK | 0660;
    st->st_rdev = makedev(11, 0); // the SCSI CD-ROM major
    st->st_dev = makedev(0, 5);
    st->st_nlink = 1;
    st->st_uid = ::getuid();
    st->st_gid = ::getgid();
    st->st_blksize = 2048;
}

int tryOpenNode(Drive* d, int flags);

// Opens the node as the kernel's driver would; each try goes in the drive's log.
int openNode(Drive* d, int flags) {
    const int fd = tryOpenNode(d, flags);
    const int error = fd < 0 ? errno : 0;
    d->record(Asked::Open, std::uint32_t(flags), -1, 0, error);
    errno = error;
    return fd;
}

int tryOpenNode(Drive* d, int flags) {
    SharedState& s = d->state();
    int slot = -1;
    std::uint32_t generation = 0;
    {
        Locked hold(s.stateLock);
        if (!s.plugged) {
            return fail(ENOENT);
        }
        const int others = openCount(s);
        (void)others;
        if (flags & O_EXCL) {
            bool claimed = s.heldByOther != 0;
            for (const OpenRecord& r : s.opens) {
                claimed =
                    claimed || (r.pid != 0 && r.exclusive && r.plugGeneration == s.plugGeneration);
            }
            if (claimed) {
                return fail(EBUSY);
            }
        }
        if (!(flags & O_NONBLOCK)) {
            // An open for reading closes the tray and needs a disc, as the driver's does.
            trayClosed(s);
            if (!s.discIn || nowMs() < s.readyAtMs) {
                return fail(ENOMEDIUM);
            }
        }
        for (int i = 0; i < kMaxOpens && slot < 0; ++i) {
            if (s.opens[i].pid == 0) {
                slot = i;
            }
        }
        if (slot < 0) {
            return fail(ENFILE);
        }
        generation = s.plugGeneration;
        s.opens[slot] = {std::int32_t(::getpid()), -1, (flags & O_EXCL) ? 1u : 0u, generation};
    }
    const int fd = real().open("/dev/null", O_RDONLY | (flags & O_CLOEXEC));
    if (fd < 0 || fd >= kMaxFd) {
        const int error = fd < 0 ? errno : EMFILE;
        if (fd >= 0) {
            real().close(fd);
        }
        Locked hold(s.stateLock);
        s.opens[slot] = {};
        return fail(error);
    }
    {
        Locked hold(s.stateLock);
        s.opens[slot].fd = fd;
    }
    nodeFds[std::size_t(fd)] = {d, slot, generation};
    isNodeFd[std::size_t(fd)].store(true, std::memory_order_release);
    return fd;
}

int openPath(const char* path, int flags, mode_t mode, int dirfd, bool at) {
    Drive* d = nullptr;
    const Path kind = (at && dirfd != AT_FDCWD && path != nullptr && path[0] != '/')
                          ? Path::Other
                          : classify(path, &d);
    if (kind == Path::Hidden) {
        return fail(ENOENT);
    }
    if (kind == Path::Node) {
        return openNode(d, flags);
    }
    return at ? real().openat(dirfd, path, flags, mode) : real().open(path, flags, mode);
}

mode_t modeOf(int flags, va_list ap) {
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(ap, unsigned)) : 0;
}

// Whether the descriptor's drive is gone (unplugged, or plugged in again since it was opened).
bool deadDescriptor(const LocalOpen& f) {
    SharedState& s = f.drive->state();
    Locked hold(s.stateLock);
    return !s.plugged || s.plugGeneration != f.plugGeneration;
}

void writeSense(std::uint8_t* to, std::size_t room, const Sense& sense) {
    std::uint8_t s[18] = {0x70, 0, sense.key, 0, 0, 0, 0, 10, 0, 0, 0, 0, sense.asc, sense.ascq};
    if (sense.nonsense) {
        s[0] = 0x7f; // no response code of any known format, and no length
        s[7] = 0;
    }
    std::memcpy(to, s, std::min(room, sizeof s));
}

int ioctlNode(LocalOpen& f, int fd, unsigned long request, void* arg) {
    if (deadDescriptor(f)) {
        f.drive->record(Asked::Ioctl, std::uint32_t(request), -1, 0, ENODEV);
        return fail(ENODEV);
    }
    Drive& d = *f.drive;
    SharedState& s = d.state();
    Locked command(s.commandLock); // one command at a time, as a drive takes them
    if (deadDescriptor(f)) {
        return fail(ENODEV);
    }
    (void)fd;
    if (request == SG_IO) {
        auto* h = static_cast<sg_io_hdr_t*>(arg);
        if (h == nullptr) {
            return fail(EFAULT);
        }
        if (h->interface_id != 'S' || h->iovec_count != 0 || h->cmdp == nullptr) {
            return fail(ENOSYS);
        }
        const std::uint64_t began = nowMs();
        std::uint8_t cdb[16] = {};
        std::memcpy(cdb, h->cmdp, std::min<std::size_t>(h->cmd_len, sizeof cdb));
        const PacketResult r = d.packet({cdb, static_cast<std::uint8_t*>(h->dxferp), h->dxfer_len,
                                         h->dxfer_direction == SG_DXFER_TO_DEV});
        const bool ok = r.sense.ok();
        h->status = ok ? 0 : 0x02;
        h->masked_status = ok ? 0 : 0x01;
        h->msg_status = 0;
        h->host_status = 0;
        h->driver_status = ok ? 0 : 0x08;
        h->resid = int(h->dxfer_len - std::min(h->dxfer_len, r.transferred));
        h->duration = unsigned(nowMs() - began);
        h->info = ok ? 0 : SG_INFO_CHECK;
        h->sb_len_wr = 0;
        if (!ok && h->sbp != nullptr && h->mx_sb_len > 0) {
            writeSense(h->sbp, h->mx_sb_len, r.sense);
            h->sb_len_wr = std::uint8_t(std::min<unsigned>(h->mx_sb_len, 18));
        }
        return 0;
    }
    if (request == CDROM_SEND_PACKET) {
        auto* c = static_cast<cdrom_generic_command*>(arg);
        if (c == nullptr) {
            return fail(EFAULT);
        }
        const PacketResult r =
            d.packet({c->cmd, c->buffer, c->buflen, c->data_direction == CGC_DATA_WRITE});
        c->buflen = c->buflen - std::min(c->buflen, r.transferred);
        if (c->sense != nullptr && !r.sense.ok()) {
            writeSense(reinterpret_cast<std::uint8_t*>(c->sense), sizeof(*c->sense), r.sense);
        }
        c->stat = r.sense.ok() ? 0 : -EIO;
        return r.sense.ok() ? 0 : fail(EIO);
    }
    int users = 0;
    {
        Locked hold(s.stateLock);
        users = openCount(s);
    }
    const long result = d.ioctl(request, arg, users);
    d.record(Asked::Ioctl, std::uint32_t(request), -1, 0, result < 0 ? std::int32_t(-result) : 0);
    return result < 0 ? fail(int(-result)) : int(result);
}

// A stat of a path: the node's, none for a hidden name, else what `pass` finds.
template <typename Pass> int statPath(const char* path, struct stat* st, Pass pass) {
    Drive* d = nullptr;
    switch (classify(path, &d)) {
    case Path::Hidden:
        return fail(ENOENT);
    case Path::Node:
        if (!plugged(d)) {
            return fail(ENOENT);
        }
        fillStat(st);
        return 0;
    default:
        return pass(path, st);
    }
}

// Whether the emulation answers an access check of the path, and with what: the node exists
// while the drive is plugged in, the hidden names never.
bool answersAccess(const char* path, int* answer) {
    Drive* d = nullptr;
    switch (classify(path, &d)) {
    case Path::Hidden:
        *answer = fail(ENOENT);
        return true;
    case Path::Node:
        *answer = plugged(d) ? 0 : fail(ENOENT);
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void emulated_drive_attach(const char* dir) {
    const std::lock_guard<std::mutex> hold(attachLock);
    attachedDir = dir;
    SharedState* s = attachState(attachedDir);
    attached.store(s != nullptr ? new Drive(attachedDir, s) : nullptr, std::memory_order_release);
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    return openPath(path, flags, mode, AT_FDCWD, false);
}

__attribute__((visibility("default"))) int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    return openPath(path, flags, mode, dirfd, true);
}

// The large-file names are the same calls on this system.
__attribute__((visibility("default"), alias("open"))) int open64(const char* path, int flags, ...);
__attribute__((visibility("default"), alias("openat"))) int openat64(int dirfd, const char* path,
                                                                     int flags, ...);

__attribute__((visibility("default"))) int __open_2(const char* path, int flags) {
    return openPath(path, flags, 0, AT_FDCWD, false);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags) {
    return openPath(path, flags, 0, AT_FDCWD, false);
}

__attribute__((visibility("default"))) int close(int fd) {
    if (LocalOpen* f = nodeFd(fd)) {
        isNodeFd[std::size_t(fd)].store(false, std::memory_order_release);
        SharedState& s = f->drive->state();
        Locked hold(s.stateLock);
        if (f->slot >= 0 && s.opens[f->slot].pid == ::getpid() && s.opens[f->slot].fd == fd) {
            s.opens[f->slot] = {};
        }
        *f = {};
    }
    return real().close(fd);
}

__attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...) {
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    if (LocalOpen* f = nodeFd(fd)) {
        return ioctlNode(*f, fd, request, arg);
    }
    return real().ioctl(fd, request, arg);
}

__attribute__((visibility("default"))) ssize_t read(int fd, void* buffer, size_t count) {
    if (nodeFd(fd) != nullptr) {
        // An audio disc has no blocks to read through the block device; a gone drive none.
        return fail(EIO);
    }
    return real().read(fd, buffer, count);
}

__attribute__((visibility("default"))) int stat(const char* path, struct stat* st) {
    return statPath(path, st, real().stat);
}

__attribute__((visibility("default"))) int stat64(const char* path, struct stat64* st) {
    return statPath(path, reinterpret_cast<struct stat*>(st), real().stat);
}

__attribute__((visibility("default"))) int lstat(const char* path, struct stat* st) {
    return statPath(path, st, real().lstat);
}

__attribute__((visibility("default"))) int lstat64(const char* path, struct stat64* st) {
    return statPath(path, reinterpret_cast<struct stat*>(st), real().lstat);
}

__attribute__((visibility("default"))) int fstat(int fd, struct stat* st) {
    if (nodeFd(fd) != nullptr) {
        fillStat(st);
        return 0;
    }
    return real().fstat(fd, st);
}

__attribute__((visibility("default"))) int fstat64(int fd, struct stat64* st) {
    return fstat(fd, reinterpret_cast<struct stat*>(st));
}

__attribute__((visibility("default"))) int fstatat(int dirfd, const char* path, struct stat* st,
                                                   int flags) {
    if ((flags & AT_EMPTY_PATH) && path != nullptr && path[0] == '\0') {
        if (nodeFd(dirfd) != nullptr) {
            fillStat(st);
            return 0;
        }
    } else if (dirfd == AT_FDCWD || (path != nullptr && path[0] == '/')) {
        return statPath(path, st, [dirfd, flags](const char* p, struct stat* s) {
            return real().fstatat(dirfd, p, s, flags);
        });
    }
    return real().fstatat(dirfd, path, st, flags);
}

__attribute__((visibility("default"))) int fstatat64(int dirfd, const char* path, struct stat64* st,
                                                     int flags) {
    return fstatat(dirfd, path, reinterpret_cast<struct stat*>(st), flags);
}

__attribute__((visibility("default"))) int statx(int dirfd, const char* path, int flags,
                                                 unsigned mask, struct statx* st) {
    const bool emptyPath = (flags & AT_EMPTY_PATH) && path != nullptr && path[0] == '\0';
    Drive* d = nullptr;
    Path kind = Path::Other;
    if (emptyPath) {
        kind = nodeFd(dirfd) != nullptr ? Path::Node : Path::Other;
    } else if (dirfd == AT_FDCWD || (path != nullptr && path[0] == '/')) {
        kind = classify(path, &d);
        if (kind == Path::Node && !plugged(d)) {
            return fail(ENOENT);
        }
    }
    if (kind == Path::Hidden) {
        return fail(ENOENT);
    }
    if (kind == Path::Node) {
        struct stat s {};
        fillStat(&s);
        std::memset(st, 0, sizeof *st);
        st->stx_mask = STATX_BASIC_STATS;
        st->stx_mode = std::uint16_t(s.st_mode);
        st->stx_nlink = 1;
        st->stx_uid = s.st_uid;
        st->stx_gid = s.st_gid;
        st->stx_blksize = 2048;
        st->stx_rdev_major = 11;
        st->stx_rdev_minor = 0;
        return 0;
    }
    return real().statx(dirfd, path, flags, mask, st);
}

__attribute__((visibility("default"))) int access(const char* path, int how) {
    int answer = 0;
    return answersAccess(path, &answer) ? answer : real().access(path, how);
}

__attribute__((visibility("default"))) int faccessat(int dirfd, const char* path, int how,
                                                     int flags) {
    int answer = 0;
    if ((dirfd == AT_FDCWD || (path != nullptr && path[0] == '/')) &&
        answersAccess(path, &answer)) {
        return answer;
    }
    return real().faccessat(dirfd, path, how, flags);
}

__attribute__((visibility("default"))) ssize_t readlink(const char* path, char* buffer,
                                                        size_t size) {
    Drive* d = nullptr;
    switch (classify(path, &d)) {
    case Path::Hidden:
        return fail(ENOENT);
    case Path::Node:
        return fail(plugged(d) ? EINVAL : ENOENT); // a node, not a link
    default:
        return real().readlink(path, buffer, size);
    }
}

// The mount tables libcdio reads for drives: empty, so that a mounted real drive is not found.
__attribute__((visibility("default"))) FILE* setmntent(const char* file, const char* mode) {
    if (emulating() && file != nullptr &&
        (std::strcmp(file, "/etc/mtab") == 0 || std::strcmp(file, "/etc/fstab") == 0)) {
        return real().setmntent("/dev/null", mode);
    }
    return real().setmntent(file, mode);
}

} // extern "C"
