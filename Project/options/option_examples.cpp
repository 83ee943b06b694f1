/*
 * Turns fixed sample amounts into the texts the settings dialog shows as examples. Mask examples
 * go through the mask formatter, examples in the user's own format through the copy-text helpers,
 * and the tape lists are literal lines padded to one width. Only the mask check keeps state: the
 * last mask that formatted.
 */
#include "options/option_examples.h"

#include "core/copy_text.h"
#include "platform/vb/format.h"
#include "platform/vb/number_text.h"

namespace options {

namespace {

constexpr int kTapeExampleWidth = 30;

// "12.00" has 5 characters, so it gets 25 blanks in front. A longer text than the width would stay
// whole, as rightJustified does not cut by default.
QStringList padded(std::initializer_list<const char*> items) {
    QStringList lines;
    for (const char* item : items)
        lines << QString::fromLatin1(item).rightJustified(kTapeExampleWidth, u' ');
    return lines;
}

} // namespace

QStringList tapeExampleAll() {
    return padded({"12.00", "+",     "45.00", "=", "57.00", "+", "89.00",  "=", "146.00", "-", "81.00",
                   "=",     "65.00", "65.00", "*", "2.00",  "=", "130.00", "-", "5.00",   "=", "125.00"});
}

QStringList tapeExampleNoSubtotals() {
    return padded({"12.00", "+", "45.00", "+", "89.00", "-", "81.00", "=", "65.00", "65.00", "*", "2.00", "-",
                   "5.00", "=", "125.00"});
}

std::optional<QString> maskExample(const QString& prefix, const QString& mask, const QLocale& locale) {
    const std::optional<QString> formatted = vb::formatNumber(kMaskExampleAmount, mask, locale);
    if (!formatted) return std::nullopt;
    return prefix + *formatted;
}

QString systemNumberExample(const QLocale& locale) {
    return copytext::localeNumber(kMaskExampleAmount, copytext::kLocaleDigits, true, locale);
}

QString systemCurrencyExample(const QLocale& locale) {
    return copytext::localeCurrency(kMaskExampleAmount, -1, locale);
}

MaskCheck::Outcome MaskCheck::check(const QString& prefix, const QString& mask, const QLocale& locale) {
    if (std::optional<QString> shown = maskExample(prefix, mask, locale)) {
        last_ = mask;
        return {*shown, std::nullopt};
    }
    // The remembered mask is tried again with the present prefix and locale. A refusal leaves
    // last_ as it was.
    QString back = last_;
    if (back == mask || !maskExample(prefix, back, locale)) back.clear();
    return {QString(), back};
}

double roundExampleAmount(bool roundChecked) {
    return roundChecked ? vb::roundHalfEven(kRoundExampleAmount, 2) : kRoundExampleAmount;
}

QString roundExampleNumber(const QLocale& locale) {
    return copytext::localeNumber(kRoundExampleAmount, 3, true, locale);
}

} // namespace options
