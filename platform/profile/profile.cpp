#include "platform/profile/profile.h"
// Placeholder: implemented with the foundation.
namespace platform {
QString profileRead(const QString&, const QString&, const QString&, const QString& fallback) { return fallback; }
bool profileWrite(const QString&, const QString&, const QString&, const QString&) { return false; }
} // namespace platform
