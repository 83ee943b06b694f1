/*
 * Turns numbers and dates into text by a format mask. A mask is cut into pieces, each a character
 * to interpret or literal text, and formatSection or formatDateMask walks them to build the
 * result. The two public formatters judge the mask first and may cross over: a date mask on a
 * number goes through dateFromSerial, a digit mask on a date through dateSerial. An empty optional
 * reports a value that can't be shown, such as an infinite number or a year outside 100 to 9999.
 */
#include "platform/vb/format.h"

#include "platform/vb/number_text.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstdio>

namespace vb {

namespace {

// ---- mask text: sections and literals ----

// One element of a mask: a character to interpret, or literal text.
struct Piece {
    QChar ch;     // the mask character (when !literal)
    QString text; // the literal text (when literal)
    bool literal = false;
};

// Splits a mask into its elements: "quoted" text and \x become literal pieces.
QVarLengthArray<Piece, 32> pieces(QStringView mask) {
    QVarLengthArray<Piece, 32> out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            // A quote that is never closed runs to the end of the mask.
            const qsizetype stop = end < 0 ? mask.size() : end;
            out.append({QChar(), mask.mid(i + 1, stop - i - 1).toString(), true});
            i = stop;
        } else if (c == u'\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < mask.size()) out.append({QChar(), QString(mask[++i]), true});
        } else {
            out.append({c, QString(), false});
        }
    }
    return out;
}

