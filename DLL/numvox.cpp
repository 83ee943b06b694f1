// Numvox's exports: self-registration, the class object, the unload test, and the two
// resources (version and type library) as read-only data.
#include "DLL/class_factory.h"
#include "DLL/module.h"
#include "DLL/numvox_interface.h"
#include "DLL/type_library.h"
#include "platform/automation/class_registry.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

// Written directly on a declaration, extern "C" also gives external linkage, which a const object
// at namespace scope would otherwise lack.
#define NUMVOX_EXPORT extern "C" __attribute__((visibility("default")))

using namespace automation;

namespace {

// The library's own file, as the registry must name it: absolute, links resolved.
std::string ownPath() {
    // Looking up the address of this very function names the library that contains it, not the
    // host program. An empty result means that no name was found.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ownPath), &info) || !info.dli_fname) return {};
    char resolved[PATH_MAX];
    // If the path cannot be resolved, the loader's name is used as it stands.
    return realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string(info.dli_fname);
}

// Cuts each unit to one byte, which is right only below 0x80; the type library names passed here
// are ASCII.
std::string toUtf8(const char16_t* ascii) {
    std::string out;
    for (; *ascii; ++ascii)
        out.push_back(char(*ascii));
    return out;
}

// Serves both directions, so registering and unregistering describe the same identifiers;
// unregistering passes an empty path. The version becomes "1.0".
InprocServerEntry registration(std::string path) {
    const TypeLibrary& lib = numvox::typeLibrary();
    return InprocServerEntry{
        numvox::CLSID_Vemt, toUtf8(numvox::vemtClassType().name),
        numvox::ProgId,     std::move(path),
        "Apartment",        lib.libId,
        toUtf8(lib.name),   std::to_string(lib.majorVersion) + "." + std::to_string(lib.minorVersion),
        numvox::IID__Vemt,  toUtf8(numvox::vemtInterfaceType().name)};
}

} // namespace

NUMVOX_EXPORT HResult DllRegisterServer() {
    const std::string path = ownPath();
    if (path.empty()) return hr::SelfRegClass;
    return ClassRegistry().registerServer(registration(path));
}

NUMVOX_EXPORT HResult DllUnregisterServer() {
    return ClassRegistry().unregisterServer(registration({}));
}

NUMVOX_EXPORT HResult DllGetClassObject(const Guid& clsid, const Guid& iid, void** out) {
    if (!out) return hr::Pointer;
    *out = nullptr;
    if (!(clsid == numvox::CLSID_Vemt)) return hr::ClassNotAvailable;
    return numvox::VemtClassFactory::instance().QueryInterface(iid, out);
}

NUMVOX_EXPORT HResult DllCanUnloadNow() {
    return numvox::module::canUnload() ? hr::Ok : hr::False;
}

// These copies are filled from constexpr data, so the order in which files are initialised does
// not matter.
NUMVOX_EXPORT const VersionResource AutomationVersionResource = numvox::versionResource();
NUMVOX_EXPORT const TypeLibrary AutomationTypeLibrary = numvox::typeLibrary();
