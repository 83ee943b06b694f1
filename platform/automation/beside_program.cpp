/*
 * Finds the component class for a ProgID of the form Library.Class in a shared library lying in a
 * given folder, without consulting a registry. The part before the dot picks the file, and the
 * type library inside must then confirm that name and list a creatable class named by the rest.
 * Names match without regard to ASCII case throughout. On success the library stays loaded in the
 * caller's object; on every failure it is left unloaded.
 */
#include "platform/automation/beside_program.h"

#include <climits>
#include <dirent.h>
#include <unistd.h>

namespace automation {
namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// A type library's name (ASCII in UTF-16) against part of a ProgID.
bool sameName(const char16_t* wide, std::string_view narrow) {
    // The terminator is tested before each character is used, and code units above 0x7F are
    // refused before narrowing, since U+0141 would otherwise turn into "A". Both texts must end
    // together: "Lib" does not match "Library".
    std::size_t i = 0;
    for (; wide[i] && i < narrow.size(); ++i)
        if (wide[i] > 0x7F || fold(char(wide[i])) != fold(narrow[i])) return false;
    return !wide[i] && i == narrow.size();
}

// The file `name` in `folder`: as written, else the entry whose name differs only in letter case.
std::string fileInFolder(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (access(exact.c_str(), F_OK) == 0) return exact;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return {};
    std::string found;
    // If several entries differ only in case, the first one the directory yields wins.
    while (const dirent* entry = readdir(dir)) {
        if (sameName(entry->d_name, name)) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink adds no NUL and cuts silently, so a result that fills the buffer may be incomplete
    // and counts as failure.
    if (length <= 0 || std::size_t(length) >= sizeof path) return {};
    const std::string exe(path, std::size_t(length));
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    // "/opt/app/run" gives "/opt/app"; "/run" gives "/", not an empty text, which would mean
    // failure.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::optional<ClassLocation> findBesideProgram(std::string_view progId, const std::string& folder,
                                               ComponentLibrary& library) {
    // Done before any check, so a malformed ProgID also drops whatever the caller had loaded.
    library.unload();
    // Splits at the first dot; "Lib.Class.1" leaves "Class.1", whose second dot gets it rejected
    // below.
    const std::size_t dot = progId.find('.');
    if (folder.empty() || dot == std::string_view::npos) return std::nullopt;
    const std::string_view libraryName = progId.substr(0, dot);
    const std::string_view className = progId.substr(dot + 1);
    // The library part names a file in the folder, never a path.
    if (libraryName.empty() || className.empty() || libraryName.find('/') != std::string_view::npos ||
        className.find('.') != std::string_view::npos)
        return std::nullopt;
    const std::string file = fileInFolder(folder, std::string(libraryName) + ".so");
    if (file.empty()) return std::nullopt;

    if (failed(library.load(file))) return std::nullopt;
    const TypeLibrary* types = library.typeLibrary();
    if (types && types->name && sameName(types->name, libraryName)) {
        for (std::uint16_t i = 0; i < types->typeCount; ++i) {
            const TypeAttr* type = types->types[i];
            if (type && type->kind == TypeKind::CoClass && (type->flags & typeflag::CanCreate) &&
                type->name && sameName(type->name, className))
                return ClassLocation{type->guid, std::string(progId), file, {}};
        }
    }
    library.unload();
    return std::nullopt;
}

} // namespace automation
