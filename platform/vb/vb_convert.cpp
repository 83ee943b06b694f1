/*
 * Turns text into numbers, whole numbers and truth values in two manners. val is lenient and
 * independent of the number format: it reads as much of the start as makes a number and gives 0
 * when nothing does. The other conversions take the whole text or refuse it; toNumber and
 * toWholeOrThrow read it through numberValue, and roundWhole does the rounding and range check for
 * whole numbers. Failure is an empty optional, or a VbError from val and the OrThrow forms.
 */
#include "platform/vb/vb_convert.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace vb {
namespace {

bool skipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// 99 lies above every base used, so a character that is no digit gives -1, as does "8" in base 8.
int digitValue(char16_t c, int base) {
    int d = c >= u'0' && c <= u'9'   ? c - u'0'
            : c >= u'a' && c <= u'f' ? c - u'a' + 10
            : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                     : 99;
    return d < base ? d : -1;
}

// &H / &O: the digits as an unsigned number, then read as 16-bit signed when it fits
// 16 bits, else as 32-bit signed.
double radixValue(const std::u16string& s, int base) {
    std::uint64_t v = 0;
    for (char16_t c : s) {
        int d = digitValue(c, base);
        if (d < 0) break;
        v = v * std::uint64_t(base) + std::uint64_t(d);
        // Tested after each digit, so v stays far below the 64-bit limit and cannot wrap however
        // long the text is.
        if (v > 0xFFFFFFFFull) throw VbError(ErrOverflow);
    }
    // &HFFFF gives -1 and &H10000 gives 65536, while &HFFFFFFFF is -1 again. No digits at all give
    // 0.
    if (v <= 0xFFFF) return double(std::int16_t(std::uint16_t(v)));
    return double(std::int32_t(std::uint32_t(v)));
}

} // namespace

double val(QStringView text) {
    std::u16string s;
    s.reserve(std::size_t(text.size()));
    // Blanks go wherever they stand, so "1 2 3" reads as 123.
    for (QChar c : text)
        if (!skipped(c)) s += c.unicode();

    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h') return radixValue(s.substr(2), 16);
        if (s[1] == u'O' || s[1] == u'o') return radixValue(s.substr(2), 8);
        return 0;
    }

    std::string n;
    std::size_t i = 0;
    auto isDigit = [&](std::size_t k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) n += char(s[i++]);
    bool digits = false;
    while (isDigit(i))
        n += char(s[i++]), digits = true;
    if (i < s.size() && s[i] == u'.') {
        n += '.';
        ++i;
        while (isDigit(i))
            n += char(s[i++]), digits = true;
    }
    // A lone sign or point is no number; "12abc" has its digits by now and gives 12.
    if (!digits) return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t k = i + 1;
        // A "D" exponent is written as "e" too, since strtod does not know "D". The exponent is
        // collected apart and added only if it has a digit, so "1E+" gives 1.
        std::string e = "e";
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) e += char(s[k++]);
        if (isDigit(k)) {
            while (isDigit(k))
                e += char(s[k++]);
            n += e;
        }
    }
    double v = cNumber(n.c_str());
    if (!std::isfinite(v)) throw VbError(ErrOverflow);
    return v;
}

// Unlike val, this wants a digit in each place after the prefix and reads them unsigned: &HFFFF is
// 65535 here. The minimum length of 3 rules out a bare "&H".
std::optional<double> radixDigits(QStringView text) {
    if (text.size() < 3 || text[0] != u'&') return std::nullopt;
    const char16_t kind = text[1].toUpper().unicode();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0) return std::nullopt;
    double v = 0; // exact up to 2^53
    for (QChar c : text.sliced(2)) {
        const int d = digitValue(c.unicode(), base);
        if (d < 0) return std::nullopt;
        v = v * base + d;
    }
    if (!std::isfinite(v)) return std::nullopt; // as a decimal too large for a double
    return v;
}

std::optional<double> toNumber(QStringView text, const NumberFormat& format) {
    bool ok = false;
    double v = numberValue(text, format, &ok);
    // numberValue accepts "1E999" and returns infinity, which is refused here.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Rounds first and checks the range afterwards: with max 255, 255.4 gives 255, but 255.5 becomes
// 256 and is refused.
std::optional<std::int64_t> roundWhole(double v, std::int64_t min, std::int64_t max) {
    if (!std::isfinite(v)) return std::nullopt;
    // nearbyint rounds by the current mode, which is to nearest with halves to even.
    const double r = std::nearbyint(v);
    if (!(r >= double(min) && r <= double(max))) return std::nullopt;
    const auto w = static_cast<std::int64_t>(r);
    if (w < min || w > max) return std::nullopt; // double(max) may round up past max
    return w;
}

std::optional<std::int64_t> toWhole(QStringView text, std::int64_t min, std::int64_t max,
                                    const NumberFormat& format) {
    auto v = toNumber(text, format);
    return v ? roundWhole(*v, min, max) : std::nullopt;
}

std::int64_t toWholeOrThrow(QStringView text, std::int64_t min, std::int64_t max,
                            const NumberFormat& format) {
    bool ok = false;
    // Calls numberValue directly, because toNumber would hide the reason of a failure: "abc" is a
    // type mismatch, "1E999" an overflow.
    double v = numberValue(text, format, &ok);
    if (!ok) throw VbError(ErrTypeMismatch);
    auto w = roundWhole(v, min, max);
    if (!w) throw VbError(ErrOverflow);
    return *w;
}

std::optional<bool> toTruth(QStringView text, const NumberFormat& format) {
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    // The number is not rounded first, so 0.1 is true.
    if (auto v = toNumber(t, format)) return *v != 0;
    return std::nullopt;
}

bool toTruthOrThrow(QStringView text, const NumberFormat& format) {
    if (auto b = toTruth(text, format)) return *b;
    throw VbError(ErrTypeMismatch);
}

// toTruth reads both words back, whatever the locale.
QString truthText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace vb
