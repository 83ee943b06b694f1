// The date calculator's texts and the one reader of dates from text: the period line, the
// weekday rows, the copy forms, the pickers' form and the go-to lists.
#include "cash/date_goto.h"
#include "cash/date_text.h"

#include <QRandomGenerator>
#include <QTest>

using dates::DateBounds;
using dates::Period;

// Both types are used as table columns, which addColumn and QFETCH pass through Qt's metatype
// system.
Q_DECLARE_METATYPE(dates::DateBounds)
Q_DECLARE_METATYPE(dates::Period)

namespace {
// The locales are named outright so that no expected text depends on the machine's settings. They
// differ in field order: month first in the US, day first in Britain, Russia and Germany, year
// first in Japan.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGb(QLocale::English, QLocale::UnitedKingdom);
const QLocale kRu(QLocale::Russian, QLocale::Russia);
const QLocale kDe(QLocale::German, QLocale::Germany);
const QLocale kJa(QLocale::Japanese, QLocale::Japan);

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// Entries are numbered from 1, so captions[0] becomes entry 1. Entries beyond the given captions
// stay as a new list has them.
dates::DateGotoList listOf(const QStringList& captions) {
    dates::DateGotoList list;
    for (int i = 0; i < captions.size(); ++i)
        list.setCaption(i + 1, captions[i]);
    return list;
}

// Returns every entry, blank ones included, so the result always has kEntries strings and an
// expected list must spell out its empty places too.
QStringList captionsOf(const dates::DateGotoList& list) {
    QStringList out;
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i)
        out << list.caption(i);
    return out;
}
} // namespace

// The _data slots supply rows to the slots of the same name; weekdayNames, gotoMenu and
// gotoStorage have no table and run once.
class TestDateText : public QObject {
    Q_OBJECT
  private slots:
    void periodText_data();
    void periodText();
    void weekdayNames();
    void copyTexts_data();
    void copyTexts();
    void copyTextsReadBack_data();
    void copyTextsReadBack();
    void pickerFormat_data();
    void pickerFormat();
    void reader_data();
    void reader();
    void gotoAddDate_data();
    void gotoAddDate();
    void gotoMenu();
    void gotoStorage();
};

// Period lists years, months, days, but the text runs the other way, days first. Language 0 gives
// English; 1 and 2 both give Russian.
void TestDateText::periodText_data() {
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << Period{1, 2, 5} << 0 << "5 day(s) 2 month(s) 1 year(s)";
    QTest::newRow("ru") << Period{1, 2, 5} << 1 << "5 дн. 2 мес. 1 г.";
    QTest::newRow("language 2 is Russian") << Period{0, 0, 0} << 2 << "0 дн. 0 мес. 0 г.";
    // Each part carries its own sign, and a zero part has none.
    QTest::newRow("backward") << Period{0, -1, -13} << 0 << "-13 day(s) -1 month(s) 0 year(s)";
}

void TestDateText::periodText() {
    QFETCH(Period, period);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(dates::periodText(period, language), text);
}

// Index 0 is the locale's first day of the week: Sunday in the US, Monday in Russia.
// QLocale::dayName counts from Monday as 1 to Sunday as 7, whatever the locale.
void TestDateText::weekdayNames() {
    const auto us = dates::weekdayNames(kUs);
    QCOMPARE(us[0], QStringLiteral("Sunday"));
    QCOMPARE(us[6], QStringLiteral("Saturday"));
    const auto ru = dates::weekdayNames(kRu);
    QCOMPARE(ru[0], kRu.dayName(1));
    QCOMPARE(ru[6], kRu.dayName(7));
}

void TestDateText::copyTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts"); // short, medium, dd MMMM yyyy, long
    // The locale's order, names and separators, the year in four digits.
    QTest::newRow("en_US") << kUs
                           << QStringList{"3/5/2004", "05-Mar-2004", "05 March 2004",
                                          "Friday, March 5, 2004"};
    // The month name changes with the form: abbreviated in the medium text, genitive in the two
    // longer ones. The reader has to know these forms for the texts to read back.
    QTest::newRow("ru_RU") << kRu
                           << QStringList{"05.03.2004", "05-мар.-2004", "05 марта 2004",
                                          "пятница, 5 марта 2004 г."};
    QTest::newRow("de_DE") << kDe
                           << QStringList{"05.03.2004", "05-März-2004", "05 März 2004",
                                          "Freitag, 5. März 2004"};
    QTest::newRow("ja_JP") << kJa
                           << QStringList{"2004/03/05", "05-3月-2004", "05 3月 2004", "2004年3月5日金曜日"};
}

