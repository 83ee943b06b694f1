#include "platform/shell/single_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
    // Without a runtime folder the lock goes into the temporary folder, one name per user.
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString& application) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString name = (!runtime.isEmpty() && QDir(runtime).exists())
                             ? application + QStringLiteral(".lock")
                             : QStringLiteral("%1-%2.lock").arg(application).arg(::getuid());
    path_ = runtimeFolder() + QLatin1Char('/') + name;
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::anotherRunning() {
    if (fd_ < 0) {
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return false;
    }
    bool other = false;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        other = true;
    }
    // Hold a shared lock from now on; an asker holds the exclusive one only for a moment,
    // so the wait is short.
    while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
    return other;
}

} // namespace platform
