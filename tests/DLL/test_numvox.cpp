// Numvox through the real library, created by its ProgID and called by name as Tallimo
// calls it, plus its dual interface and identity.
#include "DLL/numvox_interface.h"
#include "platform/automation/bstr_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/component_library.h"
#include "platform/automation/dispatch_object.h"
#include "platform/automation/registrar.h"
#include "support/test_env.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace automation;

namespace {

// Checks the built library from outside: the words it returns, the arguments it writes back, its
// result codes and its type information. initTestCase registers the library and creates one
// object, which most tests share. The table tests go through the vemt helper, which packs nine
// references and takes the text out of the result; tests of other argument forms build their own
// argument arrays. canUnloadNow has to give up the shared object for a while and makes it again at
// its end.
const std::string kLibrary = TALLIMO_BIN_DIR "/Numvox.so";

// A text variable of the caller's, freed with it.
struct Text {
    // Public because the calls need the address of this very variable: byRef(t.b) or &t.b.
    Bstr b;
    explicit Text(const QString& s) : b(toBstr(s)) {}
    ~Text() { bstrFree(b); }
    // A copy would hold the same string, and both destructors would free it.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
};

// The trailing blanks matter, since the texts are joined as they come: "dollars " + "and " keeps
// its gap only through them. The cent texts need none because they end the sentence.
struct Units {
    QString Bancnots = QStringLiteral("dollars "), Bancnot = QStringLiteral("dollar "),
            Melochs = QStringLiteral("cents"), Meloch = QStringLiteral("cent"),
            decimalPoint = QStringLiteral("and ");
};

} // namespace

