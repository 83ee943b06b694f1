#pragma once
// The class object of vemt: makes objects on request. Its references and locks keep the
// library loaded.
#include "platform/automation/automation_abi.h"

namespace numvox {

class VemtClassFactory final : public automation::IClassFactory {
  public:
    automation::HResult QueryInterface(const automation::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    automation::HResult CreateInstance(automation::IUnknown* outer, const automation::Guid& iid,
                                       void** out) override;
    automation::HResult LockServer(std::int32_t lock) override;

    static VemtClassFactory& instance();
};

} // namespace numvox