// The sections of a mask, split at ";" outside quotes and escapes.
QVarLengthArray<QStringView, 4> sections(QStringView mask) {
    QVarLengthArray<QStringView, 4> out;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // Inside quotes a backslash is plain text, as it is in pieces, so both agree on where a
        // quote ends.
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\\' && !quoted)
            ++i;
        else if (c == u';' && !quoted) {
            out.append(mask.mid(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last ";" is a section too, so the list is never empty, and "0;" gives "0"
    // and an empty section.
    out.append(mask.mid(start));
    return out;
}

// The "a" of AM/PM isn't among these letters: "A/P" alone doesn't make a date mask, while "AM/PM"
// does by its "m".
bool isDatePart(QChar c) {
    switch (c.toLower().unicode()) {
    case 'd':
    case 'm':
    case 'y':
    case 'w':
    case 'q':
    case 'h':
    case 'n':
    case 's':
    case 'c':
        return true;
    default:
        return false;
    }
}

bool hasDigitPlaces(QStringView mask) {
    // Literal pieces are passed over, so an escaped or quoted "0" doesn't turn a mask into a
    // number mask.
    for (const Piece& p : pieces(mask))
        if (!p.literal && (p.ch == u'0' || p.ch == u'#')) return true;
    return false;
}

bool hasDateParts(QStringView mask) {
    for (const Piece& p : pieces(mask))
        if (!p.literal && isDatePart(p.ch)) return true;
    return false;
}

// ---- numbers ----

// The digits of round(|v| * 10^places), halves away from zero, taken from the 15
// significant digits of v (so that 2.675 rounds as written).
QString scaledDigits(double v, int places) {
    char buf[32];
    // Prints one digit, the point and fourteen more digits, so the small binary error of a value
    // falls away in the rounding.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // buf: d.dddddddddddddde[+-]xx
    QString digits;
    digits.reserve(15);
    digits.append(QLatin1Char(buf[0]));
    for (int i = 2; i < 16; ++i)
        digits.append(QLatin1Char(buf[i]));
    // Character 17 is the sign of the exponent, after the first digit, the point, fourteen digits
    // and the "e".
    const int exponent = std::atoi(buf + 17);
    if (digits == QLatin1String("000000000000000")) return QStringLiteral("0");
    // digits before the point of |v| * 10^places
    const int point = exponent + 1 + places;
    // For 2.675 at two places the digits are 2675 and zeros, the exponent is 0 and point is 3: out
    // becomes 267, the next digit is 5, and the result is 268.
    QString out;
    bool roundUp = false;
    // At point 0 the first digit is already the first one cut off, so 0.5 without places rounds up
    // to 1. Below that the scaled value is under 0.1 and gives 0.
    if (point <= 0) {
        roundUp = point == 0 && digits[0] >= u'5';
    } else if (point >= digits.size()) {
        out = digits + QString(point - digits.size(), u'0');
    } else {
        out = digits.left(point);
        roundUp = digits[point] >= u'5';
    }
    if (roundUp) {
        // The carry runs left through the nines: 999 turns into 000 and gets a 1 in front. An
        // empty out, as for 0.5, just becomes "1".
        qsizetype i = out.size() - 1;
        while (i >= 0 && out[i] == u'9')
            out[i--] = u'0';
        if (i < 0)
            out.prepend(u'1');
        else
            out[i] = QChar(out[i].unicode() + 1);
    }
    while (out.size() > 1 && out[0] == u'0')
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("0") : out;
}

struct Separators {
    QString decimal, group, minus;
};

Separators separatorsOf(const QLocale& locale) {
    return {locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign()};
}

// One number section; `withSign` puts the minus sign of a negative value in front.
QString formatSection(double value, QStringView mask, const Separators& sep, bool withSign) {
    // One pass over the pieces counts the places, the value is then rounded once to all its
    // digits, and a last pass writes them. Rounding can thus carry from the fraction into the
    // integer: 9.99 under "0.0" gives "10.0".
    const auto ps = pieces(mask);

    // Where the parts stand: the first "." splits; digit places on either side.
    qsizetype pointAt = -1;
    int intPlaces = 0, fracPlaces = 0;
    qsizetype firstInt = -1, lastInt = -1;
    bool percent = false;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        const Piece& p = ps[i];
        if (p.literal) continue;
        // Only the first "." splits the mask; a later one is written as text.
        if (p.ch == u'.' && pointAt < 0) {
            pointAt = i;
        } else if (p.ch == u'0' || p.ch == u'#') {
            if (pointAt < 0) {
                ++intPlaces;
                if (firstInt < 0) firstInt = i;
                lastInt = i;
            } else {
                ++fracPlaces;
            }
        } else if (p.ch == u'%') {
            // The value is scaled once however many "%" there are, and each is written where it
            // stands.
            percent = true;
        }
    }
    // Commas between integer places group; other commas are text.
    bool grouping = false;
    // A comma needs integer places on both sides to group: "#,##0" does, while "0," writes its
    // comma as text.
    for (qsizetype i = firstInt + 1; i < lastInt; ++i)
        if (!ps[i].literal && ps[i].ch == u',') grouping = true;
    // Integer places from the first "0" on always show a digit.
    int minInt = 0;
    // n counts the places passed so far. In "#00#" it is 1 at the first "0", so minInt is 4 - 1 =
    // 3 and the value 7 shows as "007".
    for (qsizetype i = 0, n = 0; i < ps.size() && (pointAt < 0 || i < pointAt); ++i) {
        if (ps[i].literal || (ps[i].ch != u'0' && ps[i].ch != u'#')) continue;
        if (ps[i].ch == u'0' && minInt == 0) minInt = intPlaces - static_cast<int>(n);
        ++n;
    }

    const double v = percent ? value * 100 : value;
    const QString all = scaledDigits(v, fracPlaces);
    // The last fracPlaces digits are the fraction. Under "0.00", 1234.5 has the digits "123450"
    // and splits into "1234" and "50"; 0.05 has only "5", so its integer part is empty and its
    // fraction is filled up to "05".
    QString intDigits = all.size() > fracPlaces ? all.left(all.size() - fracPlaces) : QString();
    QString fracDigits =
        all.size() > fracPlaces ? all.right(fracPlaces) : QString(fracPlaces - all.size(), u'0') + all;
    // Without fraction places a zero arrives as "0". Cleared here, it shows nothing under "#",
    // while under "0" the padding in the next step brings it back.
    if (intDigits == QLatin1String("0")) intDigits.clear();
    if (intDigits.size() < minInt) intDigits.prepend(QString(minInt - intDigits.size(), u'0'));
    // Judged by the rounded digits, so -0.001 under "0.00" is written "0.00" without a minus sign.
    const bool zero = all == QLatin1String("0");

    // The last fraction place to write: trailing "#" places drop their zeros.
    int fracShown = fracPlaces;
    {
        // hash[k] tells whether fraction place k is a "#". A "0" place or a non-zero digit ends
        // the dropping from the right, so 1.5 gives "1.5" under "0.0#" but "1.50" under "0.#0".
        QVarLengthArray<bool, 16> hash;
        for (qsizetype i = pointAt + 1; pointAt >= 0 && i < ps.size(); ++i)
            if (!ps[i].literal && (ps[i].ch == u'0' || ps[i].ch == u'#')) hash.append(ps[i].ch == u'#');
        while (fracShown > 0 && hash[fracShown - 1] && fracDigits[fracShown - 1] == u'0')
            --fracShown;
    }

    QString out;
    out.reserve(mask.size() + intDigits.size() + intDigits.size() / 3 * sep.group.size() + 4);
    if (withSign && value < 0 && !zero) out += sep.minus;
    const qsizetype intLen = intDigits.size();
    auto emitDigit = [&](qsizetype k) { // k: index in intDigits
        out += intDigits[k];
        // A separator follows a digit when a multiple of three digits is still to come: in 1234567
        // after the 1 and the 4.
        const qsizetype fromRight = intLen - 1 - k;
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out += sep.group;
    };
    int intIndex = 0, fracIndex = 0;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        const Piece& p = ps[i];
        if (p.literal) {
            out += p.text;
            continue;
        }
        const bool place = p.ch == u'0' || p.ch == u'#';
        if (i == pointAt) {
            if (intPlaces == 0) // no integer places: the integer digits stand before the point
                for (qsizetype k = 0; k < intLen; ++k)
                    emitDigit(k);
            out += sep.decimal;
        } else if (place && (pointAt < 0 || i < pointAt)) {
            // place r from the right takes digit r; the first place also every digit beyond
            const int r = intPlaces - 1 - intIndex;
            // 12345 under "##-00" has four places: the first writes "12", the others 3, 4 and 5,
            // which gives "123-45". With too few digits a place writes nothing but the text
            // between stays, so 5 gives "-05".
            if (intIndex == 0) {
                for (qsizetype k = 0; k < intLen - r; ++k)
                    emitDigit(k);
            } else if (r < intLen) {
                emitDigit(intLen - 1 - r);
            }
            ++intIndex;
        } else if (place) {
            // Dropped places write nothing, but the point has already been written: 3 under "0.##"
            // gives "3.".
            if (fracIndex < fracShown) out += fracDigits[fracIndex];
            ++fracIndex;
        } else if (p.ch == u',' && grouping && i > firstInt && i < lastInt) {
            // grouping flag, written by the digits
        } else {
            out += p.ch;
        }
    }
    return out;
}

// ---- dates ----

constexpr qint64 kSerialEpochJd = 2415019; // Julian day of 30 December 1899

bool inDateRange(QDate d) {
    return d.isValid() && d.year() >= 100 && d.year() <= 9999;
}

QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// The weekday of d counted from the rule's first day: 1 to 7.
int weekdayNumber(QDate d, Qt::DayOfWeek first) {
    // Adding 7 keeps the remainder from going negative: a Monday (1) in a week from Sunday (7)
    // gives (1 - 7 + 7) % 7 + 1 = 2.
    return (d.dayOfWeek() - first + 7) % 7 + 1;
}

QString generalDate(const QDateTime& when, const QLocale& locale) {
    const QTime t = when.time();
    // The day of serial 0 stands for no date and midnight for no time, so a pure time shows alone
    // and a pure date without 00:00. When both hold, the date is shown.
    const bool noDate = when.date() == QDate(1899, 12, 30);
    const bool noTime = t == QTime(0, 0);
    if (noDate && !noTime) return locale.toString(t, QLocale::LongFormat);
    if (noTime) return shortDateText(when.date(), locale);
    return shortDateText(when.date(), locale) + u' ' + locale.toString(t, QLocale::LongFormat);
}

QString formatDateMask(const QDateTime& when, QStringView mask, const QLocale& locale, const WeekRule& week) {
    // Reads the mask twice, because an AM/PM at its end also changes the hours written before it.
    const QDate d = when.date();
    const QTime t = when.time();
    const auto ps = pieces(mask);

    // AM/PM anywhere turns the hours to 12-hour ones.
    bool twelve = false;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        if (ps[i].literal) continue;
        const QChar c = ps[i].ch.toLower();
        // Past the end, or on literal text, this gives a null character that equals none of the
        // letters, so the tests below need no bounds checks.
        auto at = [&](qsizetype k) { return k < ps.size() && !ps[k].literal ? ps[k].ch.toLower() : QChar(); };
        if ((c == u'a' && at(i + 1) == u'm' && at(i + 2) == u'/' && at(i + 3) == u'p' && at(i + 4) == u'm') ||
            (c == u'a' && at(i + 1) == u'/' && at(i + 2) == u'p') ||
            (c == u'a' && at(i + 1) == u'm' && at(i + 2) == u'p' && at(i + 3) == u'm'))
            twelve = true;
    }

    QString out;
    bool lastWasHour = false;
    for (qsizetype i = 0; i < ps.size();) {
        const Piece& p = ps[i];
        if (p.literal) {
            out += p.text;
            ++i;
            continue;
        }
        const QChar lc = p.ch.toLower();
        // A run counts equal letters in either case and ends at literal text. A case may cut run
        // down to what it used, and the rest is read as a new part: "yyyyyy" gives a four-digit
        // year and then a two-digit one.
        qsizetype run = 1;
        while (i + run < ps.size() && !ps[i + run].literal && ps[i + run].ch.toLower() == lc)
            ++run;
        // Looks past separators and literals to the next part letter, so the "m" of "m:ss" means
        // minutes and that of "m/d" the month.
        auto nextIsSeconds = [&] {
            for (qsizetype k = i + run; k < ps.size(); ++k) {
                if (ps[k].literal) continue;
                const QChar n = ps[k].ch.toLower();
                if (n == u's') return true;
                if (isDatePart(n)) return false;
            }
            return false;
        };
        auto match = [&](QStringView word) { // case-blind literal match at i
            if (i + word.size() > ps.size()) return false;
            for (qsizetype k = 0; k < word.size(); ++k)
                if (ps[i + k].literal || ps[i + k].ch.toLower() != word[k]) return false;
            return true;
        };
        switch (lc.unicode()) {
        case 'd':
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += twoDigits(d.day());
            else if (run == 3)
                out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4)
                out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (run == 5)
                out += locale.toString(d, QLocale::ShortFormat);
            else
                out += locale.toString(d, QLocale::LongFormat);
            run = std::min<qsizetype>(run, 6);
            lastWasHour = false;
            break;
        case 'w':
            run = std::min<qsizetype>(run, 2);
            // One "w" gives the weekday as a number from 1 to 7, two give the week of the year;
            // both depend on the week rule.
            out += QString::number(run == 1 ? weekdayNumber(d, week.firstDay) : weekOfYear(d, week));
            lastWasHour = false;
            break;
        case 'm':
            // lastWasHour outlives separators and literals, so "h:mm" writes minutes, but a day in
            // between ends it: "h d mm" writes the month. Three or more letters mean a month name
            // in either place.
            if (run <= 2 && (lastWasHour || nextIsSeconds())) {
                out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            } else if (run == 1)
                out += QString::number(d.month());
            else if (run == 2)
                out += twoDigits(d.month());
            else if (run == 3)
                out += locale.monthName(d.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(d.month(), QLocale::LongFormat);
            run = std::min<qsizetype>(run, 4);
            lastWasHour = false;
            break;
        case 'q':
            run = 1;
            // January to March give 0 + 1, October to December 3 + 1.
            out += QString::number((d.month() - 1) / 3 + 1);
            break;
        case 'y':
            // Two or three letters write two digits and use up two of them, so the third "y" of
            // "yyy" is read next as a day of the year.
            if (run == 1)
                out += QString::number(d.dayOfYear());
            else if (run < 4) {
                out += twoDigits(d.year() % 100);
                run = 2;
            } else {
                out += QString::number(d.year()).rightJustified(4, u'0');
                run = 4;
            }
            lastWasHour = false;
            break;
        case 'h': {
            run = std::min<qsizetype>(run, 2);
            int h = t.hour();
            // Hours 0 and 12 both leave 0 and are written as 12; 15 becomes 3.
            if (twelve) {
                h %= 12;
                if (h == 0) h = 12;
            }
            out += run == 1 ? QString::number(h) : twoDigits(h);
            lastWasHour = true;
            break;
        }
        case 'n':
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            lastWasHour = false;
            break;
        case 's':
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(t.second()) : twoDigits(t.second());
            lastWasHour = false;
            break;
        case 'c':
            run = 1;
            out += generalDate(when, locale);
            break;
        case '/':
            run = 1;
            out += dateSeparator(locale);
            break;
        case ':':
            run = 1;
            out += timeSeparator(locale);
            break;
        case 'a':
            run = 1;
            // The whole word is taken in one step, or its "m" would be read as a month or minute.
            // The case of its first letter sets the case of the result, except for "ampm", which
            // writes the locale's own words.
            if (match(u"am/pm")) {
                const bool upper = p.ch.isUpper();
                const QString s = t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
                out += upper ? s.toUpper() : s;
                run = 5;
            } else if (match(u"a/p")) {
                const QString s = t.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
                out += p.ch.isUpper() ? s.toUpper() : s;
                run = 3;
            } else if (match(u"ampm")) {
                out += t.hour() < 12 ? locale.amText() : locale.pmText();
                run = 4;
            } else {
                out += p.ch;
            }
            break;
        default:
            run = 1;
            out += p.ch;
            break;
        }
        i += run;
    }
    return out;
}

