#include "DLL/vemt.h"

#include "DLL/module.h"
#include "DLL/type_library.h"

#include <algorithm>
#include <iterator>

namespace numvox {
namespace {

using namespace automation;

constexpr HResult kUnknownInterface = HResult(0x80020001u); // GetIDsOfNames and Invoke take IID_NULL only

constexpr std::size_t kMaxTextLength = 0x7FFFFFFE;

constexpr std::u16string_view kDefaultBancnots = u"dollars ";
constexpr std::u16string_view kDefaultBancnot = u"dollar ";
constexpr std::u16string_view kDefaultMelochs = u"cents";
constexpr std::u16string_view kDefaultMeloch = u"cent";
constexpr std::u16string_view kDefaultDecimalPoint = u"and ";

bool omitted(const Variant* v) {
    return !v || (v->type == vt::Error && v->error == hr::ParamNotFound);
}

// Where the method reads (and may write) an argument of the declared type `type`: the
// caller's variable when it came by reference with exactly that type; a value of that
// type is copied into `local` first, so that the write-back stays here. Anything else is
// a type mismatch: the caller's side converts beforehand.
void* storageOf(const Variant& v, VarType type, Variant& local) {
    if (v.type == (type | vt::ByRef)) return v.ref;
    if (v.type == type) {
        local = v;
        return &local.raw;
    }
    if (v.type == (vt::Variant | vt::ByRef) && v.refVariant) {
        // The caller's variant variable: its value is the caller's variable.
        Variant& inner = *v.refVariant;
        if (inner.type == type) return &inner.raw;
        if (inner.type == (type | vt::ByRef)) return inner.ref;
    }
    return nullptr;
}

// Tallimo passes all nine arguments as references to variables of the declared types:
// they reach the method as they are, without a look at their other forms.
struct ReferenceTypes {
    VarType types[9] = {}; // by argument position, last parameter first
    std::uint32_t count = 0;
};

const ReferenceTypes& referenceTypes() {
    static const ReferenceTypes r = [] {
        const FuncDesc& f = vemtMethod();
        ReferenceTypes t;
        t.count = std::min<std::uint32_t>(f.paramCount, std::size(t.types));
        for (std::uint32_t p = 0; p < t.count; ++p)
            t.types[t.count - 1 - p] = VarType((f.params[p].type & vt::TypeMask) | vt::ByRef);
        return t;
    }();
    return r;
}

bool takeExactReferences(const DispParams& params, void** slots) {
    const ReferenceTypes& expected = referenceTypes();
    if (params.argCount != expected.count) return false;
    for (std::uint32_t i = 0; i < expected.count; ++i) {
        const Variant& v = params.args[i];
        if (v.type != expected.types[i] || !v.ref) return false;
        slots[expected.count - 1 - i] = v.ref;
    }
    return true;
}

} // namespace

vemt::vemt() {
    module::objectCreated();
}
vemt::~vemt() {
    module::objectDestroyed();
}

HResult vemt::QueryInterface(const Guid& iid, void** out) {
    if (!out) return hr::Pointer;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID__Vemt) {
        *out = static_cast<_Vemt*>(this);
        AddRef();
        return hr::Ok;
    }
    *out = nullptr;
    return hr::NoInterface;
}

std::uint32_t vemt::AddRef() {
    return ++refs_;
}

