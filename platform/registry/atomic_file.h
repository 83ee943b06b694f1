#pragma once
// Whole-file reads and replacements shared by the settings store, the profile files and
// the report files: a reader sees the old file or the new one, never a part; two programs
// that change one file under its lock never lose each other's changes.
// A path that is a symbolic link is written through it: the link stays, its target is
// replaced in the target's own folder. A target that this process may not write (its
// owner made it read-only) is never replaced, nor is one that is no regular file.
// The only files made beside a file are the program's own, named ".<name>.tallimo-XXXXXX"
// (a write under way) and ".<name>.tallimo-lock" (the lock); a name no user picks. Only
// leftovers of the first form, from a write that was interrupted (power cut, kill), are
// ever removed, by the next write of that file that succeeds under its lock.
// Plain C++ for the same reason as the settings store.
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace platform {

enum class FileRead { Ok, Missing, Unreadable };

// The whole file into `bytes`. Missing when there is no file; Unreadable when there is
// one that cannot be read (permissions, not a regular file, an I/O error) or that is
// larger than `limit`: such a file must never be replaced by what a reader made of it.
FileRead readWholeFile(const std::string& path, std::string& bytes, std::size_t limit);

// Creates `dir` and its parents (mode 0700 for new ones); true when it is a folder.
bool makeFolders(const std::string& dir);

// The file that `path` names: symbolic links followed to the last one's target, a relative
// link read from the folder the link lies in. The path itself when it is no link (or does
// not exist); "" when the links go round in a circle or nest deeper than the system allows.
std::string resolveLinks(const std::string& path);

// A new content for one file, written beside its target and put in the target's place only
// by commit(). The target keeps its permissions; a new one gets `newMode` less the umask.
class AtomicFile {
  public:
    AtomicFile() = default;
    ~AtomicFile(); // an uncommitted file is cancelled
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False, leaving the target as it is, for a target that is no regular file or may not
    // be written, a folder that is missing or cannot be written, and links that go round.
    bool open(const std::string& path, mode_t newMode);
    bool isOpen() const { return fd_ >= 0; }
    // False once a write failed (every later write too, and the commit).
    bool write(const char* data, std::size_t size);
    // Flushes the new content to disk and renames it over the target; false when nothing
    // was replaced. Either way the temporary file is gone afterwards.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void cancel();
    // The file that is replaced: the path, or the target of its links.
    const std::string& target() const { return target_; }

  private:
    int fd_ = -1;
    bool failed_ = false;
    std::string target_, temp_;
};

// Replaces the file at `path` (through its links) with `bytes` as AtomicFile does; on
// success, leftovers of earlier interrupted writes of the target are removed. The caller
// holds the file's FileLock, so that no other write of it is under way.
bool replaceWholeFile(const std::string& path, const std::string& bytes, mode_t newMode);

// An exclusive lock for writing the file at `path`, held while the object lives; taken
// blocking. It lies beside the file's target, so that every path to one file shares it,
// and is never opened through a link.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace platform
