#include "platform/automation/dispatch_object.h"

#include "platform/automation/beside_program.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/variant_convert.h"
#include "platform/vb/vb_error.h"

#include <new>
#include <unistd.h>
#include <vector>

namespace automation {
namespace {

constexpr std::uint32_t kNoArgError = 0xFFFFFFFFu;

// A value of exactly the declared type, or a reference to a variable of it (also inside
// the caller's variant variable), goes to the member as it is.
bool passesThrough(const Variant& v, VarType declared) {
    if (v.type == declared || v.type == (declared | vt::ByRef)) return true;
    if (v.type == (vt::Variant | vt::ByRef) && v.refVariant)
        return v.refVariant->type == declared || v.refVariant->type == (declared | vt::ByRef);
    return false;
}

bool isOmitted(const Variant& v) {
    return v.type == vt::Error && v.error == hr::ParamNotFound;
}

} // namespace

DispatchObject::~DispatchObject() {
    release();
}

HResult DispatchObject::create(std::string_view progId) {
    release();
    auto where = ClassRegistry().findByProgId(progId);
    // A registration wins while its file is there; else the program's own folder may serve.
    if (where && access(where->libraryPath.c_str(), F_OK) == 0) {
        if (const HResult h = library_.load(where->libraryPath); failed(h)) return h;
    } else {
        auto beside = findBesideProgram(progId, programFolder(), library_);
        if (!beside) return where ? hr::ModuleNotFound : hr::ClassNotRegistered;
        where = std::move(beside);
    }

    IClassFactory* factory = nullptr;
    HResult h = library_.getClassObject(where->clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (succeeded(h) && factory) {
        h = factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object_));
        factory->Release();
    } else if (succeeded(h)) {
        h = hr::ClassNotAvailable;
    }
    if (failed(h) || !object_) {
        object_ = nullptr;
        library_.release();
        return failed(h) ? h : hr::NoInterface;
    }
    return hr::Ok;
}

void DispatchObject::release() {
    if (typeInfo_) typeInfo_->Release();
    typeInfo_ = nullptr;
    cached_ = Member{};
    if (object_) object_->Release();
    object_ = nullptr;
    // Like freeing unused libraries: the file stays loaded while it still serves objects.
    library_.release();
}

HResult DispatchObject::resolve(std::u16string_view member) {
    cached_ = Member{};
    const std::u16string name(member);
    const char16_t* names[] = {name.c_str()};
    DispId id = DispIdUnknown;
    if (const HResult h = object_->GetIDsOfNames(IID_NULL, names, 1, 0, &id); failed(h)) return h;

    if (!typeInfo_) {
        std::uint32_t count = 0;
        if (succeeded(object_->GetTypeInfoCount(&count)) && count > 0) object_->GetTypeInfo(0, 0, &typeInfo_);
    }
    const FuncDesc* desc = nullptr;
    const TypeAttr* attr = nullptr;
    if (typeInfo_ && succeeded(typeInfo_->GetTypeAttr(&attr)) && attr) {
        for (std::uint32_t i = 0; i < attr->funcCount && !desc; ++i) {
            const FuncDesc* f = nullptr;
            if (succeeded(typeInfo_->GetFuncDesc(i, &f)) && f && f->memberId == id &&
                (f->invokeKind & dispatch::Method))
                desc = f;
        }
    }
    cached_ = Member{name, id, desc, {}};
    if (desc)
        for (std::uint16_t p = 0; p < desc->paramCount; ++p)
            cached_.byRefTypes.push_back(VarType((desc->params[p].type & vt::TypeMask) | vt::ByRef));
    return hr::Ok;
}

bool DispatchObject::holdsLookup(std::u16string_view member) const {
    // The exact spelling first: callers pass the same name each time.
    return !cached_.name.empty() && (member == cached_.name || sameMemberName(cached_.name, member));
}

