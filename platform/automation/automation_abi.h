#pragma once
// The binary interface between in-process components and their callers.
//
// A component is a shared library that exports four entry points (namespace entry) and
// two read-only data blocks that stand for its resources (version and type library).
// Objects are reached through interfaces: abstract classes whose first member is the
// pointer to their function table, reference counted through IUnknown. Texts cross the
// boundary as Bstr (length-prefixed UTF-16 from the C heap, so either side may free
// what the other allocated). Plain C++: the component library includes this header too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace automation {

using HResult = std::int32_t;

namespace hr {
inline constexpr HResult Ok = 0;
inline constexpr HResult False = 1;
inline constexpr HResult NotImplemented = HResult(0x80004001u);
inline constexpr HResult NoInterface = HResult(0x80004002u);
inline constexpr HResult Pointer = HResult(0x80004003u);
inline constexpr HResult Fail = HResult(0x80004005u);
inline constexpr HResult OutOfMemory = HResult(0x8007000Eu);
inline constexpr HResult InvalidArg = HResult(0x80070057u);
inline constexpr HResult ModuleNotFound = HResult(0x8007007Eu); // the library cannot be loaded
inline constexpr HResult ProcNotFound = HResult(0x8007007Fu);   // an entry point is missing
inline constexpr HResult NoAggregation = HResult(0x80040110u);
inline constexpr HResult ClassNotAvailable = HResult(0x80040111u);
inline constexpr HResult ClassNotRegistered = HResult(0x80040154u);
inline constexpr HResult InvalidProgId = HResult(0x800401F3u);
inline constexpr HResult SelfRegClass = HResult(0x80040201u); // the class registry could not be written
inline constexpr HResult NotSelfRegistering = HResult(0x80040202u);
inline constexpr HResult MemberNotFound = HResult(0x80020003u);
inline constexpr HResult ParamNotFound = HResult(0x80020004u);
inline constexpr HResult TypeMismatch = HResult(0x80020005u);
inline constexpr HResult UnknownName = HResult(0x80020006u);
inline constexpr HResult NoNamedArgs = HResult(0x80020007u);
inline constexpr HResult BadVarType = HResult(0x80020008u);
inline constexpr HResult Overflow = HResult(0x8002000Au);
inline constexpr HResult BadParamCount = HResult(0x8002000Eu);
inline constexpr HResult ParamNotOptional = HResult(0x8002000Fu);
} // namespace hr

inline constexpr bool succeeded(HResult h) {
    return h >= 0;
}
inline constexpr bool failed(HResult h) {
    return h < 0;
}

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
    friend bool operator==(const Guid& a, const Guid& b) { return std::memcmp(&a, &b, sizeof(Guid)) == 0; }
};

inline constexpr Guid IID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_ITypeInfo{0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// The marshaller of automation interfaces, named by dual interfaces in the registry.
inline constexpr Guid CLSID_AutomationMarshaler{0x00020424, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// ---- texts -------------------------------------------------------------------------
// A Bstr points at the first character; the 32-bit byte length sits just before it and
// a NUL just after the last character. nullptr is the empty text.
using Bstr = char16_t*;

inline Bstr bstrAlloc(const char16_t* text, std::uint32_t length) {
    auto* block = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + (length + 1) * sizeof(char16_t)));
    if (!block) return nullptr;
    const std::uint32_t bytes = length * sizeof(char16_t);
    std::memcpy(block, &bytes, sizeof bytes);
    auto* chars = reinterpret_cast<char16_t*>(block + sizeof(std::uint32_t));
    if (text && length) std::memcpy(chars, text, bytes);
    chars[length] = u'\0';
    return chars;
}
inline Bstr bstrAlloc(std::u16string_view text) {
    return bstrAlloc(text.data(), std::uint32_t(text.size()));
}
inline void bstrFree(Bstr text) {
    if (text) std::free(reinterpret_cast<char*>(text) - sizeof(std::uint32_t));
}
inline std::uint32_t bstrLength(const char16_t* text) {
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof(std::uint32_t), sizeof bytes);
    return bytes / sizeof(char16_t);
}
inline std::u16string_view bstrView(const char16_t* text) {
    return {text ? text : u"", bstrLength(text)};
}

