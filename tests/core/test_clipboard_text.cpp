// The clipboard texts without a window: words amount, layouts, number and currency
// forms, and the reading of pasted texts.
#include "core/app_settings.h"
#include "core/copy_text.h"

#include <QTest>

// CopySource is used as a data column type and in QFETCH, which both pass it through Qt's
// meta-type system.
Q_DECLARE_METATYPE(copytext::CopySource)

namespace {
// Locales are fixed here and passed into the calls, so separators and currency signs do not depend
// on the machine.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kRu(QLocale::Russian, QLocale::Russia);
const QLocale kDe(QLocale::German, QLocale::Germany);
} // namespace

// The tests call the copytext functions directly, giving settings and locale as arguments. Most
// are driven by tables; copyThenPaste joins the two directions by feeding copied text back into
// the paste reader.
class TestClipboardText : public QObject {
    Q_OBJECT
  private slots:
    // Set once for the whole run; no test changes it afterwards.
    void initTestCase() { QLocale::setDefault(kUs); }
    void wordsAmount_data();
    void wordsAmount();
    void layouts_data();
    void layouts();
    void numberAndCurrencyForms();
    void copiesBySource_data();
    void copiesBySource();
    void paste_data();
    void paste();
    void pasteOffer_data();
    void pasteOffer();
    void copyThenPaste_data();
    void copyThenPaste();
};

// Amounts for the words are brought to two decimals. A roundTextSum of 1 rounds, and the other
// values tried here cut toward zero.
void TestClipboardText::wordsAmount_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("roundTextSum");
    QTest::addColumn<double>("expected");
    QTest::newRow("cut 12.349") << 12.349 << 0 << 12.34;
    QTest::newRow("cut -12.349 toward zero") << -12.349 << 0 << -12.34;
    QTest::newRow("round 12.349") << 12.349 << 1 << 12.35;
    // Judged by its written decimals, 12.345 is a tie, and the even digit 4 stays. Rounding half
    // up would give 12.35.
    QTest::newRow("round half to even") << 12.345 << 1 << 12.34;
    // In binary floating point 0.29 * 100 comes out slightly below 29, so a plain multiply and cut
    // would give 0.28. The rows for 2.01 and 4.35 guard against the same loss.
    QTest::newRow("cut keeps 0.29") << 0.29 << 0 << 0.29;
    QTest::newRow("cut keeps 2.01") << 2.01 << 0 << 2.01;
    QTest::newRow("cut keeps 4.35") << 4.35 << 0 << 4.35;
    // 2 is not the rounding value, so 1.999 is cut to 1.99 instead of becoming 2.
    QTest::newRow("other values cut") << 1.999 << 2 << 1.99;
    QTest::newRow("below a hundredth") << -0.001 << 0 << 0.0;
    QTest::newRow("whole") << 1e15 << 0 << 1e15;
    QTest::newRow("sixteen decimals") << 0.0123456789012345 << 0 << 0.01;
}

void TestClipboardText::wordsAmount() {
    QFETCH(double, amount);
    QFETCH(int, roundTextSum);
    QFETCH(double, expected);
    // QCOMPARE lets doubles differ by a tiny relative amount, far less than the hundredth that
    // matters here. An expected 0 still has to be exactly zero.
    QCOMPARE(copytext::wordsAmount(amount, roundTextSum), expected);
}

// Single letters stand for the words, the number and the currency text, so a row shows just the
// arrangement. A layout outside 0 to 4 gives an empty text, not a fallback layout.
void TestClipboardText::layouts_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 words") << 0 << "W";
    QTest::newRow("1 words (number)") << 1 << "W (N)";
    QTest::newRow("2 number (words)") << 2 << "N (W)";
    QTest::newRow("3 words (currency)") << 3 << "W (C)";
    QTest::newRow("4 currency (words)") << 4 << "C (W)";
    QTest::newRow("5 nothing") << 5 << "";
    QTest::newRow("-1 nothing") << -1 << "";
}

void TestClipboardText::layouts() {
    QFETCH(int, layout);
    QFETCH(QString, expected);
    QCOMPARE(copytext::wordsLayout(layout, QStringLiteral("W"), QStringLiteral("N"), QStringLiteral("C")),
             expected);
}

