#pragma once
// Self-registration of a component library, as an installer does it: the library must
// carry "OLESelfRegister" in its version resource; then its DllRegisterServer (or
// DllUnregisterServer) writes (or removes) its entries in the class registry.
#include "platform/automation/automation_abi.h"

#include <string>

namespace automation {

struct RegistrarResult {
    HResult result = hr::Ok;
    std::string message; // empty on success
};

RegistrarResult registerLibrary(const std::string& path);
RegistrarResult unregisterLibrary(const std::string& path);

} // namespace automation
