// The calendar report's eighteen lines from the Calendar page's fields.
#include "cash/calendar_report.h"
#include "core/report_file.h"

#include <QtTest>

using cash::CalendarReportFields;

namespace {

// Both locales are fixed, so the expected texts do not follow the settings of the machine that
// runs the test.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// The period runs from a Monday to a Monday 28 days later, which makes 4 weeks and 4 of each
// weekday. These results are filled in as ready text: the report prints them and does not work
// them out from the two dates.
CalendarReportFields period() {
    CalendarReportFields f;
    // Hour, minute and second have one digit each, so the tests can see where a locale pads them:
    // 9:05:07 in English, 09:05:07 in Russian.
    f.now = QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7));
    f.start = QDate(2001, 3, 5);
    f.end = QDate(2001, 4, 2);
    f.weeks = QStringLiteral("4");
    f.days = QStringLiteral("28");
    f.weekdayCounts = {"4", "4", "4", "4", "4", "4", "4"};
    f.weekdayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    f.interval = QStringLiteral("28 days, 0 months, 0 years");
    return f;
}

} // namespace

class CalendarReportTest : public QObject {
    Q_OBJECT
  private slots:
    void englishLines() {
        const CalendarReportFields f = period();
        const QStringList lines = cash::calendarReportLines(f, true, kEnglish);
        // The week numbers can be checked by hand. Week 2 of 2001 begins on Sunday 7 January, and
        // Sunday 4 March is eight weeks later, so 5 March is in week 10. Four weeks on, 2 April is
        // in week 14.
        const QStringList expected = {
            QStringLiteral("Calendar (today - ") + generalDate(f.now, kEnglish) + QStringLiteral(")"),
            QString(),
            QStringLiteral("Begin of period: Monday, 05 March 2001. (10 - week)"),
            QStringLiteral("End of period: Monday, 02 April 2001. (14 - week)"),
            QStringLiteral("----------"),
            QStringLiteral("Between:"),
            QStringLiteral("  - weeks: 4"),
            QStringLiteral("  - days: 28"),
            QStringLiteral("     including on weekdays:"),
            QStringLiteral("      - 4 - Sunday"),
            QStringLiteral("      - 4 - Monday"),
            QStringLiteral("      - 4 - Tuesday"),
            QStringLiteral("      - 4 - Wednesday"),
            QStringLiteral("      - 4 - Thursday"),
            QStringLiteral("      - 4 - Friday"),
            QStringLiteral("      - 4 - Saturday"),
            QStringLiteral("----------"),
            QStringLiteral("interval: 28 days, 0 months, 0 years"),
        };
        QCOMPARE(lines, expected);
        // The expected first line is built with generalDate itself, so the comparison above says
        // nothing about the form of the time. This check pins it.
        QVERIFY2(lines[0].contains(QStringLiteral("9:05:07")), qPrintable(lines[0]));
    }