// Covers the formatting helpers first, then the layout functions that choose between the system
// format and the mask according to the settings.
void TestClipboardText::numberAndCurrencyForms() {
    QCOMPARE(copytext::localeNumber(1234.5, 2, false, kUs), QStringLiteral("1234.50"));
    QCOMPARE(copytext::localeNumber(-1234.5, 2, true, kUs), QStringLiteral("-1,234.50"));
    // The tie goes up: 1234.5 gives 1235, where half to even would give 1234. The next line shows
    // zeros being added to reach the requested places.
    QCOMPARE(copytext::localeNumber(1234.5, 0, false, kDe), QStringLiteral("1235"));
    QCOMPARE(copytext::localeNumber(0.5, 3, false, kDe), QStringLiteral("0,500"));
    // A places value of -1 asks for the currency format's own number of decimals; 0 on the next
    // line asks for none.
    QCOMPARE(copytext::localeCurrency(1235, -1, kUs), QStringLiteral("$1,235.00"));
    QCOMPARE(copytext::localeCurrency(1235, 0, kUs), QStringLiteral("$1,235"));
    QCOMPARE(copytext::localeCurrency(2.675, -1, kUs), QStringLiteral("$2.68")); // as written, not as stored
    // the format's own decimals: none for yen, two for roubles
    const QLocale jp(QLocale::Japanese, QLocale::Japan);
    // Yen has no decimals, so 1234.5 must be rounded to 1235. The expected text is built by
    // QLocale itself, so the test does not depend on how its data spells the currency sign.
    QCOMPARE(copytext::localeCurrency(1234.5, -1, jp), jp.toCurrencyString(1235.0, QString(), 0));
    QCOMPARE(copytext::localeCurrency(1234.5, -1, kRu), kRu.toCurrencyString(1234.5, QString(), 2));
    // A mask that cannot be applied gives the text of the empty mask, never a failure.
    QCOMPARE(copytext::masked(123456789.87, QStringLiteral("dd/mm/yyyy"), kUs),
             QStringLiteral("123456789.87"));

    AppSettings s;
    s.NumberSystemFormat = QStringLiteral("True");
    s.CurrencySystemFormat = QStringLiteral("0");
    s.CurrencyMask = QStringLiteral("#,##0 руб. 00 коп.");
    QCOMPARE(copytext::layoutNumber(-5, s, kUs), QStringLiteral("-5.00"));
    // The whole part fills the first group and the hundredths fill the 00 before the second unit.
    // The record's default prefix "$ " does not appear: the layout form uses the mask alone,
    // unlike currencyCopy.
    QCOMPARE(copytext::layoutCurrency(1234.5, s, kUs), QStringLiteral("1,234 руб. 50 коп."));
    // A held text that is no truth value counts as true: the system format, no prefix.
    s.NumberSystemFormat = QStringLiteral("nonsense");
    s.NumberPrefix = QStringLiteral("N ");
    QCOMPARE(copytext::layoutNumber(1234.5, s, kUs), QStringLiteral("1,234.50"));
}

// Each row gives one value and the number and currency texts expected from one source. 2.125 is
// exact in binary, so the row shows the rounding rule and not a storage error.
void TestClipboardText::copiesBySource_data() {
    using S = copytext::CopySource;
    QTest::addColumn<S>("from");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("currency");
    // The display rounds half to even, the tape and the memory display round as the format does.
    QTest::newRow("display, 2") << S::Display << 2 << 2.125 << "2.12"
                                << "$2.13";
    QTest::newRow("tape, 2") << S::Tape << 2 << 2.125 << "2.13"
                             << "$2.13";
    // With 0 places the display's currency copy keeps the format's two decimals, while the tape in
    // the next row drops them. The memory row agrees with the display.
    QTest::newRow("display, 0") << S::Display << 0 << 1235.0 << "1235"
                                << "$1,235.00";
    QTest::newRow("tape, 0") << S::Tape << 0 << 1235.0 << "1235"
                             << "$1,235";
    QTest::newRow("memory, 0") << S::Memory << 0 << 1235.0 << "1235"
                               << "$1,235.00";
    // 6 is the floating setting: the number copy shows the decimals the value has and adds no
    // zeros, so 1234.5 stays 1234.5. The currency copy still has two decimals.
    QTest::newRow("display, float") << S::Display << 6 << 1234.5 << "1234.5"
                                    << "$1,234.50";
    QTest::newRow("tape, float") << S::Tape << 6 << 1234.5 << "1234.5"
                                 << "$1,234.50";
    // Only this source groups the digits in floating mode; with 0 places its number copy is
    // ungrouped like the others.
    QTest::newRow("memory, float: grouped") << S::Memory << 6 << 1234.5 << "1,234.5"
                                            << "$1,234.50";
}

