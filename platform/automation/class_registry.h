#pragma once
// The class registry: which library serves which class, kept in the per-user settings
// store (application "Tallimo/Classes") in the layout of the system registry:
//   [ProgID\<ProgID>]              CLSID
//   [CLSID\{clsid}]                Name, ProgID, InprocServer32 (library path), ThreadingModel, TypeLib,
//   Version [TypeLib\{libid}\<major.minor>] Name, Path, Flags [Interface\{iid}]              Name,
//   ProxyStubClsid32, TypeLib, Version
// Components write their own entries from DllRegisterServer; callers only read them.
// Names match without regard to letter case.
#include "platform/automation/automation_abi.h"
#include "platform/registry/settings_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace automation {

struct InprocServerEntry {
    Guid clsid;
    std::string className;
    std::string progId;
    std::string libraryPath;
    std::string threadingModel;
    Guid libId;
    std::string typeLibName;
    std::string typeLibVersion; // "major.minor"
    Guid iid;
    std::string interfaceName;
};

struct ClassLocation {
    Guid clsid;
    std::string progId;
    std::string libraryPath;
    std::string threadingModel;
};

class ClassRegistry {
  public:
    static constexpr const char* StoreName = "Tallimo/Classes";

    ClassRegistry();

    HResult registerServer(const InprocServerEntry& entry);
    // Removes the entries; a ProgID that another class has taken since is left alone.
    HResult unregisterServer(const InprocServerEntry& entry);

    std::optional<Guid> clsidFromProgId(std::string_view progId) const;
    std::optional<ClassLocation> find(const Guid& clsid) const;
    // The ProgID's class with its library; nullopt when either is not registered.
    std::optional<ClassLocation> findByProgId(std::string_view progId) const;

    static std::string progIdSection(std::string_view progId);
    static std::string classSection(const Guid& clsid);
    static std::string typeLibSection(const Guid& libId, std::string_view version);
    static std::string interfaceSection(const Guid& iid);

  private:
    platform::SettingsStore store_;
};

} // namespace automation
