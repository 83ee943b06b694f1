// Format masks on numbers and dates, under fixed locales.
#include "platform/vb/format.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <QTest>
#include <clocale>
#include <string>

namespace {
// The locales are spelled out so that the separators and names in the expected texts do not depend
// on the machine the tests run on.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kRu(QLocale::Russian, QLocale::Russia);
const QLocale kDe(QLocale::German, QLocale::Germany);
} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row, so the two
// must be renamed together.
class TestFormat : public QObject {
    Q_OBJECT
  private slots:
    void numberMasks_data();
    void numberMasks();
    void otherLocales();
    void rejectedMasks();
    void dateMasks_data();
    void dateMasks();
    void namedDates();
    void weekOfYearRules();
    void serials();
    void underCommaNumericLocale();
};

void TestFormat::numberMasks_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    // The last # is an optional third decimal: 1234.5 fills just the two 0 places and gives
    // 1,234.50, while 1234.5678 is rounded to three places and gives 1,234.568.
    const QString copyMask = QStringLiteral("#,###,###,###,##0.00#");
    QTest::newRow("copy mask, 1234.5") << 1234.5 << copyMask << "1,234.50";
    QTest::newRow("copy mask, 1234.5678") << 1234.5678 << copyMask << "1,234.568";
    QTest::newRow("copy mask, negative") << -1234.5 << copyMask << "-1,234.50";
    // The first point is the decimal point even with text before it, so the 00 takes the 50 of
    // 1234.5; the point after "коп" is plain text.
    QTest::newRow("roubles mask") << 1234.5 << QStringLiteral("#,###,###,###,##0 руб. 00 коп.")
                                  << QStringLiteral("1,234 руб. 50 коп.");
    QTest::newRow("example amount") << 123456789.87 << "#,###,###,###,##0.00"
                                    << "123,456,789.87";
    // A single comma among the places turns on grouping by threes for the whole number; its
    // position in the mask does not matter.
    QTest::newRow("commas anywhere") << 1234567.0 << "#,#0"
                                     << "1,234,567";
    QTest::newRow("big") << 1e15 << "#,##0"
                         << "1,000,000,000,000,000";
    QTest::newRow("no grouping") << 1234567.0 << "0"
                                 << "1234567";
    // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67. The expected 2.68 needs rounding on the decimal digits as written.
    QTest::newRow("half away, as written") << 2.675 << "0.00"
                                           << "2.68";
    // Rounding half to even would give 2.66 here, so this row tells the two rules apart.
    QTest::newRow("half away, not even") << 2.665 << "0.00"
                                         << "2.67";
    QTest::newRow("half away, negative") << -2.5 << "0"
                                         << "-3";
    // Rounding comes before grouping: the carry makes a fourth integer digit, which then needs its
    // comma.
    QTest::newRow("carry through nines") << 999.995 << "#,##0.00"
                                         << "1,000.00";
    QTest::newRow("# shows no leading zero") << 0.5 << "#.00"
                                             << ".50";
    QTest::newRow("0 shows a leading zero") << 0.5 << "0.00"
                                            << "0.50";
    // Once a 0 place is reached, the places after it are filled too: 5 leaves the # empty and
    // gives 05.
    QTest::newRow("zeros from the first 0") << 5.0 << "#00"
                                            << "05";
    QTest::newRow("trailing # drops zero") << 1.5 << "0.0#"
                                           << "1.5";
    QTest::newRow("point kept without digits") << 5.0 << "#.##"
                                               << "5.";
    // The sign is settled after rounding, so a value that rounds to 0.00 gets no minus.
    QTest::newRow("minus zero is zero") << -0.001 << "0.00"
                                        << "0.00";
    // Digits fill the places from the right and literals stay where they are, so 1234 splits
    // around the dash.
    QTest::newRow("literals among places") << 1234.0 << "##-##"
                                           << "12-34";
    // With six digits for four places, the leftmost place takes the surplus: 123 goes there, then
    // 4, the dash and 56.
    QTest::newRow("extra digits at the first place") << 123456.0 << "##-##"
                                                     << "1234-56";
    QTest::newRow("quoted and escaped") << 5.0 << "0\" kg\"\\#"
                                        << "5 kg#";
    // The percent sign multiplies by 100 before rounding: 0.256 becomes 25.6 and then 26.
    QTest::newRow("percent") << 0.256 << "0%"
                             << "26%";
    // A negative section formats the magnitude and supplies its own sign marks, so no minus is
    // added.
    QTest::newRow("negative section") << -5.0 << "0;(0)"
                                      << "(5)";
    QTest::newRow("zero section") << 0.0 << "0;(0);\"nil\""
                                  << "nil";
    // An empty second section falls back to the first one, and the minus comes back with it.
    QTest::newRow("empty negative section") << -5.0 << "0;;z"
                                            << "-5";
    QTest::newRow("integer digits before a bare point") << 12.345 << ".00"
                                                        << "12.35";
    QTest::newRow("empty mask") << 1234.5 << ""
                                << "1234.5";
    QTest::newRow("no places: text only") << 7.0 << "Total"
                                          << "Total";
    // Date codes make the number a day serial counted from 30 December 1899, so 45000 is 15 March
    // 2023.
    QTest::newRow("date mask on a serial") << 45000.0 << "yyyy-mm-dd"
                                           << "2023-03-15";
}

