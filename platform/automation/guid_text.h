#pragma once
// Class and interface identifiers as the class registry writes them: "{8-4-4-4-12}".
#include "platform/automation/automation_abi.h"

#include <optional>
#include <string>
#include <string_view>

namespace automation {

std::string guidToString(const Guid& guid);
// Hex digits in either letter case; braces required.
std::optional<Guid> guidFromString(std::string_view text);

} // namespace automation
