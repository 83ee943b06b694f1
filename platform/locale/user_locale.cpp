/*
 * Reads number separators from a locale, falling back to "." when it names no decimal point and to
 * no grouping when grouping is omitted.
 */
#include "platform/locale/user_locale.h"

namespace platform {

QLocale userLocale() {
    return QLocale();
}

QChar userDecimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QString userGroupSeparator(const QLocale& locale) {
    if (locale.numberOptions() & QLocale::OmitGroupSeparator) return {};
    return locale.groupSeparator();
}

} // namespace platform