// ---- values ------------------------------------------------------------------------
using VarType = std::uint16_t;
namespace vt {
inline constexpr VarType Empty = 0;
inline constexpr VarType Null = 1;
inline constexpr VarType I2 = 2;
inline constexpr VarType I4 = 3;
inline constexpr VarType R8 = 5;
inline constexpr VarType Bstr = 8;
inline constexpr VarType Dispatch = 9;
inline constexpr VarType Error = 10;
inline constexpr VarType Bool = 11;
inline constexpr VarType Variant = 12;
inline constexpr VarType Unknown = 13;
inline constexpr VarType ByRef = 0x4000;
inline constexpr VarType TypeMask = 0x0FFF;
} // namespace vt

// Automation booleans are 16 bits: True is -1, False 0; callers may pass any non-zero.
using VariantBool = std::int16_t;
inline constexpr VariantBool VariantTrue = -1;
inline constexpr VariantBool VariantFalse = 0;

struct IUnknown;
struct IDispatch;

// The three reserved words are single fields, not an array, so that the compiler keeps a
// variant in registers and stores it as two words: an array makes it build each one in
// memory and copy it whole, which stalls the load that follows the two stores.
struct Variant {
    VarType type = vt::Empty;
    std::uint16_t reserved1 = 0, reserved2 = 0, reserved3 = 0;
    union {
        std::int16_t i2;
        std::int32_t i4;
        double r8;
        VariantBool boolean;
        HResult error;
        Bstr bstr;
        IUnknown* unknown;
        IDispatch* dispatch;
        std::int16_t* refI2;
        std::int32_t* refI4;
        double* refR8;
        VariantBool* refBool;
        Bstr* refBstr;
        IDispatch** refDispatch;
        Variant* refVariant;
        void* ref;
        std::int64_t raw = 0;
    };
};

static_assert(sizeof(Variant) == 16 && offsetof(Variant, raw) == 8);

// The argument block of Invoke: arguments in reverse order (the last one first).
struct DispParams {
    Variant* args = nullptr;
    std::int32_t* namedArgIds = nullptr;
    std::uint32_t argCount = 0;
    std::uint32_t namedArgCount = 0;
};

struct ExcepInfo {
    std::uint16_t code = 0;
    std::uint16_t reserved = 0;
    Bstr source = nullptr;
    Bstr description = nullptr;
    HResult scode = 0;
};

using DispId = std::int32_t;
inline constexpr DispId DispIdValue = 0; // the default property
inline constexpr DispId DispIdUnknown = -1;

namespace dispatch {
inline constexpr std::uint16_t Method = 0x1;
inline constexpr std::uint16_t PropertyGet = 0x2;
inline constexpr std::uint16_t PropertyPut = 0x4;
} // namespace dispatch

// ---- type descriptions -------------------------------------------------------------
namespace paramflag {
inline constexpr std::uint16_t In = 0x1;
inline constexpr std::uint16_t Out = 0x2;
inline constexpr std::uint16_t Optional = 0x10;
inline constexpr std::uint16_t HasDefault = 0x20;
} // namespace paramflag

namespace typeflag {
inline constexpr std::uint16_t AppObject = 0x1;
inline constexpr std::uint16_t CanCreate = 0x2;
inline constexpr std::uint16_t PredeclId = 0x8;
inline constexpr std::uint16_t Hidden = 0x10;
inline constexpr std::uint16_t Dual = 0x40;
inline constexpr std::uint16_t NonExtensible = 0x80;
inline constexpr std::uint16_t OleAutomation = 0x100;
inline constexpr std::uint16_t Dispatchable = 0x1000;
} // namespace typeflag

enum class TypeKind : std::uint16_t { Interface = 3, Dispatch = 4, CoClass = 5 };

struct ParamDesc {
    const char16_t* name;
    VarType type; // the declared type, vt::ByRef included
    std::uint16_t flags;
};

struct FuncDesc {
    DispId memberId;
    const char16_t* name;
    std::uint16_t invokeKind;   // dispatch::Method, PropertyGet or PropertyPut
    std::uint16_t vtableOffset; // byte offset of the member in the interface's table
    VarType resultType;
    std::uint16_t paramCount;
    std::uint16_t optionalCount; // the last optionalCount parameters may be left out
    const ParamDesc* params;
};