std::uint32_t vemt::Release() {
    const std::uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

HResult vemt::GetTypeInfoCount(std::uint32_t* count) {
    if (!count) return hr::Pointer;
    *count = 1;
    return hr::Ok;
}

HResult vemt::GetTypeInfo(std::uint32_t index, std::uint32_t, ITypeInfo** out) {
    if (!out) return hr::Pointer;
    *out = nullptr;
    if (index != 0) return HResult(0x8002000Bu); // bad index
    *out = vemtTypeInfo();
    (*out)->AddRef();
    return hr::Ok;
}

HResult vemt::GetIDsOfNames(const Guid& iid, const char16_t* const* names, std::uint32_t count, std::uint32_t,
                            DispId* ids) {
    if (!(iid == IID_NULL)) return kUnknownInterface;
    return memberIdsOfNames(names, count, ids);
}

HResult vemt::Invoke(DispId member, const Guid& iid, std::uint32_t, std::uint16_t flags, DispParams* params,
                     Variant* result, ExcepInfo*, std::uint32_t* argErr) {
    if (!(iid == IID_NULL)) return kUnknownInterface;
    const FuncDesc& f = vemtMethod();
    if (member != f.memberId || !(flags & (dispatch::Method | dispatch::PropertyGet)))
        return hr::MemberNotFound;
    DispParams none;
    if (!params) params = &none;
    if (params->namedArgCount != 0) return hr::NoNamedArgs;
    const std::uint32_t count = params->argCount;
    if (count > f.paramCount || count < std::uint32_t(f.paramCount - f.optionalCount))
        return hr::BadParamCount;

    // Arguments arrive last first: parameter p sits at args[count - 1 - p].
    void* slots[9] = {};
    if (takeExactReferences(*params, slots)) return callWith(slots, result);
    Variant locals[9];
    for (std::uint32_t p = 0; p < f.paramCount; ++p) {
        Variant* arg = p < count ? &params->args[count - 1 - p] : nullptr;
        if (omitted(arg)) {
            if (!(f.params[p].flags & paramflag::Optional)) {
                if (argErr) *argErr = count - 1 - p;
                return hr::ParamNotOptional;
            }
            continue; // the default below
        }
        slots[p] = storageOf(*arg, VarType(f.params[p].type & vt::TypeMask), locals[p]);
        if (!slots[p]) {
            if (argErr) *argErr = count - 1 - p;
            return hr::TypeMismatch;
        }
    }
    return callWith(slots, result);
}

HResult vemt::callWith(void* const* slots, Variant* result) {
    auto text = [&](int p, std::u16string_view fallback) {
        return slots[p] ? bstrView(*static_cast<Bstr*>(slots[p])) : fallback;
    };
    const Bstr words =
        run(*static_cast<double*>(slots[0]), *static_cast<std::int32_t*>(slots[1]),
            *static_cast<std::int32_t*>(slots[2]), text(3, kDefaultBancnots), text(4, kDefaultBancnot),
            text(5, kDefaultMelochs), text(6, kDefaultMeloch), text(7, kDefaultDecimalPoint),
            slots[8] ? *static_cast<VariantBool*>(slots[8]) : VariantTrue);
    if (!words) return hr::OutOfMemory;
    if (result) {
        result->type = vt::Bstr;
        result->bstr = words;
    } else {
        bstrFree(words);
    }
    return hr::Ok;
}

HResult vemt::Vemt(double* itog, std::int32_t* registr, std::int32_t* lng, Bstr* Bancnots, Bstr* Bancnot,
                   Bstr* Melochs, Bstr* Meloch, Bstr* decimalPoint, VariantBool* allText, Bstr* result) {
    if (!itog || !registr || !lng || !Bancnots || !Bancnot || !Melochs || !Meloch || !decimalPoint ||
        !allText || !result)
        return hr::Pointer;
    *result = run(*itog, *registr, *lng, bstrView(*Bancnots), bstrView(*Bancnot), bstrView(*Melochs),
                  bstrView(*Meloch), bstrView(*decimalPoint), *allText);
    return *result ? hr::Ok : hr::OutOfMemory;
}

Bstr vemt::run(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
               std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
               std::u16string_view decimalPoint, VariantBool allText) {
    const std::size_t length =
        words_.prepare(itog, registr, lng, Bancnots, Bancnot, Melochs, Meloch, decimalPoint, allText != 0);
    // A text's length in bytes is 32 bits; longer unit texts cannot make a result.
    if (length > kMaxTextLength) return nullptr;
    // Built once, straight into the caller's text.
    const Bstr text = bstrAlloc(nullptr, std::uint32_t(length));
    if (text) words_.writeTo(text);
    return text;
}

} // namespace numvox
