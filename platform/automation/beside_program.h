#pragma once
// Components shipped beside the program. A ProgID "<Library>.<Class>" that no registration
// serves (none names it, or the file it names is gone) is served by the file
// "<Library>.so" in the running program's own folder, when that file is a component whose
// type library is named <Library> and describes a creatable class <Class>. Names match
// without regard to letter case; the file is taken as written first. So a program run
// from its build folder, or from a copied folder, uses the component that came with it,
// and registering stays an install step.
#include "platform/automation/class_registry.h"
#include "platform/automation/component_library.h"

#include <optional>
#include <string>
#include <string_view>

namespace automation {

// The folder of the running executable, links resolved; "" when it cannot be told.
std::string programFolder();

// The class in `folder` by the rule above, its file loaded into `library`; nullopt (and
// `library` unloaded) when the folder does not serve it.
std::optional<ClassLocation> findBesideProgram(std::string_view progId, const std::string& folder,
                                               ComponentLibrary& library);

} // namespace automation