void TestDateText::copyTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    const dates::DateCopyTexts c = dates::dateCopyTexts(d(2004, 3, 5), locale);
    QCOMPARE((QStringList{c.shortDate, c.mediumDate, c.mediumLong, c.longDate}), texts);
    // The short text and the go-to entry text must equal the first and third copy forms, so the
    // same expected strings serve for them.
    QCOMPARE(dates::shortDateText(d(2004, 3, 5), locale), texts[0]);
    QCOMPARE(dates::gotoEntryText(d(2004, 3, 5), locale), texts[2]);
}

void TestDateText::copyTextsReadBack_data() {
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& l : {kUs, kGb, kRu, kDe, kJa})
        QTest::newRow(qPrintable(l.name())) << l;
}

// Every copied text reads back as the copied date, in every century of the calendars.
void TestDateText::copyTextsReadBack() {
    QFETCH(QLocale, locale);
    // Besides the ends of the range, these dates sit on the edges of the two-digit year rule,
    // where 29 means 2029 and 30 means 1930. A copied text that lost its century would bring 1
    // January 2030 back as 1930.
    QList<QDate> samples = {d(1753, 1, 1), d(1899, 12, 31), d(1930, 1, 1), d(2000, 2, 29),
                            d(2004, 3, 5), d(2029, 12, 31), d(2030, 1, 1), d(2999, 12, 31)};
    // The fixed seed gives the same dates on every run, so a failure can be repeated.
    QRandomGenerator rng(1753);
    const qint64 span = dates::calendarFirst().daysTo(dates::calendarLast());
    // The upper limit of bounded is excluded, so span + 1 is needed for the last day of the
    // calendar to be drawn.
    for (int i = 0; i < 2000; ++i)
        samples << dates::calendarFirst().addDays(rng.bounded(static_cast<int>(span + 1)));
    for (QDate date : samples) {
        const dates::DateCopyTexts c = dates::dateCopyTexts(date, locale);
        // dateFromText returns an optional; an empty one never equals a date, so a text that
        // cannot be read fails here as well as one read wrongly. The text itself is the failure
        // message.
        for (const QString& text : {c.shortDate, c.mediumDate, c.mediumLong, c.longDate})
            QVERIFY2(dates::dateFromText(text, locale) == date, qPrintable(text));
        QCOMPARE(dates::shortDateText(date, locale), c.shortDate);
    }
}

void TestDateText::pickerFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("en_US") << kUs << "M/d/yyyy";
    QTest::newRow("de_DE") << kDe << "dd.MM.yyyy";
    QTest::newRow("ru_RU keeps its four digits") << kRu << "dd.MM.yyyy";
    QTest::newRow("ja_JP") << kJa << "yyyy/MM/dd";
}

// A date of 1753 shows its century, and the shown text reads back as that date.
void TestDateText::pickerFormat() {
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QCOMPARE(dates::pickerFormat(locale), format);
    // With a two-digit year this date would show as 53 and read back as 1953, so both the visible
    // century and the way back are checked.
    const QString shown = locale.toString(d(1753, 1, 2), dates::pickerFormat(locale));
    QVERIFY2(shown.contains(QStringLiteral("1753")), qPrintable(shown));
    QCOMPARE(dates::dateFromText(shown, locale), std::optional<QDate>(d(1753, 1, 2)));
}

