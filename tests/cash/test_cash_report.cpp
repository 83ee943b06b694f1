// The cash report's lines, exact to the blank, in the three currencies and both forms.
#include "cash/cash_report.h"

#include <QtTest>

using cash::CashReportFields;
using cash::ReportForm;
using cash::Table;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kRu(QLocale::Russian, QLocale::Russia);

// Rows are numbered from 1 as in the report, so row 8 goes into counts[7]. The total is given by
// the caller and not worked out from the counts, which lets a test pair one small count with a
// total of any length.
CashReportFields fields(std::initializer_list<std::pair<int, int>> rowCounts, std::int64_t total,
                        bool dollars = true) {
    CashReportFields f;
    f.dollars = dollars;
    f.date = QDate(2001, 3, 5);
    for (auto [row, count] : rowCounts)
        f.counts[row - 1] = count;
    f.totalHundredths = total;
    return f;
}

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

} // namespace

// QtTest carries the form through a data column as a QVariant, so the type has to be known to the
// meta-type system before addColumn and QFETCH use it. The macro must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ReportForm)

class CashReportTest : public QObject {
    Q_OBJECT
  private slots:
    void reports_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("dollars");
        QTest::addColumn<ReportForm>("form");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sum");
        // 3 x $100 and 12 x 50 cents, then the same counts in rows 2 and 12 of the other tables.
        const QStringList dollarRows = {"   100 $  " + blanks(5) + "3" + blanks(4) + "300.00",
                                        "50 cents  " + blanks(4) + "12" + blanks(4) + "6.00"};
        QTest::newRow("dollars, file") << true << true << ReportForm::File << dollarRows << "306.00";
        QTest::newRow("dollars, list") << true << true << ReportForm::List << dollarRows << "306.00";
        // 3 x 20 pounds is 60.00 and 12 x 1 penny is 0.12. A pounds label takes 11 characters,
        // then 6 for the count. The file form puts 4 blanks before the amount and the list form 2,
        // so amounts start at column 21 in one and 19 in the other.
        QTest::newRow("pounds, file") << true << false << ReportForm::File
                                      << QStringList{"20 pounds  " + blanks(5) + "3" + blanks(4) + "60.00",
                                                     " 1 penny   " + blanks(4) + "12" + blanks(4) + "0.12"}
                                      << "60.12";
        QTest::newRow("pounds, list") << true << false << ReportForm::List
                                      << QStringList{" 20 pounds " + blanks(5) + "3" + blanks(2) + "60.00",
                                                     "  1 penny  " + blanks(4) + "12" + blanks(2) + "0.12"}
                                      << "60.12";
        const QStringList roubleRows = {"  500 р.  " + blanks(5) + "3" + blanks(4) + "1,500.00",
                                        "    1 к.  " + blanks(4) + "12" + blanks(4) + "0.12"};
        QTest::newRow("roubles, file") << false << true << ReportForm::File << roubleRows << "1,500.12";
        // The Russian report uses the rouble table whatever the dollars flag says, so this row
        // expects the same lines as the one before it.
        QTest::newRow("roubles, list (pounds chosen)")
            << false << false << ReportForm::List << roubleRows << "1,500.12";
    }
    void reports() {
        QFETCH(bool, english);
        QFETCH(bool, dollars);
        QFETCH(ReportForm, form);
        QFETCH(QStringList, rows);
        QFETCH(QString, sum);
        // The dollar table needs both English and dollars. The other two tables share the counts
        // in rows 2 and 12 and differ in the total: 3 x 2000 + 12 = 6012 hundredths for pounds, 3
        // x 50000 + 12 = 150012 for roubles.
        const bool dollarTable = english && dollars;
        const CashReportFields f = dollarTable ? fields({{1, 3}, {8, 12}}, 30600)
                                               : fields({{2, 3}, {12, 12}}, english ? 6012 : 150012, dollars);
        const QStringList lines = cash::cashReportLines(f, english, form, kUs);
        QStringList expected;
        // The fixed order is title, long date, empty line, headings, rows, underline, total. The
        // underline starts with as many underscores as the total's prefix has characters, 5 for
        // "Sum: " and 7 for the Russian one, and adds one for each character of the sum.
        expected << (english ? "Count cash" : "Расчет наличности")
                 << kUs.toString(f.date, QLocale::LongFormat) << QString()
                 << (english ? "  Value    Number   Total" : "Номинал   Кол-во    Сумма") << rows
                 << (english ? "_____" : "_______") + QString(sum.size(), QLatin1Char('_'))
                 << (english ? "Sum: " : "Всего: ") + sum;
        QCOMPARE(lines, expected);
    }

    // The worked example's columns: counts end in one column, amounts start in one.
    void columnsAlign() {
        const QStringList lines =
            cash::cashReportLines(fields({{1, 3}, {8, 12}}, 30600), true, ReportForm::File, kUs);
        // Four lines of heading, two rows, the underline and the total.
        QCOMPARE(lines.size(), 8);
        // 10 for the label, 6 for the count, 4 blanks and 6 for "300.00". The next row is two
        // shorter because "6.00" has 4 characters: amounts are aligned at their start, not at the
        // decimal point.
        QCOMPARE(lines[4].size(), 26);
        QCOMPARE(lines[5].size(), 24);
        QCOMPARE(lines[6], QString(11, QLatin1Char('_')));
        QCOMPARE(lines[4].indexOf(QLatin1String("300.00")), lines[5].indexOf(QLatin1String("6.00")));
    }

    void countFillAndRussianLocale() {
        const QStringList seven = cash::cashReportLines(fields({{5, 7}}, 7000), false, ReportForm::File, kRu);
        // Rows with a zero count print no line, so one filled row gives 4 + 1 + 2 lines.
        QCOMPARE(seven.size(), 7);
        // Row 5 is ten roubles, 7 x 10 = 70. The decimal comma comes from the locale passed in,
        // not from the report's language.
        QCOMPARE(seven[4], "   10 р.  " + blanks(5) + "7" + blanks(4) + "70,00");
        QCOMPARE(seven[6], QStringLiteral("Всего: 70,00"));
        QCOMPARE(seven[1], kRu.toString(QDate(2001, 3, 5), QLocale::LongFormat));
        const QStringList most =
            cash::cashReportLines(fields({{1, 99999}}, 9999900), true, ReportForm::File, kUs);
        // Five digits leave one blank of the six-character count column, so the label and the
        // count can't run together. The amount is 99999 x 100.
        QCOMPARE(most[4], "   100 $  " + blanks(1) + "99999" + blanks(4) + "9,999,900.00");
    }

    void underlineIsAsLongAsTheTotalLine_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("underscores");
        // "1,234,567.89" has 12 characters: 5 + 12 = 17 in English and 7 + 12 = 19 in Russian.
        // "0.01" gives 5 + 4 = 9.
        QTest::newRow("English 1,234,567.89") << true << qint64(123456789) << 17;
        QTest::newRow("Russian 1,234,567.89") << false << qint64(123456789) << 19;
        QTest::newRow("English 0.01") << true << qint64(1) << 9;
    }
    void underlineIsAsLongAsTheTotalLine() {
        QFETCH(bool, english);
        QFETCH(qint64, total);
        QFETCH(int, underscores);
        const QStringList lines =
            cash::cashReportLines(fields({{12, 1}}, total), english, ReportForm::List, kUs);
        QCOMPARE(lines.at(lines.size() - 2), QString(underscores, QLatin1Char('_')));
        QCOMPARE(lines.constLast().size(), underscores);
    }

    // Every table and form: the labels keep their widths, each row's amount is count times
    // denomination, and the rows add up to the total.
    void allRowsAddUp() {
        for (const Table table : {Table::Dollars, Table::Pounds, Table::Roubles}) {
            for (const ReportForm form : {ReportForm::File, ReportForm::List}) {
                CashReportFields f;
                std::int64_t total = 0;
                for (int row = 1; row <= cash::kRows; ++row) {
                    // Counts run from 7 to 84, none of them zero, so every row prints and the line
                    // index below can be worked out from the row number.
                    f.counts[row - 1] = row * 7;
                    total += row * 7 * cash::denomination(table, row);
                }
                f.dollars = table == Table::Dollars;
                f.totalHundredths = total;
                const bool english = table != Table::Roubles;
                const QStringList lines = cash::cashReportLines(f, english, form, QLocale::c());
                QCOMPARE(lines.size(), 18);
                const int width = table == Table::Pounds ? 11 : 10;
                double sum = 0;
                for (int row = 1; row <= cash::kRows; ++row) {
                    const QString& line = lines[3 + row];
                    QCOMPARE(cash::reportRowLabel(table, form, row).size(), width);
                    QVERIFY(line.startsWith(cash::reportRowLabel(table, form, row)));
                    // The count is right-aligned in the 6 characters after the label; what follows
                    // them is the amount.
                    QCOMPARE(line.mid(width, 6).trimmed(), QString::number(row * 7));
                    const double amount = line.mid(width + 6).trimmed().remove(QLatin1Char(',')).toDouble();
                    QCOMPARE(qRound64(amount * 100), row * 7 * cash::denomination(table, row));
                    sum += amount;
                }
                QCOMPARE(qRound64(sum * 100), total);
            }
        }
    }

    void noCashTexts() {
        QVERIFY(cash::noCash(0));
        QVERIFY(!cash::noCash(1));
        // Language 0 gives the English texts; 1 and 2 below both give Russian ones.
        QCOMPARE(cash::noCashText(0), QStringLiteral("none cash"));
        QCOMPARE(cash::noCashTitle(0), QStringLiteral("Print"));
        QCOMPARE(cash::noCashText(2), QStringLiteral("нет банкнот и мелочи"));
        QCOMPARE(cash::noCashTitle(1), QStringLiteral("Печать"));
    }
};

QTEST_GUILESS_MAIN(CashReportTest)
#include "test_cash_report.moc"
