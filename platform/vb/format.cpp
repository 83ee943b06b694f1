#include "platform/vb/format.h"

namespace vb {

std::optional<QString> formatNumber(double, QStringView, const QLocale&, WeekRule) { return QString(); }
std::optional<QString> formatDate(const QDateTime&, QStringView, const QLocale&, WeekRule) { return QString(); }
std::optional<QString> formatDate(QDate, QStringView, const QLocale&, WeekRule) { return QString(); }
int weekOfYear(QDate, WeekRule) { return 1; }
QString dateSeparator(const QLocale&) { return QStringLiteral("/"); }
QString timeSeparator(const QLocale&) { return QStringLiteral(":"); }
double dateSerial(const QDateTime&) { return 0; }
std::optional<QDateTime> dateFromSerial(double) { return std::nullopt; }

} // namespace vb
