/*
 * Declares an object that counts its own references and keeps one Words engine as its working
 * state for as long as it lives. The nine arguments of Vemt come in as pointers, while run takes
 * them as plain values and text views, the form that Words works with. Callers hold the object by
 * reference count: it can be neither copied nor destroyed from outside. The count is atomic, but
 * the engine's fields are plain, so calls on one object must not overlap.
 */
#pragma once
// The class vemt: the one creatable class of Numvox, reached through its dual interface
// _Vemt (the table) or through IDispatch by the member name "Vemt".
#include "DLL/numvox_interface.h"
#include "DLL/words.h"

#include <atomic>
#include <string>

namespace numvox {

class vemt final : public _Vemt {
  public:
    vemt();
    vemt(const vemt&) = delete;
    vemt& operator=(const vemt&) = delete;

    automation::HResult QueryInterface(const automation::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    automation::HResult GetTypeInfoCount(std::uint32_t* count) override;
    automation::HResult GetTypeInfo(std::uint32_t index, std::uint32_t lcid,
                                    automation::ITypeInfo** out) override;
    automation::HResult GetIDsOfNames(const automation::Guid& iid, const char16_t* const* names,
                                      std::uint32_t count, std::uint32_t lcid,
                                      automation::DispId* ids) override;
    automation::HResult Invoke(automation::DispId member, const automation::Guid& iid, std::uint32_t lcid,
                               std::uint16_t flags, automation::DispParams* params,
                               automation::Variant* result, automation::ExcepInfo* excep,
                               std::uint32_t* argErr) override;

    automation::HResult Vemt(double* itog, std::int32_t* registr, std::int32_t* lng,
                             automation::Bstr* Bancnots, automation::Bstr* Bancnot, automation::Bstr* Melochs,
                             automation::Bstr* Meloch, automation::Bstr* decimalPoint,
                             automation::VariantBool* allText, automation::Bstr* result) override;

  private:
    ~vemt();
    // The method with its nine arguments in place (nullptr: left out, the default).
    automation::HResult callWith(void* const* slots, automation::Variant* result);
    // `itog` is a reference, as in Words::prepare, which replaces -5.5 with 5.5.
    automation::Bstr run(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                         std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
                         std::u16string_view decimalPoint, automation::VariantBool allText);

    // Starts at one: a new object already counts its creator's reference.
    std::atomic<std::uint32_t> refs_{1};
    Words words_;
};

} // namespace numvox
