#pragma once
// The texts that the clipboard commands put on and take off the clipboard, without
// widgets: the number and currency copies (the user's format or a mask with its prefix),
// the five words-and-number layouts, and the reading of a pasted text. The calculator,
// the cash window and the Options examples share them.
#include <QLocale>
#include <QString>
#include <QStringView>

struct AppSettings;

namespace copytext {

// The decimals of the user's number and currency format "in full".
inline constexpr int kLocaleDigits = 2;

// A text setting holding a truth value ("True", "1", ...); one that reads as none counts as true.
bool readsTrue(const QString& setting);

// v formatted by mask (mask formatting); a mask that cannot be applied to v gives the
// text of the empty mask, so a copy never fails.
QString masked(double v, const QString& mask, const QLocale& locale = QLocale());

// v in the user's number format with places decimals (rounded half away from zero, as
// the format does), a leading zero, the negative sign; grouping as asked.
QString localeNumber(double v, int places, bool grouping, const QLocale& locale = QLocale());
// v in the user's currency format; places < 0 takes the format's own decimals.
QString localeCurrency(double v, int places = -1, const QLocale& locale = QLocale());

// Where a copy takes its number from: the forms differ in rounding and decimals.
enum class CopySource { Display, Tape, Memory };

// The copy as a number: NumberPrefix and NumberMask, or with the system format the
// user's number format without grouping in DecimalPlaces decimals (the display rounds
// half to even first; the tape and the memory display leave it to the format); with
// FloatPlaces plain number text, or for the memory display the mask "#,##0.######".
QString numberCopy(double v, const AppSettings& s, CopySource from, const QLocale& locale = QLocale());
// The copy as a currency text: CurrencyPrefix and CurrencyMask, or the user's currency
// format with its own decimals (a tape line: DecimalPlaces decimals, unless FloatPlaces).
QString currencyCopy(double v, const AppSettings& s, CopySource from, const QLocale& locale = QLocale());

// N and C of the layouts: the number or currency in full in the user's format when the
// system format is chosen, else by the mask (no prefix).
QString layoutNumber(double v, const AppSettings& s, const QLocale& locale = QLocale());
QString layoutCurrency(double v, const AppSettings& s, const QLocale& locale = QLocale());

// The amount put in words: roundTextSum 1 rounds half to even to 2 places, anything else
// cuts toward zero to whole hundredths on its decimal text (0.29 stays 0.29).
double wordsAmount(double amount, int roundTextSum);

// The clipboard text of a WordsCopyLayout (0 to 4; any other value gives "").
QString wordsLayout(int layout, const QString& words, const QString& number, const QString& currency);
// Whether the layout needs N or C (built before the words call, which may change the amount).
bool layoutNeedsNumber(int layout);
bool layoutNeedsCurrency(int layout);
// The copy in words of amount: its words in the layout WordsCopyFormat with the number
// and currency parts of the same amount, WordsPrefix in front when AddWordsPrefix is set.
// The calculator's copy and the settings dialog's example both make it here.
QString wordsCopyText(double amount, const QString& words, const AppSettings& s,
                      const QLocale& locale = QLocale());

// ---- paste ----

// The longest text that paste looks at, and that the Paste entry is offered for.
inline constexpr int kPasteMax = 256;
inline constexpr int kPasteOfferMax = 255;

// Paste's reading of the clipboard text: nullopt-like `ok` false when there is nothing
// to paste (no kept characters, or more than kPasteMax of them); else the value, which
// the caller rounds and shows.
struct PasteReading {
    bool ok = false;
    double value = 0;
};
PasteReading readPaste(QStringView clip, int uiLanguage, const QLocale& locale = QLocale());

// Whether the Paste entry is enabled for the clipboard text.
bool pasteOffered(QStringView clip, int uiLanguage, const QLocale& locale = QLocale());

} // namespace copytext
