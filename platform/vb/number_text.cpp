#include "platform/vb/number_text.h"

#include "platform/locale/user_locale.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vb {

namespace {

constexpr int kDigits = 15;

// A finite number as 15 significant decimal digits: value = 0.d1d2...d15 * 10^pointPos,
// sign apart. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits; // significant digits, no trailing zeros
    // 0.05 has digits "5" and pointPos -1, 1200 has "12" and 4.
    int pointPos = 0;   // digits before the decimal point (may be <= 0 or > size)
};

// The digits come from the scientific form: 1234.5 prints as "1.23450000000000e+03", which leaves
// "12345" and pointPos 4. storedText asks for more than 15 digits.
Decimal toDecimal(double v, int significant = kDigits) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[40];
    // "d.dddddddddddddde+XX"
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    std::string s(buf);
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::atoi(s.c_str() + e + 1);
    // Dropped by position, since snprintf writes the point of the process's LC_NUMERIC, which may
    // be a comma.
    mant.erase(1, 1); // the point
    while (!mant.empty() && mant.back() == '0')
        mant.pop_back();
    d.digits = mant;
    d.pointPos = exp + 1;
    return d;
}

// Rounds d to places fraction digits, half to even on its digits.
void roundDecimal(Decimal& d, int places) {
    const int keep = d.pointPos + places; // digits that stay
    if (keep >= static_cast<int>(d.digits.size())) return;
    // 0.004 at one place has keep -1: it is below half a unit of that place, so the result is
    // zero.
    if (keep < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    const char first = d.digits[keep];
    bool up;
    if (first > '5')
        up = true;
    else if (first < '5')
        up = false;
    else {
        // Anything after the 5 puts the number above the half: at one place 0.251 gives 0.3, but
        // 0.25 gives 0.2.
        const bool moreAfter = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
        // At two places 2.675 has an odd 7 before the 5 and becomes 2.68, while 2.665 has an even
        // 6 and becomes 2.66. With keep 0 the missing digit counts as even, so 0.5 becomes 0.
        const bool prevOdd = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
        up = moreAfter || prevOdd;
    }
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0)
            ++d.digits[i];
        else {
            // The carry ran past the first digit: 9.99 at one place becomes "100" with pointPos 2,
            // which is 10. With keep 0 no digit was left, and 0.7 at no places becomes "1" with
            // pointPos 1.
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // A number rounded to zero loses its sign, so that fixedText does not write "-0.00".
    if (d.digits.empty()) d.negative = false;
}

// 2.675 goes back as "0.2675e1". Digits rounded past the largest double give infinity, which
// roundHalfEven tests for and storedText sees as a mismatch.
double toDouble(const Decimal& d) {
    if (d.digits.empty()) return 0;
    const std::string s = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.pointPos);
    return cNumber(s.c_str());
}

// Integer digits ("0" when none) and fraction digits of d, fraction padded or not.
void split(const Decimal& d, std::string& intPart, std::string& fracPart) {
    const int n = static_cast<int>(d.digits.size());
    // assign/append rather than operator+: GCC 12 at -O3 warns falsely on the latter.
    if (d.pointPos <= 0) {
        intPart.assign(1, '0');
        // 0.05 has pointPos -1, so one zero goes before its digit: "0" and "05".
        fracPart.assign(static_cast<size_t>(-d.pointPos), '0');
        fracPart.append(d.digits);
    } else if (d.pointPos >= n) {
        intPart.assign(d.digits);
        intPart.append(static_cast<size_t>(d.pointPos - n), '0');
        fracPart.clear();
    } else {
        intPart = d.digits.substr(0, d.pointPos);
        fracPart = d.digits.substr(d.pointPos);
    }
    if (intPart.empty()) intPart.assign(1, '0');
}

QString withGrouping(const std::string& intPart, const QString& groupSep) {
    QString out;
    out.reserve(static_cast<int>(intPart.size()) * 2);
    const int n = static_cast<int>(intPart.size());
    for (int i = 0; i < n; ++i) {
        // n - i digits are still to be written: in 1234567 separators fall before i = 1 and i = 4.
        // Without i > 0, "123" would start with one.
        if (i > 0 && (n - i) % 3 == 0) out += groupSep;
        out += QLatin1Char(intPart[i]);
    }
    return out;
}

} // namespace

NumberFormat NumberFormat::fromLocale(const QLocale& locale) {
    NumberFormat f;
    f.decimalSep = platform::userDecimalSeparator(locale);
    f.groupSep = platform::userGroupSeparator(locale);
    f.negativeSign = locale.negativeSign();
    // An empty sign would make fixedText write a negative number like a positive one.
    if (f.negativeSign.isEmpty()) f.negativeSign = QStringLiteral("-");
    return f;
}

NumberFormat NumberFormat::user() {
    return fromLocale(platform::userLocale());
}

namespace {

QString decimalText(const Decimal& d, QChar decimalSep) {
    if (d.digits.empty()) return QStringLiteral("0");
    QString out;
    if (d.negative) out += QLatin1Char('-');
    // Plain digits while they fit in 15 places on either side of the point.
    const int exp = d.pointPos - 1;
    const int fractionLength = static_cast<int>(d.digits.size()) - d.pointPos;
    // 3.33333333333333E-12 would need 26 places after the point. The longer digits of storedText
    // can end up here too: 0.1 + 0.2 is written "3.0000000000000004E-01".
    if (exp >= kDigits || fractionLength > kDigits) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            out += decimalSep;
            out += QLatin1String(d.digits.data() + 1, static_cast<qsizetype>(d.digits.size() - 1));
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += QLatin1String(e);
        return out;
    }
    std::string intPart, fracPart;
    split(d, intPart, fracPart);
    out += QLatin1String(intPart.data(), static_cast<qsizetype>(intPart.size()));
    if (!fracPart.empty()) {
        out += decimalSep;
        out += QLatin1String(fracPart.data(), static_cast<qsizetype>(fracPart.size()));
    }
    return out;
}

