// What the cash window keeps in TL.INI, through a real file: dates in day-month-year order
// under any locale, bad stored values, the place checks, and the window's state carried
// through a file without a window.
#include "cash/cash_model.h"
#include "cash/cash_state.h"
#include "core/ini_file.h"
#include "support/test_env.h"

#include <QtTest>

using namespace cash;

// Most tests write entries into TL.INI or a state struct, pass them through readCashState or
// writeCashState, and compare the result. An unset optional means "no usable value" after a read
// and "leave the entry alone" before a write; the tests rest on that double meaning.
class TestCashState : public QObject {
    Q_OBJECT
    testing_support::TestEnv env;
    QString ini() const { return env.programDir() + QStringLiteral("/TL.INI"); }
    // Passed in as the current date, so the defaults for missing entries don't depend on the day
    // the test runs.
    const QDate today{2026, 12, 19};

  private slots:
    // QtTest calls this before every test function and every data row, so no entry is left over
    // from the one before. Removing a file that does not exist just returns false.
    void init() { QFile::remove(ini()); }

    void dateText_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // Only the separator comes from the locale. The day stays first even for en_US, where the
        // same text would usually mean May 12.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "05/12/2004";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "05.12.2004";
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "05.12.2004";
        QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "05-12-2004";
    }
    // Day 05 and month 12 read back as the 5th of December, also where the month comes first.
    void dateText() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        const QDate date(2004, 12, 5);
        QCOMPARE(iniDateText(date, locale), text);
        QCOMPARE(readIniDate(text, locale), std::optional<QDate>(date));
        // Slashes are accepted under each of these locales, also where the locale itself writes
        // points or hyphens.
        QCOMPARE(readIniDate(u"05/12/2004", locale), std::optional<QDate>(date));
    }

    // A date stored under one locale reads back under another, whichever of "/", "." and "-"
    // the locale that wrote it uses; the two separators of one date are the same.
    void datesFromAnotherLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("date"); // invalid: no date
        const QLocale us(QLocale::English, QLocale::UnitedStates), ru(QLocale::Russian, QLocale::Russia);
        QTest::newRow("ru_RU's, read under en_US") << us << "03.02.2001" << QDate(2001, 2, 3);
        QTest::newRow("nl_NL's, read under ru_RU") << ru << "03-02-2001" << QDate(2001, 2, 3);
        QTest::newRow("en_US's, read under ru_RU") << ru << "03/02/2001" << QDate(2001, 2, 3);
        QTest::newRow("mixed separators") << us << "03.02/2001" << QDate();
        QTest::newRow("blanks for separators") << us << "03 02 2001" << QDate();
    }
    void datesFromAnotherLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(QDate, date);
        // The same text goes into a calendar entry and a cash entry, since both have to follow the
        // same reading rules.
        iniWrite(ini(), "Calendar", "StartDate", stored);
        iniWrite(ini(), "Cash", "Date", stored);
        const CashWindowState r = readCashState(ini(), 0, 0, today, locale);
        const std::optional<QDate> expected = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
        QCOMPARE(r.startDate, expected);
        QCOMPARE(r.cashDate, expected);
    }

    // A place stored with a decimal comma or point reads back under any locale.
    void placesFromAnotherLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("place"); // -1: no number
        const QLocale us(QLocale::English, QLocale::UnitedStates), ru(QLocale::Russian, QLocale::Russia);
        // The sign is dropped on reading, and the comma counts as the decimal mark although en_US
        // uses it for grouping. In "1,234.5" further down it is still taken as grouping.
        QTest::newRow("ru_RU's comma, read under en_US") << us << "-39999,52" << 39999.52;
        QTest::newRow("a point, read under ru_RU") << ru << "1234.5" << 1234.5;
        QTest::newRow("whole, under ru_RU") << ru << "1500" << 1500.0;
        QTest::newRow("the locale's grouping still reads") << us << "1,234.5" << 1234.5;
        QTest::newRow("two points") << ru << "1.2.3" << -1.0;
    }
    void placesFromAnotherLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(double, place);
        iniWrite(ini(), "Cash", "Top", stored);
        iniWrite(ini(), "Cash", "Left", stored);
        const CashWindowState r = readCashState(ini(), 0, 0, today, locale);
        // A negative number can mark "no number" in the table because places are read as absolute
        // values and can't come out negative.
        const std::optional<double> expected = place >= 0 ? std::optional<double>(place) : std::nullopt;
        QCOMPARE(r.top, expected);
        QCOMPARE(r.left, expected);
    }

    void badDates_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "tomorrow";
        QTest::newRow("31 February") << "31/02/2020";
        // Day 1 of month 13. It is refused and not turned round into January 13, even under a
        // locale that puts the month first.
        QTest::newRow("month 13") << "01/13/2020";
        QTest::newRow("before 1753") << "31/12/1752";
        QTest::newRow("after 2999") << "01/01/3000";
        QTest::newRow("two parts") << "05/12";
        QTest::newRow("sign") << "-5/12/2004";
        QTest::newRow("long year") << "05/12/20045";
    }
    void badDates() {
        QFETCH(QString, text);
        // The slash is the separator of en_US, so the slashed dates are refused for their values
        // or their shape and not for the separator.
        QVERIFY(!readIniDate(text, QLocale(QLocale::English, QLocale::UnitedStates)));
    }

    void calendarRangeEnds() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // Both ends of the range are still valid dates; the day before the first and the day after
        // the last are refused in badDates.
        QCOMPARE(readIniDate(u"01/01/1753", us), std::optional<QDate>(QDate(1753, 1, 1)));
        QCOMPARE(readIniDate(u"31/12/2999", us), std::optional<QDate>(QDate(2999, 12, 31)));
    }

    void missingFile() {
        const CashWindowState s = readCashState(ini(), 1000, 2000, today);
        // A missing entry gives the default passed in. An entry that is there but can't be read
        // gives no value instead, as badStoredValues shows.
        QCOMPARE(s.top, std::optional<double>(1000));
        QCOMPARE(s.left, std::optional<double>(2000));
        for (const QString& c : s.counts)
            QVERIFY(c.isEmpty());
        QCOMPARE(s.cashDate, std::optional<QDate>(today));
        QCOMPARE(s.startDate, std::optional<QDate>(today));
        QCOMPARE(s.endDate, std::optional<QDate>(today));
        // The go-to entries have no default: missing in the file means unset here.
        for (const auto& g : s.goto1)
            QVERIFY(!g);
    }

    void roundTrip() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        CashWindowState s;
        s.top = 1500;
        s.left = -300; // written as its absolute value
        // Index 0 is stored under the key "01" and index 11 under "12".
        s.counts[0] = QStringLiteral("12");
        s.counts[11] = QStringLiteral("7");
        s.cashDate = QDate(2004, 12, 5);
        s.startDate = QDate(1753, 1, 1);
        s.endDate = QDate(2999, 12, 31);
        s.goto1[0] = QStringLiteral("05 December 2004");
        s.goto2[9] = QStringLiteral("01 January 2000");
        writeCashState(ini(), s, us);
        QCOMPARE(iniRead(ini(), "Cash", "Left", "x"), QStringLiteral("300"));
        QCOMPARE(iniRead(ini(), "Cash", "Date", "x"), QStringLiteral("05/12/2004"));
        // An empty count is written as an empty entry. If it were left out, the read would return
        // "x", and an old count could survive in the file.
        QCOMPARE(iniRead(ini(), "Cash", "02", "x"), QString());

        // The defaults of 0 differ from the stored places, so 1500 and 300 can only have come from
        // the file.
        const CashWindowState r = readCashState(ini(), 0, 0, today, us);
        QCOMPARE(r.top, std::optional<double>(1500));
        QCOMPARE(r.left, std::optional<double>(300));
        QCOMPARE(r.counts, s.counts);
        QCOMPARE(r.cashDate, s.cashDate);
        QCOMPARE(r.startDate, s.startDate);
        QCOMPARE(r.endDate, s.endDate);
        QCOMPARE(r.goto1[0], s.goto1[0]);
        QCOMPARE(r.goto2[9], s.goto2[9]);
        QVERIFY(!r.goto1[1]);
    }

    // Entries that are not to be written keep what the file held.
    void unsetValuesAreNotWritten() {
        iniWrite(ini(), "DateGoto1", "3", "not a date");
        iniWrite(ini(), "Calendar", "StartDate", "01/02/2003");
        CashWindowState s;
        // Each optional in a fresh state is unset. The two entries written above keep their text,
        // and "Top" is not created at all.
        writeCashState(ini(), s);
        QCOMPARE(iniRead(ini(), "DateGoto1", "3", "x"), QStringLiteral("not a date"));
        QCOMPARE(iniRead(ini(), "Calendar", "StartDate", "x"), QStringLiteral("01/02/2003"));
        QCOMPARE(iniRead(ini(), "Cash", "Top", "x"), QStringLiteral("x"));
    }

    void badStoredValues() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        iniWrite(ini(), "Cash", "Top", ""); // empty is no number: the window stays put
        iniWrite(ini(), "Cash", "Left", "abc");
        iniWrite(ini(), "Cash", "01", "12abc"); // goes in as it is
        iniWrite(ini(), "Cash", "Date", "31/02/2020");
        iniWrite(ini(), "Calendar", "StartDate", "01/01/1700");
        iniWrite(ini(), "Calendar", "EndDate", "garbage");
        // The defaults 1 and 2 are not used for the bad places: the result is unset, so the caller
        // can tell a bad entry from a missing one.
        const CashWindowState r = readCashState(ini(), 1, 2, today, us);
        QVERIFY(!r.top);
        QVERIFY(!r.left);
        // Counts are not checked on reading. The cleaning comes later, when they are loaded into
        // the boxes and recomputed.
        QCOMPARE(r.counts[0], QStringLiteral("12abc"));
        QVERIFY(!r.cashDate);
        QVERIFY(!r.startDate);
        QVERIFY(!r.endDate);
    }

    void placeChecks_data() {
        QTest::addColumn<double>("edge");
        QTest::addColumn<double>("expected");
        // screen 15360, window 6000: the limit is 12360
        QTest::newRow("inside") << 300.0 << 300.0;
        QTest::newRow("below 0") << -1.0 << 4680.0;
        // The limit is 15360 - 6000 / 2 = 12360 and still counts as on the screen. One more gives
        // the centred place, (15360 - 6000) / 2 = 4680.
        QTest::newRow("at the limit") << 12360.0 << 12360.0;
        QTest::newRow("more than half off") << 12361.0 << 4680.0;
        QTest::newRow("far off, a minimized place") << 48000.0 << 4680.0;
    }
    void placeChecks() {
        QFETCH(double, edge);
        QFETCH(double, expected);
        QCOMPARE(checkedEdge(edge, 15360, 6000), expected);
    }

    // Half of what is left after taking off half the window: (15360 - 3000) / 2 = 6180. This is
    // further down or right than the centred 4680 that placeChecks expects.
    void defaultPlace() { QCOMPARE(defaultEdge(15360, 6000), 6180.0); }

    // The state the window shows, read from TL.INI and written back with no window: a count
    // longer than a box holds counts by its number, one as typed stays as typed, and only the
    // go-to entries that read as dates are kept; the total counts what the boxes hold.
    void stateWithoutAWindow() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        iniWrite(ini(), "Cash", "01", "3");
        // Seven digits are more than a box holds, so the count is cut to the highest one, 99999,
        // and not to its first five digits.
        iniWrite(ini(), "Cash", "02", "1234567");
        iniWrite(ini(), "Cash", "12", "12abc");
        iniWrite(ini(), "Cash", "Date", "05/12/2004");
        iniWrite(ini(), "DateGoto1", "1", "junk");
        iniWrite(ini(), "DateGoto1", "2", "05 March 2004");
        iniWrite(ini(), "DateGoto2", "10", "01 January 2000");
        CashModel model;
        model.cashDate = today;
        model.load(readCashState(ini(), 0, 0, today, us), us);
        QCOMPARE(model.counter.text(1), QStringLiteral("3"));
        QCOMPARE(model.counter.text(2), QStringLiteral("99999"));
        // Loading leaves this text alone. The recomputation further down turns it into 12, and
        // that is what toStore then hands out.
        QCOMPARE(model.counter.text(12), QStringLiteral("12abc"));
        QCOMPARE(model.cashDate, QDate(2004, 12, 5));
        QVERIFY(!model.start.gotoList.holdsDate(1, us));
        QCOMPARE(model.start.gotoList.caption(2), QStringLiteral("05 March 2004"));

        model.counter.Razchet(Table::Dollars);
        // Row 1 is 3 x $100 = 30000 hundredths, row 2 is 99999 x 5000, and row 12 is 12 x 1 cent.
        QCOMPARE(model.counter.totalHundredths(), 300 * 100 + 99999 * 5000 + 12);
        model.start.date = QDate(2001, 2, 3);
        model.end.date = QDate(2001, 3, 4);
        const CashWindowState stored = model.toStore(us);
        QCOMPARE(stored.counts[1], QStringLiteral("99999"));
        QCOMPARE(stored.counts[11], QStringLiteral("12")); // as the recomputation left the box
        // "junk" is no date, so the entry is unset in the state, and the write below leaves the
        // file's own text where it was.
        QVERIFY(!stored.goto1[0]);
        QCOMPARE(stored.goto1[1], std::optional<QString>(QStringLiteral("05 March 2004")));
        QCOMPARE(stored.goto2[9], std::optional<QString>(QStringLiteral("01 January 2000")));
        writeCashState(ini(), stored, us);
        QCOMPARE(iniRead(ini(), "DateGoto1", "1", "x"), QStringLiteral("junk"));
        QCOMPARE(iniRead(ini(), "Calendar", "StartDate", "x"), QStringLiteral("03/02/2001"));
        QCOMPARE(iniRead(ini(), "Cash", "Date", "x"), QStringLiteral("05/12/2004"));
    }
};

// A core application without a GUI is enough, because the model and the INI code need no window.
QTEST_GUILESS_MAIN(TestCashState)
#include "test_cash_state.moc"
