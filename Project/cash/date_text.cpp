/*
 * Writes dates and periods as text for a locale and reads such text back. Writing uses the
 * locale's own Qt formats, with short years widened, or fixed masks handed to vb::formatDate. For
 * reading, tokens() splits a Qt date format into fields and literals, and a DateReader walks the
 * text with them. dateFromText tries several formats in turn and stops at the first that uses up
 * the whole text and names a real date. Nothing is kept between calls.
 */
#include "cash/date_text.h"

#include "platform/vb/format.h"

#include <QList>

namespace dates {

QString periodText(const Period& period, int language) {
    const bool english = language == 0;
    // The blanks around the day and month units separate the parts: 3, 2 and 1 give "3 day(s) 2
    // month(s) 1 year(s)".
    const QString day = english ? QStringLiteral(" day(s) ") : QStringLiteral(" дн. ");
    const QString month = english ? QStringLiteral(" month(s) ") : QStringLiteral(" мес. ");
    const QString year = english ? QStringLiteral(" year(s)") : QStringLiteral(" г.");
    return QString::number(period.days) + day + QString::number(period.months) + month +
           QString::number(period.years) + year;
}

std::array<QString, 7> weekdayNames(const QLocale& locale) {
    std::array<QString, 7> names;
    const int first = static_cast<int>(locale.firstDayOfWeek());
    // Qt numbers the days 1 (Monday) to 7 (Sunday), so the sum is taken from zero, wrapped and
    // shifted back. With Sunday first, row 0 gives 6 % 7 + 1 = 7 and row 1 gives 7 % 7 + 1 = 1.
    for (int row = 0; row < 7; ++row)
        names[row] = locale.dayName((first - 1 + row) % 7 + 1, QLocale::LongFormat);
    return names;
}

namespace {

QString masked(QDate date, QStringView mask, const QLocale& locale) {
    return vb::formatDate(date, mask, locale).value_or(QString());
}

// One field or literal of a Qt date format.
struct FormatToken {
    enum Kind { Literal, Day, Month, MonthName, Weekday, Year } kind = Literal;
    QString text; // the literal
};

// Splits a format in reading order: "d MMM yyyy" becomes Day, " ", MonthName, " ", Year.
QList<FormatToken> tokens(QStringView format) {
    QList<FormatToken> out;
    // Neighbouring literals are joined into one token, because DateReader::literal matches a run
    // of blanks as a whole. Were the run split over two tokens, the first would use up all the
    // blanks in the text and the second would fail.
    auto literal = [&](QStringView s) {
        if (out.isEmpty() || out.last().kind != FormatToken::Literal)
            out.append(FormatToken{FormatToken::Literal, {}});
        out.last().text += s;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') { // quoted text; '' is a quote
            qsizetype j = i + 1;
            if (j < format.size() && format[j] == u'\'') {
                literal(u"'");
                i = j + 1;
                continue;
            }
            // A quote that is never closed takes the rest of the format as its text; i then passes
            // the end and the loop stops.
            while (j < format.size() && format[j] != u'\'')
                ++j;
            literal(format.mid(i + 1, j - i - 1));
            i = j + 1;
            continue;
        }
        // A run of one letter is one field. Its length tells numbers from names for d and M, but
        // is ignored for y, since the reader takes either year width.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'd')
            out.append(FormatToken{run >= 3 ? FormatToken::Weekday : FormatToken::Day, {}});
        else if (c == u'M')
            out.append(FormatToken{run >= 3 ? FormatToken::MonthName : FormatToken::Month, {}});
        else if (c == u'y')
            out.append(FormatToken{FormatToken::Year, {}});
        else
            literal(format.mid(i, run));
        i += run;
    }
    return out;
}

// Matches one text against date formats. It keeps a view of the text and a reference to the
// locale, so both must outlive it.
class DateReader {
  public:
    DateReader(QStringView text, const QLocale& locale) : text_(text), locale_(locale) {}

    // Each call starts again at the first character, so one reader can try many formats. A day,
    // month or year the format lacks stays 0, which makes the date invalid.
    std::optional<QDate> read(QStringView format) {
        pos_ = 0;
        int day = 0, month = 0, year = 0, weekday = 0;
        for (const FormatToken& t : tokens(format)) {
            bool ok = false;
            switch (t.kind) {
            case FormatToken::Literal:
                ok = literal(t.text);
                break;
            case FormatToken::Day:
                ok = number(1, 2, &day);
                break;
            case FormatToken::Month:
                ok = number(1, 2, &month);
                break;
            case FormatToken::MonthName:
                ok = name(
                    &month, [this](int m, QLocale::FormatType f) { return locale_.monthName(m, f); },
                    [this](int m, QLocale::FormatType f) { return locale_.standaloneMonthName(m, f); }, 12);
                break;
            case FormatToken::Weekday:
                ok = name(
                    &weekday, [this](int d, QLocale::FormatType f) { return locale_.dayName(d, f); },
                    [this](int d, QLocale::FormatType f) { return locale_.standaloneDayName(d, f); }, 7);
                break;
            case FormatToken::Year: {
                // The width is taken from the digits consumed, not from the value: "05" becomes
                // 2005 and "30" becomes 1930, but "0029" stays year 29. Three digits are refused.
                const qsizetype from = pos_;
                ok = number(2, 4, &year);
                if (ok && pos_ - from == 3) ok = false;
                if (ok && pos_ - from == 2) year += year < 30 ? 2000 : 1900;
                break;
            }
            }
            if (!ok) return std::nullopt;
        }
        if (pos_ != text_.size()) return std::nullopt;
        const QDate date(year, month, day);
        // QDate refuses days such as 31 February. A weekday that was read must also agree with the
        // date; 0 means the format had none.
        if (!date.isValid() || (weekday != 0 && date.dayOfWeek() != weekday)) return std::nullopt;
        return date;
    }

