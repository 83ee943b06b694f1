// The date calculator's arithmetic without a window: the period fields, the add/subtract
// step, the year table and day box, and the week numbers.
#include "cash/date_calc.h"

#include <QTest>

using dates::Period;

// QTest::addColumn and QFETCH move values through Qt's metatype system, so the enum is declared to
// it before the tables use it as a column type.
Q_DECLARE_METATYPE(Qt::DayOfWeek)

namespace {
// Takes year, month, day in that order. QDate does not throw on an impossible date but becomes
// invalid, so a mistyped table row shows up only as a failed comparison.
QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}
} // namespace

// Qt Test calls each private slot. A slot ending in _data fills a table first, and the slot of the
// same name without the suffix then runs once for each row, so the two must agree on column names
// and types.
class TestDateCalc : public QObject {
    Q_OBJECT
  private slots:
    void period_data();
    void period();
    void computePeriodRunsOncePerDatePair();
    void addToDate_data();
    void addToDate();
    void yearRows_data();
    void yearRows();
    void dayBox_data();
    void dayBox();
    void weekNumbers_data();
    void weekNumbers();
};

// Values are signed: when the end lies before the start, days, weeks, weekday rows and period
// parts are zero or negative. The rows list begins with firstDay, not with a fixed weekday.
void TestDateCalc::period_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<qint64>("weeks");
    QTest::addColumn<QList<qint64>>("rows"); // empty: only their sum is checked
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("daysPart");

    QTest::newRow("same day") << d(2004, 3, 5) << d(2004, 3, 5) << Qt::Sunday << 0LL << 0LL
                              << QList<qint64>{0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 0;
    // The start day is not counted and the end day is. From Thursday 8 to Saturday 17 January,
    // Thursday, Friday and Saturday occur twice and the other weekdays once, ten days in all.
    QTest::newRow("7-17 Jan 2004, Monday first") << d(2004, 1, 7) << d(2004, 1, 17) << Qt::Monday << 10LL
                                                 << 1LL << QList<qint64>{1, 1, 1, 2, 2, 2, 1} << 0 << 0 << 10;
    // Swapping the dates negates every count. The weeks are cut toward zero: -10 / 7 gives -1, not
    // -2.
    QTest::newRow("17-7 Jan 2004, Monday first")
        << d(2004, 1, 17) << d(2004, 1, 7) << Qt::Monday << -10LL << -1LL
        << QList<qint64>{-1, -1, -1, -2, -2, -2, -1} << 0 << 0 << -10;
    // The same dates as in the Monday row, so only the order changes: Sunday's count moves from
    // the last place to the first.
    QTest::newRow("7-17 Jan 2004, Sunday first") << d(2004, 1, 7) << d(2004, 1, 17) << Qt::Sunday << 10LL
                                                 << 1LL << QList<qint64>{1, 1, 1, 1, 2, 2, 2} << 0 << 0 << 10;
    // 1 January 2004 was a Thursday and is left out. The remaining 365 days are 52 weeks and one
    // day, running from a Friday to a Friday, hence 53 Fridays.
    QTest::newRow("whole of 2004: Friday 53")
        << d(2004, 1, 1) << d(2004, 12, 31) << Qt::Monday << 365LL << 52LL
        << QList<qint64>{52, 52, 52, 52, 53, 52, 52} << 0 << 11 << 30;
    QTest::newRow("15 Jan 2003 - 20 Mar 2004")
        << d(2003, 1, 15) << d(2004, 3, 20) << Qt::Sunday << 430LL << 61LL << QList<qint64>{} << 1 << 2 << 5;
    QTest::newRow("2 Feb - 15 Mar 2004") << d(2004, 2, 2) << d(2004, 3, 15) << Qt::Sunday << 42LL << 6LL
                                         << QList<qint64>{6, 6, 6, 6, 6, 6, 6} << 0 << 1 << 13;
    QTest::newRow("15 Mar - 2 Feb 2004") << d(2004, 3, 15) << d(2004, 2, 2) << Qt::Monday << -42LL << -6LL
                                         << QList<qint64>{-6, -6, -6, -6, -6, -6, -6} << 0 << -1 << -13;
    // Months are always added to the original start. 31 January plus three months is 30 April,
    // past the end, so two months (31 March) and 29 days remain. Stepping month by month through
    // 28 February would give three months and one day instead.
    QTest::newRow("31 Jan - 29 Apr 2001: months by one addition")
        << d(2001, 1, 31) << d(2001, 4, 29) << Qt::Sunday << 88LL << 12LL << QList<qint64>{} << 0 << 2 << 29;
    // The day is cut to 30 because April has no 31st, and a cut date that equals the end counts as
    // a full month, leaving no days.
    QTest::newRow("31 Jan - 30 Apr 2001")
        << d(2001, 1, 31) << d(2001, 4, 30) << Qt::Sunday << 89LL << 12LL << QList<qint64>{} << 0 << 3 << 0;
    // Twelve months from 29 February are cut to 28 February 2005, which is the end itself, so this
    // is one whole year.
    QTest::newRow("29 Feb 2004 - 28 Feb 2005")
        << d(2004, 2, 29) << d(2005, 2, 28) << Qt::Sunday << 365LL << 52LL << QList<qint64>{} << 1 << 0 << 0;
    // One day short of the cut anniversary, so only eleven months fit: 29 January 2005, then 29
    // days.
    QTest::newRow("29 Feb 2004 - 27 Feb 2005") << d(2004, 2, 29) << d(2005, 2, 27) << Qt::Sunday << 364LL
                                               << 52LL << QList<qint64>{} << 0 << 11 << 29;
    // Backward, the cut works the same way: 31 March less one month is 29 February. The next row
    // ends a day earlier and gets -1 day on top of the same -1 month.
    QTest::newRow("31 Mar - 29 Feb 2004 backward")
        << d(2004, 3, 31) << d(2004, 2, 29) << Qt::Sunday << -31LL << -4LL << QList<qint64>{} << 0 << -1 << 0;
    QTest::newRow("31 Mar - 28 Feb 2004 backward") << d(2004, 3, 31) << d(2004, 2, 28) << Qt::Sunday << -32LL
                                                   << -4LL << QList<qint64>{} << 0 << -1 << -1;
    // Both ends of the calendar range: 1246 years and 11 months lead to 1 December 2999, and 30
    // days more to the last day.
    QTest::newRow("whole range") << d(1753, 1, 1) << d(2999, 12, 31) << Qt::Sunday << 455'456LL << 65'065LL
                                 << QList<qint64>{} << 1246 << 11 << 30;
    QTest::newRow("whole range backward") << d(2999, 12, 31) << d(1753, 1, 1) << Qt::Saturday << -455'456LL
                                          << -65'065LL << QList<qint64>{} << -1246 << -11 << -30;
}