// Qt Test runs initTestCase first, then the private slots in the order of their declaration, and
// cleanupTestCase last. A slot named X_data fills the table from which X is run once per row.
class NumvoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing_support::TestEnv> env;
    // Shared between the tests. canUnloadNow counts on it being the only object of the library
    // still alive, so a test that creates another must release it.
    DispatchObject object;

    // All nine arguments by reference, as Tallimo passes them.
    QString vemt(double& itog, int registr, int lng, bool allText, const Units& u = {},
                 HResult* h = nullptr) {
        // The references point at these locals and at the Text objects, which all outlive the
        // call. Only itog belongs to the test, so only a change to the amount can be seen from
        // outside.
        std::int32_t r = registr, l = lng;
        Text t1(u.Bancnots), t2(u.Bancnot), t3(u.Melochs), t4(u.Meloch), t5(u.decimalPoint);
        // The automation truth value is a type of its own, so the bool is translated into a
        // variable that can be passed by reference.
        VariantBool all = allText ? VariantTrue : VariantFalse;
        // Arguments go by position: amount, registr, lng, the many and single forms of the main
        // unit, the same for cents, the joining text, allText.
        Variant args[] = {byRef(itog), byRef(r),    byRef(l),    byRef(t1.b), byRef(t2.b),
                          byRef(t3.b), byRef(t4.b), byRef(t5.b), byRef(all)};
        Variant result;
        const HResult got = object.call(u"Vemt", args, &result);
        if (h) *h = got;
        // The string member is read only when the type says there is one. A failed call therefore
        // gives an empty text, the same as a valid empty answer; a test that must tell them apart
        // passes h.
        const QString text = result.type == vt::Bstr ? toQString(result.bstr) : QString();
        // Frees the returned string, which is why the text is copied into a QString first.
        variantClear(result);
        return text;
    }

  private slots:
    void initTestCase() {
        env = std::make_unique<testing_support::TestEnv>();
        // Registration has to come before create, which finds the class by its ProgID.
        const auto reg = registerLibrary(kLibrary);
        QVERIFY2(succeeded(reg.result), reg.message.c_str());
        QCOMPARE(object.create("Numvox.vemt"), hr::Ok);
    }
    void cleanupTestCase() {
        // The reverse of the order in which initTestCase made them: the object goes while its
        // environment still stands.
        object.release();
        env.reset();
    }

    // As the rows show, registr 0 gives small letters, 1 capitals, 2 a capital at the start of the
    // text and 3 one at the start of each word. lng 0 is English with the caller's units; 1 and 2
    // are Russian with built-in units. allText false asks for the cents as digits.
    void wordsTable_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("registr");
        QTest::addColumn<int>("lng");
        QTest::addColumn<bool>("allText");
        QTest::addColumn<QString>("expected");
        // The texts are decoded as UTF-8 because many rows hold Cyrillic.
        auto row = [](const char* name, double amount, int registr, int lng, bool allText, const char* text) {
            QTest::newRow(name) << amount << registr << lng << allText << QString::fromUtf8(text);
        };
        row("1", 1, 2, 0, true, "One dollar and zero cents");
        // Zero takes the plural unit; only exactly one takes the single form.
        row("0", 0, 2, 0, true, "Zero dollars and zero cents");
        row("0 digits", 0, 2, 0, false, "Zero dollars and 0/100");
        row("0.001", 0.001, 2, 0, true, "Zero dollars and zero cents");
        // The sign comes from the amount itself, not from what is left after cutting it to cents,
        // so "Minus" stands before two zeros.
        row("-0.001", -0.001, 2, 0, true, "Minus zero dollars and zero cents");
        row("2.01", 2.01, 2, 0, true, "Two dollars and one cent");
        // Cents are cut, not rounded: 1.005 gives 0 cents, and 19.999 below gives 99 rather than
        // becoming twenty dollars.
        row("1.005", 1.005, 2, 0, true, "One dollar and zero cents");
        row("19.999", 19.999, 2, 0, true, "Nineteen dollars and ninety nine cents");
        row("13.13", 13.13, 2, 0, true, "Thirteen dollars and thirteen cents");
        // A single digit after the point means tens of cents: .1 is ten, not one.
        row("10.1", 10.1, 2, 0, true, "Ten dollars and ten cents");
        // English keeps the plural for 21, where the Russian row for the same amount goes back to
        // the single form.
        row("21.21", 21.21, 2, 0, true, "Twenty one dollars and twenty one cents");
        row("0.11", 0.11, 2, 0, true, "Zero dollars and eleven cents");
        row("1001", 1001, 2, 0, true, "One thousand one dollars and zero cents");
        row("1,000,001", 1000001, 2, 0, true, "One million one dollars and zero cents");
        row("1,000,000,000", 1e9, 2, 0, true, "One milliard dollars and zero cents");
        row("-1234.56", -1234.56, 2, 0, true,
            "Minus one thousand two hundred thirty four dollars and fifty six cents");
        row("1234.56 registr 0", 1234.56, 0, 0, true,
            "one thousand two hundred thirty four dollars and fifty six cents");
        row("1234.56 registr 1", 1234.56, 1, 0, true,
            "ONE THOUSAND TWO HUNDRED THIRTY FOUR DOLLARS AND FIFTY SIX CENTS");
        row("1234.56 registr 3", 1234.56, 3, 0, true,
            "One Thousand Two Hundred Thirty Four Dollars And Fifty Six Cents");
        // Outside 0 to 3 no letter case is applied, so the words stay as they were built. The row
        // with -1 checks the other side of the range.
        row("1234.56 registr 7", 1234.56, 7, 0, true,
            "one thousand two hundred thirty four dollars and fifty six cents");
        row("1234.56 registr -1", 1234.56, -1, 0, true,
            "one thousand two hundred thirty four dollars and fifty six cents");
        row("1234.5 digits", 1234.5, 2, 0, false, "One thousand two hundred thirty four dollars and 50/100");
        // The digits are not padded: five cents are 5/100, not 05/100.
        row("1234.05 digits", 1234.05, 2, 0, false, "One thousand two hundred thirty four dollars and 5/100");
        // The largest amount still put into words. The third decimal is dropped, which leaves 99
        // cents.
        row("the bound", 999999999999.999, 2, 0, true,
            "Nine hundred ninety nine milliard nine hundred ninety nine million nine hundred ninety nine "
            "thousand "
            "nine hundred ninety nine dollars and ninety nine cents");
        // Case 2 lowers everything after the first letter, the "I" of the sentence included.
        row("1e12", 1e12, 2, 0, true, "It's one trillion or more. i don't know!");
        // The apostrophe does not start a word: "It's" and "Don't" keep a small letter after it.
        row("1e12 registr 3", 1e12, 3, 0, true, "It's One Trillion Or More. I Don't Know!");
        row("0 ru", 0, 2, 1, true, "Ноль рублей ноль копеек");
        row("0.001 ru", 0.001, 2, 1, true, "Ноль рублей ноль копеек");
        // The Russian unit has three forms, chosen by the end of the number: 1 and 21 take the
        // first, 2 the second, and 0, 5 and 11 the third.
        row("1 ru", 1, 2, 1, true, "Один рубль ноль копеек");
        // Gender differs within one text: the main unit takes the masculine "два", the cents the
        // feminine "две".
        row("2.02 ru", 2.02, 2, 1, true, "Два рубля две копейки");
        row("5.05 ru", 5.05, 2, 1, true, "Пять рублей пять копеек");
        row("11.11 ru", 11.11, 2, 1, true, "Одиннадцать рублей одиннадцать копеек");
        row("21.21 ru", 21.21, 2, 1, true, "Двадцать один рубль двадцать одна копейка");
        row("0.5 ru", 0.5, 2, 1, true, "Ноль рублей пятьдесят копеек");
        row("1000 ru", 1000, 2, 1, true, "Одна тысяча рублей ноль копеек");
        row("2000 ru", 2000, 2, 1, true, "Две тысячи рублей ноль копеек");
        row("5000 ru", 5000, 2, 1, true, "Пять тысяч рублей ноль копеек");
        // Eleven ends in 1 but takes the third form, while 21 in the next row takes the first. The
        // test for 11 to 19 must therefore come before the one for the last digit.
        row("11,000 ru", 11000, 2, 1, true, "Одиннадцать тысяч рублей ноль копеек");
        row("21,000 ru", 21000, 2, 1, true, "Двадцать одна тысяча рублей ноль копеек");
        row("1011 ru", 1011, 2, 1, true, "Одна тысяча одиннадцать рублей ноль копеек");
        row("1001.01 ru", 1001.01, 2, 1, true, "Одна тысяча один рубль одна копейка");
        row("2,000,000 ru", 2e6, 2, 1, true, "Два миллиона рублей ноль копеек");
        row("3,000,000,000 ru", 3e9, 2, 1, true, "Три миллиарда рублей ноль копеек");
        row("11,000,000,000 ru", 11e9, 2, 1, true, "Одиннадцать миллиардов рублей ноль копеек");
        row("-3.5 ru", -3.5, 2, 1, true, "Минус три рубля пятьдесят копеек");
        // With lng 1 the cents stay in words even when allText is false; the digits appear with
        // lng 0 and lng 2.
        row("1234.56 ru digits", 1234.56, 2, 1, false,
            "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек");
        row("1e12 ru", 1e12, 2, 1, true,
            "Больше или равно одному триллиону рублей - я таких денег не понимаю!");
        // lng 2 answers with an empty text for zero and for amounts over the limit, and the call
        // still succeeds.
        row("0 lng 2", 0, 2, 2, true, "");
        row("2e12 lng 2", 2e12, 2, 2, true, "");
        // lng 2 also leaves out the minus that lng 1 writes.
        row("-1234.56 lng 2", -1234.56, 2, 2, true,
            "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек");
        row("-1234.56 lng 2 digits", -1234.56, 2, 2, false,
            "Одна тысяча двести тридцать четыре рубля 56/100");
        // Further rows: the other letter cases over Cyrillic, the plural forms, NaN.
        row("1 ru registr 1", 1, 1, 1, true, "ОДИН РУБЛЬ НОЛЬ КОПЕЕК");
        row("1e12 ru registr 3", 1e12, 3, 1, true,
            "Больше Или Равно Одному Триллиону Рублей - Я Таких Денег Не Понимаю!");
        // The same 22 in each group shows the gender change: masculine for milliards, millions and
        // the main unit, feminine for thousands and cents.
        row("22,222,222,222.22 ru", 22222222222.22, 2, 1, true,
            "Двадцать два миллиарда двести двадцать два миллиона двести двадцать две тысячи двести двадцать "
            "два "
            "рубля двадцать две копейки");
        // A number from 11 to 19 behind a hundred, inside a higher group: 115 must be read as 100
        // and 15, with the third form of the million.
        row("115,000,000 ru", 115e6, 2, 1, true, "Сто пятнадцать миллионов рублей ноль копеек");
        row("6009.07", 6009.07, 0, 0, true, "six thousand nine dollars and seven cents");
        // NaN compares false with every number, so a limit test has to be written so that NaN ends
        // on the limit side.
        row("NaN", std::numeric_limits<double>::quiet_NaN(), 2, 0, true,
            "It's one trillion or more. i don't know!");
        // The limit applies to the size of the amount, and its text carries no minus.
        row("-infinity ru", -std::numeric_limits<double>::infinity(), 2, 1, true,
            "Больше или равно одному триллиону рублей - я таких денег не понимаю!");
    }
    void wordsTable() {
        QFETCH(double, amount);
        QFETCH(int, registr);
        QFETCH(int, lng);
        QFETCH(bool, allText);
        QFETCH(QString, expected);
        // A copy, because the call may write the absolute value back into its argument.
        double itog = amount;
        // Starts as a failure so that hr::Ok can only come from the call.
        HResult h = hr::Fail;
        QCOMPARE(vemt(itog, registr, lng, allText, {}, &h), expected);
        // Needed beside the text: the rows that expect an empty text would also match a failed
        // call.
        QCOMPARE(h, hr::Ok);
    }

    // The caller's unit texts are joined as they come and take the letter case too.
    void unitTexts_data() {
        QTest::addColumn<int>("registr");
        QTest::addColumn<QString>("Bancnots");
        QTest::addColumn<QString>("Melochs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no trailing blank") << 2 << "dollars"
                                           << "cents"
                                           << "Five dollarsand ten cents";
        // With registr 2 the caller's capitals are lowered too, as they do not stand at the start
        // of the text.
        QTest::newRow("capitals lowered") << 2 << "DOLLARS "
                                          << "Cents"
                                          << "Five dollars and ten cents";
        // The tab is kept in the text and counts as the start of a word, just like a blank.
        QTest::newRow("tab starts a word") << 3 << "big\tbucks "
                                           << "cents"
                                           << "Five Big\tBucks And Ten Cents";
        QTest::newRow("accented and Cyrillic units") << 1 << "écus "
                                                     << "грошей"
                                                     << "FIVE ÉCUS AND TEN ГРОШЕЙ";
        QTest::newRow("Latin Extended letters") << 1 << "đồng "
                                                << "bănuți"
                                                << "FIVE ĐỒNG AND TEN BĂNUȚI";
        QTest::newRow("Latin Extended letters lowered") << 0 << "ĐỒNG "
                                                        << "BĂNUȚI"
                                                        << "five đồng and ten bănuți";
    }
    void unitTexts() {
        QFETCH(int, registr);
        QFETCH(QString, Bancnots);
        QFETCH(QString, Melochs);
        QFETCH(QString, expected);
        Units u;
        u.Bancnots = Bancnots;
        u.Melochs = Melochs;
        // 5.1 is five and ten cents, so both plural texts from the row are used; the single forms
        // and the joining text keep their defaults.
        double itog = 5.1;
        QCOMPARE(vemt(itog, registr, 0, true, u), expected);
    }

    // The absolute value reaches a by-reference amount on the words path only.
    void writeBack_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("after");
        QTest::newRow("-5 words") << -5.0 << 5.0;
        // Over the limit the call returns before the amount is touched, so the minus stays.
        QTest::newRow("-2e12 limit") << -2e12 << -2e12;
        // Zero takes a path of its own as well: even the sign of -0.0 survives.
        QTest::newRow("-0 zero") << -0.0 << -0.0;
        QTest::newRow("-0.001 words") << -0.001 << 0.001;
    }
    void writeBack() {
        QFETCH(double, amount);
        QFETCH(double, after);
        double itog = amount;
        vemt(itog, 2, 0, true);
        QCOMPARE(itog, after);
        // -0.0 and 0.0 compare equal, so the sign needs its own check.
        QCOMPARE(std::signbit(itog), std::signbit(after));
    }
    // Only a double variable passed by reference (also inside a variant variable) is the
    // member's to write; a value or a variable of another type reaches it as a temporary.
    void amountPassingForms() {
        std::int32_t r = 2, l = 0;
        // The amount is copied, but a reference inside it still points at the test's variable, so
        // a write through it stays visible. Three arguments are enough because the last six are
        // optional.
        auto words = [&](Variant amount) {
            Variant args[] = {amount, byRef(r), byRef(l)};
            Variant result;
            const HResult h = object.call(u"Vemt", args, &result);
            const QString text = succeeded(h) ? toQString(result.bstr) : QStringLiteral("failed");
            variantClear(result);
            return text;
        };
        const QString minusFive = QStringLiteral("Minus five dollars and zero cents");
        QCOMPARE(words(byValue(-5.0)), minusFive);

        std::int32_t whole = -5;
        QCOMPARE(words(byRef(whole)), minusFive);
        // The member got a double converted from the 32-bit variable, so its absolute value went
        // into that temporary and not in here.
        QCOMPARE(whole, -5);

        Variant variable = byValue(-5.0);
        Variant ref;
        // Built by hand: a reference to a whole variant, which in turn holds the double.
        ref.type = vt::Variant | vt::ByRef;
        ref.refVariant = &variable;
        QCOMPARE(words(ref), minusFive);
        // The write went through the outer reference into the double held by the variant.
        QCOMPARE(variable.r8, 5.0);
    }

    void boundAndNextDouble() {
        double bound = 999999999999.999;
        QVERIFY(vemt(bound, 0, 0, true).startsWith(QLatin1String("nine hundred ninety nine milliard")));
        // The neighbouring double lies only about 0.00012 higher and is still below 1e12, yet it
        // already gets the limit text. The bound is thus 999999999999.999 inclusive, not one
        // trillion.
        double next = std::nextafter(999999999999.999, 2e12);
        QCOMPARE(vemt(next, 0, 0, true), QStringLiteral("it's one trillion or more. i don't know!"));
    }

    // Left out, the last six take "dollars ", "dollar ", "cents", "cent", "and ", True.
    void omittedArgumentsTakeDefaults() {
        double itog = 1.01;
        std::int32_t r = 2, l = 0;
        // Both ways of leaving out are used: the fourth argument is marked as omitted, the other
        // five are not passed at all. 1.01 makes the single unit texts appear.
        Variant args[] = {byRef(itog), byRef(r), byRef(l), omittedArg()};
        Variant result;
        QCOMPARE(object.call(u"Vemt", args, &result), hr::Ok);
        QCOMPARE(toQString(result.bstr), QStringLiteral("One dollar and one cent"));
        variantClear(result);

        // lng has no default, so two arguments are one too few.
        Variant tooFew[] = {byRef(itog), byRef(r)};
        QCOMPARE(object.call(u"Vemt", tooFew, &result), hr::BadParamCount);
    }

    void memberNameAndIdentifier() {
        // The first name is the member, the next one a parameter of it. Both are found whatever
        // their letter case.
        const char16_t* names[] = {u"vEMT", u"ALLTEXT"};
        DispId ids[2] = {};
        QCOMPARE(object.get()->GetIDsOfNames(IID_NULL, names, 2, 0, ids), hr::Ok);
        QCOMPARE(ids[0], 1610809344);
        // Parameters are numbered from 0, so the ninth has the identifier 8.
        QCOMPARE(ids[1], 8);
        const char16_t* unknown[] = {u"Vemt2"};
        QCOMPARE(object.get()->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), hr::UnknownName);
        QCOMPARE(object.call(u"Words", {}), hr::UnknownName);
    }

    // The dual interface's table gives the same text as the call by name.
    void dualInterface() {
        numvox::_Vemt* dual = nullptr;
        QCOMPARE(object.get()->QueryInterface(numvox::IID__Vemt, reinterpret_cast<void**>(&dual)), hr::Ok);
        double itog = -21.21;
        std::int32_t r = 3, l = 1;
        // Placeholder unit texts: with lng 1 they must not show up, as the Russian words bring
        // their own units.
        Text t1(QStringLiteral("x")), t2(QStringLiteral("x")), t3(QStringLiteral("x")),
            t4(QStringLiteral("x")), t5(QStringLiteral("x"));
        VariantBool all = VariantFalse;
        Bstr result = nullptr;
        QCOMPARE(dual->Vemt(&itog, &r, &l, &t1.b, &t2.b, &t3.b, &t4.b, &t5.b, &all, &result), hr::Ok);
        QCOMPARE(toQString(result), QStringLiteral("Минус Двадцать Один Рубль Двадцать Одна Копейка"));
        // The absolute value is written through the plain pointer too, as on the call by name.
        QCOMPARE(itog, 21.21);
        // The returned string belongs to the caller, as does the reference that QueryInterface
        // added.
        bstrFree(result);
        dual->Release();
    }

    void identity() {
        ComponentLibrary lib;
        QCOMPARE(lib.load(kLibrary), hr::Ok);
        const VersionResource* version = lib.versionResource();
        QVERIFY(version);
        QCOMPARE(std::vector<int>(version->fileVersion, version->fileVersion + 4),
                 (std::vector<int>{1, 0, 0, 22}));
        QCOMPARE(std::vector<int>(version->productVersion, version->productVersion + 4),
                 (std::vector<int>{1, 0, 0, 22}));
        QCOMPARE(QString::fromUtf8(versionString(*version, "FileVersion")), QStringLiteral("1.00.0022"));
        QCOMPARE(QString::fromUtf8(versionString(*version, "InternalName")), QStringLiteral("Numvox"));
        QCOMPARE(QString::fromUtf8(versionString(*version, "ProductName")), QStringLiteral("Vemt"));
        // Only the presence of the entry counts here, not its text.
        QVERIFY(versionString(*version, "OLESelfRegister"));

        const TypeLibrary* tlb = lib.typeLibrary();
        QVERIFY(tlb);
        QVERIFY(tlb->libId == numvox::LIBID_Numvox);
        QCOMPARE(QString::fromUtf16(tlb->name), QStringLiteral("Numvox"));
        // Version 1.0 as a single number: 1 * 10 + 0.
        QCOMPARE(tlb->majorVersion * 10 + tlb->minorVersion, 10);
        QCOMPARE(tlb->typeCount, 2);
        const TypeAttr& itf = *tlb->types[0];
        QCOMPARE(QString::fromUtf16(itf.name), QStringLiteral("_Vemt"));
        // Masked, so further flags on the interface would not fail the test; those of the class
        // below are compared as a whole.
        QCOMPARE(itf.flags &
                     (typeflag::Dual | typeflag::Hidden | typeflag::NonExtensible | typeflag::OleAutomation),
                 typeflag::Dual | typeflag::Hidden | typeflag::NonExtensible | typeflag::OleAutomation);
        QCOMPARE(itf.funcCount, 1);
        const FuncDesc& f = itf.funcs[0];
        QCOMPARE(f.memberId, 1610809344);
        // The member follows the three methods of IUnknown and the four of IDispatch.
        QCOMPARE(f.vtableOffset, 7 * sizeof(void*));
        QCOMPARE(f.paramCount, 9);
        // Six of nine are optional, which leaves the amount, registr and lng as required.
        QCOMPARE(f.optionalCount, 6);
        for (int p = 0; p < f.paramCount; ++p)
            QVERIFY(f.params[p].type & vt::ByRef);
        const TypeAttr& cls = *tlb->types[1];
        QVERIFY(cls.guid == numvox::CLSID_Vemt);
        QCOMPARE(QString::fromUtf16(cls.name), QStringLiteral("Vemt"));
        QCOMPARE(cls.flags, typeflag::CanCreate | typeflag::AppObject | typeflag::PredeclId);
        QVERIFY(*cls.defaultInterface == numvox::IID__Vemt);
    }

    // The library may go once no object and no lock on its class object remains.
    void canUnloadNow() {
        ComponentLibrary lib;
        QCOMPARE(lib.load(kLibrary), hr::Ok);
        QCOMPARE(lib.canUnloadNow(), hr::False); // the test's object lives
        IClassFactory* factory = nullptr;
        QCOMPARE(
            lib.getClassObject(numvox::CLSID_Vemt, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            hr::Ok);
        // From here on the class object alone keeps the library in use.
        object.release();
        QCOMPARE(lib.canUnloadNow(), hr::False); // the class object is held
        // Locked before it is released, so that there is no moment at which nothing holds the
        // library.
        factory->LockServer(1);
        factory->Release();
        QCOMPARE(lib.canUnloadNow(), hr::False); // and locked
        // The lock outlives the pointer, so taking it back needs the class object once more.
        QCOMPARE(
            lib.getClassObject(numvox::CLSID_Vemt, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            hr::Ok);
        factory->LockServer(0);
        factory->Release();
        QCOMPARE(lib.canUnloadNow(), hr::Ok);
        void* none = nullptr;
        // An interface identifier names no class, so asking for its class object must fail.
        QCOMPARE(lib.getClassObject(numvox::IID__Vemt, IID_IClassFactory, &none), hr::ClassNotAvailable);
        // Gives the fixture its object back and shows that the ProgID is found in another letter
        // case.
        QCOMPARE(object.create("numvox.VEMT"), hr::Ok);
    }
};

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(NumvoxTest)
#include "test_numvox.moc"
