/*
 * Number texts are checked in both directions, value to text and text to value, first by direct
 * calls into vb and then through the calculator engine. The direct tests name their number format
 * or locale, or need none. The engine tests set the process-wide default QLocale, build an
 * EngineFixture under it, feed it keys as characters and read back its display, tape and state.
 * That order matters, and cleanup() puts US English back so that a Russian row cannot colour the
 * next one.
 */
#include "calculator/engine_fixture.h"
#include "platform/vb/number_text.h"

#include <QtTest>
#include <cfloat>
#include <cmath>

namespace {
// Spelled by code because in an editor it looks like the plain blank, which has a Russian grouping
// row of its own in numberValue_data.
const QString nbsp = QString(QChar(0x00A0));
}

// QtTest pairs a slot with the one named after it plus _data and runs it once per row. A name in
// QFETCH or QTEST must match an addColumn name and type, or the row fails at run time.
class DisplayTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every data row, not just once per test function.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void plainText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // The sign of zero is dropped in the text. The way back still passes, since 0.0 and -0.0
        // compare equal.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 1234.0 << "1234";
        QTest::newRow("fraction, no trailing zeros") << 12.5 << "12.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
        QTest::newRow("binary noise gone") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 significant digits") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("12 + 3 digits") << 123456789012.345678 << "123456789012.346";
        QTest::newRow("six places") << 0.000001 << "0.000001";
        // Small numbers change to an exponent somewhere below 0.000001, which the row above still
        // wants written out. At the large end 999999999999999 stays plain and 1E+15 does not.
        QTest::newRow("tiny quotient") << 1.0 / 3e11 << "3.33333333333333E-12";
        QTest::newRow("huge") << 1e15 << "1E+15";
        QTest::newRow("just below huge") << 999999999999999.0 << "999999999999999";
    }
    void plainText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(vb::plainText(value), text);
        // The value of the plain text is the value again (to 15 digits).
        bool ok = false;
        const double back = vb::numberValue(text, vb::NumberFormat{}, &ok);
        QVERIFY(ok);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, which this test relies
        // on: 123456789012.346 is not the double 123456789012.345678, but it is close enough. The
        // stored form below is held to exact equality instead.
        QCOMPARE(back, value);
    }

    // What goes into a file reads back as the very same double.
    void storedText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a register: as plain text") << 1234.5 << "1234.5";
        QTest::newRow("largest double") << DBL_MAX << "1.7976931348623157E+308";
        QTest::newRow("most negative double") << -DBL_MAX << "-1.7976931348623157E+308";
        // Fifteen digits would give 9.00719925474099E+15, which is 9007199254740990 and so 2 too
        // small; the sixteenth digit is needed.
        QTest::newRow("2^53: 16 digits") << 9007199254740992.0 << "9.007199254740992E+15";
        // At 15 digits this would be 0.3, a different double, so the noise that plainText drops
        // has to be kept here.
        QTest::newRow("binary noise: 17 digits") << 0.1 + 0.2 << "3.0000000000000004E-01";
        QTest::newRow("smallest denormal: 15 digits do")
            << 4.9406564584124654e-324 << "4.94065645841247E-324";
    }
    void storedText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(vb::storedText(value), text);
        bool ok = false;
        const double back = vb::numberValue(text, vb::NumberFormat{}, &ok);
        QVERIFY(ok);
        // Compared with == because QCOMPARE would let a lost last digit through. On failure the
        // message prints 17 digits, enough to tell two neighbouring doubles apart.
        QVERIFY2(back == value, qPrintable(QString::number(back, 'g', 17)));
        // With another separator only the decimal sign may differ; digits, minus and exponent stay
        // the same.
        QCOMPARE(vb::storedText(value, u','), QString(text).replace(u'.', u','));
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("rounded");
        // The double nearest 2.675 lies slightly below it, so rounding its binary value would give
        // 2.67. The tie is expected to be judged on the decimal digits: 267.5 hundredths go to the
        // even 268. In the next row 12.5 hundredths go to the even 12.
        QTest::newRow("2.675 at 2") << 2.675 << 2 << 2.68;
        QTest::newRow("0.125 at 2") << 0.125 << 2 << 0.12;
        QTest::newRow("0.135 at 2") << 0.135 << 2 << 0.14;
        QTest::newRow("2.5 at 0") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5 at 0") << 3.5 << 0 << 4.0;
        QTest::newRow("-2.5 at 0") << -2.5 << 0 << -2.0;
        // Half a hundredth goes to the even 0, while 0.0051 is past the half and goes up to 0.01.
        QTest::newRow("0.005 at 2") << 0.005 << 2 << 0.0;
        QTest::newRow("0.0051 at 2") << 0.0051 << 2 << 0.01;
        QTest::newRow("0.0004 at 2") << 0.0004 << 2 << 0.0;
        QTest::newRow("9.995 carries") << 9.995 << 2 << 10.0;
        // Too large for a signed 64-bit integer, so rounding by way of one would overflow. Doubles
        // are 2048 apart here, so the added 0.5 is already lost in the literal.
        QTest::newRow("above 2^63") << 1e19 + 0.5 << 0 << 1e19;
        QTest::newRow("1e12 - half at 6") << 999999999999.9999995 << 6 << 1e12;
        // 15 digits of it round past the largest double: it has no fraction to lose.
        QTest::newRow("largest double at 2") << DBL_MAX << 2 << DBL_MAX;
        QTest::newRow("most negative double at 0") << -DBL_MAX << 0 << -DBL_MAX;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(int, places);
        QTEST(vb::roundHalfEven(value, places), "rounded");
    }

    // Rejected texts must give the value 0 as well as ok = false, as the "Error" and "1.2.3" rows
    // show.
    void numberValue_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("en grouped") << "en_US"
                                    << "1,234.50" << true << 1234.5;
        QTest::newRow("en padded tape line") << "en_US"
                                             << "       -1,234.50" << true << -1234.5;
        // A leading zero and a separator with no digits after it are both accepted.
        QTest::newRow("en typed entry") << "en_US"
                                        << "012." << true << 12.0;
        QTest::newRow("en parentheses") << "en_US"
                                        << "(12.5)" << true << -12.5;
        QTest::newRow("en trailing minus") << "en_US"
                                           << "12.5-" << true << -12.5;
        QTest::newRow("en exponent") << "en_US"
                                     << "3.5E-12" << true << 3.5e-12;
        QTest::newRow("en word") << "en_US"
                                 << "Error" << false << 0.0;
        QTest::newRow("en empty") << "en_US"
                                  << "" << false << 0.0;
        QTest::newRow("en two points") << "en_US"
                                       << "1.2.3" << false << 0.0;
        QTest::newRow("ru grouped") << "ru_RU"
                                    << "1" + nbsp + "234,50" << true << 1234.5;
        QTest::newRow("ru plain blank grouping") << "ru_RU"
                                                 << "1 234,5" << true << 1234.5;
        // The point is refused outright, neither read as a decimal sign nor skipped to give 15.
        QTest::newRow("ru point is no separator") << "ru_RU"
                                                  << "1.5" << false << 0.0;
    }
    void numberValue() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        bool ok = false;
        // ok starts as false, so an accepted row also proves that the function sets it.
        const double v = vb::numberValue(text, vb::NumberFormat::fromLocale(QLocale(locale)), &ok);
        QTEST(ok, "ok");
        QTEST(v, "value");
    }

    // The three display forms, by the user's locale.
    void displayForms_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("en 2 places typing") << "en_US" << 2 << "1234.5"
                                            << "1,234.50";
        QTest::newRow("en 2 places result") << "en_US" << 2 << "1234.5*1000="
                                            << "1,234,500.00";
        QTest::newRow("en negative") << "en_US" << 2 << "1234.5~"
                                     << "-1,234.50";
        QTest::newRow("en zero form") << "en_US" << 3 << "5C"
                                      << "0.000";
        // In these rows 6 places means the float form: no grouping and no padding, so zero is a
        // bare "0" and not "0.000000".
        QTest::newRow("en float zero form") << "en_US" << 6 << "5C"
                                            << "0";
        // While typing, the float form keeps the final zero as entered; a result loses such zeros,
        // as 1234500 shows below.
        QTest::newRow("en float typing") << "en_US" << 6 << "1234.50"
                                         << "1234.50";
        QTest::newRow("en float result") << "en_US" << 6 << "1234.5*1000="
                                         << "1234500";
        // A float result is still cut to six decimals.
        QTest::newRow("en float result fraction") << "en_US" << 6 << "10/3="
                                                  << "3.333333";
        QTest::newRow("en 0 places") << "en_US" << 0 << "1234"
                                     << "1,234";
        QTest::newRow("ru 2 places typing") << "ru_RU" << 2 << "1234.5"
                                            << "1" + nbsp + "234,50";
        // The keys use a point in every locale; the display turns it into the locale's own
        // separator, even with no digit after it yet.
        QTest::newRow("ru float point") << "ru_RU" << 6 << "12."
                                        << "12,";
        QTest::newRow("ru float typing") << "ru_RU" << 6 << "12.5"
                                         << "12,5";
        QTest::newRow("ru float result") << "ru_RU" << 6 << "10/4="
                                         << "2,5";
        QTest::newRow("ru negative result") << "ru_RU" << 2 << "1-1234="
                                            << "-1" + nbsp + "233,00";
        QTest::newRow("ru zero form") << "ru_RU" << 2 << "A"
                                      << "0,00";
    }
    void displayForms() {
        QFETCH(QString, locale);
        QFETCH(int, places);
        QFETCH(QString, keys);
        // Must come before the fixture, so that the engine is created and fed under this row's
        // locale.
        QLocale::setDefault(QLocale(locale));
        EngineFixture f(true, places);
        f.keys(keys);
        QTEST(f.engine.display(), "display");
    }

    void russianEntryUsesItsSeparator() {
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        EngineFixture f;
        f.keys(u"12.5+1=");
        QCOMPARE(f.engine.state().DecimalSep, QStringLiteral(","));
        // Tape lines are padded to two places, while the entry text checked next keeps just the
        // digits it needs: 13,50 against 13,5.
        QCOMPARE(f.tape().join(QLatin1Char('|')), QStringLiteral("Beginning|12,50|+|1,00|=|13,50"));
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("13,5"));
    }
};

// Starts a QCoreApplication only, so a test that needs a widget or a font cannot be added to this
// class.
QTEST_GUILESS_MAIN(DisplayTest)
#include "test_display.moc"
