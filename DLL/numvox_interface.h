#pragma once
// What an early-bound caller knows of Numvox: the identity of its type library, class and
// interface, and the dual interface _Vemt. Tallimo itself uses none of it: it creates the
// class by its ProgID and calls "Vemt" by name.
#include "platform/automation/automation_abi.h"

namespace numvox {

inline constexpr automation::Guid LIBID_Numvox{
    0x3B95F1B0, 0xF791, 0x45CA, {0xB7, 0xA9, 0xF8, 0xBA, 0x87, 0x07, 0x2A, 0x73}};
inline constexpr automation::Guid IID__Vemt{
    0x86BB0410, 0x0C88, 0x45C3, {0x80, 0xCB, 0x01, 0x46, 0x9E, 0x79, 0xEE, 0x93}};
inline constexpr automation::Guid CLSID_Vemt{
    0x71AB9637, 0x2BD3, 0x497B, {0x9C, 0x2C, 0xE3, 0x81, 0x85, 0x79, 0x93, 0xE6}};

inline constexpr const char* ProgId = "Numvox.vemt";
inline constexpr automation::DispId DISPID_Vemt = 1610809344; // 0x60030000

// The dual interface: the seven members of IDispatch, then Vemt. All nine parameters
// come by reference; the result text belongs to the caller.
struct _Vemt : automation::IDispatch {
    virtual automation::HResult Vemt(double* itog, std::int32_t* registr, std::int32_t* lng,
                                     automation::Bstr* Bancnots, automation::Bstr* Bancnot,
                                     automation::Bstr* Melochs, automation::Bstr* Meloch,
                                     automation::Bstr* decimalPoint, automation::VariantBool* allText,
                                     automation::Bstr* result) = 0;

  protected:
    ~_Vemt() = default;
};

} // namespace numvox
