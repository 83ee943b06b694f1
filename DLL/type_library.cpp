/*
 * Describes the component in compile-time tables that point at one another: the library lists two
 * types, the interface lists its function, and the function lists its parameters. The accessors
 * return references into these tables, so callers have nothing to free. A static ITypeInfo object
 * serves the same data through an interface, and the name lookup reads the function's table too,
 * so a change there reaches both.
 */
#include "DLL/type_library.h"

#include "DLL/module.h"
#include "DLL/numvox_interface.h"

#include <string_view>

namespace numvox {
namespace {

using namespace automation;

constexpr std::uint16_t kInOut = paramflag::In | paramflag::Out;
constexpr std::uint16_t kInOutOptional = kInOut | paramflag::Optional | paramflag::HasDefault;

// The order is part of the contract: a parameter's position is the id that memberIdsOfNames
// returns. The optional ones must stay together at the end, because a caller leaves out trailing
// arguments.
constexpr ParamDesc kVemtParams[] = {
    {u"itog", vt::R8 | vt::ByRef, kInOut},
    {u"registr", vt::I4 | vt::ByRef, kInOut},
    {u"lng", vt::I4 | vt::ByRef, kInOut},
    {u"Bancnots", vt::Bstr | vt::ByRef, kInOutOptional},
    {u"Bancnot", vt::Bstr | vt::ByRef, kInOutOptional},
    {u"Melochs", vt::Bstr | vt::ByRef, kInOutOptional},
    {u"Meloch", vt::Bstr | vt::ByRef, kInOutOptional},
    {u"decimalPoint", vt::Bstr | vt::ByRef, kInOutOptional},
    {u"allText", vt::Bool | vt::ByRef, kInOutOptional},
};

// Vemt follows the seven members of IDispatch in the dual interface's table.
constexpr std::uint16_t kPointer = sizeof(void*);
// With 8-byte pointers, Vemt's entry lies 56 bytes into the table. Nine parameters with six
// optional mean that a call carries three to nine arguments; both numbers must follow kVemtParams.
constexpr FuncDesc kVemtFuncs[] = {
    {DISPID_Vemt, u"Vemt", dispatch::Method, 7 * kPointer, vt::Bstr, 9, 6, kVemtParams},
};

// The size of 8 * kPointer covers the seven inherited members and Vemt, so it must grow with any
// virtual member added to _Vemt.
constexpr TypeAttr kVemtInterface{IID__Vemt,
                                  u"_Vemt",
                                  TypeKind::Dispatch,
                                  typeflag::Dual | typeflag::Hidden | typeflag::NonExtensible |
                                      typeflag::OleAutomation | typeflag::Dispatchable,
                                  1,
                                  8 * kPointer,
                                  1,
                                  0,
                                  kVemtFuncs,
                                  nullptr};

constexpr TypeAttr kVemtClass{CLSID_Vemt,
                              u"Vemt",
                              TypeKind::CoClass,
                              typeflag::CanCreate | typeflag::AppObject | typeflag::PredeclId,
                              0,
                              0,
                              1,
                              0,
                              nullptr,
                              &IID__Vemt};

constexpr const TypeAttr* kTypes[] = {&kVemtInterface, &kVemtClass};

constexpr TypeLibrary kLibrary{LIBID_Numvox, u"Numvox", 1, 0, 2, kTypes};

// The pair of null pointers marks the end of the list and must stay last.
constexpr VersionString kVersionStrings[] = {
    {"FileVersion", "1.00.0022"}, {"ProductVersion", "1.00.0022"},
    {"InternalName", "Numvox"},   {"OriginalFilename", "Numvox.so"},
    {"ProductName", "Vemt"},      {"OLESelfRegister", ""},
    {nullptr, nullptr},
};

// The numbers repeat the version texts above, so the two have to be changed together.
constexpr VersionResource kVersion{{1, 0, 0, 22}, {1, 0, 0, 22}, kVersionStrings};

// Static: its references hold the library in memory like a lock on the class object.
class VemtTypeInfo final : public ITypeInfo {
  public:
    HResult QueryInterface(const Guid& iid, void** out) override {
        if (!out) return hr::Pointer;
        if (iid == IID_IUnknown || iid == IID_ITypeInfo) {
            *out = static_cast<ITypeInfo*>(this);
            AddRef();
            return hr::Ok;
        }
        *out = nullptr;
        return hr::NoInterface;
    }
    std::uint32_t AddRef() override { return std::uint32_t(module::lock()); }
    std::uint32_t Release() override { return std::uint32_t(module::unlock()); }

    // Hands out a pointer to static data, not a copy, so it needs no matching release call.
    HResult GetTypeAttr(const TypeAttr** out) override {
        if (!out) return hr::Pointer;
        *out = &kVemtInterface;
        return hr::Ok;
    }
    HResult GetFuncDesc(std::uint32_t index, const FuncDesc** out) override {
        if (!out) return hr::Pointer;
        // The index is unsigned, so one upper bound is enough; with a single function, only 0
        // passes.
        if (index >= kVemtInterface.funcCount) return hr::InvalidArg;
        *out = &kVemtFuncs[index];
        return hr::Ok;
    }
    HResult GetIDsOfNames(const char16_t* const* names, std::uint32_t count, DispId* ids) override {
        return memberIdsOfNames(names, count, ids);
    }
};

VemtTypeInfo gTypeInfo;

} // namespace

automation::HResult memberIdsOfNames(const char16_t* const* names, std::uint32_t count,
                                     automation::DispId* ids) {
    if (!names || !ids || count == 0) return hr::InvalidArg;
    // Every id is set before the first name is checked, so a failure on that name leaves no stale
    // values behind.
    for (std::uint32_t i = 0; i < count; ++i)
        ids[i] = DispIdUnknown;
    const FuncDesc& f = kVemtFuncs[0];
    // The first name must be the method itself; parameter names mean nothing without it.
    if (!names[0] || !sameMemberName(names[0], f.name)) return hr::UnknownName;
    ids[0] = f.memberId;
    // Further names are the member's parameters; their ids are their positions.
    HResult result = hr::Ok;
    // For "Vemt", "lng" and an unknown third name, the ids are DISPID_Vemt, 2 and DispIdUnknown,
    // and the result is UnknownName. A miss does not end the loop, so later names still get their
    // ids. A null name counts as a miss.
    for (std::uint32_t i = 1; i < count; ++i) {
        for (std::uint16_t p = 0; p < f.paramCount; ++p)
            if (names[i] && sameMemberName(names[i], f.params[p].name)) ids[i] = p;
        if (ids[i] == DispIdUnknown) result = hr::UnknownName;
    }
    return result;
}

const TypeLibrary& typeLibrary() {
    return kLibrary;
}
const TypeAttr& vemtInterfaceType() {
    return kVemtInterface;
}
const TypeAttr& vemtClassType() {
    return kVemtClass;
}
const FuncDesc& vemtMethod() {
    return kVemtFuncs[0];
}
const VersionResource& versionResource() {
    return kVersion;
}
ITypeInfo* vemtTypeInfo() {
    return &gTypeInfo;
}

} // namespace numvox
