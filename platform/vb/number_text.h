#pragma once
// Numbers as the calculator writes and reads them: the plain text (at most 15
// significant digits, no grouping, exponent only where digits cannot show it), the
// display form of the user's number format, and the value of a text in that format.
// Rounding is done on the 15-digit decimal text, half to even, so that what the user
// sees (2.675) rounds as written (2.68), not as its binary neighbour would.
#include <QChar>
#include <QLocale>
#include <QString>

namespace vb {

// The separators and signs of a number format.
struct NumberFormat {
    QChar decimalSep = QLatin1Char('.');
    QString groupSep = QStringLiteral(",");
    QString negativeSign = QStringLiteral("-");

    static NumberFormat fromLocale(const QLocale& locale);
    // The user's format: the default QLocale (the system's unless a test sets one).
    static NumberFormat user();
};

// Plain text of v: "-1234.5", "0.3", "1E+15", "3.33333333333333E-12".
QString plainText(double v, QChar decimalSep = QLatin1Char('.'));
// The plain text of a number kept in a file, which must read back as v: plainText where
// its 15 digits do, else as many more digits as it takes, up to 17, in the same layout
// ("1.7976931348623157E+308", where 15 digits would round past the largest double).
QString storedText(double v, QChar decimalSep = QLatin1Char('.'));

// v rounded to places (0..15) decimals, half to even on its 15-digit decimal text.
double roundHalfEven(double v, int places);

// v rounded half to even and written with exactly places fraction digits, a leading
// zero and, when grouping, the format's digit grouping: 1234.5 -> "1,234.50".
QString fixedText(double v, int places, const NumberFormat& format, bool grouping = true);

// The value of a text in format: blanks, grouping, a leading or trailing sign,
// parentheses for negative and an exponent are accepted. ok is false for anything
// else (the value is then 0).
double numberValue(QStringView text, const NumberFormat& format, bool* ok = nullptr);

// A number written with "." as the point, read as strtod reads it in the "C" locale:
// the process runs under the user's LC_NUMERIC, whose point may be a comma.
double cNumber(const char* text);

} // namespace vb
