// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

namespace settings_file {
namespace {

// Longer than the timestamp tick of a file system with times in whole seconds (or two).
constexpr std::int64_t kCoarseSettleNs = 3'000'000'000;
// Longer than the kernel's clock tick, which is the tick of file systems with finer times.
constexpr std::int64_t kFineSettleNs = 100'000'000;

// As many links as the kernel follows in one name.
constexpr int kMostLinks = 40;

std::int64_t nsOf(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t wallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nsOf(now);
}

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const struct stat& info) {
    return Stamp{info.st_dev, info.st_ino, info.st_size, nsOf(info.st_mtim), nsOf(info.st_ctim)};
}

struct Cached {
    Stamp stamp;
    bool settled = false; // the stamp alone tells whether the file changed
    std::shared_ptr<const Snapshot> snapshot;
};

// Guards the cache, which every settings object of the process reads through.
std::mutex cacheLock;
std::map<std::string, Cached>& cache() { // guarded by cacheLock
    static std::map<std::string, Cached> files;
    return files;
}

// cacheLock held. Set only by tests.
std::function<void(const std::string&)>& writeFault() {
    static std::function<void(const std::string&)> fault;
    return fault;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::shared_ptr<const Snapshot> parsed(QByteArray text) {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->exists = true;
    snapshot->sections = ini_text::indexSections(text);
    snapshot->text = std::move(text);
    return snapshot;
}

// No file: the empty text, with the one nameless section every text has, so an edit of it
// makes the file again.
std::shared_ptr<const Snapshot> noFile() {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->sections = ini_text::indexSections(QByteArray());
    return snapshot;
}

// Whether a stamp taken after `readAt` is sure to differ from this one if the file changes.
bool settledBy(const struct stat& info, std::int64_t readAt) {
    const bool wholeSeconds = info.st_mtim.tv_nsec == 0 && info.st_ctim.tv_nsec == 0;
    const std::int64_t last = std::max(nsOf(info.st_mtim), nsOf(info.st_ctim));
    return last + (wholeSeconds ? kCoarseSettleNs : kFineSettleNs) < readAt;
}

// Whether the file from its current offset holds exactly text, read in pieces.
bool holdsExactly(int fd, const QByteArray& text) {
    char buffer[1 << 16];
    qsizetype at = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0 && at == text.size();
        }
        if (at + got > text.size() || std::memcmp(buffer, text.constData() + at, got) != 0) {
            return false;
        }
        at += got;
    }
}

bool readAll(int fd, QByteArray& text, off_t sizeHint) {
    text.clear();
    text.reserve(static_cast<qsizetype>(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, got);
    }
}

bool writeAll(int fd, const QByteArray& text) {
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t put =
            ::write(fd, text.constData() + done, static_cast<std::size_t>(text.size() - done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        done += put;
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
                                      : (slash == 0 ? std::string("/") : path.substr(0, slash));
}

// cacheLock held.
std::shared_ptr<const Snapshot> readLocked(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            // Gone, a link to nothing, or its folder removed.
            cache().erase(path);
            return noFile();
        }
        throw FileError("cannot look at the settings file");
    }
    const auto found = cache().find(path);
    if (found != cache().end() && found->second.settled && found->second.stamp == stampOf(info)) {
        return found->second.snapshot;
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("the settings file is not a file");
    }
    const std::int64_t readAt = wallClockNs();
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        throw FileError("cannot read the settings file");
    }
    Cached entry;
    entry.stamp = stampOf(info);
    entry.settled = settledBy(info, readAt);
    // Most often the file is what was read (or written) last: compared without a copy.
    if (found != cache().end() && found->second.snapshot->exists &&
        found->second.snapshot->text.size() == info.st_size &&
        holdsExactly(fd.get(), found->second.snapshot->text)) {
        entry.snapshot = found->second.snapshot;
    } else {
        QByteArray text;
        if (::lseek(fd.get(), 0, SEEK_SET) != 0 || !readAll(fd.get(), text, info.st_size)) {
            throw FileError("cannot read the settings file");
        }
        entry.snapshot = parsed(std::move(text));
    }
    cache()[path] = entry;
    return entry.snapshot;
}

