#include "core/copy_text.h"

#include "core/app_settings.h"
#include "platform/vb/format.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <cmath>

namespace copytext {

namespace {

// "0.00" for 2 places, "#,##0.00" with grouping.
QString placesMask(int places, bool grouping) {
    QString mask = grouping ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (places > 0) mask += u'.' + QString(places, u'0');
    return mask;
}

// v rounded half away from zero on its decimal text, as the formatter rounds.
double roundAway(double v, int places) {
    const auto text = vb::formatNumber(v, placesMask(places, false), QLocale::c());
    return text ? text->toDouble() : v;
}

// The number of decimals of the locale's currency format.
int currencyDigits(const QLocale& locale) {
    // The zeros after the separator that follows the first zero ("$0.00", "0,00 ₽");
    // a point in the currency sign ("Rs.") does not count.
    const QString zero = locale.toCurrencyString(0.0);
    const QString sep = locale.decimalPoint();
    const qsizetype first = zero.indexOf(locale.zeroDigit());
    if (first < 0 || zero.mid(first + 1, sep.size()) != sep) return 0;
    int n = 0;
    for (qsizetype i = first + 1 + sep.size(); i < zero.size() && zero[i].isDigit(); ++i)
        ++n;
    return n;
}

// The locale's own signs in a number: its digits, its minus sign with the direction
// marks around it, and a decimal sign that is neither "," nor ".".
struct LocaleSigns {
    char16_t zero = u'0';
    QString minus;      // the whole sign as the locale writes it
    QChar bareMinus;    // its one visible character, when not "-"
    QChar otherDecimal; // a decimal sign the character rules do not know, or null
};

LocaleSigns localeSigns(const QLocale& locale) {
    LocaleSigns signs;
    if (const QString zero = locale.zeroDigit(); zero.size() == 1) signs.zero = zero.front().unicode();
    signs.minus = locale.negativeSign();
    QString visible;
    for (QChar c : signs.minus)
        if (c.category() != QChar::Other_Format) visible += c;
    if (visible.size() == 1 && visible.front() != u'-') signs.bareMinus = visible.front();
    if (const QString point = locale.decimalPoint();
        point.size() == 1 && point.front() != u',' && point.front() != u'.')
        signs.otherDecimal = point.front();
    return signs;
}

// The character rules' walk over the clipboard text, after the locale's own signs are
// read as what they stand for: its digits as 0 to 9 and its minus sign as "-". Its plus
// sign and grouping fall away with the other characters that are not kept; a decimal
// sign of its own is kept for the locale's reading (the fallback reads it as ".").
QString keep(QStringView text, bool withSigns, const LocaleSigns& signs) {
    QString k;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (signs.minus.size() > 1 && text.sliced(i).startsWith(signs.minus)) {
            i += signs.minus.size() - 1;
            c = u'-';
        } else if (!signs.bareMinus.isNull() && c == signs.bareMinus) {
            c = u'-';
        } else if (signs.zero != u'0' && c.unicode() >= signs.zero && c.unicode() <= signs.zero + 9) {
            c = QChar(char16_t(u'0' + (c.unicode() - signs.zero)));
        }
        const bool digit = c >= u'0' && c <= u'9';
        if (digit || c == u',' || c == u'.' || (!signs.otherDecimal.isNull() && c == signs.otherDecimal) ||
            (withSigns && (c == u'-' || (c == u'=' && !k.isEmpty()))))
            k += c;
    }
    return k;
}

// The reading of a kept text that the locale does not read: "-" and "=" past the first
// place are decimal points ("1250-50" is 1250.50); "," is one under the Russian
// interface and is grouping (dropped) otherwise, whatever the locale writes.
double fallbackValue(const QString& k, int uiLanguage, const LocaleSigns& signs) {
    QString f;
    for (qsizetype i = 0; i < k.size(); ++i) {
        const QChar c = k[i];
        if ((c == u'-' || c == u'=') && i > 0)
            f += u'.';
        else if (c == u',') {
            if (uiLanguage == 1) f += u'.';
        } else if (!signs.otherDecimal.isNull() && c == signs.otherDecimal)
            f += u'.';
        else
            f += c;
    }
    try {
        return vb::val(f);
    } catch (const vb::VbError&) {
        return 0;
    }
}

} // namespace

// A held text that is no truth value counts as true, the setting's default.
bool readsTrue(const QString& setting) {
    return systemFormatOn(setting);
}

QString masked(double v, const QString& mask, const QLocale& locale) {
    if (auto text = vb::formatNumber(v, mask, locale)) return *text;
    return *vb::formatNumber(v, QString(), locale);
}

QString localeNumber(double v, int places, bool grouping, const QLocale& locale) {
    return masked(v, placesMask(places, grouping), locale);
}