void TestDateCalc::period() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(qint64, days);
    QFETCH(qint64, weeks);
    QFETCH(QList<qint64>, rows);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, daysPart);

    const dates::PeriodFields f = dates::periodFields(start, end, firstDay);
    QCOMPARE(f.days, days);
    QCOMPARE(f.weeks, weeks);
    // QCOMPARE needs both sides to be of one type, so the weekday counts are copied into a QList.
    // A row without a list skips this and relies on the sum below.
    if (!rows.isEmpty()) QCOMPARE(QList<qint64>(f.weekdays.begin(), f.weekdays.end()), rows);
    // Every counted day has exactly one weekday, so the seven counts must add up to the day count,
    // sign included.
    qint64 sum = 0;
    for (qint64 r : f.weekdays)
        sum += r;
    QCOMPARE(sum, days);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(f.period, (Period{years, months, daysPart}));
    // Adds the parts back to the start. Years and months go into a single addMonths so that the
    // day is cut once: 15 January 2003 plus 14 months is 15 March 2004, plus 5 days is the 20th.
    QCOMPARE(start.addMonths(12 * years + months).addDays(daysPart), end);
}

// computePeriod returns true when it calculates and false when the pair equals the one it
// calculated last. The calls build on each other, so their order matters.
void TestDateCalc::computePeriodRunsOncePerDatePair() {
    dates::PeriodCalculator calc(Qt::Monday);
    // Before the first calculation both remembered dates are invalid, so no valid pair can be
    // mistaken for one already done.
    QVERIFY(!calc.computedStart().isValid());
    QVERIFY(!calc.computedEnd().isValid());
    QVERIFY(calc.computePeriod(d(2004, 2, 2), d(2004, 3, 15)));
    QCOMPARE(calc.fields().days, 42);
    QVERIFY(!calc.computePeriod(d(2004, 2, 2), d(2004, 3, 15)));
    // Only the end changes here, and only the start in the last step. Each change alone must cause
    // a new calculation, which the day count confirms: 42, 43, then 42 again.
    QVERIFY(calc.computePeriod(d(2004, 2, 2), d(2004, 3, 16)));
    QCOMPARE(calc.fields().days, 43);
    QCOMPARE(calc.computedEnd(), d(2004, 3, 16));
    QVERIFY(calc.computePeriod(d(2004, 2, 3), d(2004, 3, 16)));
    QCOMPARE(calc.fields().days, 42);
}

