/*
 * Reads files whole and replaces them by writing a temporary file beside the target and renaming
 * it over. An AtomicFile goes through open, write and commit; while fd_ is 0 or more, a temporary
 * file exists under temp_, which cancel or the destructor removes. AtomicFile and FileLock both
 * resolve links first, so they agree on the target. A caller that changes a file takes its
 * FileLock before reading the old content and holds it until replaceWholeFile has returned, as
 * that also sweeps up leftovers.
 */
#include "platform/registry/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// ".<name>" + kOwnMark + six letters or digits: a write under way; + "lock": the lock.
constexpr const char* kOwnMark = ".tallimo-";
constexpr const char* kLockWord = "lock";
constexpr std::size_t kTempChars = 6;

// "/a/b" gives "/a" and "/a" gives "/". A bare name gives "." because an empty folder would turn
// "<folder>/<name>" into a path from the root.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file of ours beside `path`: ".<name>.tallimo-<suffix>" in the same folder.
std::string ownFile(const std::string& path, const std::string& suffix) {
    std::string dir = folderOf(path);
    if (dir != "/") dir += '/';
    return dir + '.' + nameOf(path) + kOwnMark + suffix;
}

bool isTempChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// For the name "a", ".a.tallimo-x1Y2z3" matches; ".a.tallimo-lock" has four characters after the
// mark, not six, so the lock file is never taken for a leftover.
bool isLeftover(const std::string& entry, const std::string& name) {
    const std::string prefix = '.' + name + kOwnMark;
    if (entry.size() != prefix.size() + kTempChars || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i)
        if (!isTempChar(entry[i])) return false;
    return true;
}

// Run this only under the lock and after the own rename: the temporary file of a write under way
// matches too and would be deleted.
void removeLeftovers(const std::string& target) {
    const std::string dir = folderOf(target), name = nameOf(target);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (!isLeftover(entry, name)) continue;
        struct stat st {};
        const std::string full = dir + "/" + entry;
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.c_str());
    }
    ::closedir(d);
}

// The process's file-creation mask, read without changing it.
mode_t creationMask() {
    std::string status;
    if (readWholeFile("/proc/self/status", status, 1 << 16) == FileRead::Ok) {
        const auto at = status.find("\nUmask:");
        // "\nUmask:" is seven characters and a tab follows, so the octal digits start at `at + 8`.
        if (at != std::string::npos) return mode_t(std::strtoul(status.c_str() + at + 8, nullptr, 8)) & 0777;
    }
    // umask() tells the mask only by setting a new one, so the old value is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

void syncFolder(const std::string& dir) {
    if (int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileRead readWholeFile(const std::string& path, std::string& bytes, std::size_t limit) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before the check for
    // a regular file could refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) > limit) {
        ::close(fd);
        return FileRead::Unreadable;
    }
    bytes.reserve(std::size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // The size from fstat is no bound: a file can grow while it is read, and /proc files
        // report 0. So the limit is checked again for each block.
        if (n < 0 || bytes.size() + std::size_t(n) > limit) {
            ::close(fd);
            bytes.clear();
            return FileRead::Unreadable;
        }
        if (n == 0) break;
        bytes.append(buf, std::size_t(n));
    }
    ::close(fd);
    return FileRead::Ok;
}

bool makeFolders(const std::string& dir) {
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        std::string part = dir.substr(0, pos);
        if (part.empty()) continue;
        // EEXIST also comes from a plain file of that name, so the stat after the loop decides.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string resolveLinks(const std::string& path) {
    std::string current = path;
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A failed lstat ends the walk too: a link whose target does not exist yet yields that
        // target's path, and a write creates the file there.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        // A result that fills the buffer may have been cut short, so it is refused.
        if (n <= 0 || std::size_t(n) >= link.size()) return {};
        link.resize(std::size_t(n));
        current = link.front() == '/' ? link : folderOf(current) + "/" + link;
    }
    return {};
}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::open(const std::string& path, mode_t newMode) {
    cancel();
    failed_ = false;
    target_ = resolveLinks(path);
    if (target_.empty()) return false;
    mode_t mode = newMode & ~creationMask();
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) {
        // Replacing would get round a write protection that the file's owner set on purpose.
        if (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            return false;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    temp_ = ownFile(target_, "XXXXXX");
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temp_.clear();
        return false;
    }
    // mkostemp creates the file with 0600, and fchmod takes no account of the umask; hence newMode
    // was masked above (0666 under 022 gives 0644).
    if (::fchmod(fd_, mode) != 0) {
        cancel();
        return false;
    }
    return true;
}

bool AtomicFile::write(const char* data, std::size_t size) {
    if (fd_ < 0 || failed_) return false;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Remembered so that commit cannot put a file with a gap or a missing end in the
            // target's place.
            failed_ = true;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    // The content must reach the disk before the rename, or a power cut could leave the target's
    // name on incomplete data.
    bool ok = !failed_ && ::fsync(fd_) == 0;
    // close stands first in the condition so that it runs even when `ok` is already false.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
    // Make the rename itself durable; the new file is whole either way.
    syncFolder(folderOf(target_));
    return true;
}

void AtomicFile::cancel() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
}

bool replaceWholeFile(const std::string& path, const std::string& bytes, mode_t newMode) {
    AtomicFile file;
    if (!file.open(path, newMode) || !file.write(bytes.data(), bytes.size()) || !file.commit()) return false;
    removeLeftovers(file.target());
    return true;
}

FileLock::FileLock(const std::string& path) {
    const std::string target = resolveLinks(path);
    if (target.empty()) return;
    // O_NOFOLLOW: a lock name that is a link must not make us create or open its target.
    fd_ = ::open(ownFile(target, kLockWord).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW,
                 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

// Closing releases the lock. The lock file stays: if it were deleted, a waiting program could lock
// the old file while another locks a new one of the same name.
FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
