#pragma once
// Texts between Qt and the component boundary: both are UTF-16, so only copies.
#include "platform/automation/automation_abi.h"

#include <QString>

namespace automation {

inline QString toQString(const char16_t* bstr) {
    const std::u16string_view v = bstrView(bstr);
    return QString(reinterpret_cast<const QChar*>(v.data()), qsizetype(v.size()));
}

// A new text, the caller's to free with bstrFree.
inline Bstr toBstr(const QString& s) {
    return bstrAlloc(reinterpret_cast<const char16_t*>(s.utf16()), std::uint32_t(s.size()));
}

} // namespace automation
