#pragma once
// The cash counter without widgets. Data flows one way:
//   count texts (txt1..txt12) -> normalizeCounts -> row step with the table in use ->
//   row amounts (txtVemta), CashTotal -> total text (lblTotal), words text (lblVemt)
// Amounts are kept in whole hundredths, so that CashTotal is the exact amount and its words
// name the right cents (a double sum of 1 in every rouble row lands just below 1668.66).
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

struct AppSettings;
class VemtObject;

namespace cash {

inline constexpr int kRows = 12;
inline constexpr int kMaxCount = 99999;

// The denomination table in use: roubles in Russian, dollars or pounds in English.
enum class Table { Dollars, Pounds, Roubles, None };
// UiLanguage 0 takes dollars or pounds by CashInDollars, 1 roubles, anything else no table.
Table tableFor(int uiLanguage, bool cashInDollars);
// The denomination of row 1 to 12 in hundredths (0 for Table::None or a row out of range).
std::int64_t denomination(Table table, int row);

// A count text read by its leading number, as a whole count: the absolute value rounded half
// to even and clamped to 0..99999 ("12abc" 12, "-5" 5, "2.5" 2, "abc" 0, "123456" 99999).
int readCount(QStringView text);
// The box text of a count: "" for 0, else its digits.
QString countText(int count);

class CashCounter {
  public:
    // The count boxes' texts, row 1 to 12.
    void setText(int row, const QString& text);
    const QString& text(int row) const;

    // The full recomputation: CashTotal := 0, normalizeCounts, the row step with `table`.
    void Razchet(Table table);
    // Every box becomes the text of its count, so a box is empty or holds a non-zero count.
    void normalizeCounts();
    // Adds the rows of `table` to the total; never zeroes it.
    void rowStep(Table table);
    void zeroTotal() { total_ = 0; }
    void clear();

    // The amount of a row in hundredths, 0 for an empty row.
    std::int64_t rowAmount(int row) const;
    bool rowEmpty(int row) const { return text(row).isEmpty(); }
    std::int64_t totalHundredths() const { return total_; }
    double CashTotal() const { return static_cast<double>(total_) / 100.0; }

  private:
    std::array<QString, kRows> texts_;
    std::array<std::int64_t, kRows> amounts_{};
    std::int64_t total_ = 0;
};

// A row amount in the locale's number format with 2 decimals (txtVemta).
QString rowAmountText(std::int64_t hundredths, const QLocale& locale = QLocale());
// A row amount as the locale's currency with 2 decimals (the count box's tool tip).
QString rowToolTipText(std::int64_t hundredths, const QLocale& locale = QLocale());
// lblTotal: the locale's currency text, or CurrencyPrefix and the CurrencyMask text.
QString totalText(double total, const AppSettings& s, const QLocale& locale = QLocale());
// lblVemt for an amount in the layout WordsCopyFormat (no prefixes); nullopt for a layout
// outside 0 to 4, which leaves the label as it is. RoundTextSum 1 rounds `chislo` in place.
std::optional<QString> vemtaText(double& chislo, const AppSettings& s, const VemtObject& vemt,
                                 const QLocale& locale = QLocale());

// PageUp (33) and PageDown (34) on a count, wrapping between 99999 and 0; any other code 0.
int UpDownFromLeftRight(int Znachenie, int UpOrDown);
// Backspace and the digits pass, every other character code becomes 0.
int digitKeyFilter(int code);

} // namespace cash