QString localeCurrency(double v, int places, const QLocale& locale) {
    const int digits = places < 0 ? currencyDigits(locale) : places;
    return locale.toCurrencyString(roundAway(v, digits), QString(), digits);
}

QString numberCopy(double v, const AppSettings& s, CopySource from, const QLocale& locale) {
    if (!readsTrue(s.NumberSystemFormat)) return s.NumberPrefix + masked(v, s.NumberMask, locale);
    const int d = s.DecimalPlaces;
    if (d == FloatPlaces)
        return from == CopySource::Memory
                   ? masked(v, QStringLiteral("#,##0.######"), locale)
                   : vb::plainText(vb::roundHalfEven(v, FloatPlaces), locale.decimalPoint().at(0));
    return localeNumber(from == CopySource::Display ? vb::roundHalfEven(v, d) : v, d, false, locale);
}

QString currencyCopy(double v, const AppSettings& s, CopySource from, const QLocale& locale) {
    if (!readsTrue(s.CurrencySystemFormat)) return s.CurrencyPrefix + masked(v, s.CurrencyMask, locale);
    const bool places = from == CopySource::Tape && s.DecimalPlaces != FloatPlaces;
    return localeCurrency(v, places ? s.DecimalPlaces : -1, locale);
}

QString layoutNumber(double v, const AppSettings& s, const QLocale& locale) {
    return readsTrue(s.NumberSystemFormat) ? localeNumber(v, kLocaleDigits, true, locale)
                                           : masked(v, s.NumberMask, locale);
}

QString layoutCurrency(double v, const AppSettings& s, const QLocale& locale) {
    return readsTrue(s.CurrencySystemFormat) ? localeCurrency(v, -1, locale)
                                             : masked(v, s.CurrencyMask, locale);
}

double wordsAmount(double amount, int roundTextSum) {
    if (roundTextSum == 1) return vb::roundHalfEven(amount, 2);
    // Cut on the decimal text, so that 0.29 (0.28999... in binary) stays 0.29.
    QString text = vb::plainText(amount, u'.');
    if (text.contains(u'E')) {
        if (std::fabs(amount) >= 1) return amount; // whole: 1E+15 and beyond
        // Digits past the fifteenth place (0.0123456789012345) come as an exponent.
        text = vb::fixedText(amount, 15, vb::NumberFormat{}, false);
    }
    const qsizetype point = text.indexOf(u'.');
    const double cut = (point < 0 ? text : text.left(point + 3)).toDouble();
    return cut == 0 ? 0.0 : cut;
}

bool layoutNeedsNumber(int layout) {
    return layout == 1 || layout == 2;
}
bool layoutNeedsCurrency(int layout) {
    return layout == 3 || layout == 4;
}

QString wordsLayout(int layout, const QString& words, const QString& number, const QString& currency) {
    const QString open = QStringLiteral(" ("), close = QStringLiteral(")");
    switch (layout) {
    case 0:
        return words;
    case 1:
        return words + open + number + close;
    case 2:
        return number + open + words + close;
    case 3:
        return words + open + currency + close;
    case 4:
        return currency + open + words + close;
    default:
        return QString();
    }
}

QString wordsCopyText(double amount, const QString& words, const AppSettings& s, const QLocale& locale) {
    const int layout = s.WordsCopyFormat;
    const QString number = layoutNeedsNumber(layout) ? layoutNumber(amount, s, locale) : QString();
    const QString currency = layoutNeedsCurrency(layout) ? layoutCurrency(amount, s, locale) : QString();
    QString text = wordsLayout(layout, words, number, currency);
    if (s.AddWordsPrefix) text.prepend(s.WordsPrefix);
    return text;
}

PasteReading readPaste(QStringView clip, int uiLanguage, const QLocale& locale) {
    const LocaleSigns signs = localeSigns(locale);
    const QString k = keep(clip, true, signs);
    if (k.isEmpty() || k.size() > kPasteMax) return {};
    // A number the locale reads is taken as it reads, to 6 decimals; only texts that it
    // does not read go through the character rules.
    if (auto v = vb::toNumber(k, vb::NumberFormat::fromLocale(locale))) return {true, roundAway(*v, 6)};
    return {true, fallbackValue(k, uiLanguage, signs)};
}

bool pasteOffered(QStringView clip, int uiLanguage, const QLocale& locale) {
    if (clip.isEmpty() || clip.size() > kPasteOfferMax) return false;
    const LocaleSigns signs = localeSigns(locale);
    const QString k = keep(clip, false, signs);
    if (auto v = vb::toNumber(k, vb::NumberFormat::fromLocale(locale))) return roundAway(*v, 3) != 0;
    return fallbackValue(k, uiLanguage, signs) != 0;
}

} // namespace copytext