void TestFormat::numberMasks() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    const auto got = vb::formatNumber(value, mask, kUs);
    // The result is empty when a mask is refused, so it must be checked before it is dereferenced.
    QVERIFY(got);
    QCOMPARE(*got, expected);
}

void TestFormat::otherLocales() {
    QCOMPARE(*vb::formatNumber(1234.5, u"#,##0.00", kDe), QStringLiteral("1.234,50"));
    // An empty mask still uses the locale's decimal comma, but adds no grouping.
    QCOMPARE(*vb::formatNumber(1234.5, u"", kDe), QStringLiteral("1234,5"));
    // The point of the mask is the locale's separator, wherever the mask puts it.
    QCOMPARE(*vb::formatNumber(1234.5, u"#,###,###,###,##0 руб. 00 коп.", kRu),
             QStringLiteral("1\u00a0234 руб, 50 коп."));
}

void TestFormat::rejectedMasks() {
    // A date mask on a number that is no date in the years 100 to 9999.
    QVERIFY(!vb::formatNumber(123456789.87, u"dd/mm/yyyy", kUs));
    // 700000 days are more than 1900 years, so this serial falls well before the year 100.
    QVERIFY(!vb::formatNumber(-700000, u"Long Date", kUs));
    // A valid QDate, but the last day before the supported range begins.
    QVERIFY(!vb::formatDate(QDate(99, 12, 31), u"yyyy", kUs));
    QVERIFY(!vb::formatDate(QDate(), u"yyyy", kUs));
}

void TestFormat::dateMasks_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // One-digit minutes and seconds show whether a code pads, and an afternoon hour separates the
    // 12-hour clock from the 24-hour one.
    const QDateTime sat(QDate(2026, 12, 19), QTime(14, 5, 9));
    // 1 January 2026 is a Thursday, so week 2 starts on Sunday the 4th. Day 353 is 49 whole weeks
    // and some days later, hence ww gives 51. The unclosed bracket is plain text.
    QTest::newRow("report pattern, en")
        << sat << "DDDD, dd MMMM yyyy. (ww" << kUs << "Saturday, 19 December 2026. (51";
    QTest::newRow("report pattern, ru") << sat << QStringLiteral("DDDD, dd MMMM yyyy г. (ww") << kRu
                                        << QStringLiteral("суббота, 19 декабря 2026 г. (51");
    QTest::newRow("separators, en") << sat << "d/m/yy" << kUs << "19/12/26";
    // The slash stands for the locale's date separator, which is a point in Russian.
    QTest::newRow("separators, ru") << sat << "dd/mm/yyyy" << kRu << "19.12.2026";
    QTest::newRow("short names") << sat << "ddd d mmm" << kUs << "Sat 19 Dec";
    // Day of the year, weekday counted from Sunday as 1, and quarter.
    QTest::newRow("day, weekday, quarter") << sat << "y w q" << kUs << "353 7 4";
    QTest::newRow("time") << sat << "hh:mm:ss" << kUs << "14:05:09";
    // After an hour code m gives the minute, 5, where it would otherwise give the month, 12.
    QTest::newRow("m after h is minutes") << sat << "h:m" << kUs << "14:5";
    QTest::newRow("12-hour") << sat << "h:nn AM/PM" << kUs << "2:05 PM";
    QTest::newRow("12-hour, short") << sat << "hh a/p" << kUs << "02 p";
    QTest::newRow("quoted text") << sat << "yyyy \"year\"" << kUs << "2026 year";
    QTest::newRow("early year, four digits")
        << QDateTime(QDate(105, 3, 1), QTime(0, 0)) << "yyyy" << kUs << "0105";
}

void TestFormat::dateMasks() {
    QFETCH(QDateTime, when);
    QFETCH(QString, mask);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const auto got = vb::formatDate(when, mask, locale);
    QVERIFY(got);
    QCOMPARE(*got, expected);
}