std::optional<QString> namedDate(const QDateTime& when, QStringView name, const QLocale& locale,
                                 const WeekRule& week, bool* known) {
    *known = true;
    const QString n = name.trimmed().toString().toLower();
    if (n == QLatin1String("short date")) return locale.toString(when.date(), QLocale::ShortFormat);
    if (n == QLatin1String("long date")) return locale.toString(when.date(), QLocale::LongFormat);
    if (n == QLatin1String("medium date")) return formatDateMask(when, u"dd-mmm-yy", locale, week);
    if (n == QLatin1String("general date")) return generalDate(when, locale);
    if (n == QLatin1String("long time")) return locale.toString(when.time(), QLocale::LongFormat);
    if (n == QLatin1String("short time")) return formatDateMask(when, u"hh:nn", locale, week);
    *known = false;
    // The caller goes by known, not by the empty result, to carry on with the text as a mask.
    return std::nullopt;
}

std::optional<QString> dateWithMask(const QDateTime& when, QStringView mask, const QLocale& locale,
                                    const WeekRule& week) {
    // Needed even after dateFromSerial, which can round the last moment of the year 9999 up into
    // the year 10000.
    if (!inDateRange(when.date())) return std::nullopt;
    bool known = false;
    if (auto named = namedDate(when, mask, locale, week, &known); known) return named;
    return formatDateMask(when, mask, locale, week);
}