void TestClipboardText::copiesBySource() {
    QFETCH(copytext::CopySource, from);
    QFETCH(int, places);
    QFETCH(double, value);
    QFETCH(QString, number);
    QFETCH(QString, currency);
    AppSettings s;
    s.DecimalPlaces = static_cast<std::uint8_t>(places);
    QCOMPARE(copytext::numberCopy(value, s, from, kUs), number);
    QCOMPARE(copytext::currencyCopy(value, s, from, kUs), currency);
    // Without the system format, the prefix and the mask, whatever the source.
    s.NumberSystemFormat = s.CurrencySystemFormat = QStringLiteral("False");
    s.NumberPrefix = QStringLiteral("N ");
    // DecimalPlaces still differs from row to row (0, 2 or 6), yet the text is the same: once the
    // system format is off, the mask alone sets the decimals.
    QCOMPARE(copytext::numberCopy(1234.5, s, from, kUs), QStringLiteral("N 1,234.50"));
    QCOMPARE(copytext::currencyCopy(1234.5, s, from, kUs), QStringLiteral("$ 1,234.50"));
}

// Reading drops characters that cannot belong to a number and then interprets the rest. The
// language column is the interface language, 0 for English and 1 for Russian, and it decides what
// a comma means when the locale does not settle it.
void TestClipboardText::paste_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("currency text") << kUs << 0 << "$1,234.56" << true << 1234.56;
    QTest::newRow("grouped, Russian") << kRu << 1 << "1 234,56" << true << 1234.56;
    // A minus after digits serves as the decimal point, so 1250-50 is 1250.5. At the front it is a
    // sign, as in the row for -42.
    QTest::newRow("minus as point") << kUs << 0 << "1250-50" << true << 1250.5;
    QTest::newRow("equals as point") << kUs << 0 << "1250=50" << true << 1250.5;
    QTest::newRow("negative") << kUs << 0 << "-42" << true << -42.0;
    // An equals sign in front is dropped, between digits it is a decimal point, and at the end it
    // adds nothing.
    QTest::newRow("leading equals dropped") << kUs << 0 << "=15" << true << 15.0;
    QTest::newRow("trailing equals") << kUs << 0 << "12=" << true << 12.0;
    QTest::newRow("six decimals") << kUs << 0 << "1.2345678" << true << 1.234568;
    QTest::newRow("comma locale, English interface") << kDe << 0 << "0,5" << true << 0.5;
    // The same clip, 12,5=, is read under both interface languages: Russian takes the comma as the
    // point and gives 12.5, English drops it and gives 125.
    QTest::newRow("comma as point, Russian interface") << kUs << 1 << "12,5=" << true << 12.5;
    QTest::newRow("comma dropped, English interface") << kUs << 0 << "12,5=" << true << 125.0;
    // A text that a decimal-comma locale does not read follows the interface's rule.
    QTest::newRow("comma locale, English interface, point text") << kDe << 0 << "1,234.56" << true << 1234.56;
    // The comma becomes the decimal point, and reading ends at the second point, which leaves
    // 1.234.
    QTest::newRow("comma locale, Russian interface, point text") << kRu << 1 << "1,234.56" << true << 1.234;
    QTest::newRow("minus sign of the locale")
        << QLocale("sv_SE") << 0 << QString::fromUtf8("−1 234,50") << true << -1234.5;
    // An invisible direction mark precedes the minus, and the digits, grouping sign and decimal
    // sign are the Arabic ones. They have to be mapped to plain characters before anything is
    // filtered out.
    QTest::newRow("digits and decimal sign of the locale")
        << QLocale("ar_EG") << 0 << QString::fromUtf8("\u061C-\u0661\u066C\u0662\u0663\u0664\u066B\u0665")
        << true << -1234.5;
    // One minus is kept, so the text counts as readable with the value 0. The next row keeps
    // nothing and is refused.
    QTest::newRow("a sign only") << kUs << 0 << "a-b" << true << 0.0;
    QTest::newRow("nothing kept") << kUs << 0 << "abc def" << false << 0.0;
    QTest::newRow("empty") << kUs << 0 << "" << false << 0.0;
    // The limit is on characters kept after filtering: 256 pass and 257 are refused. The last row
    // has 301 characters but keeps only the 7.
    QTest::newRow("256 kept") << kUs << 0 << QString(256, u'0') << true << 0.0;
    QTest::newRow("257 kept") << kUs << 0 << QString(257, u'1') << false << 0.0;
    QTest::newRow("long text, few kept") << kUs << 0 << QString(300, u' ') + u'7' << true << 7.0;
}