    void russianLines() {
        CalendarReportFields f = period();
        // This list begins with Monday, the English one with Sunday. The report keeps the order it
        // is given and does not sort the weekdays.
        f.weekdayNames = {"понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};
        const QStringList lines = cash::calendarReportLines(f, false, kRussian);
        // QCOMPARE leaves the function on a mismatch, so the count is checked before lines are
        // picked by index.
        QCOMPARE(lines.size(), cash::kCalendarReportLines);
        QCOMPARE(lines[0], QStringLiteral("Календарь (сегодня - 19.12.2026 09:05:07)"));
        QCOMPARE(lines[1], QString());
        // Day and month names come from QLocale, where day 1 is Monday, so the test follows the
        // grammatical form that the locale data supplies.
        const QString start = QStringLiteral("Начало периода: ") + kRussian.dayName(1) +
                              QStringLiteral(", 05 ") + kRussian.monthName(3) +
                              QStringLiteral(" 2001 г. (10 - неделя)");
        QCOMPARE(lines[2], start);
        QVERIFY(lines[3].startsWith(QStringLiteral("Конец периода: ")));
        QVERIFY(lines[3].endsWith(QStringLiteral(" 2001 г. (14 - неделя)")));
        QCOMPARE(lines.mid(4, 5), QStringList({"----------", "В периоде:", "  - недель: 4", "  - дней: 28",
                                               "     в том числе по дням недели:"}));
        QCOMPARE(lines[9], QStringLiteral("      - 4 - понедельник"));
        QCOMPARE(lines[15], QStringLiteral("      - 4 - воскресенье"));
        QCOMPARE(lines[16], QStringLiteral("----------"));
        // The interval keeps its English words in the Russian report, because just the label
        // before it is translated.
        QCOMPARE(lines[17], QStringLiteral("интервал: 28 days, 0 months, 0 years"));
    }

    // Weeks begin on Sunday and week 1 holds 1 January, whatever the locale's first day.
    void weekOfTheDateLines_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("week");
        QTest::newRow("Mon 1 Jan 2001") << QDate(2001, 1, 1) << "(1";
        QTest::newRow("Sat 6 Jan 2001") << QDate(2001, 1, 6) << "(1";
        QTest::newRow("Sun 7 Jan 2001") << QDate(2001, 1, 7) << "(2";
        // 2000 is a leap year that begins on a Saturday. Week 1 is that single day, week 2 starts
        // on 2 January, and the last day, a Sunday, opens week 54.
        QTest::newRow("Sun 31 Dec 2000") << QDate(2000, 12, 31) << "(54";
        // 2005 also begins on a Saturday but has 365 days, so its last day is a Saturday that
        // closes week 53.
        QTest::newRow("Sat 31 Dec 2005") << QDate(2005, 12, 31) << "(53";
        QTest::newRow("Sun 1 Jan 2006") << QDate(2006, 1, 1) << "(1";
    }
    void weekOfTheDateLines() {
        QFETCH(QDate, date);
        QFETCH(QString, week);
        // The German and Russian locales start their weeks on Monday and the US one on Sunday, so
        // a number taken from the locale's first day would differ between the passes.
        for (const QLocale& locale : {kEnglish, kRussian, QLocale(QLocale::German, QLocale::Germany)}) {
            const QString english = cash::calendarReportDate(date, true, locale);
            // The date text stops after the week number. The rest, such as " - week)", is added
            // when the report line is put together, which is why the expected value has an open
            // bracket.
            QVERIFY2(english.endsWith(QStringLiteral(". ") + week), qPrintable(english));
            const QString russian = cash::calendarReportDate(date, false, locale);
            QVERIFY2(russian.endsWith(QStringLiteral(" г. ") + week), qPrintable(russian));
        }
    }

    // Two reports a second apart differ in line 1 only; empty fields end after their text.
    void onlyTheFirstLineFollowsTheClock() {
        CalendarReportFields f = period();
        const QStringList first = cash::calendarReportLines(f, true, kEnglish);
        f.now = f.now.addSecs(1);
        const QStringList second = cash::calendarReportLines(f, true, kEnglish);
        QVERIFY(first[0] != second[0]);
        QCOMPARE(first.mid(1), second.mid(1));

        // Default fields have neither dates nor texts. The report still has its full number of
        // lines, so a line keeps its index whatever is missing.
        const QStringList empty = cash::calendarReportLines(CalendarReportFields{}, true, kEnglish);
        QCOMPARE(empty.size(), cash::kCalendarReportLines);
        QCOMPARE(empty[6], QStringLiteral("  - weeks: "));
        // Count and name are both empty here, and the two separators remain side by side. The
        // adjacent literals join into one string.
        QCOMPARE(empty[9], QStringLiteral("      - "
                                          " - "));
        QCOMPARE(empty[17], QStringLiteral("interval: "));
    }
};

QTEST_GUILESS_MAIN(CalendarReportTest)
#include "test_calendar_report.moc"
