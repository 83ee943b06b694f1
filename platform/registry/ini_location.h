#pragma once
// Where the settings file TL.INI lives: beside the program when the program's folder
// can be written, otherwise in the per-user folder $XDG_CONFIG_HOME/Tallimo/.
// The calculator and the reset program both call this, so they always agree.
// Plain C++ for the same reason as the settings store.
#include <string>

namespace platform {

inline constexpr const char* kIniFileName = "TL.INI";

// The full path of TL.INI for a program folder (no trailing slash needed).
std::string iniLocation(const std::string& programDir);

// The per-user fallback: $XDG_CONFIG_HOME/Tallimo/TL.INI (its folder is created on first write).
std::string userIniLocation();

// True when a file can be created in `dir`, tried for real: permissions, read-only
// mounts and access lists all count, which a permission-bit check would miss.
bool folderIsWritable(const std::string& dir);

} // namespace platform
