// An independent check of the date calculator's period over many random date pairs across
// the calendar range: a second implementation on plain day numbers (civil calendar
// arithmetic of its own, months found from the day count, weekdays counted by division)
// must agree with dates::periodFields on every field.
#include "cash/date_calc.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
qint64 dayNumber(qint64 y, qint64 m, qint64 d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    qint64 y, m, d;
};

Civil civil(qint64 z) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 d = doy - (153 * mp + 2) / 5 + 1;
    const qint64 m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d};
}

qint64 monthLength(qint64 y, qint64 m) {
    return dayNumber(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - dayNumber(y, m, 1);
}

// The day number of a date moved by k calendar months, the day cut to a shorter month.
qint64 movedByMonths(Civil c, qint64 k) {
    const qint64 total = c.y * 12 + (c.m - 1) + k;
    const qint64 y = total >= 0 ? total / 12 : (total - 11) / 12;
    const qint64 m = total - y * 12 + 1;
    return dayNumber(y, m, std::min(c.d, monthLength(y, m)));
}

// Weekday 1 (Monday) to 7 of a day number; 1 January 1970 was a Thursday.
int isoWeekday(qint64 z) {
    return static_cast<int>(((z % 7) + 7 + 3) % 7) + 1;
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Expected {
    qint64 days = 0, weeks = 0;
    std::array<qint64, 7> rows{};
    int years = 0, months = 0, dayPart = 0;
};

Expected secondImplementation(qint64 from, qint64 to, Qt::DayOfWeek firstDay) {
    Expected e;
    e.days = to - from;
    e.weeks = e.days / 7;
    // Days of weekday w in (lo, hi], by counting multiples of seven from a day of that weekday.
    const qint64 lo = std::min(from, to), hi = std::max(from, to);
    for (int row = 0; row < 7; ++row) {
        const int weekday = (static_cast<int>(firstDay) - 1 + row) % 7 + 1;
        qint64 c = 0; // a day number with this weekday
        while (isoWeekday(c) != weekday)
            ++c;
        const qint64 n = floorDiv(hi - c, 7) - floorDiv(lo - c, 7);
        e.rows[row] = to >= from ? n : -n;
    }
    // Months: start from the average month length and walk to the last count that does not
    // pass the end (forward) or is not before it (backward).
    const Civil start = civil(from);
    qint64 k = static_cast<qint64>(static_cast<double>(e.days) / 30.436875);
    if (to >= from) {
        while (movedByMonths(start, k) > to)
            --k;
        while (movedByMonths(start, k + 1) <= to)
            ++k;
    } else {
        while (movedByMonths(start, k) < to)
            ++k;
        while (movedByMonths(start, k - 1) >= to)
            --k;
    }
    e.years = static_cast<int>(k / 12);
    e.months = static_cast<int>(k - 12 * (k / 12));
    e.dayPart = static_cast<int>(to - movedByMonths(start, k));
    return e;
}

qint64 toDayNumber(QDate d) {
    return dayNumber(d.year(), d.month(), d.day());
}

QDate fromDayNumber(qint64 z) {
    const Civil c = civil(z);
    return QDate(static_cast<int>(c.y), static_cast<int>(c.m), static_cast<int>(c.d));
}

} // namespace

class TestDatePeriodCheck : public QObject {
    Q_OBJECT
  private slots:
    void ownCalendarAgreesWithQDate();
    void randomPairs_data();
    void randomPairs();
};

// The second implementation's day numbers must themselves be right.
void TestDatePeriodCheck::ownCalendarAgreesWithQDate() {
    const qint64 first = toDayNumber(dates::calendarFirst());
    const qint64 last = toDayNumber(dates::calendarLast());
    QCOMPARE(last - first, dates::calendarFirst().daysTo(dates::calendarLast()));
    for (qint64 z = first; z <= last; z += 37) {
        const QDate q = fromDayNumber(z);
        QCOMPARE(toDayNumber(q), z);
        QCOMPARE(q.dayOfWeek(), isoWeekday(z));
    }
}

void TestDatePeriodCheck::randomPairs_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("any two days") << 0;
    QTest::newRow("start on the 28th to 31st") << 1;
    QTest::newRow("within a few months") << 2;
}

void TestDatePeriodCheck::randomPairs() {
    QFETCH(int, kind);
    QRandomGenerator rng(17u + static_cast<quint32>(kind));
    const qint64 first = toDayNumber(dates::calendarFirst());
    const qint64 last = toDayNumber(dates::calendarLast());
    const Qt::DayOfWeek firstDays[] = {Qt::Sunday, Qt::Monday, Qt::Saturday};
    for (int i = 0; i < 30000; ++i) {
        qint64 from = first + static_cast<qint64>(rng.bounded(static_cast<quint32>(last - first + 1)));
        if (kind == 1) {
            Civil c = civil(from);
            c.d = std::min<qint64>(28 + rng.bounded(4), monthLength(c.y, c.m));
            from = dayNumber(c.y, c.m, c.d);
        }
        qint64 to = first + static_cast<qint64>(rng.bounded(static_cast<quint32>(last - first + 1)));
        if (kind == 2) to = std::clamp<qint64>(from + rng.bounded(-200, 201), first, last);
        const Qt::DayOfWeek firstDay = firstDays[i % 3];

        const QDate start = fromDayNumber(from), end = fromDayNumber(to);
        const dates::PeriodFields got = dates::periodFields(start, end, firstDay);
        const Expected want = secondImplementation(from, to, firstDay);
        const QByteArray where =
            (start.toString(Qt::ISODate) + " to " + end.toString(Qt::ISODate)).toLatin1();
        QVERIFY2(got.days == want.days && got.weeks == want.weeks, where.constData());
        QVERIFY2(std::equal(got.weekdays.begin(), got.weekdays.end(), want.rows.begin()), where.constData());
        QVERIFY2(got.period.years == want.years && got.period.months == want.months &&
                     got.period.days == want.dayPart,
                 where.constData());
        // No part against the direction of the period, and the months stay below a year.
        const int sign = to >= from ? 1 : -1;
        QVERIFY2(sign * got.period.years >= 0 && sign * got.period.months >= 0 && sign * got.period.days >= 0,
                 where.constData());
        QVERIFY2(std::abs(got.period.months) <= 11, where.constData());
    }
}

QTEST_APPLESS_MAIN(TestDatePeriodCheck)
#include "test_date_period_check.moc"