// Writers of this program take turns on the folder's lock; the folder stays as it was.
class FolderLock {
public:
    explicit FolderLock(int folder) : folder_(folder) {
        while (::flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() { ::flock(folder_, LOCK_UN); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int folder_;
};

// A symbolic link is followed, so a linked settings file stays linked; a link whose file is gone
// makes it again where it points. Raises FileError when that cannot be found (a loop, or links
// past the system's limit).
std::string targetOf(const std::string& path) {
    std::string name = path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        char resolved[PATH_MAX];
        if (::realpath(name.c_str(), resolved) != nullptr) {
            return resolved;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), link, sizeof link - 1);
        if (length < 0) {
            return name; // no file and no link: made here
        }
        const std::string to(link, static_cast<std::size_t>(length));
        name = to.starts_with('/') ? to : folderOf(name) + '/' + to;
    }
    throw FileError("the settings file is a loop of links");
}

// What mkostemp makes of "<base>.XXXXXX".
bool isTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || !name.starts_with(base) || name[base.size()] != '.') {
        return false;
    }
    for (const char c : name.substr(base.size() + 1)) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

void replace(const std::string& target, const QByteArray& text, mode_t mode, int folder) {
    std::string temporary = target + ".XXXXXX";
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        throw FileError("cannot create a file beside the settings file");
    }
    const bool written = ::fchmod(fd.get(), mode) == 0 && writeAll(fd.get(), text) &&
                         ::fsync(fd.get()) == 0 && ::close(fd.release()) == 0 &&
                         ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        throw FileError("cannot replace the settings file");
    }
    ::fsync(folder); // the rename itself reaches the disk
}

} // namespace

std::shared_ptr<const Snapshot> read(const std::string& path) {
    const std::lock_guard<std::mutex> hold(cacheLock);
    return readLocked(path);
}

void update(const std::string& path,
            const std::function<std::optional<ini_text::Edited>(const Snapshot&)>& change) {
    const std::string target = targetOf(path);
    const Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        throw FileError("cannot open the settings folder");
    }
    const FolderLock turn(folder.get());
    const std::lock_guard<std::mutex> hold(cacheLock);
    const std::shared_ptr<const Snapshot> now = readLocked(path);
    struct stat info {};
    mode_t mode = S_IRUSR | S_IWUSR;
    if (now->exists && ::stat(target.c_str(), &info) == 0) {
        // A file the user made read-only stays as it is.
        if (::access(target.c_str(), W_OK) != 0) {
            throw FileError("the settings file is read-only");
        }
        mode = info.st_mode & 07777;
    }
    std::optional<ini_text::Edited> edited = change(*now);
    if (!edited) {
        return;
    }
    if (writeFault()) {
        writeFault()(target);
    }
    replace(target, edited->text, mode, folder.get());
    // The new contents are known; the stamp is not settled yet (it was made just now).
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->exists = true;
    snapshot->text = std::move(edited->text);
    snapshot->sections = std::move(edited->sections);
    Cached entry;
    entry.snapshot = std::move(snapshot);
    if (::stat(path.c_str(), &info) == 0) {
        entry.stamp = stampOf(info);
    }
    cache()[path] = entry;
}

void removeStaleTemporaries(const std::string& path) {
    static std::mutex doneLock;
    static std::set<std::string> done; // guarded by doneLock
    {
        const std::lock_guard<std::mutex> hold(doneLock);
        if (!done.insert(path).second) {
            return;
        }
    }
    std::string target;
    try {
        target = targetOf(path);
    } catch (const FileError&) {
        return;
    }
    const std::size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return;
    }
    const FolderLock turn(folder.get());
    const int listed = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name, base) &&
            ::fstatat(folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1) {
            stale.emplace_back(entry->d_name);
        }
    }
    ::closedir(entries);
    for (const std::string& name : stale) {
        ::unlinkat(folder.get(), name.c_str(), 0);
    }
}

void setWriteFault(std::function<void(const std::string& path)> fault) {
    const std::lock_guard<std::mutex> hold(cacheLock);
    writeFault() = std::move(fault);
}

} // namespace settings_file