// Holds the same six names as namedDate, so the formatters can choose the date path before they
// have a date to format.
bool isNamedDate(QStringView mask) {
    const QString n = mask.trimmed().toString().toLower();
    return n == QLatin1String("short date") || n == QLatin1String("long date") ||
           n == QLatin1String("medium date") || n == QLatin1String("general date") ||
           n == QLatin1String("long time") || n == QLatin1String("short time");
}

} // namespace

std::optional<QString> formatNumber(double value, QStringView mask, const QLocale& locale, WeekRule week) {
    if (!std::isfinite(value)) return std::nullopt;
    if (mask.isEmpty()) return plainText(value, locale.decimalPoint().at(0));
    // Digit places win over date letters: 3 under "0 days" gives "3 days". Without them, the
    // number is taken as a date serial.
    if (isNamedDate(mask) || (!hasDigitPlaces(mask) && hasDateParts(mask))) {
        const auto when = dateFromSerial(value);
        if (!when) return std::nullopt;
        return dateWithMask(*when, mask, locale, week);
    }
    const Separators sep = separatorsOf(locale);
    const auto parts = sections(mask);
    // The unrounded value picks the section. An empty section falls back to the first one, which
    // writes the minus sign itself: -5 gives "(5)" under "0;(0)" but "-5" under "0;".
    if (parts.size() >= 3 && value == 0 && !parts[2].isEmpty())
        return formatSection(value, parts[2], sep, false);
    if (parts.size() >= 2 && value < 0 && !parts[1].isEmpty())
        return formatSection(std::fabs(value), parts[1], sep, false);
    return formatSection(value, parts[0], sep, true);
}