// The amounts are never negative; the subtract column gives the direction. They are 64-bit so that
// the table can hold values beyond the range of int.
void TestDateCalc::addToDate_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<qint64>("years");
    QTest::addColumn<qint64>("months");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QDate>("expected"); // invalid: the step fails

    QTest::newRow("+1 month from 31 Jan 2004")
        << d(2004, 1, 31) << 0LL << 1LL << 0LL << false << d(2004, 2, 29);
    QTest::newRow("+1 month from 31 Jan 2003")
        << d(2003, 1, 31) << 0LL << 1LL << 0LL << false << d(2003, 2, 28);
    QTest::newRow("+1 year from 29 Feb 2004")
        << d(2004, 2, 29) << 1LL << 0LL << 0LL << false << d(2005, 2, 28);
    QTest::newRow("all zero gives the start") << d(2004, 7, 9) << 0LL << 0LL << 0LL << false << d(2004, 7, 9);
    // The day is cut after each step: 28 February 2005 after the year, 28 March after the month,
    // 29 March after the day. Adding 13 months at once would keep the 29th and end on 30 March.
    QTest::newRow("years, then months, then days")
        << d(2004, 2, 29) << 1LL << 1LL << 1LL << false << d(2005, 3, 29);
    QTest::newRow("months cut before the days")
        << d(2004, 1, 31) << 0LL << 1LL << 1LL << false << d(2004, 3, 1);
    QTest::newRow("-1 month from 31 Mar 2004")
        << d(2004, 3, 31) << 0LL << 1LL << 0LL << true << d(2004, 2, 29);
    QTest::newRow("-300 years from 2004 fails") << d(2004, 6, 1) << 300LL << 0LL << 0LL << true << QDate();
    QTest::newRow("-1 day from the first day fails") << d(1753, 1, 1) << 0LL << 0LL << 1LL << true << QDate();
    QTest::newRow("+1 day from the last day fails")
        << d(2999, 12, 31) << 0LL << 0LL << 1LL << false << QDate();
    // The last day itself is a valid result; one day more, as in the row above, is not.
    QTest::newRow("to the last day") << d(1753, 1, 1) << 1246LL << 11LL << 30LL << false << d(2999, 12, 31);
    QTest::newRow("box maxima years") << d(2004, 1, 1) << 99999LL << 0LL << 0LL << false << QDate();
    QTest::newRow("box maxima months") << d(2004, 1, 1) << 0LL << 99999LL << 0LL << false << QDate();
    QTest::newRow("box maxima days") << d(2004, 1, 1) << 0LL << 0LL << 999999LL << true << QDate();
    QTest::newRow("all maxima") << d(2004, 1, 1) << 99999LL << 99999LL << 999999LL << false << QDate();
    // The low 32 bits of all three amounts are zero. Narrowed to 32 bits they would turn into "add
    // nothing" and return the start, so the range must be checked before any narrowing.
    QTest::newRow("far beyond int") << d(2004, 1, 1) << (1LL << 40) << (1LL << 40) << (1LL << 62) << false
                                    << QDate();
}

