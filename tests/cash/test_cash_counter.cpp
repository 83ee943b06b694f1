// The cash arithmetic without a window: the three tables, the count reading, the words
// label's layouts, the spinner step and the key table.
#include "cash/cash_commands.h"
#include "cash/cash_counter.h"
#include "core/app_settings.h"
#include "core/vemt_object.h"
#include "platform/automation/registrar.h"
#include "platform/vb/number_text.h"
#include "support/test_env.h"

#include <QtTest>

using namespace cash;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// With a count of 1 in each row, the total is simply the sum of the table's denominations. Rows
// are numbered from 1 to kRows, not from 0.
CashCounter onesInEveryRow() {
    CashCounter c;
    for (int row = 1; row <= kRows; ++row)
        c.setText(row, QStringLiteral("1"));
    return c;
}

} // namespace

class TestCashCounter : public QObject {
    Q_OBJECT
    testing_support::TestEnv env;
    VemtObject vemt;

  private slots:
    // The library is registered before the object is created. The tests of the words label share
    // this one object, and if a check fails here, QtTest does not run the test functions at all.
    void initTestCase() {
        QVERIFY(!automation::failed(automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so").result));
        QVERIFY(vemt.create());
    }

    void onesInEveryRow_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("dollars");
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<double>("total");
        QTest::newRow("dollars") << 0 << true << qint64(18891) << 188.91;
        QTest::newRow("pounds") << 0 << false << qint64(8888) << 88.88;
        QTest::newRow("roubles") << 1 << true << qint64(166866) << 1668.66;
        // The rows still hold their ones, but without a table they add nothing to the total.
        QTest::newRow("no table for language 2") << 2 << true << qint64(0) << 0.0;
    }
    void onesInEveryRow() {
        QFETCH(int, language);
        QFETCH(bool, dollars);
        QFETCH(qint64, hundredths);
        QFETCH(double, total);
        // The leading :: is needed. Inside the class the plain name finds this slot, which hides
        // the helper of the same name.
        CashCounter c = ::onesInEveryRow();
        c.Razchet(tableFor(language, dollars));
        // The sum is kept in whole hundredths, so it can be compared exactly. The total as a
        // double is checked with == because QCOMPARE accepts a small relative difference between
        // doubles and would let the neighbouring value pass.
        QCOMPARE(c.totalHundredths(), hundredths);
        // Exactly the amount, not its binary neighbour below (1668.6599999999999).
        QVERIFY(c.CashTotal() == total);
        // A second run starts from zero.
        c.Razchet(tableFor(language, dollars));
        QCOMPARE(c.totalHundredths(), hundredths);
    }

    // The words of the exact totals name the right hundredths.
    void wordsOfTheTotals() {
        AppSettings s;
        CashCounter c = ::onesInEveryRow();
        // Razchet's table decides the amount and UiLanguage the words and currency names. The test
        // sets the two separately, so they have to be changed together.
        c.Razchet(Table::Roubles);
        s.UiLanguage = Russian;
        // vemtaText needs a variable for the amount, because it can write the rounded value back
        // into it.
        double amount = c.CashTotal();
        const auto ru = vemtaText(amount, s, vemt, kUs);
        QVERIFY(ru);
        QVERIFY2(ru->endsWith(QString::fromUtf8("шестьдесят шесть копеек")), qPrintable(*ru));
        s.UiLanguage = English;
        c.Razchet(Table::Dollars);
        amount = c.CashTotal();
        QCOMPARE(*vemtaText(amount, s, vemt, kUs),
                 QStringLiteral("One hundred eighty eight dollars and ninety one cents"));
    }

    void switchingTablesNeverAddsUp() {
        CashCounter c = ::onesInEveryRow();
        // Tables come back after others have been used, so an amount left over from an earlier
        // table would show up in the total.
        for (Table t : {Table::Dollars, Table::Pounds, Table::Dollars, Table::Roubles, Table::Pounds}) {
            c.Razchet(t);
            // The expected total is added up from denomination, which works because each count is
            // 1.
            qint64 sum = 0;
            for (int row = 1; row <= kRows; ++row)
                sum += denomination(t, row);
            QCOMPARE(c.totalHundredths(), sum);
        }
    }

    void normalizeCounts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("normal");
        // Ten dollars are 1000 hundredths, so the expected amount is the normalized count times
        // 1000: "007" is read as 7 and gives 7000.
        QTest::addColumn<qint64>("amount"); // row 4 in dollars: $ 10
        QTest::newRow("leading zeros") << "007"
                                       << "7" << qint64(7000);
        QTest::newRow("zero empties the row") << "0"
                                              << "" << qint64(0);
        QTest::newRow("only zeros") << "000"
                                    << "" << qint64(0);
        QTest::newRow("leading number") << "12abc"
                                        << "12" << qint64(12000);
        QTest::newRow("no number") << "abc"
                                   << "" << qint64(0);
        QTest::newRow("empty") << ""
                               << "" << qint64(0);
        QTest::newRow("negative counts by its size") << "-5"
                                                     << "5" << qint64(5000);
        // Both rows lie halfway between two whole numbers and go to the even one: 2.5 down to 2,
        // 3.5 up to 4.
        QTest::newRow("half to even, down") << "2.5"
                                            << "2" << qint64(2000);
        QTest::newRow("half to even, up") << "3.5"
                                          << "4" << qint64(4000);
        QTest::newRow("above the limit is clamped") << "123456"
                                                    << "99999" << qint64(99999000);
        // The exponent is read as part of the number. The text is therefore 1000000000, which is
        // clamped to 99999, and not a 1 followed by letters.
        QTest::newRow("exponent above the limit") << "1e9"
                                                  << "99999" << qint64(99999000);
        // Blanks are skipped inside the number as well as before it, so the 4 and the 2 join to
        // 42.
        QTest::newRow("blanks skipped") << " 4 2"
                                        << "42" << qint64(42000);
    }
    void normalizeCounts() {
        QFETCH(QString, stored);
        QFETCH(QString, normal);
        QFETCH(qint64, amount);
        CashCounter c;
        c.setText(4, stored);
        // The text is read back after this call, when the row holds the normalized count instead
        // of what was typed. A count of zero leaves the row empty, not "0".
        c.Razchet(Table::Dollars);
        QCOMPARE(c.text(4), normal);
        QCOMPARE(c.rowAmount(4), amount);
        QCOMPARE(c.rowEmpty(4), normal.isEmpty());
        // The other rows are empty, so the total has to equal the amount of row 4.
        QCOMPARE(c.totalHundredths(), amount);
    }