std::optional<QString> formatDate(const QDateTime& when, QStringView mask, const QLocale& locale,
                                  WeekRule week) {
    if (!inDateRange(when.date())) return std::nullopt;
    if (mask.isEmpty()) return generalDate(when, locale);
    // A digit mask shows the date's serial number: 1 January 1900 under "0" gives "2".
    // formatNumber doesn't hand the date back, since this same test keeps the mask on its number
    // path.
    if (!isNamedDate(mask) && hasDigitPlaces(mask)) return formatNumber(dateSerial(when), mask, locale, week);
    return dateWithMask(when, mask, locale, week);
}

std::optional<QString> formatDate(QDate date, QStringView mask, const QLocale& locale, WeekRule week) {
    // Midnight counts as no time, so an empty mask shows the date alone.
    return formatDate(QDateTime(date, QTime(0, 0)), mask, locale, week);
}

int weekOfYear(QDate date, WeekRule rule) {
    if (!date.isValid()) return 0;
    // Gives the day on which week 1 of a year begins, which can lie in the December before.
    auto weekOneStart = [&](int year) {
        const QDate jan1(year, 1, 1);
        // 1 January 2021 is a Friday, so with weeks from Monday back is 4 and the week began on 28
        // December 2020.
        const int back = (jan1.dayOfWeek() - rule.firstDay + 7) % 7; // days since the week began
        const QDate start = jan1.addDays(-back);
        switch (rule.firstWeek) {
        case WeekRule::FirstJan1:
            return start;
        case WeekRule::FirstFourDays:
            // Of that week 7 - back days lie in the new year. For 2021 that is 3, too few, so week
            // 1 begins on 4 January.
            return 7 - back >= 4 ? start : start.addDays(7);
        case WeekRule::FirstFullWeek:
            return back == 0 ? start : start.addDays(7);
        }
        return start;
    };
    // This rule gives no days to a neighbouring year, so 31 December falls in week 53 or 54.
    if (rule.firstWeek == WeekRule::FirstJan1)
        return static_cast<int>(weekOneStart(date.year()).daysTo(date) / 7) + 1;
    // Tries the next year's week 1, then steps back until it doesn't begin after the date. With
    // four-day weeks from Monday, 1 January 2021 lies before 4 January, so it counts from 30
    // December 2019: 368 days make week 53.
    QDate start = weekOneStart(date.year() + 1);
    if (date < start) start = weekOneStart(date.year());
    if (date < start) start = weekOneStart(date.year() - 1);
    return static_cast<int>(start.daysTo(date) / 7) + 1;
}

