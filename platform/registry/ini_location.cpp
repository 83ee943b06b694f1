/*
 * Chooses the path of TL.INI by creating and deleting a real file in the program's folder, falling
 * back to the per-user path. Nothing is cached, so each call probes again.
 */
#include "platform/registry/ini_location.h"

#include "platform/registry/settings_store.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

bool folderIsWritable(const std::string& dir) {
    if (dir.empty()) return false;
    std::string probe = dir + "/.tallimo-probe-XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string userIniLocation() {
    return SettingsStore::configHome() + "/Tallimo/" + kIniFileName;
}

std::string iniLocation(const std::string& programDir) {
    std::string dir = programDir;
    // "/opt/tl//" becomes "/opt/tl", while "/" alone is kept.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (folderIsWritable(dir)) return dir + "/" + kIniFileName;
    return userIniLocation();
}

} // namespace platform