    void rowTexts() {
        // The largest count times a denomination of 100.00 is 999990000 hundredths, which still
        // fits in a 32-bit int.
        QCOMPARE(rowAmountText(99999 * 10000, kUs), QStringLiteral("9,999,900.00"));
        QCOMPARE(rowAmountText(25, kUs), QStringLiteral("0.25"));
        QCOMPARE(rowToolTipText(5000, kUs), QStringLiteral("$50.00"));
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(rowAmountText(123456, de), QStringLiteral("1.234,56"));
    }

    void totalText_data() {
        // The switch between the formats is the text "True" or "False", not a bool.
        QTest::addColumn<QString>("systemFormat");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("expected");
        const QString mask = QStringLiteral("#,###,###,###,##0.00");
        QTest::newRow("empty counter, mask") << "False"
                                             << "$ " << mask << 0.0 << "$ 0.00";
        QTest::newRow("mask") << "False"
                              << "$ " << mask << 188.91 << "$ 188.91";
        // The mask carries its own words. The whole part goes in before the first word and the two
        // zeros take the hundredths, so 1668.66 is split into 1,668 and 66.
        QTest::newRow("rouble mask") << "False"
                                     << ""
                                     << "#,###,###,###,##0 руб. 00 коп." << 1668.66 << "1,668 руб. 66 коп.";
        // With the system format, neither the prefix nor the mask is used: the dollar sign comes
        // from the locale and has no blank after it.
        QTest::newRow("system format") << "True"
                                       << "$ " << mask << 1234.5 << "$1,234.50";
    }
    void totalText() {
        QFETCH(QString, systemFormat);
        QFETCH(QString, prefix);
        QFETCH(QString, mask);
        QFETCH(double, total);
        QFETCH(QString, expected);
        AppSettings s;
        s.CurrencySystemFormat = systemFormat;
        s.CurrencyPrefix = prefix;
        s.CurrencyMask = mask;
        // The namespace must be written out, since the slot totalText hides the function of the
        // same name.
        QCOMPARE(cash::totalText(total, s, kUs), expected);
    }