QString nonFiniteText(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

} // namespace

QString plainText(double v, QChar decimalSep) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    return decimalText(toDecimal(v), decimalSep);
}

QString storedText(double v, QChar decimalSep) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    // 17 significant digits tell every double apart.
    for (int significant = kDigits; significant < 17; ++significant) {
        const Decimal d = toDecimal(v, significant);
        // Reading the digits back is the test: 0.3 passes with 15, 0.1 + 0.2 fails with 15 and 16
        // and gets 17.
        if (toDouble(d) == v) return decimalText(d, decimalSep);
    }
    return decimalText(toDecimal(v, 17), decimalSep);
}

// The result is built from 15 digits even when there is nothing to round, so 0.1 + 0.2 at 15
// places comes back as 0.3.
double roundHalfEven(double v, int places) {
    if (!std::isfinite(v)) return v;
    Decimal d = toDecimal(v);
    roundDecimal(d, places);
    const double rounded = toDouble(d);
    // Near the largest double, 15 digits round past it; such a number has no fraction to
    // round away, so it stays as it is.
    return std::isfinite(rounded) ? rounded : v;
}

QString fixedText(double v, int places, const NumberFormat& format, bool grouping) {
    if (!std::isfinite(v)) return plainText(v, format.decimalSep);
    Decimal d = toDecimal(v);
    roundDecimal(d, places);
    std::string intPart, fracPart;
    split(d, intPart, fracPart);
    // Pads the "5" of 1234.5 to "50" at two places, and cuts the surplus zeros split gives for a
    // number rounded to zero. places must not be negative, as the cast would make it a huge
    // length.
    fracPart.resize(static_cast<size_t>(places), '0');
    QString out;
    if (d.negative) out += format.negativeSign;
    out += grouping ? withGrouping(intPart, format.groupSep)
                    : QLatin1String(intPart.data(), static_cast<qsizetype>(intPart.size()));
    if (places > 0) {
        out += format.decimalSep;
        out += QLatin1String(fracPart.data(), static_cast<qsizetype>(fracPart.size()));
    }
    return out;
}

double numberValue(QStringView text, const NumberFormat& format, bool* ok) {
    auto fail = [&] {
        if (ok) *ok = false;
        return 0.0;
    };
    auto isBlank = [](QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); };
    QStringView t = text;
    while (!t.isEmpty() && isBlank(t.front()))
        t = t.mid(1);
    while (!t.isEmpty() && isBlank(t.back()))
        t.chop(1);
    bool negative = false;
    if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
        // Parentheses and a minus cancel out: "(-5)" is 5.
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    const QString neg = format.negativeSign;
    auto isMinus = [&](QStringView s) { return s == QLatin1String("-") || (!neg.isEmpty() && s == neg); };
    // The format's sign may be longer than one character, hence the second test. The branches
    // exclude each other, so one sign is taken and a second, as in "-5-", fails in the loop below.
    if (!t.isEmpty() && (isMinus(t.left(1)) || (neg.size() > 1 && t.startsWith(neg)))) {
        negative = !negative;
        t = t.mid(t.startsWith(neg) ? neg.size() : 1);
    } else if (!t.isEmpty() && t.front() == QLatin1Char('+')) {
        t = t.mid(1);
    } else if (!t.isEmpty() && (isMinus(t.right(1)) || t.back() == QLatin1Char('+'))) {
        negative = t.back() != QLatin1Char('+') ? !negative : negative;
        t.chop(1);
    }
    while (!t.isEmpty() && isBlank(t.front()))
        t = t.mid(1);

    std::string s;
    s.reserve(static_cast<size_t>(t.size()) + 2);
    if (negative) s += '-';
    bool digits = false, point = false, exponent = false;
    // Where the format groups with a blank, other blanks count as grouping too, so a typed space
    // can stand for a no-break space.
    const bool groupIsBlank = format.groupSep.size() == 1 && isBlank(format.groupSep.front());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            s += static_cast<char>(c.unicode());
            digits = true;
        } else if (!exponent && !point && c == format.decimalSep) {
            s += '.';
            point = true;
        } else if (!exponent && !point && !format.groupSep.isEmpty() &&
                   t.mid(i).startsWith(format.groupSep) && digits) {
            // The loop's own ++i takes the last character of the separator. The length of the
            // groups is not checked: "1,23" reads as 123 when "," groups.
            i += format.groupSep.size() - 1;
        } else if (!exponent && !point && groupIsBlank && isBlank(c) && digits) {
            // grouping written with another kind of blank
        } else if (!exponent && digits && (c == QLatin1Char('E') || c == QLatin1Char('e'))) {
            // From here on only digits pass, since the other branches ask for !exponent.
            exponent = true;
            s += 'e';
            if (i + 1 < t.size() && (t[i + 1] == QLatin1Char('+') || t[i + 1] == QLatin1Char('-'))) {
                s += static_cast<char>(t[++i].unicode());
            }
            // Refuses "1E" and "1E+", which strtod would read as 1.
            if (i + 1 >= t.size()) return fail();
        } else {
            return fail();
        }
    }
    if (!digits) return fail();
    // ok means well formed, not finite: "1E999" returns infinity with ok true, and a caller that
    // needs a finite number must test for it.
    if (ok) *ok = true;
    return cNumber(s.c_str());
}

double cNumber(const char* text) {
    // Created on the first call and kept for the life of the process.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text, nullptr, c);
}

} // namespace vb
