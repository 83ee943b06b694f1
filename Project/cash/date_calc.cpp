#include "cash/date_calc.h"

#include "platform/vb/format.h"

namespace dates {

Period periodBetween(QDate start, QDate end) {
    if (!start.isValid() || !end.isValid() || start == end) return {};
    // Moving the start by k months is monotone in k, so the counted months are the last k
    // that does not pass the end; it is the month difference or one less (forward) or
    // one more (backward).
    int k = (end.year() - start.year()) * 12 + (end.month() - start.month());
    if (end > start) {
        if (start.addMonths(k) > end) --k;
    } else {
        if (start.addMonths(k) < end) ++k;
    }
    Period p;
    p.years = k / 12; // truncation keeps years and months of one sign
    p.months = k % 12;
    p.days = static_cast<int>(start.addMonths(k).daysTo(end));
    return p;
}

int weekdayRow(QDate date, Qt::DayOfWeek firstDay) {
    return (date.dayOfWeek() - static_cast<int>(firstDay) + 7) % 7;
}

PeriodFields periodFields(QDate start, QDate end, Qt::DayOfWeek firstDay) {
    PeriodFields f;
    if (!start.isValid() || !end.isValid()) return f;
    f.days = start.daysTo(end);
    f.weeks = f.days / 7;
    f.weekdays.fill(f.weeks);
    // The days left over beyond the whole weeks; the weekday of start + k is k rows on.
    const int startRow = weekdayRow(start, firstDay);
    auto rowOf = [&](qint64 k) { return static_cast<int>(((startRow + k) % 7 + 7) % 7); };
    if (f.days > 0) {
        for (qint64 k = 7 * f.weeks + 1; k <= f.days; ++k)
            ++f.weekdays[rowOf(k)];
    } else {
        for (qint64 k = 7 * f.weeks; k >= f.days + 1; --k)
            --f.weekdays[rowOf(k)];
    }
    f.period = periodBetween(start, end);
    return f;
}

bool PeriodCalculator::computePeriod(QDate start, QDate end) {
    if (start == computedStart_ && end == computedEnd_ && computedStart_.isValid()) return false;
    fields_ = periodFields(start, end, firstDay_);
    computedStart_ = start;
    computedEnd_ = end;
    return true;
}

std::optional<QDate> addToDate(QDate start, qint64 years, qint64 months, qint64 days, bool subtract) {
    if (!inCalendarRange(start) || years < 0 || months < 0 || days < 0) return std::nullopt;
    // The range spans less than 1247 years, 15000 months or 460000 days: any larger amount
    // fails without being multiplied or added.
    if (years > 1247 || months > 15000 || days > 460000) return std::nullopt;
    const int sign = subtract ? -1 : 1;
    QDate d = start.addMonths(sign * 12 * static_cast<int>(years));
    if (!inCalendarRange(d)) return std::nullopt;
    d = d.addMonths(sign * static_cast<int>(months));
    if (!inCalendarRange(d)) return std::nullopt;
    d = d.addDays(sign * days);
    if (!inCalendarRange(d)) return std::nullopt;
    return d;
}

YearRow yearRow(QDate date) {
    YearRow row;
    if (!date.isValid()) return row;
    row.firstDay = QDate(date.year(), 1, 1);
    row.nextYear = row.firstDay.addMonths(12);
    row.days = static_cast<int>(row.firstDay.daysTo(row.nextYear));
    return row;
}

int dayOfYear(QDate date) {
    return date.isValid() ? static_cast<int>(QDate(date.year(), 1, 1).daysTo(date)) + 1 : 0;
}

qint64 leadingNumber(QStringView text) {
    constexpr qint64 kCap = 1'000'000'000'000;
    qint64 n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') break;
        n = std::min(kCap, n * 10 + (c.unicode() - u'0'));
    }
    return n;
}

DayBoxStep dayBoxStep(QStringView typed, QDate calendarDate, int lastAccepted) {
    DayBoxStep step;
    const YearRow row = yearRow(calendarDate);
    if (row.days == 0) return step;
    const qint64 n = leadingNumber(typed);
    if (n <= 0 || n > row.days) {
        // A last accepted day from a longer year (366 before the year changed) stays inside.
        step.acceptedDay = std::clamp(lastAccepted, 1, row.days);
        step.restored = true;
    } else {
        step.acceptedDay = static_cast<int>(n);
    }
    step.text = step.restored ? QString::number(step.acceptedDay) : QString::number(n);
    step.date = row.firstDay.addDays(step.acceptedDay - 1);
    return step;
}

int pageWeekNumber(QDate date, Qt::DayOfWeek firstDay) {
    if (!date.isValid()) return 0;
    if (firstDay == Qt::Monday) return date.weekNumber();
    return vb::weekOfYear(date, vb::WeekRule{firstDay, vb::WeekRule::FirstJan1});
}

int calendarReportWeek(QDate date) {
    return vb::weekOfYear(date, vb::WeekRule{Qt::Sunday, vb::WeekRule::FirstJan1});
}

} // namespace dates
