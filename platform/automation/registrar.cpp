/*
 * Loads a component file and has it register or unregister itself through its own exported
 * function, turning each failure into a result code with a message.
 */
#include "platform/automation/registrar.h"

#include "platform/automation/component_library.h"

#include <climits>
#include <cstdlib>

namespace automation {
namespace {

RegistrarResult run(const std::string& path, bool unregister) {
    // The registry must name the file itself, wherever the caller stands.
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return {hr::ModuleNotFound, path + ": no such file"};
    ComponentLibrary lib;
    const HResult loaded = lib.load(resolved);
    if (failed(loaded)) return {loaded, lib.loadError()};
    // Checked before either function is called, so a component without the OLESelfRegister string
    // is turned away before it is asked to change the registry.
    const VersionResource* version = lib.versionResource();
    if (!version || !versionString(*version, "OLESelfRegister"))
        return {hr::NotSelfRegistering, path + " does not register itself"};
    // A missing export becomes hr::ProcNotFound and shares the message of a failed call. The
    // function lies in the library's mapping, so lib must stay loaded until it returns.
    const HResult h = unregister ? (lib.unregisterServer() ? lib.unregisterServer()() : hr::ProcNotFound)
                                 : (lib.registerServer() ? lib.registerServer()() : hr::ProcNotFound);
    if (failed(h))
        return {h, path + (unregister ? ": DllUnregisterServer failed" : ": DllRegisterServer failed")};
    return {};
}

} // namespace

RegistrarResult registerLibrary(const std::string& path) {
    return run(path, false);
}
RegistrarResult unregisterLibrary(const std::string& path) {
    return run(path, true);
}

} // namespace automation
