/*
 * Checks how text becomes numbers and truth values, and which error numbers the failures carry.
 * val reads the number a text begins with and gives 0 when there is none, whereas toWhole and
 * toTruth accept the text as a whole or return no value. toWholeOrThrow reports such failures as
 * numbered errors instead. Most tests name their locale, so the result does not hang on the
 * machine; userLocale alone changes the process-wide default and puts it back at its end.
 */
#include "platform/locale/user_locale.h"
#include "platform/vb/vb_convert.h"
#include "platform/vb/vb_error.h"

#include <QtTest>

#include <optional>

using namespace vb;

namespace {
NumberFormat format(const char* name) {
    return NumberFormat::fromLocale(QLocale(QString::fromLatin1(name)));
}
// Test rows carry "none" as -999999 to keep the table flat.
constexpr qint64 None = -999999;
} // namespace

// Qt Test pairs a slot with the one of the same name plus _data: the table slot runs first, then
// the test slot once for each row. Renaming just one of a pair breaks the link.
class VbConvertTest : public QObject {
    Q_OBJECT
  private slots:
    void valRules_data();
    void valRules();
    void valOverflow();
    void whole_data();
    void whole();
    void wholeWidths();
    void wholeErrors();
    void truth_data();
    void truth();
    void errorNumbers();
    void userLocale();
};

void VbConvertTest::valRules_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("stops at a letter") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // White space inside the number is skipped and does not end it, so the four separated digits
    // join to 1234.
    QTest::newRow("blanks, tabs and LF skipped") << " 1 2\t3\n4" << 1234.0;
    QTest::newRow("point only") << "3.5,7" << 3.5;
    QTest::newRow("comma is no point") << "3,5" << 3.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << "-.5" << -0.5;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("exponent") << "1.5e3x" << 1500.0;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("bare E") << "7e" << 7.0;
    QTest::newRow("hex") << "&H1F" << 31.0;
    // Digits that fit 16 bits count as a signed 16-bit value: 65535 - 65536 = -1. &H10000 no
    // longer fits and stays 65536, while &HFFFFFFFF wraps at 32 bits: 4294967295 - 4294967296 =
    // -1.
    QTest::newRow("hex 16-bit is signed") << "&HFFFF" << -1.0;
    QTest::newRow("hex past 16 bits") << "&H10000" << 65536.0;
    QTest::newRow("hex 32-bit is signed") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("octal") << "&o17" << 15.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("version part") << "3.3" << 3.3;
    // clang-format on
}

void VbConvertTest::valRules() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so 1.2 or 3.3 need not match to the last
    // bit.
    QCOMPARE(val(text), expected);
}

void VbConvertTest::valOverflow() {
    // 1e400 lies above the largest double, about 1.8e308, and the hex text needs 33 bits, one more
    // than the widest form accepted.
    for (const char* text : {"1e400", "&H100000000"}) {
        try {
            val(QString::fromLatin1(text));
            QFAIL(text);
        } catch (const VbError& e) {
            QCOMPARE(e.number(), 6);
        }
    }
}

void VbConvertTest::whole_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("plain") << "17" << "en_US" << qint64(17);
    QTest::newRow("negative") << "-2" << "en_US" << qint64(-2);
    QTest::newRow("blanks") << "  3 " << "en_US" << qint64(3);
    // A tie goes to the even neighbour: 2.5 to 2, 3.5 to 4 and -0.5 to 0. Just past the tie, 2.51
    // rounds up to 3 as usual.
    QTest::newRow("half to even down") << "2.5" << "en_US" << qint64(2);
    QTest::newRow("half to even up") << "3.5" << "en_US" << qint64(4);
    QTest::newRow("negative half") << "-0.5" << "en_US" << qint64(0);
    QTest::newRow("above half") << "2.51" << "en_US" << qint64(3);
    QTest::newRow("grouping") << "1,234" << "en_US" << qint64(1234);
    QTest::newRow("Russian comma") << "2,5" << "ru_RU" << qint64(2);
    // The locale decides what a point means: "2.5" is 2 in en_US but no number here, and in de_DE
    // the point of "1.234" only groups digits, which gives 1234.
    QTest::newRow("Russian point is no number") << "2.5" << "ru_RU" << None;
    QTest::newRow("German point groups") << "1.234" << "de_DE" << qint64(1234);
    QTest::newRow("exponent") << "1E2" << "en_US" << qint64(100);
    QTest::newRow("not a number") << "abc" << "en_US" << None;
    QTest::newRow("empty") << "" << "en_US" << None;
    QTest::newRow("trailing junk") << "12abc" << "en_US" << None;
    QTest::newRow("True is no whole number") << "True" << "en_US" << None;
    // clang-format on
}

void VbConvertTest::whole() {
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(qint64, expected);
    auto v = toWhole(text, -1000000, 1000000, NumberFormat::fromLocale(QLocale(locale)));
    // None lies inside the range passed above, so a row must not use -999999 as a real result: it
    // would look the same as no value.
    QCOMPARE(v.value_or(None), expected);
}