  private:
    // Sets *value only on success. With limits 1 and 2, "123" stops after "12" and fails on the
    // digit that follows. On failure pos_ may already have moved, which is harmless because read()
    // then gives up the format.
    bool number(int minDigits, int maxDigits, int* value) {
        int n = 0, digits = 0;
        while (pos_ < text_.size() && digits < maxDigits && text_[pos_].isDigit()) {
            n = n * 10 + text_[pos_].digitValue();
            ++pos_;
            ++digits;
        }
        // A longer run of digits is not this field.
        if (digits < minDigits || (pos_ < text_.size() && text_[pos_].isDigit())) return false;
        *value = n;
        return true;
    }

    // Blanks match any run of blanks; other characters match without regard to case.
    bool literal(QStringView lit) {
        for (qsizetype i = 0; i < lit.size(); ++i) {
            if (lit[i].isSpace()) {
                // A blank in the format needs at least one in the text; after that, both runs are
                // skipped whatever their lengths.
                if (pos_ >= text_.size() || !text_[pos_].isSpace()) return false;
                while (pos_ < text_.size() && text_[pos_].isSpace())
                    ++pos_;
                while (i + 1 < lit.size() && lit[i + 1].isSpace())
                    ++i;
                continue;
            }
            if (pos_ >= text_.size() || text_[pos_].toCaseFolded() != lit[i].toCaseFolded()) return false;
            ++pos_;
        }
        return true;
    }

    // The longest of the locale's names (long and short, in a date and standing alone).
    template <typename Named, typename Standalone>
    bool name(int* value, Named named, Standalone standalone, int count) {
        qsizetype best = 0;
        const QStringView rest = text_.mid(pos_);
        for (int i = 1; i <= count; ++i) {
            // Narrow names are single letters that name several days or months.
            for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (const QString& n : {named(i, f), standalone(i, f)}) {
                    // The strict comparison lets the longest name win and keeps an empty name from
                    // matching. For "March 5", "March" beats "Mar", which would leave "ch" to fail
                    // against the next literal.
                    if (n.size() > best && rest.startsWith(n, Qt::CaseInsensitive)) {
                        best = n.size();
                        *value = i;
                    }
                }
            }
        }
        // pos_ moves only after all names are compared, since each is tested at the same place;
        // with no match it stays put.
        pos_ += best;
        return best > 0;
    }

    QStringView text_;
    const QLocale& locale_;
    qsizetype pos_ = 0;
};

bool withinBounds(QDate date, DateBounds bounds) {
    if (bounds == DateBounds::Calendar) return inCalendarRange(date);
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

constexpr qsizetype kMaxDateText = 256;

} // namespace

DateCopyTexts dateCopyTexts(QDate date, const QLocale& locale) {
    return {shortDateText(date, locale), masked(date, u"dd-mmm-yyyy", locale),
            masked(date, u"dd MMMM yyyy", locale),
            locale.toString(date, fourDigitYears(locale.dateFormat(QLocale::LongFormat)))};
}

// Uses the pickers' format, so a copied short date looks the same as the one a picker shows.
QString shortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, pickerFormat(locale));
}

QString gotoEntryText(QDate date, const QLocale& locale) {
    return masked(date, u"dd MMMM yyyy", locale);
}

QString pickerFormat(const QLocale& locale) {
    return fourDigitYears(locale.dateFormat(QLocale::ShortFormat));
}

// "dd/MM/yy" becomes "dd/MM/yyyy"; other fields and quoted text are copied unchanged.
QString fourDigitYears(QStringView format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // A doubled quote toggles twice and so leaves the state as it was. Quotes and quoted
        // characters are copied one at a time, which keeps a quoted y from being taken for a year.
        if (c == u'\'') quoted = !quoted;
        qsizetype run = 1;
        while (!quoted && c != u'\'' && i + run < format.size() && format[i + run] == c)
            ++run;
        if (!quoted && c == u'y')
            out += QStringLiteral("yyyy");
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

std::optional<QDate> dateFromText(QStringView text, const QLocale& locale, DateBounds bounds) {
    // Measured before trimming, so surrounding blanks count towards the limit.
    if (text.size() > kMaxDateText) return std::nullopt;
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    DateReader reader(trimmed, locale);
    const QString formats[] = {locale.dateFormat(QLocale::ShortFormat),
                               locale.dateFormat(QLocale::LongFormat),
                               locale.dateFormat(QLocale::NarrowFormat), QStringLiteral("dd-MMM-yy"),
                               QStringLiteral("dd MMMM yyyy")};
    for (const QString& f : formats) {
        // The first format that reads the text decides. If its date is out of bounds the search
        // ends there, and no later format gets to read the text as another date.
        if (auto d = reader.read(f)) return withinBounds(*d, bounds) ? d : std::nullopt;
    }
    return std::nullopt;
}

} // namespace dates
