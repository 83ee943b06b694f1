#pragma once
// The component's type library and version resource: fixed names, identifiers and
// attributes that registration, the dispatch entry and the class factory read.
#include "platform/automation/automation_abi.h"

namespace numvox {

const automation::TypeLibrary& typeLibrary();
const automation::TypeAttr& vemtInterfaceType(); // _Vemt
const automation::TypeAttr& vemtClassType();     // Vemt, the class vemt
const automation::FuncDesc& vemtMethod();        // _Vemt::Vemt
const automation::VersionResource& versionResource();

// "Vemt" (any letter case) and, after it, the names of its parameters.
automation::HResult memberIdsOfNames(const char16_t* const* names, std::uint32_t count,
                                     automation::DispId* ids);

// The type information of _Vemt as an object; lives as long as the library.
automation::ITypeInfo* vemtTypeInfo();

} // namespace numvox
