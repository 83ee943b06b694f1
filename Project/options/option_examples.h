#pragma once
// The live examples of the settings dialog, without widgets: the fixed tape lists, the
// mask examples with their check, the rounding amount and the words-copy example. The
// words come from the caller (the component is called with the dialog's unsaved words);
// the number and currency parts go through the clipboard's copy-text rules, so the
// example is the text the copy would make.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

struct AppSettings;

namespace options {

// ---- Scrollable Tape page ----
// 12 + 45 + 89 - 81 = 65, then 65 * 2 - 5 = 125, every line 30 characters with ".".
QStringList tapeExampleAll();         // a result after every operation (22 lines)
QStringList tapeExampleNoSubtotals(); // a result only at "=" (16 lines)

// ---- Format page ----
inline constexpr double kMaskExampleAmount = 123456789.87;
inline constexpr double kRoundExampleAmount = 1.199;

// prefix followed by the example amount formatted by mask; nullopt when the mask
// formatter rejects the mask.
std::optional<QString> maskExample(const QString& prefix, const QString& mask,
                                   const QLocale& locale = QLocale());
// The example amount in the user's number or currency format.
QString systemNumberExample(const QLocale& locale = QLocale());
QString systemCurrencyExample(const QLocale& locale = QLocale());

// The mask check of one mask box. A mask that formats the example becomes the last good
// one; one that does not is to be replaced by the last good one, or by the empty mask
// (which always formats) when there is none or it fails too, so the check runs at most
// twice for one change.
class MaskCheck {
  public:
    struct Outcome {
        QString example;                // shown when putBack is empty
        std::optional<QString> putBack; // the mask the box takes instead
    };
    Outcome check(const QString& prefix, const QString& mask, const QLocale& locale = QLocale());
    const QString& lastGood() const { return last_; }

  private:
    QString last_;
};

// The rounding example's amount: 1.199, or 1.2 with the rounding box checked.
double roundExampleAmount(bool roundChecked);
// The amount 1.199 as the label beside the example shows it: three decimals, the user's format.
QString roundExampleNumber(const QLocale& locale = QLocale());

// ---- Text-form page ----
inline constexpr double kWordsExampleAmount = 6009.07;
// ---- Format of Currency page ----
inline constexpr double kCurrencyExample1 = 201.01;
inline constexpr double kCurrencyExample2 = 1.49;

} // namespace options