void VbConvertTest::wholeWidths() {
    const NumberFormat en = format("en_US");
    QCOMPARE(toWholeAs<std::uint8_t>(u"255", en), std::optional<std::uint8_t>(255));
    QCOMPARE(toWholeAs<std::uint8_t>(u"300", en), std::nullopt);
    QCOMPARE(toWholeAs<std::uint8_t>(u"-1", en), std::nullopt);
    // The range applies to the rounded number, not to the text. So 254.5 still fits a byte as 254,
    // and 32767.5 fails for 16 bits because it becomes 32768.
    QCOMPARE(toWholeAs<std::uint8_t>(u"255.5", en), std::nullopt); // rounds to 256
    QCOMPARE(toWholeAs<std::uint8_t>(u"254.5", en), std::optional<std::uint8_t>(254));
    QCOMPARE(toWholeAs<std::int16_t>(u"-32768", en), std::optional<std::int16_t>(-32768));
    QCOMPARE(toWholeAs<std::int16_t>(u"32767.5", en), std::nullopt);
    QCOMPARE(toWholeAs<std::int32_t>(u"2147483647", en), std::optional<std::int32_t>(2147483647));
    QCOMPARE(toWholeAs<std::int32_t>(u"2147483648", en), std::nullopt);
    QCOMPARE(toWholeAs<std::int32_t>(u"1e300", en), std::nullopt);
    // INT64_MAX is about 9.22e18. Casting a larger double to a 64-bit integer is undefined in C++,
    // so the answer here has to be no value.
    QCOMPARE(roundWhole(9.3e18, INT64_MIN, INT64_MAX), std::nullopt);
}

void VbConvertTest::wholeErrors() {
    const NumberFormat en = format("en_US");
    struct Case {
        const char16_t* text;
        int error;
    };
    // Text that is no number, the empty one included, raises 13; a number outside the range raises
    // 6. 1e400 belongs to the second kind although no double can hold it.
    for (Case c : {Case{u"x", 13}, Case{u"", 13}, Case{u"40000", 6}, Case{u"1e400", 6}}) {
        try {
            toWholeOrThrow(c.text, -32768, 32767, en);
            QFAIL("no error");
        } catch (const VbError& e) {
            QCOMPARE(e.number(), c.error);
        }
    }
    QCOMPARE(toWholeOrThrow(u"12.5", -32768, 32767, en), qint64(12));
}

void VbConvertTest::truth_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1 true, 0 false, 1 none
    QTest::newRow("True") << "True" << -1;
    QTest::newRow("false any case") << "fALSE" << 0;
    QTest::newRow("blanks") << " true " << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("any other number") << "2" << -1;
    // Any value but zero is true. The fraction is not rounded first, or 0.5 would become 0 and
    // read as false.
    QTest::newRow("fraction") << "0.5" << -1;
    QTest::newRow("zero written long") << "0.00" << 0;
    QTest::newRow("yes is nothing") << "yes" << 1;
    QTest::newRow("empty is nothing") << "" << 1;
    QTest::newRow("Truex") << "Truex" << 1;
    // clang-format on
}

void VbConvertTest::truth() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    auto b = toTruth(text, format("en_US"));
    // truthNumber yields -1 or 0 for the two truth values, which leaves 1 free to mark a missing
    // one.
    QCOMPARE(b ? truthNumber(*b) : 1, expected);
}

void VbConvertTest::errorNumbers() {
    QCOMPARE(VbError(6).description(), std::string("Overflow"));
    QCOMPARE(VbError(13).description(), std::string("Type mismatch"));
    QCOMPARE(VbError(53).description(), std::string("File not found"));
    QCOMPARE(VbError(380).description(), std::string("Invalid property value"));
    // A text passed along with the number is what what() returns; a number without one gets its
    // standard description, and 0 gets an empty string.
    const VbError own(481, "Invalid picture: x.bmp");
    QCOMPARE(own.number(), 481);
    QCOMPARE(std::string(own.what()), std::string("Invalid picture: x.bmp"));
    QCOMPARE(VbError(0).description(), std::string());
    QCOMPARE(truthText(true), QString("True"));
    QCOMPARE(truthText(false), QString("False"));
}

void VbConvertTest::userLocale() {
    // A default-constructed QLocale takes the default of this moment, so it must be made before
    // the first setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale("ru_RU"));
    QCOMPARE(platform::userDecimalSeparator(), QChar(u','));
    QCOMPARE(toWhole(u"7,5", 0, 100), std::optional<std::int64_t>(8)); // the user's format by default
    QLocale::setDefault(QLocale("en_US"));
    QCOMPARE(platform::userDecimalSeparator(), QChar(u'.'));
    QCOMPARE(platform::userGroupSeparator(), QString(","));
    QLocale::setDefault(QLocale("de_DE"));
    QCOMPARE(platform::userDecimalSeparator(), QChar(u','));
    QLocale::setDefault(saved);
}

QTEST_GUILESS_MAIN(VbConvertTest)
#include "test_vb_convert.moc"
