#pragma once
// Whether another copy of the program is running, by a lock file in the runtime folder
// ($XDG_RUNTIME_DIR, else the temporary folder). Every running copy holds a shared lock
// on the file for its whole life, whatever its own setting, so a copy that asks can tell
// by trying for an exclusive one. The kernel drops the lock with the process: a crashed
// copy leaves nothing stale behind.
#include <QString>

namespace platform {

class SingleInstance {
  public:
    explicit SingleInstance(const QString& application);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Registers this copy as running; true when another copy already was.
    // A lock file that cannot be opened counts as no other copy.
    bool anotherRunning();
    QString lockPath() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
};

} // namespace platform
