/*
 * Turns typed count texts into row amounts and a total in whole hundredths, then into the texts
 * shown for them. CashCounter holds the texts, amounts and total; Razchet brings all three into
 * step, so amounts and total are current only after it has run following a change of text or
 * table. The free functions keep no state: they pick the table, read counts, format amounts and
 * filter keys. Amounts become doubles of whole units only when they are formatted or handed out by
 * CashTotal.
 */
#include "cash/cash_counter.h"

#include "core/app_settings.h"
#include "core/copy_text.h"
#include "core/vemt_object.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <cmath>

namespace cash {

namespace {

// Hundredths, row 1 first.
constexpr std::int64_t kDollars[kRows] = {10000, 5000, 2000, 1000, 500, 200, 100, 50, 25, 10, 5, 1};
constexpr std::int64_t kPounds[kRows] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
constexpr std::int64_t kRoubles[kRows] = {100000, 50000, 10000, 5000, 1000, 500, 200, 100, 50, 10, 5, 1};

bool validRow(int row) {
    return row >= 1 && row <= kRows;
}

double money(std::int64_t hundredths) {
    return static_cast<double>(hundredths) / 100.0;
}

} // namespace

Table tableFor(int uiLanguage, bool cashInDollars) {
    if (uiLanguage == 0) return cashInDollars ? Table::Dollars : Table::Pounds;
    if (uiLanguage == 1) return Table::Roubles;
    return Table::None;
}

// With Table::None the result is 0, so a row step over it gives zero amounts but keeps the counts.
std::int64_t denomination(Table table, int row) {
    if (!validRow(row)) return 0;
    switch (table) {
    case Table::Dollars:
        return kDollars[row - 1];
    case Table::Pounds:
        return kPounds[row - 1];
    case Table::Roubles:
        return kRoubles[row - 1];
    case Table::None:
        break;
    }
    return 0;
}

int readCount(QStringView text) {
    double v = 0;
    try {
        v = vb::val(text);
    } catch (const vb::VbError&) {
        v = kMaxCount; // beyond the runtime's range: far above any count
    }
    // Infinity and large values are settled before the cast, because converting a double outside
    // int's range is undefined. Rounding comes last and cannot pass the limit: 99998.7 becomes
    // 99999.
    if (!std::isfinite(v)) return std::isnan(v) ? 0 : kMaxCount;
    v = std::fabs(v);
    if (v >= kMaxCount) return kMaxCount;
    return static_cast<int>(vb::roundHalfEven(v, 0));
}

QString countText(int count) {
    return count == 0 ? QString() : QString::number(count);
}

void CashCounter::setText(int row, const QString& text) {
    if (validRow(row)) texts_[row - 1] = text;
}

const QString& CashCounter::text(int row) const {
    // The returned reference needs an object that outlives the call, also for a row out of range.
    static const QString none;
    return validRow(row) ? texts_[row - 1] : none;
}

// The total is zeroed first because rowStep only adds. Normalizing comes next, so that "0" or
// "abc" is already empty when rowStep decides which rows to skip.
void CashCounter::Razchet(Table table) {
    total_ = 0;
    normalizeCounts();
    rowStep(table);
}

void CashCounter::normalizeCounts() {
    for (int i = 0; i < kRows; ++i) {
        texts_[i] = countText(readCount(texts_[i]));
        // rowStep passes over empty rows, so an amount from an earlier count would otherwise stay
        // here.
        if (texts_[i].isEmpty()) amounts_[i] = 0;
    }
}

void CashCounter::rowStep(Table table) {
    for (int i = 0; i < kRows; ++i) {
        if (texts_[i].isEmpty()) continue;
        // Four in row 3 of the dollar table gives 4 * 2000 = 8000 hundredths. The product is
        // 64-bit because the denomination is.
        amounts_[i] = readCount(texts_[i]) * denomination(table, i + 1);
        total_ += amounts_[i];
    }
}

void CashCounter::clear() {
    for (QString& t : texts_)
        t.clear();
    amounts_.fill(0);
    total_ = 0;
}

std::int64_t CashCounter::rowAmount(int row) const {
    // The text is tested as well, so a box emptied since the last row step already reads 0.
    return validRow(row) && !texts_[row - 1].isEmpty() ? amounts_[row - 1] : 0;
}

QString rowAmountText(std::int64_t hundredths, const QLocale& locale) {
    return copytext::localeNumber(money(hundredths), 2, true, locale);
}

QString rowToolTipText(std::int64_t hundredths, const QLocale& locale) {
    return copytext::localeCurrency(money(hundredths), 2, locale);
}

QString totalText(double total, const AppSettings& s, const QLocale& locale) {
    // The display's currency copy is this very form: the system format, or prefix and mask.
    return copytext::currencyCopy(total, s, copytext::CopySource::Display, locale);
}

std::optional<QString> vemtaText(double& chislo, const AppSettings& s, const VemtObject& vemt,
                                 const QLocale& locale) {
    const int layout = s.WordsCopyFormat;
    // Leaving here, before the rounding, also keeps `chislo` unchanged for an unknown layout.
    if (layout < OnlyTextForm || layout > CurrencyAndTextForm) return std::nullopt;
    // Rounding precedes the three texts, so words, number and currency all name the same amount.
    if (s.RoundTextSum == 1) chislo = vb::roundHalfEven(chislo, 2);
    const QString words = vemt.Vemt(chislo, s);
    const QString number =
        copytext::layoutNeedsNumber(layout) ? copytext::layoutNumber(chislo, s, locale) : QString();
    const QString currency =
        copytext::layoutNeedsCurrency(layout) ? copytext::layoutCurrency(chislo, s, locale) : QString();
    return copytext::wordsLayout(layout, words, number, currency);
}

// The result is a new count only for codes 33 and 34; the 0 for another code does not mean an
// unchanged count.
int UpDownFromLeftRight(int Znachenie, int UpOrDown) {
    if (UpOrDown == 33) return Znachenie >= kMaxCount ? 0 : Znachenie + 1;
    if (UpOrDown == 34) return Znachenie <= 0 ? kMaxCount : Znachenie - 1;
    return 0;
}

int digitKeyFilter(int code) {
    return code == 8 || (code >= 48 && code <= 57) ? code : 0;
}

} // namespace cash
