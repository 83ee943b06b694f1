/*
 * Hands out one static class object whose reference count is the module's lock count, so a caller
 * that holds it blocks unloading. CreateInstance builds a vemt and lets that object's own
 * QueryInterface decide which interface leaves.
 */
#include "DLL/class_factory.h"

#include "DLL/module.h"
#include "DLL/vemt.h"

#include <new>

namespace numvox {

using namespace automation;

HResult VemtClassFactory::QueryInterface(const Guid& iid, void** out) {
    if (!out) return hr::Pointer;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return hr::Ok;
    }
    *out = nullptr;
    return hr::NoInterface;
}

std::uint32_t VemtClassFactory::AddRef() {
    return std::uint32_t(module::lock());
}
std::uint32_t VemtClassFactory::Release() {
    // Reaching zero deletes nothing here: the factory is a function-local static.
    return std::uint32_t(module::unlock());
}

HResult VemtClassFactory::CreateInstance(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return hr::Pointer;
    *out = nullptr;
    // Refused only after *out is cleared, so the caller is left with a null pointer.
    if (outer) return hr::NoAggregation;
    auto* object = new (std::nothrow) vemt();
    if (!object) return hr::OutOfMemory;
    const HResult h = object->QueryInterface(iid, out);
    object->Release(); // the interface handed out holds the object, or nothing does
    return h;
}

HResult VemtClassFactory::LockServer(std::int32_t lock) {
    if (lock)
        module::lock();
    else
        module::unlock();
    return hr::Ok;
}

VemtClassFactory& VemtClassFactory::instance() {
    static VemtClassFactory factory;
    return factory;
}

} // namespace numvox
