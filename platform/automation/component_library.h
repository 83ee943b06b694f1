#pragma once
// One loaded component library and its entry points. Loading the same file twice shares
// the mapping; each handle counts once.
#include "platform/automation/automation_abi.h"

#include <string>

namespace automation {

class ComponentLibrary {
  public:
    ComponentLibrary() = default;
    ~ComponentLibrary();
    ComponentLibrary(ComponentLibrary&& other) noexcept;
    ComponentLibrary& operator=(ComponentLibrary&& other) noexcept;
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    // hr::ModuleNotFound when the file cannot be loaded, hr::ProcNotFound when it is not a
    // component (DllGetClassObject or DllCanUnloadNow missing).
    HResult load(const std::string& path);
    bool isLoaded() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }
    // The loader's message of the last failed load.
    const std::string& loadError() const { return error_; }

    HResult getClassObject(const Guid& clsid, const Guid& iid, void** out) const;
    // hr::Ok when the library holds no object and no lock.
    HResult canUnloadNow() const;
    // nullptr when the library has no such export.
    RegisterServerFn registerServer() const;
    UnregisterServerFn unregisterServer() const;
    const VersionResource* versionResource() const;
    const TypeLibrary* typeLibrary() const;

    // Gives up this handle; the file stays mapped while other handles hold it.
    void unload();
    // Gives up this handle for good once the library agrees it may go (asked now and at
    // every later release), so that objects still alive elsewhere keep their code.
    void release();
    // Unloads what earlier releases left loaded and is unused now.
    static void freeUnusedLibraries();

  private:
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
    GetClassObjectFn getClassObject_ = nullptr;
    CanUnloadNowFn canUnloadNow_ = nullptr;
};

} // namespace automation
