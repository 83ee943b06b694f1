/*
 * Reads the cash window's remembered state from the INI file and turns it back into INI values.
 * Reading keeps three cases apart: a missing key takes a default or stays unset, a readable value
 * is converted, and an unreadable place or date becomes nullopt. Writing leaves out whatever is
 * unset. Numbers and dates are written in the form of the current locale but read tolerantly, so
 * that a file survives a change of locale. The two edge functions at the end work out where the
 * window goes on the screen.
 */
#include "cash/cash_state.h"

#include "core/app_settings.h"
#include "core/ini_file.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <QRegularExpression>
#include <cmath>

namespace cash {

namespace {

const QString kCash = QString::fromLatin1(IniSection::Cash);
const QString kCalendar = QString::fromLatin1(IniSection::Calendar);
const QString kGoto1 = QString::fromLatin1(IniSection::DateGoto1);
const QString kGoto2 = QString::fromLatin1(IniSection::DateGoto2);

// A value that tells a missing key from an empty one: no stored text holds it.
const QString kMissing = QStringLiteral("\x01missing\x01");

// Two digits with a leading zero: row 3 has the key "03".
QString countKey(int row) {
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// A stored place is a plain decimal number in the form of the locale it was written under:
// its point reads as "." or "," whatever the locale now is. Any other text reads as a number
// of the locale's own form.
std::optional<double> placeValue(const QString& text, const QLocale& locale) {
    // One separator at most, and no grouping: "1234,5", ".5" and "1e3" match, while "1,234.5" goes
    // on to the locale's reading. A lone comma counts as the decimal point, so "1,234" is 1.234.
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (plain.match(t).hasMatch()) {
        QString c = t;
        c.replace(u',', u'.');
        return vb::cNumber(c.toLatin1().constData());
    }
    return vb::toNumber(text, vb::NumberFormat::fromLocale(locale));
}

// A missing key gives the default and an unreadable or infinite value gives nullopt. The sign is
// dropped both here and in edgeText, so "-120" reads as 120.
std::optional<double> readEdge(const QString& ini, const QString& key, double def, const QLocale& locale) {
    const QString text = iniRead(ini, kCash, key, kMissing);
    if (text == kMissing) return std::fabs(def);
    if (auto v = placeValue(text, locale)) {
        if (std::isfinite(*v)) return std::fabs(*v);
    }
    return std::nullopt;
}

// Today stands in only for a missing key; a key whose text is empty or no date gives nullopt.
std::optional<QDate> readDate(const QString& ini, const QString& section, const QString& key, QDate today,
                              const QLocale& locale) {
    const QString text = iniRead(ini, section, key, kMissing);
    if (text == kMissing) return today;
    return readIniDate(text, locale);
}

void readGoto(const QString& ini, const QString& section,
              std::array<std::optional<QString>, kGotoEntries>& to) {
    for (int i = 0; i < kGotoEntries; ++i) {
        const QString text = iniRead(ini, section, QString::number(i + 1), kMissing);
        // A missing entry stays unset, while an empty one is kept as an empty text.
        if (text != kMissing) to[i] = text;
    }
}

void gotoValues(QList<IniValue>& to, const QString& section,
                const std::array<std::optional<QString>, kGotoEntries>& from) {
    for (int i = 0; i < kGotoEntries; ++i)
        if (from[i]) to.append({section, QString::number(i + 1), *from[i]});
}

QString edgeText(double v, const QLocale& locale) {
    // The decimal point may be the locale's comma, which placeValue reads back under another
    // locale too.
    return vb::storedText(std::fabs(v), locale.decimalPoint().at(0));
}

// One to `max` digits and nothing else.
std::optional<int> digits(QStringView part, int max) {
    // The length limit also keeps `n` from overflowing: four digits reach 9999 at most.
    if (part.isEmpty() || part.size() > max) return std::nullopt;
    int n = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

bool inCalendarRange(QDate date) {
    return date.isValid() && date >= calendarFirst() && date <= calendarLast();
}

QString dateSeparator(const QLocale& locale) {
    // The first character of the short date form that is no letter (d, M, y) and no blank.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Quoted text in a format is literal, so punctuation inside it is not taken for the separator.
    // "dd.MM.yyyy" gives "." and "M/d/yy" gives "/".
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (quoted || c.isLetter() || c.isSpace() || c == u'\'') continue;
        return QString(c);
    }
    return QStringLiteral("/");
}

// The order is day, month, year whatever the locale's own order, because readIniDate expects it: 5
// March 2024 with "." is "05.03.2024".
QString iniDateText(QDate date, const QLocale& locale) {
    const QString sep = dateSeparator(locale);
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(sep)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(sep)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> readIniDate(QStringView text, const QLocale& locale) {
    // Written with the separator of the locale the window closed under: this locale's, "/",
    // "." or "-" all read, the same one between day and month and between month and year.
    const QString t = text.trimmed().toString();
    // A separator that does not yield three numeric parts hands over to the next one.
    for (const QString& sep :
         {dateSeparator(locale), QStringLiteral("/"), QStringLiteral("."), QStringLiteral("-")}) {
        const QStringList parts = t.split(sep);
        if (parts.size() != 3) continue;
        const auto day = digits(parts[0].trimmed(), 2);
        const auto month = digits(parts[1].trimmed(), 2);
        // The year is taken as it stands: "24" is the year 24, with no century added.
        const auto year = digits(parts[2].trimmed(), 4);
        if (!day || !month || !year) continue;
        const QDate date(*year, *month, *day);
        // Once the three parts are numbers the answer is final: "31.02.2024" gives nullopt without
        // trying the other separators.
        return inCalendarRange(date) ? std::optional<QDate>(date) : std::nullopt;
    }
    return std::nullopt;
}

CashWindowState readCashState(const QString& iniPath, double defaultTop, double defaultLeft, QDate today,
                              const QLocale& locale) {
    CashWindowState s;
    s.top = readEdge(iniPath, QStringLiteral("Top"), defaultTop, locale);
    s.left = readEdge(iniPath, QStringLiteral("Left"), defaultLeft, locale);
    // Counts are taken as raw text, empty when missing; CashModel::load deals with those that are
    // too long.
    for (int row = 1; row <= 12; ++row)
        s.counts[row - 1] = iniRead(iniPath, kCash, countKey(row), QString());
    readGoto(iniPath, kGoto1, s.goto1);
    readGoto(iniPath, kGoto2, s.goto2);
    s.startDate = readDate(iniPath, kCalendar, QStringLiteral("StartDate"), today, locale);
    s.endDate = readDate(iniPath, kCalendar, QStringLiteral("EndDate"), today, locale);
    s.cashDate = readDate(iniPath, kCash, QStringLiteral("Date"), today, locale);
    return s;
}

QList<IniValue> cashStateValues(const CashWindowState& state, const QLocale& locale) {
    QList<IniValue> v;
    gotoValues(v, kGoto1, state.goto1);
    gotoValues(v, kGoto2, state.goto2);
    if (state.top) v.append({kCash, QStringLiteral("Top"), edgeText(*state.top, locale)});
    if (state.left) v.append({kCash, QStringLiteral("Left"), edgeText(*state.left, locale)});
    // Counts are listed even when empty, so that a cleared box is passed on as an empty value
    // instead of being left out.
    for (int row = 1; row <= 12; ++row)
        v.append({kCash, countKey(row), state.counts[row - 1]});
    if (state.startDate)
        v.append({kCalendar, QStringLiteral("StartDate"), iniDateText(*state.startDate, locale)});
    if (state.endDate) v.append({kCalendar, QStringLiteral("EndDate"), iniDateText(*state.endDate, locale)});
    if (state.cashDate) v.append({kCash, QStringLiteral("Date"), iniDateText(*state.cashDate, locale)});
    return v;
}

void writeCashState(const QString& iniPath, const CashWindowState& state, const QLocale& locale) {
    iniWriteAll(iniPath, cashStateValues(state, locale));
}

// An edge is kept while at least half the window fits on the screen beyond it; otherwise the
// window is centred. With a screen of 1000 and a window of 400 the limit is 800: an edge of 800
// stays, 850 becomes 300.
double checkedEdge(double edge, double screen, double window) {
    if (edge < 0 || edge > screen - window / 2) return (screen - window) / 2;
    return edge;
}

// This is not the centre but a quarter of the window's size beyond it: screen 1000 and window 400
// give 400, where centring gives 300.
double defaultEdge(double screen, double window) {
    return (screen - window / 2) / 2;
}

} // namespace cash
