#include "platform/registry/settings_store.h"
// Placeholder: implemented with the foundation.
namespace platform {
SettingsStore::SettingsStore(std::string application) : app_(std::move(application)) {}
std::string SettingsStore::read(const std::string&, const std::string&, const std::string& fallback) const { return fallback; }
std::optional<std::string> SettingsStore::value(const std::string&, const std::string&) const { return std::nullopt; }
std::vector<std::string> SettingsStore::keys(const std::string&) const { return {}; }
bool SettingsStore::write(const std::string&, const std::string&, const std::string&) { return false; }
bool SettingsStore::remove(const std::string&, const std::string&) { return false; }
bool SettingsStore::removeSection(const std::string&) { return false; }
std::string SettingsStore::filePath() const { return configHome() + "/" + app_ + "/settings"; }
std::string SettingsStore::configHome() { return "/tmp"; }
} // namespace platform