void TestFormat::namedDates() {
    const QDate d(2026, 12, 19);
    QCOMPARE(*vb::formatDate(d, u"Short Date", kUs), kUs.toString(d, QLocale::ShortFormat));
    QCOMPARE(vb::shortDateText(d, kUs), QStringLiteral("12/19/2026"));
    QCOMPARE(vb::shortDateText(d, kRu), QStringLiteral("19.12.2026"));
    QCOMPARE(vb::shortDateText(d, QLocale("en_GB")), QStringLiteral("19/12/2026"));
    // The name is in lower case here: named formats are matched without regard to case.
    QCOMPARE(*vb::formatDate(d, u"long date", kRu), kRu.toString(d, QLocale::LongFormat));
    QCOMPARE(*vb::formatDate(d, u"Medium Date", kUs), QStringLiteral("19-Dec-26"));
    // A named format on a number reads it as a date serial.
    QCOMPARE(*vb::formatNumber(45000, u"Short Date", kUs),
             kUs.toString(QDate(2023, 3, 15), QLocale::ShortFormat));
    // General date: the date alone at midnight, else date and time; four-digit years.
    QCOMPARE(*vb::formatDate(QDateTime(d, QTime(0, 0)), u"General Date", kUs), QStringLiteral("12/19/2026"));
    // Just the date and the blank after it are checked; the wording of the time is left open.
    QVERIFY(vb::formatDate(QDateTime(d, QTime(9, 30)), u"General Date", kUs)->startsWith(u"12/19/2026 "));
}

void TestFormat::weekOfYearRules() {
    // Sunday weeks, week 1 holds 1 January: 1 to 54.
    QCOMPARE(vb::weekOfYear(QDate(2026, 1, 1)), 1);
    QCOMPARE(vb::weekOfYear(QDate(2026, 1, 3)), 1); // Saturday
    QCOMPARE(vb::weekOfYear(QDate(2026, 1, 4)), 2); // Sunday
    // 2022 begins on a Saturday, so week 1 is one day long and the year's last Saturday closes
    // week 53.
    QCOMPARE(vb::weekOfYear(QDate(2022, 12, 31)), 53);
    QCOMPARE(vb::weekOfYear(QDate(2000, 12, 31)), 54); // a leap year that begins on Saturday
    // Monday weeks with the four-day rule are the ISO weeks.
    const vb::WeekRule iso{Qt::Monday, vb::WeekRule::FirstFourDays};
    // The range crosses eight turns of the year, among them those after 2020 and 2026, which have
    // 53 ISO weeks.
    for (QDate d(2019, 12, 20); d < QDate(2027, 1, 10); d = d.addDays(1))
        QCOMPARE(vb::weekOfYear(d, iso), d.weekNumber());
    const vb::WeekRule full{Qt::Sunday, vb::WeekRule::FirstFullWeek};
    QCOMPARE(vb::weekOfYear(QDate(2026, 1, 3), full), 52); // before the first Sunday: last week of 2025
    QCOMPARE(vb::weekOfYear(QDate(2026, 1, 4), full), 1);
}

void TestFormat::serials() {
    QCOMPARE(vb::dateSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    QCOMPARE(vb::dateSerial(QDateTime(QDate(2023, 3, 15), QTime(12, 0))), 45000.5);
    // The whole part counts days back to 29 December, but the fraction is read as a magnitude: .25
    // is 06:00 on that day, not six hours before it.
    QCOMPARE(*vb::dateFromSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    QCOMPARE(*vb::dateFromSerial(45000.5), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    // Three million days reach past the year 9999.
    QVERIFY(!vb::dateFromSerial(3e6));
}

// The application runs under the user's LC_NUMERIC (Qt sets it from the environment);
// where that writes a decimal comma the C library's own readers stop at a ".".
void TestFormat::underCommaNumericLocale() {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    if (!found) QSKIP("no system locale with a decimal comma is installed");
    const vb::NumberFormat us = vb::NumberFormat::fromLocale(kUs);
    // The results are gathered first and compared after the locale is restored: a failing QCOMPARE
    // returns at once and would leave the comma locale set for whatever runs next. The tie 2.675
    // goes to 2.68 because 8 is even.
    const double rounded = vb::roundHalfEven(2.675, 2);
    const double read = vb::numberValue(u"1,234.5", us);
    const double leading = vb::val(u"1250.5");
    const QString plain = vb::plainText(0.1);
    const auto masked = vb::formatNumber(1234.5678, u"#,##0.00#", kUs);
    std::setlocale(LC_NUMERIC, before.c_str());
    QCOMPARE(rounded, 2.68);
    QCOMPARE(read, 1234.5);
    QCOMPARE(leading, 1250.5);
    QCOMPARE(plain, QStringLiteral("0.1"));
    QCOMPARE(*masked, QStringLiteral("1,234.568"));
}

QTEST_GUILESS_MAIN(TestFormat)
#include "test_format.moc"