void TestDateCalc::addToDate() {
    QFETCH(QDate, start);
    QFETCH(qint64, years);
    QFETCH(qint64, months);
    QFETCH(qint64, days);
    QFETCH(bool, subtract);
    QFETCH(QDate, expected);
    const auto got = dates::addToDate(start, years, months, days, subtract);
    // addToDate returns no value on failure. Turning that into an invalid date lets one column
    // describe both outcomes.
    QCOMPARE(got.value_or(QDate()), expected);
}

// The days column is the length of the whole year, while dayOfYear belongs to the date. 1 March is
// day 60 in a common year and 61 in a leap year, so it shows whether 29 February was counted.
void TestDateCalc::yearRows_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("dayOfYear");
    QTest::newRow("2004 leap") << d(2004, 12, 31) << 366 << 366;
    QTest::newRow("2005") << d(2005, 3, 1) << 365 << 60;
    QTest::newRow("1900 not leap") << d(1900, 3, 1) << 365 << 60;
    QTest::newRow("2000 leap") << d(2000, 3, 1) << 366 << 61;
    QTest::newRow("first day of the range") << d(1753, 1, 1) << 365 << 1;
    QTest::newRow("last day of the range") << d(2999, 12, 31) << 365 << 365;
}

void TestDateCalc::yearRows() {
    QFETCH(QDate, date);
    QFETCH(int, days);
    QFETCH(int, dayOfYear);
    const dates::YearRow row = dates::yearRow(date);
    QCOMPARE(row.firstDay, QDate(date.year(), 1, 1));
    // For 2999 this is 1 January 3000, outside the calendar range, and yearRow must still return
    // it.
    QCOMPARE(row.nextYear, QDate(date.year() + 1, 1, 1));
    QCOMPARE(row.days, days);
    QCOMPARE(dates::dayOfYear(date), dayOfYear);
}

// The first three columns go in: the typed text, the calendar's current date, whose year is used,
// and the day number accepted last. The other four are expected back.
void TestDateCalc::dayBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("calendar");
    QTest::addColumn<int>("lastAccepted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QDate>("date");

    QTest::newRow("60 in 2004") << "60" << d(2004, 5, 5) << 126 << "60" << 60 << false << d(2004, 2, 29);
    QTest::newRow("60 in 2005") << "60" << d(2005, 5, 5) << 125 << "60" << 60 << false << d(2005, 3, 1);
    QTest::newRow("366 in 2004") << "366" << d(2004, 5, 5) << 126 << "366" << 366 << false << d(2004, 12, 31);
    // 2005 has 365 days, so 366 is refused: the box goes back to 10, the day accepted last, and
    // restored is set.
    QTest::newRow("366 in 2005 restores")
        << "366" << d(2005, 1, 10) << 10 << "10" << 10 << true << d(2005, 1, 10);
    QTest::newRow("0 restores") << "0" << d(2004, 2, 14) << 45 << "45" << 45 << true << d(2004, 2, 14);
    QTest::newRow("empty restores") << "" << d(2004, 2, 14) << 45 << "45" << 45 << true << d(2004, 2, 14);
    // The text is rewritten to "7", but the number was accepted, so restored stays false.
    QTest::newRow("leading zeros dropped")
        << "007" << d(2004, 2, 14) << 45 << "7" << 7 << false << d(2004, 1, 7);
    QTest::newRow("leading digits of pasted text")
        << "12abc" << d(2004, 2, 14) << 45 << "12" << 12 << false << d(2004, 1, 12);
    QTest::newRow("no digits restores")
        << "abc" << d(2004, 2, 14) << 45 << "45" << 45 << true << d(2004, 2, 14);
    QTest::newRow("huge number restores")
        << "99999999999999999999999" << d(2004, 2, 14) << 45 << "45" << 45 << true << d(2004, 2, 14);
    // 366 was accepted in a leap year and is limited to 365 here. The date follows that day, 31
    // December, and not the calendar's 1 June. In the other restoring rows the two agree, so only
    // this one tells them apart.
    QTest::newRow("last accepted of a longer year stays inside")
        << "0" << d(2005, 6, 1) << 366 << "365" << 365 << true << d(2005, 12, 31);
}