HResult DispatchObject::invoke(Variant* passed, std::size_t n, Variant* result, std::uint32_t* argError) {
    DispParams params{passed, nullptr, std::uint32_t(n), 0};
    ExcepInfo excep;
    std::uint32_t badArg = kNoArgError;
    const HResult h =
        object_->Invoke(cached_.id, IID_NULL, 0, dispatch::Method, &params, result, &excep, &badArg);
    excepClear(excep);
    if (argError && badArg < n) *argError = std::uint32_t(n - 1 - badArg);
    return h;
}

HResult DispatchObject::call(std::u16string_view member, std::span<Variant> args, Variant* result,
                             std::uint32_t* argError) {
    if (result) variantClear(*result);
    if (argError) *argError = kNoArgError;
    if (!object_) return hr::Pointer;
    // Callers call one member over and over: the last one's lookup is kept.
    if (!holdsLookup(member))
        if (const HResult h = resolve(member); failed(h)) return h;

    const std::size_t n = args.size();
    const FuncDesc* desc = cached_.desc;
    if (desc && (n > desc->paramCount || n < std::size_t(desc->paramCount - desc->optionalCount)))
        return hr::BadParamCount;

    // The member gets the arguments last first. A call is frequent, so the usual few
    // arguments stay on the stack, uninitialised.
    constexpr std::size_t kInline = 16;
    alignas(Variant) unsigned char inlineArgs[kInline * sizeof(Variant)];
    Variant* passed = reinterpret_cast<Variant*>(inlineArgs);

    // The usual call: each argument a reference to a variable of its declared type. They go
    // as they are, with nothing converted and nothing to free.
    if (desc && n <= kInline) {
        const VarType* byRef = cached_.byRefTypes.data();
        unsigned differs = 0;
        for (std::size_t i = 0; i < n; ++i) {
            new (&passed[n - 1 - i]) Variant(args[i]);
            differs |= unsigned(args[i].type ^ byRef[i]);
        }
        if (differs == 0) return invoke(passed, n, result, argError);
    }

    // Converted values are ours to free.
    std::vector<Variant> manyArgs;
    if (n > kInline) {
        manyArgs.resize(n);
        passed = manyArgs.data();
    }
    std::vector<Variant> temps;
    auto freeTemps = [&] {
        for (Variant& t : temps)
            variantClear(t);
    };

    for (std::size_t i = 0; i < n; ++i) {
        Variant* slot = new (&passed[n - 1 - i]) Variant(args[i]);
        const Variant& arg = args[i];
        if (!desc || arg.type == cached_.byRefTypes[i]) continue;
        const VarType declared = VarType(desc->params[i].type & vt::TypeMask);
        if (isOmitted(arg) || passesThrough(arg, declared)) continue;
        Variant converted;
        if (const HResult h = changeType(converted, arg, declared); failed(h)) {
            freeTemps();
            if (argError) *argError = std::uint32_t(i);
            return h;
        }
        temps.push_back(converted);
        *slot = converted;
    }

    const HResult h = invoke(passed, n, result, argError);
    freeTemps();
    return h;
}

int runtimeErrorNumber(HResult h) {
    switch (h) {
    case hr::Ok:
    case hr::False:
        return 0;
    case hr::TypeMismatch:
        return vb::ErrTypeMismatch;
    case hr::Overflow:
        return vb::ErrOverflow;
    case hr::OutOfMemory:
        return vb::ErrOutOfMemory;
    case hr::UnknownName:
    case hr::MemberNotFound:
        return vb::ErrNoSuchMember;
    case hr::BadParamCount:
    case hr::NoNamedArgs:
        return 450; // Wrong number of arguments or invalid property assignment
    case hr::ParamNotOptional:
        return 449; // Argument not optional
    case hr::Pointer:
        return vb::ErrObjectNotSet;
    case hr::ClassNotRegistered:
    case hr::ClassNotAvailable:
    case hr::ModuleNotFound:
    case hr::ProcNotFound:
    case hr::NoInterface:
    case hr::InvalidProgId:
        return vb::ErrCantCreateObject;
    default:
        return vb::ErrInvalidCall;
    }
}

} // namespace automation