QString dateSeparator(const QLocale& locale) {
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    // Takes the first character that is neither a letter nor a quote: "dd.MM.yyyy" gives ".".
    for (QChar c : f)
        if (!c.isLetter() && c != u'\'') return QString(c);
    return QStringLiteral("/");
}

QString timeSeparator(const QLocale& locale) {
    const QString f = locale.timeFormat(QLocale::ShortFormat);
    // Unlike in a date format, a space isn't taken for the separator here.
    for (QChar c : f)
        if (!c.isLetter() && c != u'\'' && !c.isSpace()) return QString(c);
    return QStringLiteral(":");
}

double dateSerial(const QDateTime& when) {
    const double days = static_cast<double>(when.date().toJulianDay() - kSerialEpochJd);
    const double time = when.time().msecsSinceStartOfDay() / 86'400'000.0;
    // Before the epoch the fraction still counts forward from midnight: -1.25 is 29
    // December 1899, 06:00.
    return days >= 0 ? days + time : days - time;
}

std::optional<QDateTime> dateFromSerial(double serial) {
    // The years 100 to 9999.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0) return std::nullopt;
    // Cuts toward zero and takes the fraction without its sign, the reverse of dateSerial: -2.5 is
    // day -2 and half a day, 28 December 1899 at 12:00.
    const double whole = std::trunc(serial);
    const double fraction = std::fabs(serial - whole);
    const QDate date = QDate::fromJulianDay(kSerialEpochJd + static_cast<qint64>(whole));
    qint64 ms = std::llround(fraction * 86'400'000.0);
    // whole seconds, as the runtime shows them
    ms = (ms + 500) / 1000 * 1000;
    // Rounding can reach 24:00, which QTime can't hold: 0.999999 is 86,399,914 ms, rounds to
    // 86,400,000 and becomes midnight of the next day.
    if (ms >= 86'400'000) return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString shortDateText(QDate date, const QLocale& locale) {
    // Every run of "y" shorter than four (outside quotes) becomes "yyyy".
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString wide;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == u'\'') {
            quoted = !quoted;
            wide += c;
            ++i;
            continue;
        }
        if (quoted || c != u'y') {
            wide += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format[i + run] == u'y')
            ++run;
        // "d/M/yy" becomes "d/M/yyyy", so 1905 and 2005 stay apart; a longer run keeps its length.
        wide += QString(std::max<qsizetype>(run, 4), u'y');
        i += run;
    }
    return locale.toString(date, wide);
}

} // namespace vb