struct TypeAttr {
    Guid guid;
    const char16_t* name;
    TypeKind kind;
    std::uint16_t flags; // typeflag
    std::uint16_t funcCount;
    std::uint16_t vtableSize; // bytes
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    const FuncDesc* funcs;
    const Guid* defaultInterface; // coclasses: the interface that a created object hands out
};

// The type library a component carries (its "resource").
struct TypeLibrary {
    Guid libId;
    const char16_t* name;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint16_t typeCount;
    const TypeAttr* const* types;
};

// The version resource: fixed numbers and a table of named texts (nullptr-terminated).
struct VersionString {
    const char* key;
    const char* value;
};
struct VersionResource {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    const VersionString* strings;
};

inline const char* versionString(const VersionResource& res, std::string_view key) {
    for (const VersionString* s = res.strings; s && s->key; ++s)
        if (key == s->key) return s->value;
    return nullptr;
}

// ---- interfaces --------------------------------------------------------------------
// The destructors are protected and non-virtual on purpose: an interface is released,
// never deleted, and its function table holds exactly the members listed.
struct IUnknown {
    virtual HResult QueryInterface(const Guid& iid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

  protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    virtual HResult CreateInstance(IUnknown* outer, const Guid& iid, void** out) = 0;
    virtual HResult LockServer(std::int32_t lock) = 0;

  protected:
    ~IClassFactory() = default;
};

struct ITypeInfo : IUnknown {
    virtual HResult GetTypeAttr(const TypeAttr** out) = 0;
    virtual HResult GetFuncDesc(std::uint32_t index, const FuncDesc** out) = 0;
    virtual HResult GetIDsOfNames(const char16_t* const* names, std::uint32_t count, DispId* ids) = 0;

  protected:
    ~ITypeInfo() = default;
};

struct IDispatch : IUnknown {
    virtual HResult GetTypeInfoCount(std::uint32_t* count) = 0;
    virtual HResult GetTypeInfo(std::uint32_t index, std::uint32_t lcid, ITypeInfo** out) = 0;
    virtual HResult GetIDsOfNames(const Guid& iid, const char16_t* const* names, std::uint32_t count,
                                  std::uint32_t lcid, DispId* ids) = 0;
    virtual HResult Invoke(DispId member, const Guid& iid, std::uint32_t lcid, std::uint16_t flags,
                           DispParams* params, Variant* result, ExcepInfo* excep, std::uint32_t* argErr) = 0;

  protected:
    ~IDispatch() = default;
};

// ---- the library's exports ---------------------------------------------------------
namespace entry {
inline constexpr const char* RegisterServer = "DllRegisterServer";
inline constexpr const char* UnregisterServer = "DllUnregisterServer";
inline constexpr const char* GetClassObject = "DllGetClassObject";
inline constexpr const char* CanUnloadNow = "DllCanUnloadNow";
inline constexpr const char* VersionResource = "AutomationVersionResource";
inline constexpr const char* TypeLibrary = "AutomationTypeLibrary";
} // namespace entry

using RegisterServerFn = HResult (*)();
using UnregisterServerFn = HResult (*)();
using GetClassObjectFn = HResult (*)(const Guid& clsid, const Guid& iid, void** out);
using CanUnloadNowFn = HResult (*)();

// ---- names: members and parameters match without regard to (ASCII) letter case ----
inline bool sameMemberName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// ---- values: release what a Variant owns ---------------------------------------------
inline void variantClear(Variant& v) {
    if (!(v.type & vt::ByRef)) {
        if (v.type == vt::Bstr)
            bstrFree(v.bstr);
        else if (v.type == vt::Dispatch && v.dispatch)
            v.dispatch->Release();
        else if (v.type == vt::Unknown && v.unknown)
            v.unknown->Release();
    }
    v.type = vt::Empty;
    v.raw = 0;
}

inline void excepClear(ExcepInfo& e) {
    bstrFree(e.source);
    bstrFree(e.description);
    e = ExcepInfo{};
}

} // namespace automation
