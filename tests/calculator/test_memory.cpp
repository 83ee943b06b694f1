// The memory bank's rules: operand rounding, the uneven limits, the stored choice and
// the stored registers under either decimal separator.
#include "calculator/memory_bank.h"

#include <QTest>
#include <limits>

// Without this declaration MemoryOp could not be a column type for addColumn() and QFETCH.
Q_DECLARE_METATYPE(MemoryOp)

class TestMemory : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this after every data row. storedRegister() changes the default locale, and a
    // German one left behind would reach the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void operations_data();
    void operations();
    void roundAllKeepsNoLostDigits();
    void choice_data();
    void choice();
    void storedRegister_data();
    void storedRegister();
};

// In each row "stored" is what apply() must return and "result" what the selected register must
// hold afterwards. In the refused rows the result equals the start value.
void TestMemory::operations_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<MemoryOp>("op");
    QTest::addColumn<double>("operand");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("result");
    using O = MemoryOp;
    // The operand is rounded before it is used: 0.004 at 2 places is 0.00, and adding nothing is
    // reported as not stored.
    QTest::newRow("add 0.004 at 2 places: operand 0") << 5.0 << O::Add << 0.004 << 2 << false << 5.0;
    QTest::newRow("subtract 0.004: operand 0") << 5.0 << O::Subtract << 0.004 << 2 << false << 5.0;
    // The same rounded 0 is a valid factor, so this operation counts as stored and empties the
    // register.
    QTest::newRow("multiply by 0.004: register 0") << 5.0 << O::Multiply << 0.004 << 2 << true << 0.0;
    // 0.001 rounds to 0 as well, and the division is refused instead of giving infinity.
    QTest::newRow("divide by 0.001: nothing") << 5.0 << O::Divide << 0.001 << 2 << false << 5.0;
    QTest::newRow("add 2.5 at 0 places adds 2") << 0.0 << O::Add << 2.5 << 0 << true << 2.0;
    QTest::newRow("add 3.5 at 0 places adds 4") << 0.0 << O::Add << 3.5 << 0 << true << 4.0;
    QTest::newRow("1 / 3 at 2 places") << 1.0 << O::Divide << 3.0 << 2 << true << 0.33;
    QTest::newRow("float places round to 6") << 0.0 << O::Add << 1.23456789 << 6 << true << 1.234568;
    // The limits differ by operation. Add has to stay below 1e12 in size on both sides, so
    // 999999999999 + 1 is refused, while Subtract may land exactly on 1e12 or -1e12. Multiply and
    // Divide refuse a result of exactly 1e12, like Add.
    QTest::newRow("add up to 1e12: refused")
        << 999999999999.0 << O::Add << 1.0 << 2 << false << 999999999999.0;
    QTest::newRow("subtract -1 up to 1e12: stored")
        << 999999999999.0 << O::Subtract << -1.0 << 2 << true << 1e12;
    QTest::newRow("from 1e12 add 0.01: refused") << 1e12 << O::Add << 0.01 << 2 << false << 1e12;
    // A register that stands on the limit is not stuck there: subtracting brings it back under
    // 1e12.
    QTest::newRow("from 1e12 subtract 0.01") << 1e12 << O::Subtract << 0.01 << 2 << true << 999999999999.99;
    QTest::newRow("negative: subtract 1 to -1e12")
        << -999999999999.0 << O::Subtract << 1.0 << 2 << true << -1e12;
    QTest::newRow("negative: add -1 to -1e12 refused")
        << -999999999999.0 << O::Add << -1.0 << 2 << false << -999999999999.0;
    QTest::newRow("multiply to exactly 1e12: refused") << 1e6 << O::Multiply << 1e6 << 2 << false << 1e6;
    QTest::newRow("divide to exactly 1e12: refused") << 1e11 << O::Divide << 0.1 << 2 << false << 1e11;
    // The operand 0.25 survives rounding at 2 places, so the product is exactly 0.125. The tie
    // goes to the even digit and gives 0.12, not 0.13.
    QTest::newRow("result rounded half to even") << 0.5 << O::Multiply << 0.25 << 2 << true << 0.12;
    QTest::newRow("result rounded: 1.25 * 0.5") << 1.25 << O::Multiply << 0.5 << 2 << true << 0.62;
    // Not finite: the operand counts as 0, no such result is stored.
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    // Rounding must cope with an operand this large. Scaling it by 100 would overflow to infinity,
    // and 0 times infinity is NaN, not the 0 expected here.
    QTest::newRow("multiply 0 by the largest double")
        << 0.0 << O::Multiply << 1.7976931348623157e308 << 2 << true << 0.0;
    QTest::newRow("multiply 0 by infinity") << 0.0 << O::Multiply << inf << 2 << true << 0.0;
    QTest::newRow("add infinity") << 5.0 << O::Add << inf << 2 << false << 5.0;
    QTest::newRow("subtract NaN") << 5.0 << O::Subtract << nan << 2 << false << 5.0;
    // NaN counts as 0, so this row ends like a division by zero: refused, with the register kept.
    QTest::newRow("divide by NaN") << 5.0 << O::Divide << nan << 2 << false << 5.0;
    QTest::newRow("multiply by 1e300") << 5.0 << O::Multiply << 1e300 << 6 << false << 5.0;
}

