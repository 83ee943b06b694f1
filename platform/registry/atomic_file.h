#pragma once
// Whole-file reads and replacements shared by the settings store and the profile files:
// a reader sees the old file or the new one, never a part; two programs that change one
// file under its lock never lose each other's changes; temporary files of a write that
// was interrupted (power cut, kill) are removed by the next write that succeeds.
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

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it
// over `path`. The new file takes the old one's permissions, or `newMode`. On success,
// leftovers of earlier interrupted writes of `path` are removed; the caller must hold
// the file's lock so that no other write is under way.
bool replaceWholeFile(const std::string& path, const std::string& bytes, mode_t newMode);

// An exclusive lock on `path` + ".lock", held while the object lives; taken blocking.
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
