#pragma once
// A caller's reference to an object of an in-process component: created by its ProgID
// (any letter case) through the class registry, called late-bound by member name, and
// released, after which the library may unload.
//
// call(): each argument comes by value (converted to the member's declared type by the
// automation rules, so the member works on a temporary) or by reference to the caller's
// variable (passed through when its type is exactly the declared one, so the member can
// write into it). A value that cannot be converted fails the call before the member runs.
#include "platform/automation/automation_abi.h"
#include "platform/automation/component_library.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

class DispatchObject {
  public:
    DispatchObject() = default;
    ~DispatchObject();
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    // The registered class, or the one beside the program (beside_program.h) when no
    // registration names it or its file is gone. hr::ClassNotRegistered when neither
    // serves progId, hr::ModuleNotFound or hr::ProcNotFound when its library cannot be
    // loaded, else what the class says.
    HResult create(std::string_view progId);
    bool isCreated() const { return object_ != nullptr; }
    IDispatch* get() const { return object_; }
    const std::string& libraryPath() const { return library_.path(); }
    // Harmless when nothing is held.
    void release();

    // Calls `member` as a method with `args` in their natural order. On a conversion
    // failure (hr::TypeMismatch, hr::Overflow) *argError is the argument's position.
    // `result` (may be nullptr) is cleared first.
    HResult call(std::u16string_view member, std::span<Variant> args, Variant* result = nullptr,
                 std::uint32_t* argError = nullptr);

  private:
    struct Member {
        std::u16string name;
        DispId id = DispIdUnknown;
        const FuncDesc* desc = nullptr;  // nullptr: the object describes no types
        std::vector<VarType> byRefTypes; // each parameter's type as a reference to it
    };
    bool holdsLookup(std::u16string_view member) const;
    HResult resolve(std::u16string_view member);
    // Invoke with `n` arguments in place (last first); argError as call() gives it.
    HResult invoke(Variant* passed, std::size_t n, Variant* result, std::uint32_t* argError);

    IDispatch* object_ = nullptr;
    ITypeInfo* typeInfo_ = nullptr;
    Member cached_;
    ComponentLibrary library_;
};

// The run-time error number a failed call or creation shows (13 type mismatch, 6
// overflow, 438 no such member, 450 wrong number of arguments, 429 can't create object).
int runtimeErrorNumber(HResult h);

// Variants for call(): values and references to the caller's variables (none owned).
inline Variant byValue(double v) {
    Variant x;
    x.type = vt::R8;
    x.r8 = v;
    return x;
}
inline Variant byValue(std::int32_t v) {
    Variant x;
    x.type = vt::I4;
    x.i4 = v;
    return x;
}
inline Variant byValue(Bstr v) {
    Variant x;
    x.type = vt::Bstr;
    x.bstr = v;
    return x;
}
inline Variant byValue(IDispatch* v) {
    Variant x;
    x.type = vt::Dispatch;
    x.dispatch = v;
    return x;
}
inline Variant byValueBool(bool v) {
    Variant x;
    x.type = vt::Bool;
    x.boolean = v ? VariantTrue : VariantFalse;
    return x;
}
inline Variant byRef(double& v) {
    Variant x;
    x.type = vt::R8 | vt::ByRef;
    x.refR8 = &v;
    return x;
}
inline Variant byRef(std::int32_t& v) {
    Variant x;
    x.type = vt::I4 | vt::ByRef;
    x.refI4 = &v;
    return x;
}
inline Variant byRef(Bstr& v) {
    Variant x;
    x.type = vt::Bstr | vt::ByRef;
    x.refBstr = &v;
    return x;
}
inline Variant byRef(VariantBool& v) {
    Variant x;
    x.type = vt::Bool | vt::ByRef;
    x.refBool = &v;
    return x;
}
inline Variant omittedArg() {
    Variant x;
    x.type = vt::Error;
    x.error = hr::ParamNotFound;
    return x;
}

} // namespace automation
