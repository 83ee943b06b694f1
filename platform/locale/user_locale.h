#pragma once
// The user's regional settings. Everything reads QLocale(), Qt's default locale, which
// is the system's (LANG, LC_NUMERIC) unless a test sets another with QLocale::setDefault.
#include <QChar>
#include <QLocale>
#include <QString>

namespace platform {

QLocale userLocale();

// The character between whole and fraction digits in the user's number format.
QChar userDecimalSeparator(const QLocale& locale = userLocale());
// The digit-grouping text ("," or a no-break space); may be empty.
QString userGroupSeparator(const QLocale& locale = userLocale());

} // namespace platform
