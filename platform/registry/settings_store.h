#pragma once
// The per-user settings store: text values addressed by (application, section, key).
// One file per application under $XDG_CONFIG_HOME/<application>/ (default ~/.config).
// Values round-trip exactly (blanks, "=", CR/LF, any bytes); writes are atomic, go through
// a link to its target and never replace a read-only file (platform/registry/atomic_file.h).
// Section and key names match without regard to ASCII letter case, as the registry does.
// A damaged file (cut short, edited by hand) gives every entry that still reads, and is
// kept as "settings.damaged" beside it when a write replaces it. A file that cannot be
// read reads as an empty store and makes every write fail, so it is never lost.
// Plain C++ so that the component library and the reset program can link it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SettingsStore {
  public:
    explicit SettingsStore(std::string application);

    // The value, or `fallback` when the key (or the store) is missing.
    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback = {}) const;
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // Key names of a section in stored order.
    std::vector<std::string> keys(const std::string& section) const;
    // Every (key, value) of a section in stored order, read in one pass.
    std::vector<std::pair<std::string, std::string>> entries(const std::string& section) const;

    // Each returns false when the store could not be written (or its file could not be
    // read); the old file then stays as it was.
    bool write(const std::string& section, const std::string& key, const std::string& value);
    // Several values in one atomic write, in the given order.
    bool writeAll(const std::string& section, const std::vector<std::pair<std::string, std::string>>& values);
    // Removing what is not there succeeds without touching the file.
    bool remove(const std::string& section, const std::string& key);
    // Several values in one atomic write; those not there are skipped.
    bool removeKeys(const std::string& section, const std::vector<std::string>& keys);
    bool removeSection(const std::string& section);

    const std::string& application() const { return app_; }
    std::string filePath() const;

    // $XDG_CONFIG_HOME, or $HOME/.config.
    static std::string configHome();

  private:
    std::string app_;
};

} // namespace platform
