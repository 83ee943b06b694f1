/*
 * Runs a test body without root's power to bypass file permissions. As root it forks: the child
 * drops its identity and runs the body, and its exit status tells the parent the outcome.
 */
#include "support/unprivileged.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

void runUnprivileged(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* pw = ::getpwnam("nobody")) {
        uid = pw->pw_uid;
        gid = pw->pw_gid;
    }
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray tmpPath = QFile::encodeName(tmp.path());
    QVERIFY(::chown(tmpPath.constData(), uid, gid) == 0);

    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // The groups go first because changing them needs root; the last setuid must fail, which
        // proves root cannot be regained.
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
                             ::geteuid() == uid && ::setuid(0) != 0;
        if (!dropped) {
            std::fprintf(stderr, "runUnprivileged: cannot drop to uid %u\n", unsigned(uid));
            std::fflush(stderr);
            ::_exit(3);
        }
        qputenv("TMPDIR", tmpPath);
        body();
        // _exit flushes no stdio buffers and runs no destructors, so the folder is left for the
        // parent to remove.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QStringLiteral("the case failed as uid %1 (status %2)").arg(uid).arg(status)));
}

} // namespace testing_support
