#pragma once
// Conversions from text with the original runtime's rules: Val, whole numbers read in
// the user's locale and rounded half to even, truth values. The optional forms give
// nullopt where the runtime would raise an error; the *OrThrow forms raise it as VbError
// (13 Type mismatch for a text that is no number, 6 Overflow for one outside the width).
#include "platform/vb/number_text.h"
#include "platform/vb/vb_error.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <optional>

namespace vb {

// Val: the number at the start of the text, "." as the decimal point whatever the
// locale; blanks, tabs and line feeds anywhere are skipped; reading stops at the first
// character that cannot continue the number ("12abc" -> 12, "abc" -> 0). Takes an
// exponent (E or D) and the prefixes &H and &O, which give 16-bit or 32-bit signed
// values as the runtime does ("&HFFFF" -> -1). Throws VbError 6 when out of range.
double val(QStringView text);

// The digits of a whole text "&H" with hexadecimal digits or "&O" with octal digits
// (letters in either case) as an unsigned number: "&HFF" 255, "&HFF00" 65280, "&O17" 15,
// "&HFFFFFFFF" 4294967295 (where val, reading such digits as 16 or 32 signed bits, gives
// -256 and -1). nullopt for any other text, and for digits beyond the range of a double.
std::optional<double> radixDigits(QStringView text);

// A text as a number in the format (the user's by default); nullopt when it is none.
std::optional<double> toNumber(QStringView text, const NumberFormat& format = NumberFormat::user());

// v rounded half to even to a whole number; nullopt when that is outside [min, max].
std::optional<std::int64_t> roundWhole(double v, std::int64_t min, std::int64_t max);

// A text read as a number in the format and rounded half to even; nullopt when it is no
// number or the result does not fit [min, max].
std::optional<std::int64_t> toWhole(QStringView text, std::int64_t min, std::int64_t max,
                                    const NumberFormat& format = NumberFormat::user());
std::int64_t toWholeOrThrow(QStringView text, std::int64_t min, std::int64_t max,
                            const NumberFormat& format = NumberFormat::user());

// toWhole with the width of T: toWholeAs<std::int16_t>("32768") is nullopt.
template <class T>
std::optional<T> toWholeAs(QStringView text, const NumberFormat& format = NumberFormat::user()) {
    auto v = toWhole(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), format);
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
}

// "True" or "False" in any letter case, or a number of which every value but 0 is
// true; surrounding blanks do not count. nullopt for anything else.
std::optional<bool> toTruth(QStringView text, const NumberFormat& format = NumberFormat::user());
bool toTruthOrThrow(QStringView text, const NumberFormat& format = NumberFormat::user());

// The runtime holds true as -1 and false as 0.
constexpr int truthNumber(bool b) {
    return b ? -1 : 0;
}
// "True" or "False", the runtime's text of a truth value.
QString truthText(bool b);

} // namespace vb