// Bounds decide whether a real date outside the calendar range is accepted: Calendar refuses it,
// Any lets it through. An invalid expected date means that the reader must return nothing.
void TestDateText::reader_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateBounds>("bounds");
    QTest::addColumn<QDate>("expected"); // invalid: no date

    const auto C = DateBounds::Calendar;
    const auto A = DateBounds::Any;
    QTest::newRow("ru short") << kRu << "31.12.2004" << C << d(2004, 12, 31);
    QTest::newRow("ru one-digit day and month") << kRu << "5.3.2004" << C << d(2004, 3, 5);
    QTest::newRow("ru two-digit year") << kRu << "05.03.04" << C << d(2004, 3, 5);
    QTest::newRow("ru genitive month") << kRu << "5 марта 2004" << C << d(2004, 3, 5);
    // Russian month names have a genitive and a standalone form; both are accepted in the same
    // place.
    QTest::newRow("ru standalone month") << kRu << "05 март 2004" << C << d(2004, 3, 5);
    QTest::newRow("ru long") << kRu << "пятница, 5 марта 2004 г." << C << d(2004, 3, 5);
    QTest::newRow("us short, four-digit year") << kUs << "3/5/2004" << C << d(2004, 3, 5);
    QTest::newRow("us short, two-digit year") << kUs << "3/5/04" << C << d(2004, 3, 5);
    // Two-digit years fall between 1930 and 2029: 29 becomes 2029, and 30 in the next row 1930.
    QTest::newRow("two-digit 29 is 2029") << kUs << "3/5/29" << C << d(2029, 3, 5);
    QTest::newRow("two-digit 30 is 1930") << kUs << "3/5/30" << C << d(1930, 3, 5);
    // 1900 was no leap year, so the century has to be settled before the day is checked; otherwise
    // 29 February would be refused.
    QTest::newRow("29 February 00 is 2000") << kUs << "2/29/00" << C << d(2000, 2, 29);
    QTest::newRow("us month first") << kUs << "12/1/2004" << C << d(2004, 12, 1);
    // The locale's order is binding: 13 is not retried as a day. The British row below reads the
    // same text as 13 January.
    QTest::newRow("us month 13") << kUs << "13/1/2004" << C << QDate();
    QTest::newRow("gb day first") << kGb << "13/1/2004" << C << d(2004, 1, 13);
    QTest::newRow("medium") << kUs << "05-Mar-04" << C << d(2004, 3, 5);
    QTest::newRow("month name in any case") << kUs << "05 MARCH 2004" << C << d(2004, 3, 5);
    QTest::newRow("short month name") << kUs << "05 Mar 2004" << C << d(2004, 3, 5);
    QTest::newRow("blanks around") << kUs << "  05 March 2004 \n" << C << d(2004, 3, 5);
    QTest::newRow("long") << kUs << "Friday, March 5, 2004" << C << d(2004, 3, 5);
    // 5 March 2004 was a Friday. A weekday in the text is checked against the date, not skipped.
    QTest::newRow("long, wrong weekday") << kUs << "Monday, March 5, 2004" << C << QDate();
    QTest::newRow("ja short") << kJa << "2004/03/05" << C << d(2004, 3, 5);
    // The input comes from QLocale itself, so this row follows the long form of the Qt in use.
    QTest::newRow("ja long") << kJa << kJa.toString(d(2004, 3, 5), QLocale::LongFormat) << C << d(2004, 3, 5);
    QTest::newRow("31 February") << kGb << "31/02/2004" << C << QDate();
    QTest::newRow("trailing text") << kUs << "3/5/2004x" << C << QDate();
    // The whole text must be a date; a valid date followed by anything but blanks is refused.
    QTest::newRow("with a time") << kUs << "3/5/2004 12:00" << C << QDate();
    QTest::newRow("three-digit year") << kUs << "3/5/200" << C << QDate();
    QTest::newRow("words") << kUs << "ordinary words" << C << QDate();
    QTest::newRow("empty") << kUs << "" << C << QDate();
    QTest::newRow("a number") << kUs << "42" << C << QDate();
    QTest::newRow("1700 outside the calendars") << kUs << "1/1/1700" << C << QDate();
    QTest::newRow("1700 reads as a date") << kUs << "1/1/1700" << A << d(1700, 1, 1);
    QTest::newRow("first day") << kUs << "1/1/1753" << C << d(1753, 1, 1);
    QTest::newRow("last day") << kUs << "12/31/2999" << C << d(2999, 12, 31);
    QTest::newRow("3000") << kUs << "1/1/3000" << C << QDate();
    // 250 blanks and 8 characters make 258. The limit of 256 applies before blanks are trimmed,
    // since the trimmed text alone would be a valid date; the next row has exactly 256 and passes.
    QTest::newRow("over 256 characters") << kUs << QString(250, u' ') + "3/5/2004" << A << QDate();
    QTest::newRow("256 characters") << kUs << QString(248, u' ') + "3/5/2004" << A << d(2004, 3, 5);
    // At 204 characters this is below the length limit, so the oversized year itself must be
    // refused.
    QTest::newRow("many digits") << kUs << "3/5/" + QString(200, u'9') << A << QDate();
}

void TestDateText::reader() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(DateBounds, bounds);
    QFETCH(QDate, expected);
    QCOMPARE(dates::dateFromText(text, locale, bounds).value_or(QDate()), expected);
}