void TestDateCalc::dayBox() {
    QFETCH(QString, typed);
    QFETCH(QDate, calendar);
    QFETCH(int, lastAccepted);
    QFETCH(QString, text);
    QFETCH(int, accepted);
    QFETCH(bool, restored);
    QFETCH(QDate, date);
    const dates::DayBoxStep step = dates::dayBoxStep(typed, calendar, lastAccepted);
    QCOMPARE(step.text, text);
    QCOMPARE(step.acceptedDay, accepted);
    QCOMPARE(step.restored, restored);
    QCOMPARE(step.date, date);
}

// The page number depends on the first day of the week; the report number does not take it. In
// these rows the report counts Sunday-first weeks with 1 January in week 1.
void TestDateCalc::weekNumbers_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("report");

    // Monday first: ISO 8601, where 1 January can lie in the last week of the year before.
    QTest::newRow("ISO: 1 Jan 2005 is week 53") << d(2005, 1, 1) << Qt::Monday << 53 << 1;
    // This Monday starts the ISO week that holds 1 January 2009, so it is week 1 already, while
    // the report still counts within 2008.
    QTest::newRow("ISO: 29 Dec 2008 is week 1") << d(2008, 12, 29) << Qt::Monday << 1 << 53;
    QTest::newRow("ISO: 10 Jan 2005") << d(2005, 1, 10) << Qt::Monday << 2 << 3;
    QTest::newRow("Sunday first: 10 Jan 2005") << d(2005, 1, 10) << Qt::Sunday << 3 << 3;
    QTest::newRow("Sunday first: 10 Jan 2004") << d(2004, 1, 10) << Qt::Sunday << 2 << 2;
    // 1 January 2000 was a Saturday, so week 1 has a single day. After 52 full weeks, Sunday 31
    // December opens week 54, the highest number a year can reach this way.
    QTest::newRow("31 Dec 2000 is week 54") << d(2000, 12, 31) << Qt::Sunday << 54 << 54;
    QTest::newRow("7 Jan 2001 is week 2") << d(2001, 1, 7) << Qt::Sunday << 2 << 2;
    QTest::newRow("6 Jan 2001 is week 1") << d(2001, 1, 6) << Qt::Sunday << 1 << 1;
    QTest::newRow("Saturday first: 1 Jan 2005") << d(2005, 1, 1) << Qt::Saturday << 1 << 1;
    QTest::newRow("Saturday first: 8 Jan 2005") << d(2005, 1, 8) << Qt::Saturday << 2 << 2;
}

void TestDateCalc::weekNumbers() {
    QFETCH(QDate, date);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(int, page);
    QFETCH(int, report);
    QCOMPARE(dates::pageWeekNumber(date, firstDay), page);
    QCOMPARE(dates::calendarReportWeek(date), report);
}

// Creates no application object, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestDateCalc)
#include "test_date_calc.moc"
