#pragma once
// The automation rules for a value passed where another type is declared: numbers of
// another type directly; a text read as a number in the user's locale (blanks, group
// separators, signs, parentheses and an exponent allowed); an object through its
// default property. Runs on the caller's side, before the member does.
#include "platform/automation/automation_abi.h"

namespace automation {

// `out` receives a value of type `target` that it owns (clear it with variantClear).
// hr::TypeMismatch when the value cannot be read as that type, hr::Overflow when it
// lies outside the type's range; `out` is then empty. vt::Variant takes any value as a copy.
HResult changeType(Variant& out, const Variant& in, VarType target);

// The value a by-reference variant points to, as a by-value variant (not owned).
Variant dereference(const Variant& in);

} // namespace automation
