// The settings record: any stored texts load (a text that does not read gives the
// default), and what loads re-saves to the same bytes.
#include "core/app_settings.h"
#include "fuzz_support.h"
#include "platform/registry/settings_store.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process, on the first input, and before any store is constructed, so the
    // variable is already set when the store works out its file path.
    static const bool home = [] {
        ::setenv("XDG_CONFIG_HOME", fuzz::scratchDir().c_str(), 1);
        return true;
    }();
    (void)home;
    static const char* keys[] = {"HotKey",
                                 "HotKeyActive",
                                 "TextRound",
                                 "lngEnRus",
                                 "copyText",
                                 "copyPrefixText",
                                 "AddPrefixText",
                                 "PrefixText",
                                 "copyTextDefault",
                                 "copyNumber",
                                 "copyPrefixNumber",
                                 "copyNumberDefault",
                                 "RegStroka",
                                 "animationOf",
                                 "ShowPosition",
                                 "formatClipboard",
                                 "ScrollTapeAll",
                                 "DD",
                                 "DDs",
                                 "MM",
                                 "MMs",
                                 "DecPoint",
                                 "allText",
                                 "CurrencyUSAorUk",
                                 "Razryadnost",
                                 "Razmer",
                                 "Top",
                                 "x-x",
                                 "y-y"};
    FuzzedDataProvider in(data, size);
    std::vector<std::pair<std::string, std::string>> stored;
    // Each turn spends a byte on the key index (0 to 28) and then up to 40 bytes of text, so the
    // loop ends with the input. One key can be drawn several times, so the list may hold
    // duplicates.
    while (in.remaining_bytes() > 0) {
        const char* key = keys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(keys) - 1)];
        stored.emplace_back(key, in.ConsumeRandomLengthString(40));
    }
    platform::SettingsStore store("Tallimo");
    std::error_code ignored;
    // The file outlives a call, so it is removed to keep one input's result from depending on the
    // previous one. The error_code overload keeps a missing file, as on the first run, from
    // throwing.
    std::filesystem::remove(store.filePath(), ignored);
    FUZZ_CHECK(store.writeAll("Options", stored));

    AppSettings first;
    loadAppSettings(store, first);
    FUZZ_CHECK(saveAppSettings(store, first, 0, 0));
    // The comparison starts from the first save, not from the stored texts, because loading may
    // replace a text with its default. From here on, load and save must reach a fixed point.
    const QByteArray once = fuzz::readBytes(QString::fromStdString(store.filePath()));
    // A fresh object, so that a setting the file fails to carry shows up as a difference instead
    // of surviving in memory from the first load.
    AppSettings second;
    loadAppSettings(store, second);
    FUZZ_CHECK(saveAppSettings(store, second, 0, 0));
    FUZZ_CHECK(fuzz::readBytes(QString::fromStdString(store.filePath())) == once);
    return 0;
}