void TestMemory::operations() {
    QFETCH(double, start);
    QFETCH(MemoryOp, op);
    QFETCH(double, operand);
    QFETCH(int, places);
    QFETCH(bool, stored);
    QFETCH(double, result);
    MemoryBank bank;
    bank.MemoChoice = 3;
    bank.value(3) = start;
    // Register 1 gets a value of its own, so an operation that reached the wrong register would
    // show.
    bank.value(1) = 7;
    QCOMPARE(bank.apply(op, operand, places), stored);
    // QCOMPARE on doubles allows a relative difference of about one part in 1e12. The values
    // 999999999999 and 1e12 lie just outside that, so the limit rows can still tell them apart.
    QCOMPARE(bank.value(3), result);
    QCOMPARE(bank.value(1), 7.0); // only the selected register
}

void TestMemory::roundAllKeepsNoLostDigits() {
    MemoryBank bank;
    bank.MemoValues = {1.005, 2.675, -0.5, 1234.5678};
    bank.roundAll(2);
    // The results follow half to even on the decimal digits: 1.005 becomes 1.00 because 0 is even,
    // and 2.675 becomes 2.68 because 7 is odd.
    QCOMPARE(bank.MemoValues, (std::array<double, 4>{1.0, 2.68, -0.5, 1234.57}));
    bank.roundAll(0);
    // Going back to more places restores nothing, since roundAll() overwrites the registers: 2.675
    // became 2.68, then 3, and stays 3.
    bank.roundAll(5);
    QCOMPARE(bank.MemoValues, (std::array<double, 4>{1.0, 3.0, 0.0, 1235.0}));
}

// Only 1 to 4 are valid registers. Any other number, and text without a leading number, falls back
// to register 1.
void TestMemory::choice_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("choice");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("7") << "7" << 1;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("-2") << "-2" << 1;
    QTest::newRow("not a number") << "abc" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("2.5 half to even") << "2.5" << 2;
    QTest::newRow("3.5 half to even") << "3.5" << 4;
    QTest::newRow("leading number") << "2abc" << 2;
    QTest::newRow("blanks") << " 2 " << 2;
    // The range has to be checked before the value is narrowed to a 16-bit integer, as converting
    // 1e300 directly is undefined in C++.
    QTest::newRow("too large for a whole number") << "1e300" << 1;
    QTest::newRow("overflowing hex") << "&H7FFFFFFFFF" << 1;
}

void TestMemory::choice() {
    QFETCH(QString, stored);
    QFETCH(int, choice);
    QCOMPARE(MemoryBank::choiceFromText(stored), static_cast<std::int16_t>(choice));
}

void TestMemory::storedRegister_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
    QTest::newRow("point under a point locale") << us << "1234.5" << true << 1234.5;
    // Read with the comma as a group separator this would become 12345. The expected 1234.5 shows
    // that it is taken as the decimal sign, and the point under the German locale is treated the
    // same way.
    QTest::newRow("comma under a point locale") << us << "1234,5" << true << 1234.5;
    QTest::newRow("comma under a comma locale") << de << "1234,5" << true << 1234.5;
    QTest::newRow("point under a comma locale") << de << "1234.5" << true << 1234.5;
    QTest::newRow("negative fraction") << us << "-0.25" << true << -0.25;
    QTest::newRow("exponent") << us << "1E+15" << true << 1e15;
    QTest::newRow("grouped, by the locale") << us << "1,234.5" << true << 1234.5;
    QTest::newRow("grouped, comma locale") << de << "1.234,5" << true << 1234.5;
    QTest::newRow("not a number") << us << "abc" << false << 0.0;
    QTest::newRow("empty") << us << "" << false << 0.0;
    // A number too large for a double must be reported as a failure with value 0, so infinity
    // never enters a register.
    QTest::newRow("beyond a double") << us << "1E999" << false << 0.0;
    QTest::newRow("beyond a double, negative") << us << "-1e999" << false << 0.0;
    QTest::newRow("beyond a double, grouped") << de << "1.000,5E999" << false << 0.0;
    // Qt's own text conversion accepts "inf" and "nan" as numbers, so these texts have to be
    // turned down separately.
    QTest::newRow("infinity's own text") << us << "Inf" << false << 0.0;
    QTest::newRow("NaN's own text") << us << "NaN" << false << 0.0;
}

void TestMemory::storedRegister() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QLocale::setDefault(locale);
    // The flag starts as the opposite of the expected answer, so a call that never writes it fails
    // the test.
    bool good = !ok;
    QCOMPARE(MemoryBank::registerFromText(stored, &good), value);
    QCOMPARE(good, ok);
}

QTEST_GUILESS_MAIN(TestMemory)
#include "test_memory.moc"