    void vemtaLayouts_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("roundTextSum");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        const QString w = QStringLiteral("Twelve dollars and thirty four cents");
        QTest::newRow("0 words") << 0 << 0 << 12.345 << w;
        QTest::newRow("1 words (number)") << 1 << 0 << 12.34 << w + " (12.34)";
        QTest::newRow("2 number (words)") << 2 << 0 << 12.34 << "12.34 (" + w + ")";
        QTest::newRow("3 words (currency)") << 3 << 0 << 12.34 << w + " (12.34)";
        QTest::newRow("4 currency (words)") << 4 << 0 << 12.34 << "12.34 (" + w + ")";
        // With rounding on, words and number come from the same rounded amount. 12.345 goes to
        // 12.34, as 4 is even, and 12.355 in the next row to 12.36.
        QTest::newRow("rounded words and number")
            << 1 << 1 << 12.345 << QStringLiteral("Twelve dollars and thirty four cents (12.34)");
        QTest::newRow("rounded up, half to even")
            << 2 << 1 << 12.355 << QStringLiteral("12.36 (Twelve dollars and thirty six cents)");
    }
    void vemtaLayouts() {
        QFETCH(int, layout);
        QFETCH(int, roundTextSum);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        AppSettings s;
        s.WordsCopyFormat = layout;
        s.RoundTextSum = roundTextSum;
        s.NumberSystemFormat = s.CurrencySystemFormat = QStringLiteral("False");
        // Number and currency get the same mask, so layouts 1 and 3 expect the same text, and so
        // do 2 and 4.
        s.NumberMask = QStringLiteral("#,##0.00");
        s.CurrencyMask = QStringLiteral("#,##0.00");
        // The prefixes play no part in the words label.
        s.NumberPrefix = s.CurrencyPrefix = QStringLiteral("P ");
        s.AddWordsPrefix = true;
        s.WordsPrefix = QStringLiteral("Sum: ");
        // A copy is passed because the call may change its argument. The original amount is needed
        // afterwards to work out the expected rounding.
        double chislo = amount;
        QCOMPARE(*vemtaText(chislo, s, vemt, kUs), expected);
        // With rounding on, the caller's variable holds the rounded amount after the call: 12.355
        // has become 12.36.
        if (roundTextSum == 1) QCOMPARE(chislo, vb::roundHalfEven(amount, 2));
    }

    void vemtaOutsideTheLayouts() {
        AppSettings s;
        // -1 and 5 are the nearest values on either side of the valid layouts 0 to 4.
        for (int layout : {-1, 5, 100}) {
            s.WordsCopyFormat = layout;
            s.RoundTextSum = 1;
            // Rounding is switched on and 1.005 has three decimals, so a value rounded to two
            // would show that the amount had been touched before the layout was rejected.
            double chislo = 1.005;
            QVERIFY(!vemtaText(chislo, s, vemt, kUs));
            QCOMPARE(chislo, 1.005); // nothing is computed
        }
    }

    // Codes 33 and 34 are PageUp and PageDown. The count moves in a ring from 0 to 99999: up from
    // 99999 gives 0, and down from 0 gives 99999.
    void upDown_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("PageUp on empty") << 0 << 33 << 1;
        QTest::newRow("PageDown on empty") << 0 << 34 << 99999;
        QTest::newRow("PageUp wraps") << 99999 << 33 << 0;
        QTest::newRow("PageDown on 1") << 1 << 34 << 0;
        // A negative value is not counted down further. It goes to the top of the range, as 0
        // does.
        QTest::newRow("PageDown below 0") << -3 << 34 << 99999;
        // A key that is neither of the two gives 0, not the value passed in.
        QTest::newRow("other key") << 5 << 38 << 0;
    }
    void upDown() {
        QFETCH(int, value);
        QFETCH(int, code);
        QFETCH(int, result);
        QCOMPARE(UpDownFromLeftRight(value, code), result);
    }

    void digitFilter() {
        for (int code = 0; code < 256; ++code) {
            // Code 8 is the backspace character, which has to pass so that digits can be deleted.
            // A rejected character is turned into 0.
            const bool kept = code == 8 || (code >= '0' && code <= '9');
            QCOMPARE(digitKeyFilter(code), kept ? code : 0);
        }
    }

    void keyTable_data() {
        QTest::addColumn<int>("key");
        // The modifiers are added up: 1 for Shift, 2 for Ctrl, 4 for Alt, so 6 is Ctrl+Alt. Page 1
        // is the count and page 2 the calendar.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        using C = Command;
        QTest::newRow("Ctrl+C, count") << int('C') << 2 << 1 << int(C::CopyWords);
        QTest::newRow("Ctrl+C, calendar") << int('C') << 2 << 2 << int(C::CopyEndDate);
        // Modifiers must match exactly: an extra Shift makes it a different combination, and no
        // command is found.
        QTest::newRow("Ctrl+Shift+C") << int('C') << 3 << 1 << int(C::None);
        QTest::newRow("Ctrl+Alt+C, count") << int('C') << 6 << 1 << int(C::None);
        // On the calendar page Ctrl works on the end date and Ctrl+Alt on the start date. The same
        // split holds for copying, pasting and setting today.
        QTest::newRow("Ctrl+Alt+C, calendar") << int('C') << 6 << 2 << int(C::CopyStartDate);
        QTest::newRow("Ctrl+V, count") << int('V') << 2 << 1 << int(C::PasteTotal);
        QTest::newRow("Ctrl+V, calendar") << int('V') << 2 << 2 << int(C::PasteEndDate);
        QTest::newRow("Ctrl+Alt+V, calendar") << int('V') << 6 << 2 << int(C::PasteStartDate);
        QTest::newRow("Alt+A, count") << int('A') << 4 << 1 << int(C::FocusCashDate);
        QTest::newRow("Alt+A, calendar") << int('A') << 4 << 2 << int(C::None);
        QTest::newRow("Ctrl+D, calendar") << int('D') << 2 << 2 << int(C::EndToday);
        QTest::newRow("Ctrl+Alt+D, calendar") << int('D') << 6 << 2 << int(C::StartToday);
        QTest::newRow("Ctrl+D, count") << int('D') << 2 << 1 << int(C::None);
        QTest::newRow("Ctrl+Space, calendar") << 32 << 2 << 2 << int(C::ShowCalculator);
        QTest::newRow("Ctrl+Z") << int('Z') << 2 << 1 << int(C::Minimize);
        QTest::newRow("Ctrl+L") << int('L') << 2 << 2 << int(C::Clear);
        QTest::newRow("Ctrl+S") << int('S') << 2 << 1 << int(C::Save);
        QTest::newRow("Ctrl+P") << int('P') << 2 << 2 << int(C::Preview);
        QTest::newRow("Ctrl+O") << int('O') << 2 << 1 << int(C::Options);
        QTest::newRow("Alt+O") << int('O') << 4 << 1 << int(C::None);
        QTest::newRow("C alone") << int('C') << 0 << 1 << int(C::None);
        QTest::newRow("F1") << 112 << 0 << 2 << int(C::Help);
    }
    void keyTable() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        QFETCH(int, command);
        const auto commands = keyCommands(key, modifiers, Page(page));
        // None in the table stands for an empty result, not for a list that contains None.
        if (Command(command) == Command::None) {
            QVERIFY(commands.empty());
            return;
        }
        // The size is checked before front is called, because front on an empty container is
        // undefined.
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(int(commands.front()), command);
    }

    void buttonKeys() {
        QCOMPARE(buttonCommand(u"Exit"), Command::Close);
        QCOMPARE(buttonCommand(u"Paste2"), Command::PasteEndDate);
        QCOMPARE(buttonCommand(u"Help"), Command::Help);
        QCOMPARE(buttonCommand(u"exit"), Command::None); // letter case counts
        QCOMPARE(buttonCommand(u"Copy "), Command::None);
        int separators = 0;
        // A separator is an entry without a control. Adding the comparison counts 1 for each, so 6
        // of the 19 entries are separators and 13 are buttons.
        for (const ToolButton& b : toolButtons())
            separators += b.control == CashId::None;
        QCOMPARE(toolButtons().size(), std::size_t(19));
        QCOMPARE(separators, 6);
    }
};

QTEST_GUILESS_MAIN(TestCashCounter)
#include "test_cash_counter.moc"
