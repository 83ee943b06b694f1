// Without libFuzzer (any compiler): runs a fuzz target once over every file of its seed
// corpus, so that the ordinary build compiles each target and the test run checks its
// properties on the seeds.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main() {
    const QDir corpus(QStringLiteral(TALLIMO_SOURCE_DIR "/fuzz/corpus/" FUZZ_NAME));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", qPrintable(corpus.path()));
        return 1;
    }
    for (const QString& name : files) {
        QFile f(corpus.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bytes = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               std::size_t(bytes.size()));
        std::printf("%s: ok\n", qPrintable(name));
    }
    return 0;
}
