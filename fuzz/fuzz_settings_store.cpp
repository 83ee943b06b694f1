// The settings store's file: any bytes read without harm, every entry that reads is kept
// by the next write, and what is written reads back exactly; a whole file re-saves to
// the same bytes.
#include "fuzz_support.h"
#include "platform/registry/settings_store.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Folds only ASCII letters and compares other bytes exactly, so "Top" equals "TOP" while bytes of
// a UTF-8 sequence must match as they are. The size test comes first because std::equal would
// otherwise read past the end of a shorter b.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); };
               return lower(x) == lower(y);
           });
}

struct Home {
    Home() { ::setenv("XDG_CONFIG_HOME", fuzz::scratchDir().c_str(), 1); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Home home;
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(12);
    const std::string key = in.ConsumeRandomLengthString(12);
    const std::string value = in.ConsumeRandomLengthString(200);
    const std::string otherSection = in.ConsumeRandomLengthString(12);
    const std::string file = in.ConsumeRemainingBytesAsString();

    platform::SettingsStore store("Tallimo");
    const QString path = QString::fromStdString(store.filePath());
    // The folder must exist before writeBytes, which aborts when it cannot open the file. The
    // static makes this happen once.
    static const bool made = std::filesystem::create_directories(fuzz::scratchDir() + "/Tallimo") || true;
    (void)made;
    fuzz::writeBytes(path, QByteArrayView(file.data(), qsizetype(file.size())));

    auto expected = store.entries(section);
    (void)store.keys(section);
    // Builds the model of the write: the first entry whose name matches gets the new value in
    // place and keeps its stored spelling, otherwise the pair goes to the end. With "Top"="1"
    // stored, writing "TOP"="2" must give "Top"="2".
    auto it =
        std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return sameName(e.first, key); });
    if (it != expected.end())
        it->second = value;
    else
        expected.emplace_back(key, value);

    // Taken before the write, as the baseline for the section that must stay untouched.
    const auto otherBefore = store.entries(otherSection);
    FUZZ_CHECK(store.write(section, key, value));
    FUZZ_CHECK(store.entries(section) == expected);
    if (!sameName(otherSection, section)) FUZZ_CHECK(store.entries(otherSection) == otherBefore);
    FUZZ_CHECK(store.read(section, key, "<missing>") == value);
    const QByteArray once = fuzz::readBytes(path);
    // Writing the value that is already there must leave the file byte for byte the same.
    FUZZ_CHECK(store.write(section, key, value));
    FUZZ_CHECK(fuzz::readBytes(path) == once);
    return 0;
}