void TestDateText::gotoAddDate_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // The name n stands for the text of the date that the test adds, 5 March 2004 in the US form;
    // it marks where the new entry must land.
    const QString a = "01 January 2004", b = "02 January 2004", n = "05 March 2004";
    QStringList full, shifted;
    // Ten entries, 01 to 10 January 2004, padded to two digits as in the stored form.
    for (int i = 1; i <= 10; ++i)
        full << QString("%1 January 2004").arg(i, 2, 10, QChar(u'0'));
    // Expected result for a full list: entry 1 is gone, the others move up by one and the new date
    // is last.
    shifted = full.mid(1);
    shifted << n;
    QTest::newRow("empty list: entry 1")
        << QStringList{} << QStringList{n, "", "", "", "", "", "", "", "", ""};
    QTest::newRow("after the others")
        << QStringList{a, b} << QStringList{a, b, n, "", "", "", "", "", "", ""};
    QTest::newRow("full: oldest dropped, new last") << full << shifted;
    // The first free entry is taken even if later ones are in use, and nothing moves.
    QTest::newRow("gap filled first")
        << QStringList{"", "", a} << QStringList{n, "", a, "", "", "", "", "", "", ""};
    // An entry counts as used only if its caption reads as a date, so "junk" is overwritten.
    QTest::newRow("a caption that is no date is free")
        << QStringList{"junk", a} << QStringList{n, a, "", "", "", "", "", "", "", ""};
}

void TestDateText::gotoAddDate() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    dates::DateGotoList list = listOf(before);
    list.addDate(d(2004, 3, 5), kUs);
    QCOMPARE(captionsOf(list), after);
}

void TestDateText::gotoMenu() {
    using State = dates::DateGotoList::MenuState;
    // With no entries there is nothing to list and nothing to set apart, yet adding the current
    // date stays possible.
    const State empty = dates::DateGotoList().prepareGotoMenu(d(2004, 3, 5), kUs);
    QVERIFY(empty.addEnabled);
    QVERIFY(!empty.separatorVisible);
    for (bool v : empty.visible)
        QVERIFY(!v);

    const dates::DateGotoList list = listOf({"01 January 2004", "05 March 2004", "01 January 1700"});
    const State s = list.prepareGotoMenu(d(2004, 3, 5), kUs);
    // Adding is disabled because the date is already listed, which prevents a duplicate.
    QVERIFY(!s.addEnabled); // the calendar's date is entry 2
    QVERIFY(s.separatorVisible);
    QVERIFY(s.visible[0] && s.enabled[0]);
    // The entry for the date already shown stays visible but cannot be chosen, as going there
    // would change nothing.
    QVERIFY(s.visible[1] && !s.enabled[1]);
    QVERIFY(s.visible[2] && s.enabled[2]); // a date, though Go to cannot set it
    QVERIFY(!s.visible[3]);
    // Entry 3 is 1 January 1700, outside the calendar range, so no date comes back although the
    // menu lists it.
    QVERIFY(!list.gotoDate(3, kUs));
    QCOMPARE(list.gotoDate(1, kUs), std::optional<QDate>(d(2004, 1, 1)));

    // Entries 1 and 2 are blank. The separator stays hidden although entry 3 is visible, so a
    // visible entry alone is not enough to show it.
    const State gap = listOf({"", "", "01 January 2004"}).prepareGotoMenu(d(2004, 3, 5), kUs);
    QVERIFY(!gap.separatorVisible);
    QVERIFY(gap.visible[2] && gap.addEnabled);

    // Under another locale an English entry is no date.
    QVERIFY(!list.prepareGotoMenu(d(2004, 3, 5), kRu).visible[0]);
}

// Loading filters what it is given: a text that is no date leaves the entry blank, and entry 11,
// past the tenth and last, must be ignored without harm.
void TestDateText::gotoStorage() {
    dates::DateGotoList list;
    list.loadEntry(1, "not a date", kUs);
    list.loadEntry(2, "05 March 2004", kUs);
    list.loadEntry(11, "05 March 2004", kUs);
    QCOMPARE(list.caption(1), QString());
    QCOMPARE(list.caption(2), QStringLiteral("05 March 2004"));
    // A blank entry yields no text to store, as does entry 0 below, since numbering starts at 1.
    QVERIFY(!list.entryToStore(1, kUs));
    QCOMPARE(list.entryToStore(2, kUs), std::optional<QString>("05 March 2004"));
    QVERIFY(!list.entryToStore(0, kUs));
}

QTEST_APPLESS_MAIN(TestDateText)
#include "test_date_text.moc"
