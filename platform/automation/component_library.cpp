/*
 * Loads a component with the dynamic loader, keeps its two required entry points and decides when
 * its code may leave memory. A handle is given up in one of two ways: unload closes it at once,
 * while release first asks the library and parks a handle still in use. Parked handles sit in one
 * process-wide list under a mutex, and each release goes through that list again.
 */
#include "platform/automation/component_library.h"

#include <dlfcn.h>
#include <mutex>
#include <utility>
#include <vector>

namespace automation {
namespace {

// Handles let go of while their library still served objects (held elsewhere); every
// later release asks them again, as freeing unused libraries does.
struct Parked {
    // Owned by the list: one dlopen count, closed when the entry is erased.
    void* handle;
    CanUnloadNowFn canUnloadNow;
};

std::mutex& parkedLock() {
    static std::mutex m;
    return m;
}

// Touch the list only with parkedLock held.
std::vector<Parked>& parked() {
    static std::vector<Parked> list;
    return list;
}

} // namespace

void ComponentLibrary::freeUnusedLibraries() {
    std::lock_guard guard(parkedLock());
    auto& list = parked();
    for (auto it = list.begin(); it != list.end();) {
        // Asked with the lock held, so the library's answer must not lead back into release or
        // freeUnusedLibraries: the mutex is not recursive.
        if (it->canUnloadNow() == hr::Ok) {
            dlclose(it->handle);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

// Closes without asking canUnloadNow, so an owner whose objects may outlive it calls release
// first.
ComponentLibrary::~ComponentLibrary() {
    unload();
}

ComponentLibrary::ComponentLibrary(ComponentLibrary&& other) noexcept {
    *this = std::move(other);
}

ComponentLibrary& ComponentLibrary::operator=(ComponentLibrary&& other) noexcept {
    if (this != &other) {
        unload();
        // Emptied in the source, or both destructors would close the same handle.
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
        getClassObject_ = std::exchange(other.getClassObject_, nullptr);
        canUnloadNow_ = std::exchange(other.canUnloadNow_, nullptr);
    }
    return *this;
}

HResult ComponentLibrary::load(const std::string& path) {
    unload();
    error_.clear();
    // A bare file name would make the loader search its own folders.
    if (path.find('/') == std::string::npos) {
        error_ = "not a path: " + path;
        return hr::ModuleNotFound;
    }
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps the exports, named alike in each component, out of later libraries' symbol lookups.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message on reading, so it is read once.
        const char* why = dlerror();
        error_ = why ? why : "cannot load " + path;
        return hr::ModuleNotFound;
    }
    auto getClassObject = reinterpret_cast<GetClassObjectFn>(dlsym(handle, entry::GetClassObject));
    auto canUnloadNow = reinterpret_cast<CanUnloadNowFn>(dlsym(handle, entry::CanUnloadNow));
    if (!getClassObject || !canUnloadNow) {
        dlclose(handle);
        error_ = path + " is not a component";
        return hr::ProcNotFound;
    }
    // Set only once both entry points are found, so the handle and the two pointers are set or
    // null together.
    handle_ = handle;
    path_ = path;
    getClassObject_ = getClassObject;
    canUnloadNow_ = canUnloadNow;
    return hr::Ok;
}

void* ComponentLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

HResult ComponentLibrary::getClassObject(const Guid& clsid, const Guid& iid, void** out) const {
    if (!out) return hr::Pointer;
    *out = nullptr;
    return getClassObject_ ? getClassObject_(clsid, iid, out) : hr::ModuleNotFound;
}

HResult ComponentLibrary::canUnloadNow() const {
    return canUnloadNow_ ? canUnloadNow_() : hr::Ok;
}

RegisterServerFn ComponentLibrary::registerServer() const {
    return reinterpret_cast<RegisterServerFn>(symbol(entry::RegisterServer));
}

UnregisterServerFn ComponentLibrary::unregisterServer() const {
    return reinterpret_cast<UnregisterServerFn>(symbol(entry::UnregisterServer));
}

const VersionResource* ComponentLibrary::versionResource() const {
    return static_cast<const VersionResource*>(symbol(entry::VersionResource));
}

const TypeLibrary* ComponentLibrary::typeLibrary() const {
    return static_cast<const TypeLibrary*>(symbol(entry::TypeLibrary));
}

void ComponentLibrary::unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    getClassObject_ = nullptr;
    canUnloadNow_ = nullptr;
}

void ComponentLibrary::release() {
    if (handle_) {
        if (canUnloadNow() == hr::Ok) {
            unload();
        } else {
            // The guard ends with this block: freeUnusedLibraries below takes the same mutex and
            // would deadlock.
            std::lock_guard guard(parkedLock());
            parked().push_back({handle_, canUnloadNow_});
            handle_ = nullptr;
            getClassObject_ = nullptr;
            canUnloadNow_ = nullptr;
        }
    }
    freeUnusedLibraries();
}

} // namespace automation
