/*
 * Builds a folder tree below a temporary root and points the XDG variables at it. These belong to
 * the whole process, so a TestEnv must exist before the code under test looks up its folders, and
 * the latest one made wins.
 */
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

TestEnv::TestEnv() {
    for (const QString& sub : {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("run"),
                               QStringLiteral("cache"), QStringLiteral("program")})
        QDir(root()).mkpath(sub);
    // The XDG specification requires a runtime folder that only its owner can access, mode 0700.
    QFile::setPermissions(root() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root() + QStringLiteral("/run")).toLocal8Bit());
}

QString TestEnv::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString path = root() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

QByteArray TestEnv::readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support