void TestClipboardText::paste() {
    QFETCH(QLocale, locale);
    QFETCH(int, language);
    QFETCH(QString, clip);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto r = copytext::readPaste(clip, language, locale);
    QCOMPARE(r.ok, ok);
    // For a refused text the value column is a filler, so it is not compared.
    if (ok) QCOMPARE(r.value, value);
}

// Decides whether pasting is offered, which is stricter than reading: an amount of zero, or one as
// small as 0.0004, is not offered even though it can be read.
void TestClipboardText::pasteOffer_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("offered");
    QTest::newRow("0.00") << "0.00" << false;
    QTest::newRow("no digits") << "hello" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("below three decimals") << "0.0004" << false;
    QTest::newRow("-42, its sign ignored") << "-42" << true;
    QTest::newRow("currency text") << "$1,234.56" << true;
    // Here the raw length counts, blanks included: 254 blanks and a digit make 255 characters and
    // pass, while one more blank is too many. readPaste counts only the characters it keeps.
    QTest::newRow("255 characters") << QString(254, u' ') + u'5' << true;
    QTest::newRow("256 characters") << QString(255, u' ') + u'5' << false;
}

void TestClipboardText::pasteOffer() {
    QFETCH(QString, clip);
    QFETCH(bool, offered);
    QCOMPARE(copytext::pasteOffered(clip, 0, kUs), offered);
}

// Builds 14 locales times 3 values, 42 rows. The values exercise the minus sign, a zero whole
// part, and a number long enough for two grouping signs.
void TestClipboardText::copyThenPaste_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    // Locales whose minus sign or decimal sign is not ASCII, and two that are.
    const QStringList locales = {"sv_SE", "fi_FI", "nb_NO", "et_EE", "lt_LT", "sl_SI", "eu_ES",
                                 "hr_HR", "ar_EG", "ar_SA", "fa_IR", "ps_AF", "de_DE", "en_US"};
    for (const QString& name : locales)
        for (double v : {-1234.5, 0.25, 1234567.89})
            QTest::newRow(qPrintable(name + u' ' + QString::number(v))) << name << v;
}

// What the program copies as a number it must be able to read back, in each of these locales and
// under either interface language.
void TestClipboardText::copyThenPaste() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    const QLocale l(locale);
    // The default record has two decimal places, and the test values need no more than that. A
    // value with three decimals would be rounded in the copy and fail the exact comparison below.
    AppSettings s;
    for (int language : {0, 1}) {
        // The display's copy and the grouped number of the layouts (a currency copy may
        // round and bracket, so it is no round trip).
        for (const QString& copied : {copytext::numberCopy(value, s, copytext::CopySource::Display, l),
                                      copytext::layoutNumber(value, s, l)}) {
            const auto r = copytext::readPaste(copied, language, l);
            QVERIFY2(r.ok, qPrintable(copied));
            // Compared with == and not QCOMPARE, because the value has to come back exactly and
            // not just nearly. The message shows the copied text and what it was read as.
            QVERIFY2(r.value == value,
                     qPrintable(copied + QStringLiteral(" read as ") + QString::number(r.value)));
            // Text the program copied itself must also be offered for pasting, so the offer has to
            // understand the same locale signs as the reader.
            QVERIFY(copytext::pasteOffered(copied, language, l));
        }
    }
}

// No window or display is needed, as the copytext functions work on plain values and strings.
QTEST_GUILESS_MAIN(TestClipboardText)
#include "test_clipboard_text.moc"
