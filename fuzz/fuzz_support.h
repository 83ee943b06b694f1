#pragma once
// What every fuzz target shares: a private scratch folder (in memory where the system has
// one, as the targets write files for every input, removed at exit) and a property check
// that aborts, so that libFuzzer keeps the input that broke it.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzz {

inline const std::string& scratchDir() {
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static const std::string* dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
        std::string path = base + "/tallimo-fuzz-XXXXXX";
        if (!::mkdtemp(path.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return new std::string(path);
    }();
    return *dir;
}

inline QString scratchPath(const QString& name) {
    return QString::fromStdString(scratchDir()) + QLatin1Char('/') + name;
}

inline void writeBytes(const QString& path, QByteArrayView bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes.data(), bytes.size());
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fuzz
