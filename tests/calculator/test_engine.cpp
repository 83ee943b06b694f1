/*
 * Drives the calculator engine with strings of keys and compares the display, the paper tape and
 * parts of the state with exact expected values. Most tests are tables: Qt Test runs the slot with
 * the _data suffix first, then calls the test of the same name once for each row, and QFETCH and
 * QTEST read that row's columns by name. A test builds its own EngineFixture, so no entry, pending
 * operator or tape line passes from one row to the next. The tests without a table look at the
 * state between keys or call engine methods directly.
 */
#include "calculator/engine_fixture.h"

#include <QtTest>
#include <cmath>
#include <limits>

class EngineTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this slot once before the tests. The expected texts hold commas between
    // thousands and a point before the fraction, as in 1,235.50, so the default locale must not
    // depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The first column goes to the fixture's constructor and switches the subtotal lines on the
    // tape. In the key strings "e" is a second equals key, "C" clears the entry, "A" clears
    // everything and "~" changes the sign. The tape column holds all lines joined with "|",
    // starting from "Beginning".
    void chains_data() {
        QTest::addColumn<bool>("subtotals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("tape");
        QTest::newRow("7+5=, subtotals") << true << "7+5="
                                         << "12.00"
                                         << "Beginning|7.00|+|5.00|=|12.00";
        QTest::newRow("7+5=, no subtotals") << false << "7+5="
                                            << "12.00"
                                            << "Beginning|7.00|+|5.00|=|12.00";
        // With subtotals the second + completes 5+3 and writes "=" and 8.00 before its own line.
        // The next row types the same keys without subtotals and gets just one "=" at the end,
        // with the same total.
        QTest::newRow("5+3+2=, subtotals") << true << "5+3+2="
                                           << "10.00"
                                           << "Beginning|5.00|+|3.00|=|8.00|+|2.00|=|10.00";
        QTest::newRow("5+3+2=, no subtotals") << false << "5+3+2="
                                              << "10.00"
                                              << "Beginning|5.00|+|3.00|+|2.00|=|10.00";
        // The second + shows 8.00 on the display but is not on the tape yet: an operator gets its
        // line together with the operand that follows it.
        QTest::newRow("5+3+ shows the subtotal") << false << "5+3+"
                                                 << "8.00"
                                                 << "Beginning|5.00|+|3.00";
        // There is no operator precedence: 5+3 gives 8 and 8*2 gives 16, where precedence would
        // give 11.
        QTest::newRow("chain left to right") << true << "5+3*2="
                                             << "16.00"
                                             << "Beginning|5.00|+|3.00|=|8.00|*|2.00|=|16.00";
        QTest::newRow("same = again does nothing") << true << "7+5=="
                                                   << "12.00"
                                                   << "Beginning|7.00|+|5.00|=|12.00";
        // A different equals key after a result adds a bare 12.00 line with no "=" before it. The
        // same key pressed twice, in the row above, adds nothing, so the engine has to tell the
        // two keys apart.
        QTest::newRow("other = writes the result again") << true << "7+5=e"
                                                         << "12.00"
                                                         << "Beginning|7.00|+|5.00|=|12.00|12.00";
        QTest::newRow("other = ignored, no subtotals") << false << "7+5=e"
                                                       << "12.00"
                                                       << "Beginning|7.00|+|5.00|=|12.00";
        // With no second number typed, the 5 still on the display serves as both operands: 5+5=10.
        // The row below shows that with subtotals the same keys leave the display at 5.00 and no +
        // on the tape.
        QTest::newRow("5+= doubles, no subtotals") << false << "5+="
                                                   << "10.00"
                                                   << "Beginning|5.00|+|5.00|=|10.00";
        QTest::newRow("5+= ignored, subtotals") << true << "5+="
                                                << "5.00"
                                                << "Beginning|5.00";
        // With subtotals a lone = writes the number to the tape; without them, in the next row,
        // the tape keeps just its first line.
        QTest::newRow("= alone, subtotals") << true << "7="
                                            << "7.00"
                                            << "Beginning|7.00";
        QTest::newRow("= alone, no subtotals") << false << "7="
                                               << "7.00"
                                               << "Beginning";
        // The later operator wins: 5-3=2. The + leaves no trace on the tape, since it had no
        // operand when it was replaced.
        QTest::newRow("5+-3= replaces the operator") << true << "5+-3="
                                                     << "2.00"
                                                     << "Beginning|5.00|-|3.00|=|2.00";
        // After a cleared entry the two modes differ. Without subtotals = leaves 4.00 on the
        // display and computes nothing, while the + of the next row does complete 5+4=9. With
        // subtotals = completes the sum as well.
        QTest::newRow("clear entry then =, no subtotals") << false << "5+3C4="
                                                          << "4.00"
                                                          << "Beginning|5.00";
        QTest::newRow("clear entry then +, no subtotals") << false << "5+3C4+"
                                                          << "9.00"
                                                          << "Beginning|5.00|+|4.00";
        QTest::newRow("clear entry then =, subtotals") << true << "5+3C4="
                                                       << "9.00"
                                                       << "Beginning|5.00|+|4.00|=|9.00";
        // The 5.00 appears twice on purpose: first as the result of 2+3, then as the first operand
        // of the new chain 5*4=20.
        QTest::newRow("operator after a result continues")
            << true << "2+3=*4="
            << "20.00"
            << "Beginning|2.00|+|3.00|=|5.00|5.00|*|4.00|=|20.00";
        // With subtotals the tape ends at Error. Without them, in the next row, "=" and the 0.00
        // left by the reset follow it.
        QTest::newRow("8/0=, subtotals") << true << "8/0="
                                         << "0.00"
                                         << "Beginning|8.00|/|0.00|Error";
        QTest::newRow("8/0=, no subtotals") << false << "8/0="
                                            << "0.00"
                                            << "Beginning|8.00|/|0.00|Error|=|0.00";
        // The 3 was still being typed, so it never reaches the tape. The second clear finds
        // nothing to clear and adds no second line.
        QTest::newRow("clear all twice writes once") << true << "5+3AA"
                                                     << "0.00"
                                                     << "Beginning|5.00|Clear the stack";
        // Right after an operator the sign key acts on the number shown, the first operand, and
        // not on the number to come: 5 becomes -5 and -5+3=-2. The tape gets the changed operand
        // as a line of its own, and the + stays pending.
        QTest::newRow("sign after operator") << true << "5+~3="
                                             << "-2.00"
                                             << "Beginning|5.00|-5.00|+|3.00|=|-2.00";
        QTest::newRow("grouping on tape") << true << "1234.5+1="
                                          << "1,235.50"
                                          << "Beginning|1,234.50|+|1.00|=|1,235.50";
    }
    void chains() {
        QFETCH(bool, subtotals);
        QFETCH(QString, keys);
        EngineFixture f(subtotals);
        f.keys(keys);
        QTEST(f.engine.display(), "display");
        // Comparing the joined text checks the order and the number of lines too, so an extra or
        // missing line fails the row.
        QTEST(f.tape().join(QLatin1Char('|')), "tape");
    }

    // After = no operator may be left over, or the next number would be combined with the old
    // result. The text "0" in KeyOp and PendingOp stands for no operator.
    void operatorClearsAfterEquals() {
        EngineFixture f;
        f.keys(u"7+5=");
        // A reference, not a copy, so the checks after the next key read the state as it is then.
        const CalcState& s = f.engine.state();
        QCOMPARE(s.EntryState, EntryResult);
        QCOMPARE(s.KeyOp, QStringLiteral("0"));
        QCOMPARE(s.PendingOp, QStringLiteral("0"));
        QCOMPARE(s.Operand, 12.0);
        // Tape lines count from zero, so count() - 1 is the last line, the result.
        QCOMPARE(f.engine.tape().selected(), f.engine.tape().count() - 1);
        // A digit after the result starts a new number.
        f.keys(u"3");
        // A typed entry keeps a leading 0 in its text. The value 03 also proves that the digit was
        // not appended to the 12 of the result.
        QCOMPARE(s.EntryText, QStringLiteral("03"));
        QCOMPARE(f.engine.display(), QStringLiteral("3.00"));
    }

    // The second operator completes 8/0. The reset must leave an empty entry in typing state, a
    // zero operand and no pending operator, so that the next key starts afresh.
    void divideByZeroResets() {
        EngineFixture f(true);
        f.keys(u"8/0");
        f.code(vk::Divide); // an operator, not "=": the state stays as the reset left it
        const CalcState& s = f.engine.state();
        QCOMPARE(s.EntryText, QStringLiteral("0"));
        QCOMPARE(s.EntryState, EntryTyping);
        QCOMPARE(s.PendingOp, QStringLiteral("0"));
        QCOMPARE(s.Operand, 0.0);
        // The selection marks the Error line, in contrast to the percent key, where it stays on
        // the percentage.
        QCOMPARE(f.engine.tape().text(f.engine.tape().selected()), QStringLiteral("Error"));
    }

    // The places column is the DecimalPlaces setting given to the fixture. With 0 or 2 the display
    // has that many fraction digits; the rows with 6 show the number as typed, without grouping or
    // padding. The entry column is the raw text with its leading 0.
    void limits_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("display");
        QTest::newRow("twelve 9s") << 2 << "999999999999"
                                   << "0999999999999"
                                   << "999,999,999,999.00";
        // Twelve integer digits fit, and the leading 0 is not counted among them. The thirteenth 9
        // is dropped without changing the entry.
        QTest::newRow("thirteenth refused") << 2 << "9999999999999"
                                            << "0999999999999"
                                            << "999,999,999,999.00";
        QTest::newRow("two fraction digits") << 2 << "999999999999.99"
                                             << "0999999999999.99"
                                             << "999,999,999,999.99";
        QTest::newRow("third fraction ignored") << 2 << "999999999999.999"
                                                << "0999999999999.99"
                                                << "999,999,999,999.99";
        // In the float format the bare point is visible as soon as it is typed, whereas two fixed
        // places always show a full fraction.
        QTest::newRow("float point shows at once") << 6 << "1."
                                                   << "01."
                                                   << "1.";
        // Seven fraction digits are typed and six are kept. The 7 is dropped and not used for
        // rounding.
        QTest::newRow("float six fraction digits") << 6 << "1.1234567"
                                                   << "01.123456"
                                                   << "1.123456";
        QTest::newRow("float typing") << 6 << "12.5"
                                      << "012.5"
                                      << "12.5";
        QTest::newRow("float no grouping") << 6 << "1234"
                                           << "01234"
                                           << "1234";
        // The point goes into the entry even with zero places, but the 3 and the 4 after it are
        // refused, which leaves "012." and a display of 12.
        QTest::newRow("zero places: point, no fraction") << 0 << "12.34"
                                                         << "012."
                                                         << "12";
        QTest::newRow("two places typing 1,2,.,5") << 2 << "12.5"
                                                   << "012.5"
                                                   << "12.50";
        QTest::newRow("repeated point ignored") << 2 << "1..5"
                                                << "01.5"
                                                << "1.50";
    }
    void limits() {
        QFETCH(int, places);
        QFETCH(QString, keys);
        EngineFixture f(true, places);
        f.keys(keys);
        QTEST(f.engine.state().EntryText, "entry");
        QTEST(f.engine.display(), "display");
    }

    // A refused digit must leave the display exactly as it was, but it still counts as the last
    // key pressed. The entry is filled to its twelve digits first, so that the next 9 is the one
    // refused.
    void refusedDigitKeepsTheDisplay() {
        EngineFixture f;
        f.keys(u"999999999999");
        f.engine.state().FractionDigits = 0;
        // Taken after FractionDigits was changed and before the refused key, so the comparison
        // covers the effect of that key alone.
        QString shown = f.engine.display();
        f.code(vk::Key0 + 9);
        QCOMPARE(f.engine.display(), shown);
        QCOMPARE(f.engine.state().LastKey, std::uint8_t(vk::Key0 + 9));
        // After an operator the digit starts a new entry without the test.
        f.keys(u"+9");
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("09"));
    }

    // A result of an operation has to stay below 10^12. When it does not, the tape gets Error and
    // the second operand stays on the display as the number to go on with.
    void resultLimit_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("tape");
        // 999,999,999,999+1 is exactly 10^12, which is already too large, so the 1 typed last
        // remains.
        QTest::newRow("sum at the limit") << "999999999999+1="
                                          << "1.00"
                                          << "Beginning|999,999,999,999.00|+|1.00|Error|=|1.00";
        QTest::newRow("product at the limit") << "1000000*1000000="
                                              << "1,000,000.00"
                                              << "Beginning|1,000,000.00|*|1,000,000.00|Error|=|1,000,000.00";
        // 999999*1000001 is 10^12-1, the largest whole number that passes.
        QTest::newRow("product just below") << "999999*1000001="
                                            << "999,999,999,999.00"
                                            << "Beginning|999,999.00|*|1,000,001.00|=|999,999,999,999.00";
        // The refused sum is lost and the 1 takes its place as the first operand, so the chain
        // ends with 1+2=3.
        QTest::newRow("chain goes on from the operand")
            << "999999999999+1+2="
            << "3.00"
            << "Beginning|999,999,999,999.00|+|1.00|Error|=|1.00|+|2.00|=|3.00";
    }
    void resultLimit() {
        EngineFixture f;
        QFETCH(QString, keys);
        f.keys(keys);
        QTEST(f.engine.display(), "display");
        QTEST(f.tape().join(QLatin1Char('|')), "tape");
    }

    void errorLineIsSelected() {
        EngineFixture f;
        f.keys(u"999999999999+1+");
        const Tape& t = f.engine.tape();
        // The "=" and result lines follow the Error; the result line takes the selection.
        QCOMPARE(t.text(t.selected()).trimmed(), QStringLiteral("1.00"));
        // Without subtotals no result line follows the Error, so the selection stays on it.
        EngineFixture g(false);
        g.keys(u"999999999999+1+");
        QCOMPARE(g.engine.tape().text(g.engine.tape().selected()), QStringLiteral("Error"));
    }

    // A comparison with NaN is false, so a check that asks only whether a number is too large
    // would let it through. The infinities cover both signs.
    void notANumberIsAnError_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }
    void notANumberIsAnError() {
        QFETCH(double, value);
        EngineFixture f;
        // The operand is the value to fall back on: after the error both the entry and the display
        // must show this 7.
        f.engine.state().Operand = 7;
        // The value is planted as entry text, since the check reads the entry and not a number
        // passed to it.
        f.engine.state().EntryText = f.engine.plain(value);
        f.engine.prov_vemta();
        QCOMPARE(f.tape().last(), QStringLiteral("Error"));
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("7"));
        QCOMPARE(f.engine.display(), QStringLiteral("7.00"));
    }

    // For + and - the percentage is taken of the first operand: 15% of 200 is 30, which gives 230
    // or 170. For * it is the plain share, 50*10/100=5. The key completes the operation by itself,
    // with no = after it.
    void percent_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("tape");
        QTest::newRow("200+15%") << "200+15%"
                                 << "230.00"
                                 << "Beginning|200.00|+|15.00 %|=|230.00";
        QTest::newRow("200-15%") << "200-15%"
                                 << "170.00"
                                 << "Beginning|200.00|-|15.00 %|=|170.00";
        QTest::newRow("50*10%") << "50*10%"
                                << "5.00"
                                << "Beginning|50.00|*|10.00 %|=|5.00";
        // Division takes out a percentage that is already included: 118/1.18=100, and the part
        // shown is 118-100=18.
        QTest::newRow("118/18%") << "118/18%"
                                 << "18.00"
                                 << "Beginning|118.00|/|18.00 %|=|18.00";
        // With no first operand there is nothing to take a percentage of, so the number goes to
        // the tape as it is, without the % mark.
        QTest::newRow("no pending operation") << "12%"
                                              << "12.00"
                                              << "Beginning|12.00";
        QTest::newRow("divide by a zero percentage") << "100/0%"
                                                     << "0.00"
                                                     << "Beginning|100.00|/|0.00 %|Error";
        // Adding -100% to the whole makes the divisor 1-1=0, so this fails in the same way as a
        // percentage of zero.
        QTest::newRow("divide by -100 percent") << "100/100~%"
                                                << "0.00"
                                                << "Beginning|100.00|/|-100.00 %|Error";
        // 1% more than 999,999,999,999 is about 1.01*10^12, above the limit, so the typed 1 stays
        // on the display.
        QTest::newRow("percent beyond the limit") << "999999999999+1%"
                                                  << "1.00"
                                                  << "Beginning|999,999,999,999.00|+|1.00 %|Error|=|1.00";
    }
    void percent() {
        QFETCH(QString, keys);
        EngineFixture f(false);
        f.keys(keys);
        QTEST(f.engine.display(), "display");
        QTEST(f.tape().join(QLatin1Char('|')), "tape");
    }

    // The state is reset as after a plain division by zero, but the selected line is the
    // percentage and not the Error.
    void percentDivideByZeroKeepsPercentSelected() {
        EngineFixture f;
        f.keys(u"100/0%");
        const Tape& t = f.engine.tape();
        QCOMPARE(t.text(t.selected()).trimmed(), QStringLiteral("0.00 %"));
        QCOMPARE(f.engine.state().PendingOp, QStringLiteral("0"));
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("0"));
        QCOMPARE(f.engine.state().EntryState, EntryTyping);
    }

    // The pointTyped column matters for the next key: if the flag stayed set after the point was
    // erased, a new point would be taken for a repeated one.
    void backspace_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("pointTyped");
        // Erasing the only fraction digit takes the point with it. In the next row one fraction
        // digit remains, so the point stays.
        QTest::newRow("12.5 drops the point with the digit") << "12.5<"
                                                             << "012" << false;
        QTest::newRow("12.50 drops one digit") << "12.50<"
                                               << "012.5" << true;
        QTest::newRow("12. stays") << "12.<"
                                   << "012." << true;
        // A result is cut further than a typed number: 12.5 as a result becomes 1, while 12.5
        // typed by hand becomes 12.
        QTest::newRow("result 12.5 becomes 1") << "25/2=<"
                                               << "1" << false;
        QTest::newRow("7 becomes 0") << "7<"
                                     << "0" << false;
        // The minus sign must not remain alone when the last digit goes; the entry becomes a plain
        // 0.
        QTest::newRow("negative typed") << "5~<"
                                        << "0" << false;
        QTest::newRow("twice") << "123<<"
                               << "1" << false;
    }
    void backspace() {
        QFETCH(QString, keys);
        EngineFixture f;
        f.keys(keys);
        QTEST(f.engine.state().EntryText, "entry");
        QTEST(f.engine.state().PointTyped, "pointTyped");
    }

    // Clearing the entry drops just the 3. The + stays in PendingOp, so a new number can still be
    // added to the 5, but KeyOp returns to no operator.
    void clearEntryWritesNothing() {
        EngineFixture f;
        f.keys(u"5+3C");
        QCOMPARE(f.tape(), QStringList({"Beginning", "5.00"}));
        QCOMPARE(f.engine.state().PendingOp, QStringLiteral("+"));
        QCOMPARE(f.engine.state().KeyOp, QStringLiteral("0"));
        QCOMPARE(f.engine.display(), QStringLiteral("0.00"));
    }

    void changeOfSign_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("entry");
        // The point survives the change of sign, so the 5 still lands in the fraction. The leading
        // 0 of the typed text is gone after the sign.
        QTest::newRow("1, point, sign, 5") << "1.~5"
                                           << "-1.50"
                                           << "-1.5";
        // The trailing zero is dropped by the sign key: 1.50 turns into -1.5, which leaves room
        // for the 7 as the second fraction digit.
        QTest::newRow("1.50, sign, 7") << "1.50~7"
                                       << "-1.57"
                                       << "-1.57";
        // Zero takes no sign, so neither the entry nor the display ever shows -0 here.
        QTest::newRow("sign of zero") << "~"
                                      << "0.00"
                                      << "0";
        QTest::newRow("sign twice") << "12~~"
                                    << "12.00"
                                    << "12";
        QTest::newRow("sign of a result") << "2+3=~"
                                          << "-5.00"
                                          << "-5";
    }
    void changeOfSign() {
        QFETCH(QString, keys);
        EngineFixture f;
        f.keys(keys);
        QTEST(f.engine.display(), "display");
        QTEST(f.engine.state().EntryText, "entry");
    }

    void changeOfSignFloat() {
        EngineFixture f(true, 6);
        f.keys(u"1.~5");
        QCOMPARE(f.engine.display(), QStringLiteral("-1.5"));
        // One digit was typed after the point, so the count of fraction digits has to be 1 after
        // the sign key too.
        QCOMPARE(f.engine.state().FractionDigits, std::uint8_t(1));
    }

    // The keys "r", "s" and "q" are 1/x, square root and square. A step that fails leaves its
    // operand on the display.
    void unary_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("tape");
        // The "=" before the step writes the entry; the step itself adds nothing.
        QTest::newRow("1/x of 0 does nothing") << "0r"
                                               << "0.00"
                                               << "Beginning|0.00";
        QTest::newRow("1/x of 4") << "4r"
                                  << "0.25"
                                  << "Beginning|4.00|1/x|0.25";
        QTest::newRow("root of -4") << "4~s"
                                    << "-4.00"
                                    << "Beginning|-4.00|Error";
        QTest::newRow("root of 2") << "2s"
                                   << "1.41"
                                   << "Beginning|2.00|SQR|1.41";
        // The limit for a square is one step wider than for a product: exactly 10^12 passes here,
        // while 1000000*1000000 is refused. The next row squares 1000001, which gives
        // 1,000,002,000,001 and is refused.
        QTest::newRow("square of 10^6") << "1000000q"
                                        << "1,000,000,000,000.00"
                                        << "Beginning|1,000,000.00|x^2|1,000,000,000,000.00";
        QTest::newRow("square above the limit") << "1000001q"
                                                << "1,000,001.00"
                                                << "Beginning|1,000,001.00|Error";
        // The pending sum is finished first, so the square is that of 5, giving 25, and not
        // 2+9=11.
        QTest::newRow("pending operation completed first") << "2+3q"
                                                           << "25.00"
                                                           << "Beginning|2.00|+|3.00|=|5.00|x^2|25.00";
    }
    void unary() {
        QFETCH(QString, keys);
        EngineFixture f;
        f.keys(keys);
        QTEST(f.engine.display(), "display");
        QTEST(f.tape().join(QLatin1Char('|')), "tape");
    }

    // Fewer places cut the entry itself and not just the display: going back to two places shows
    // 12.00, as the .34 is lost. After each change of the setting the entry is rounded first and
    // the display is rebuilt from it afterwards.
    void decimalPlacesChange() {
        EngineFixture f;
        f.keys(u"12.34");
        f.settings.DecimalPlaces = 0;
        f.engine.roundEntryToPlaces();
        f.engine.OpredPanel();
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("12."));
        QCOMPARE(f.engine.display(), QStringLiteral("12"));
        f.settings.DecimalPlaces = 2;
        f.engine.roundEntryToPlaces();
        f.engine.OpredPanel();
        QCOMPARE(f.engine.display(), QStringLiteral("12.00"));
        // Typing goes on after the point that stayed.
        f.keys(u"7");
        QCOMPARE(f.engine.display(), QStringLiteral("12.70"));
    }

    // A tie goes to the even digit, judged on the decimal text and not on the binary value. The
    // double 2.675 is slightly below its text, so binary rounding would give 2.67, while the text
    // is a tie and goes to 2.68. In 1.005 the digit before the 5 is the even 0, so it stays 1.00.
    void roundingOnDecimalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("display");
        QTest::newRow("2.675 up to even") << 2.675 << "2.68";
        QTest::newRow("0.125 down to even") << 0.125 << "0.12";
        QTest::newRow("1.005") << 1.005 << "1.00";
        QTest::newRow("tiny negative shows no sign") << -0.0004 << "0.00";
        QTest::newRow("-2.675") << -2.675 << "-2.68";
        QTest::newRow("beyond 64-bit integers") << 123456789012.345 << "123,456,789,012.34";
    }
    void roundingOnDecimalText() {
        QFETCH(double, value);
        EngineFixture f;
        f.engine.takeNumber(value);
        QTEST(f.engine.display(), "display");
    }

    // A number taken from outside behaves like a result, but it leaves the pending operation
    // alone: the 5+ typed before it still completes to 1,239.57. The entry text is rounded to the
    // places in use and has no grouping.
    void takeNumber() {
        EngineFixture f;
        f.keys(u"5+");
        f.engine.takeNumber(1234.567);
        const CalcState& s = f.engine.state();
        QCOMPARE(f.engine.display(), QStringLiteral("1,234.57"));
        QCOMPARE(s.EntryText, QStringLiteral("1234.57"));
        QCOMPARE(s.EntryState, EntryResult);
        QCOMPARE(s.LastKey, std::uint8_t(1));
        QCOMPARE(s.PendingOp, QStringLiteral("+")); // operands and operators stay
        f.keys(u"=");
        QCOMPARE(f.engine.display(), QStringLiteral("1,239.57"));

        // With the float format the number is rounded to six fraction digits and not cut, so
        // 0.1234567 ends in 7.
        EngineFixture g(true, 6);
        g.engine.takeNumber(0.1234567);
        QCOMPARE(g.engine.display(), QStringLiteral("0.123457"));
    }
};

// The engine needs no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
