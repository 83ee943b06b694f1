// The in-process component layer: registration in the class registry, creation by
// ProgID, the call by name with its conversions, release and unload. The component
// is the real Numvox library.
#include "DLL/numvox_interface.h"
#include "platform/automation/bstr_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/dispatch_object.h"
#include "platform/automation/guid_text.h"
#include "platform/automation/registrar.h"
#include "platform/automation/variant_convert.h"
#include "platform/registry/settings_store.h"
#include "support/test_env.h"

#include <QtTest>
#include <dlfcn.h>

using namespace automation;

namespace {

// TALLIMO_BIN_DIR must expand to a string literal, because it is joined to the file name at
// compile time. The path may still contain links, so the tests resolve it before comparing it with
// a registered path.
const std::string kLibrary = TALLIMO_BIN_DIR "/Numvox.so";

// RTLD_NOLOAD gives a handle only when the library is already in the process, so asking does not
// load it. A handle obtained this way adds a reference, which dlclose gives back; kept, it would
// hold the library mapped and spoil the last check of releaseAndUnload.
bool libraryMapped() {
    void* h = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// An object whose default property is a text, as a label's caption is.
class Label final : public IDispatch {
  public:
    // With hasDefault false, Invoke answers MemberNotFound even for the default property, which
    // gives typeMismatch an object that has no value to convert.
    explicit Label(QString caption, bool hasDefault = true)
        : caption_(std::move(caption)), hasDefault_(hasDefault) {}
    // A successful query counts a reference that the caller must release. On failure the out
    // pointer is set to null, so no stale pointer is left behind.
    HResult QueryInterface(const Guid& iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = this;
            AddRef();
            return hr::Ok;
        }
        *out = nullptr;
        return hr::NoInterface;
    }
    // The count is kept for the tests to read and never deletes the object, since the labels are
    // local variables. A Release that deleted at zero would free stack memory.
    std::uint32_t AddRef() override { return ++refs; }
    std::uint32_t Release() override { return --refs; }
    HResult GetTypeInfoCount(std::uint32_t* count) override {
        *count = 0;
        return hr::Ok;
    }
    HResult GetTypeInfo(std::uint32_t, std::uint32_t, ITypeInfo**) override { return hr::NotImplemented; }
    // No name resolves, so the caption can be reached only by invoking DispIdValue directly.
    HResult GetIDsOfNames(const Guid&, const char16_t* const*, std::uint32_t, std::uint32_t,
                          DispId*) override {
        return hr::UnknownName;
    }
    HResult Invoke(DispId member, const Guid&, std::uint32_t, std::uint16_t flags, DispParams*,
                   Variant* result, ExcepInfo*, std::uint32_t*) override {
        // The flags are tested as a bit mask, so a request that combines PropertyGet with another
        // flag is served too.
        if (!hasDefault_ || member != DispIdValue || !(flags & dispatch::PropertyGet))
            return hr::MemberNotFound;
        result->type = vt::Bstr;
        // Each read allocates a new Bstr and the label keeps no pointer to it, so freeing it falls
        // to whoever receives the result.
        result->bstr = toBstr(caption_);
        return hr::Ok;
    }
    // Starts at 1 for the variable that holds the label. A count of 1 after a call therefore shows
    // that the call gave back whatever references it took.
    std::uint32_t refs = 1;

  private:
    QString caption_;
    bool hasDefault_;
};

} // namespace

// Tests that touch the class registry build a TestEnv first, then register, then create objects.
// The order matters: registration writes to the settings store, which has to lie in the test's own
// folder by then, and locals are destroyed in reverse, so the objects go before the environment.
class AutomationTest : public QObject {
    Q_OBJECT

    static void registerNumvox() {
        const auto r = registerLibrary(kLibrary);
        QVERIFY2(succeeded(r.result), r.message.c_str());
    }

  private slots:
    // Qt Test runs this after each test function and each data row. Without it the locale of the
    // last conversions row, ru_RU, would stay the default for the tests that follow and change how
    // they read number text.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void registrationWritesAndRemovesTheEntries() {
        testing_support::TestEnv env;
        registerNumvox();
        platform::SettingsStore store(ClassRegistry::StoreName);
        const std::string clsid = guidToString(numvox::CLSID_Vemt);
        const std::string libId = guidToString(numvox::LIBID_Numvox);
        const std::string iid = guidToString(numvox::IID__Vemt);
        char real[PATH_MAX];
        // Registration stores the resolved path, so the expected value goes through realpath as
        // well; a build folder reached through a link would otherwise fail the comparison.
        QVERIFY(realpath(kLibrary.c_str(), real));
        QCOMPARE(store.read("ProgID\\Numvox.vemt", "CLSID"), clsid);
        QCOMPARE(store.read("CLSID\\" + clsid, "InprocServer32"), std::string(real));
        QCOMPARE(store.read("CLSID\\" + clsid, "ThreadingModel"), std::string("Apartment"));
        QCOMPARE(store.read("CLSID\\" + clsid, "ProgID"), std::string("Numvox.vemt"));
        QCOMPARE(store.read("TypeLib\\" + libId + "\\1.0", "Name"), std::string("Numvox"));
        QCOMPARE(store.read("Interface\\" + iid, "Name"), std::string("_Vemt"));
        QCOMPARE(store.read("Interface\\" + iid, "ProxyStubClsid32"),
                 std::string("{00020424-0000-0000-C000-000000000046}"));
        // Guards the user's own settings: the store that was just written must lie under the
        // test's configuration folder.
        QVERIFY(
            QFileInfo(QString::fromStdString(store.filePath())).absolutePath().startsWith(env.configHome()));

        // Unregistering must clear all four groups of entries: ProgID, CLSID, TypeLib and
        // Interface. The lines below check each one for leftovers.
        QCOMPARE(unregisterLibrary(kLibrary).result, hr::Ok);
        QVERIFY(!store.value("ProgID\\Numvox.vemt", "CLSID"));
        QVERIFY(store.entries("CLSID\\" + clsid).empty());
        QVERIFY(store.entries("TypeLib\\" + libId + "\\1.0").empty());
        QVERIFY(store.entries("Interface\\" + iid).empty());
        DispatchObject o;
        // This result also depends on no Numvox.so lying in the folder of the test program, since
        // an unregistered class is looked for there too (see besideTheProgram).
        QCOMPARE(o.create("Numvox.vemt"), hr::ClassNotRegistered);
    }

    void notAComponent() {
        testing_support::TestEnv env;
        const QString junk = env.writeFile(QStringLiteral("program/junk.so"), "not a library");
        // A file that exists but cannot be loaded gives the same result as a path that does not
        // exist.
        QCOMPARE(registerLibrary(junk.toStdString()).result, hr::ModuleNotFound);
        QCOMPARE(registerLibrary("/no/such/Numvox.so").result, hr::ModuleNotFound);
    }

    // Every failure to create is the "can't create object" error of the start-up.
    void creationFailures() {
        testing_support::TestEnv env;
        DispatchObject o;
        HResult h = o.create("Numvox.vemt");
        QCOMPARE(h, hr::ClassNotRegistered);
        QCOMPARE(runtimeErrorNumber(h), 429);
        QVERIFY(!o.isCreated());

        registerNumvox();
        platform::SettingsStore store(ClassRegistry::StoreName);
        const std::string section = "CLSID\\" + guidToString(numvox::CLSID_Vemt);
        // Overwrites just the library path, so the class stays registered but points to a missing
        // file. That is why the next result is ModuleNotFound and not ClassNotRegistered, while
        // both map to error 429.
        QVERIFY(store.write(section, "InprocServer32",
                            (env.root() + QStringLiteral("/gone/Numvox.so")).toStdString()));
        h = o.create("Numvox.vemt");
        QCOMPARE(h, hr::ModuleNotFound);
        QCOMPARE(runtimeErrorNumber(h), 429);
        QVERIFY(!o.isCreated());
        // Calling through an object that was never created returns an error code and does not
        // crash.
        QCOMPARE(o.call(u"Vemt", {}), hr::Pointer);
    }

    void progIdIgnoresLetterCase() {
        testing_support::TestEnv env;
        registerNumvox();
        for (const char* id : {"Numvox.vemt", "NUMVOX.VEMT", "numvox.Vemt"}) {
            DispatchObject o;
            QCOMPARE(o.create(id), hr::Ok);
            QVERIFY(o.isCreated());
        }
        DispatchObject o;
        // One extra character after a registered ProgID must not match, so the comparison covers
        // the whole name and not a prefix.
        QCOMPARE(o.create("Numvox.vemt2"), hr::ClassNotRegistered);
        QCOMPARE(o.create(""), hr::ClassNotRegistered);
    }

    // By-value arguments are converted to the declared types before the member runs.
    void conversions_data() {
        QTest::addColumn<QString>("locale");
        // The text is written the way the row's locale writes numbers. In the German row the dot
        // groups and the comma marks the decimals, so "1.234,56" is 1234.56.
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "en_US"
                               << "1234.56"
                               << "one thousand two hundred thirty four dollars and fifty six cents";
        QTest::newRow("groups") << "en_US"
                                << "1,234,567.5"
                                << "one million two hundred thirty four thousand five hundred sixty seven "
                                   "dollars and fifty cents";
        QTest::newRow("blanks and sign") << "en_US"
                                         << "  -12.5 "
                                         << "minus twelve dollars and fifty cents";
        // Parentheses around a number mean a negative amount, as in bookkeeping: "(3)" is read as
        // -3.
        QTest::newRow("parentheses") << "en_US"
                                     << "(3)"
                                     << "minus three dollars and zero cents";
        QTest::newRow("german") << "de_DE"
                                << "1.234,56"
                                << "one thousand two hundred thirty four dollars and fifty six cents";
        // The group sign here is a no-break space (U+00A0), and a single decimal digit counts as
        // tenths: "1 234,5" is 1234.5, hence fifty cents.
        QTest::newRow("russian") << "ru_RU" << QString::fromUtf8("1\u00a0234,5")
                                 << "one thousand two hundred thirty four dollars and fifty cents";
    }
    void conversions() {
        QFETCH(QString, locale);
        QFETCH(QString, amountText);
        QFETCH(QString, expected);
        testing_support::TestEnv env;
        registerNumvox();
        // The conversion reads number text by the default locale, so it has to be set before the
        // call.
        QLocale::setDefault(QLocale(locale));
        DispatchObject o;
        QCOMPARE(o.create("Numvox.vemt"), hr::Ok);
        Bstr amount = toBstr(amountText);
        // The variant borrows the text: the test still owns amount and frees it at the end, after
        // checking that the call left it unchanged.
        Variant args[] = {byValue(amount), byValue(0), byValue(0)};
        Variant result;
        QCOMPARE(o.call(u"Vemt", args, &result), hr::Ok);
        QCOMPARE(toQString(result.bstr), expected);
        QCOMPARE(toQString(amount), amountText); // the caller's text stays
        variantClear(result);
        bstrFree(amount);
    }

    void numbersObjectsAndBooleans() {
        testing_support::TestEnv env;
        registerNumvox();
        DispatchObject o;
        QCOMPARE(o.create("Numvox.vemt"), hr::Ok);
        // Returns the words, or "failed" so that a failed call shows up in the comparison. It
        // frees the result but not the arguments, which stay with the caller; the text "False"
        // below is therefore freed by the test itself.
        auto words = [&](std::initializer_list<Variant> list) {
            std::vector<Variant> args(list);
            Variant result;
            const HResult h = o.call(u"vemt", args, &result);
            const QString text = succeeded(h) ? toQString(result.bstr) : QStringLiteral("failed");
            variantClear(result);
            return text;
        };
        Label panel(QStringLiteral("7.25"));
        // The object stands where a number is expected, so its default property is read first and
        // the text "7.25" is then converted to the amount.
        QCOMPARE(words({byValue(&panel), byValue(0), byValue(0)}),
                 QStringLiteral("seven dollars and twenty five cents"));
        QCOMPARE(panel.refs, 1u);
        // Halves round to the even neighbour. The second argument chooses the letter case, and 2
        // gives a capital first letter, so "Five" shows that 2.5 became 2.
        QCOMPARE(words({byValue(5), byValue(2.5), byValue(0)}),
                 QStringLiteral("Five dollars and zero cents")); // 2.5 -> 2
        QCOMPARE(words({byValue(5), byValue(0.5), byValue(0)}),
                 QStringLiteral("five dollars and zero cents")); // 0.5 -> 0
        Bstr no = toBstr(QStringLiteral("False"));
        // The ninth argument, at index 8, is a Boolean given as text; "False" writes the cents as
        // 50/100. The five omitted arguments before it keep their defaults.
        QCOMPARE(words({byValue(5.5), byValue(0), byValue(0), omittedArg(), omittedArg(), omittedArg(),
                        omittedArg(), omittedArg(), byValue(no)}),
                 QStringLiteral("five dollars and 50/100"));
        bstrFree(no);
        // The fourth argument is a text, so the number 1.5 becomes "1.5" and takes the place of
        // "dollars ". The member adds no space after a unit given by the caller, which is why the
        // result reads "1.5and".
        QCOMPARE(words({byValue(5.5), byValue(0), byValue(0), byValue(1.5)}),
                 QStringLiteral("five 1.5and fifty cents"));
    }

    // A value that cannot be converted fails the call before the member runs, so
    // nothing of the caller's changes.
    void typeMismatch_data() {
        // The position is the zero-based index of the argument that is replaced. The error is the
        // runtime error number: 13 for a type mismatch, 6 for an overflow.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error");
        QTest::newRow("amount text") << 0 << "twelve" << 13;
        QTest::newRow("letter case text") << 1 << "abc" << 13;
        QTest::newRow("language empty text") << 2 << "" << 13;
        QTest::newRow("allText text") << 8 << "yes" << 13;
        // "1e10" is a valid number but does not fit the 32-bit integer declared for this argument,
        // so the error is 6 and not 13.
        QTest::newRow("letter case overflow") << 1 << "1e10" << 6;
    }
    void typeMismatch() {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, error);
        testing_support::TestEnv env;
        registerNumvox();
        DispatchObject o;
        QCOMPARE(o.create("Numvox.vemt"), hr::Ok);
        double itog = -5;
        std::int32_t r = 2, l = 0;
        Bstr units[5] = {toBstr(QStringLiteral("a ")), toBstr(QStringLiteral("b ")),
                         toBstr(QStringLiteral("c")), toBstr(QStringLiteral("d")),
                         toBstr(QStringLiteral("e "))};
        VariantBool all = VariantTrue;
        // Passing by reference lets the member write to the caller's variables, so any change made
        // before the failure would show in the checks below.
        Variant args[] = {byRef(itog),     byRef(r),        byRef(l),        byRef(units[0]), byRef(units[1]),
                          byRef(units[2]), byRef(units[3]), byRef(units[4]), byRef(all)};
        Bstr bad = toBstr(text);
        // One reference is swapped for the unconvertible text passed by value; the other eight
        // arguments stay valid, so the failure can come from this one alone.
        args[position] = byValue(bad);
        Variant result;
        std::uint32_t argError = 0;
        const HResult h = o.call(u"Vemt", args, &result, &argError);
        QCOMPARE(runtimeErrorNumber(h), error);
        // The reported index counts in the order of args from zero, so the row with "yes" in the
        // last argument expects 8.
        QCOMPARE(int(argError), position);
        QCOMPARE(result.type, vt::Empty);
        QCOMPARE(itog, -5.0);
        QCOMPARE(r, 2);
        QCOMPARE(toQString(units[0]), QStringLiteral("a "));
        bstrFree(bad);
        // The references left ownership of the five texts with the test, so they are freed here.
        for (Bstr b : units)
            bstrFree(b);

        Label noDefault(QStringLiteral("1"), false);
        Variant objectArgs[] = {byValue(&noDefault), byValue(0), byValue(0)};
        // Without a default property there is no value to convert, which counts as a type
        // mismatch. The count of 1 below shows that the failing path keeps no reference to the
        // object.
        QCOMPARE(o.call(u"Vemt", objectArgs, &result), hr::TypeMismatch);
        QCOMPARE(noDefault.refs, 1u);
    }

    void changeTypeRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("result");    // HResult
        QTest::addColumn<QString>("value"); // the converted value as text
        QTest::newRow("text to double") << "1,000.25" << int(vt::R8) << hr::Ok << "1000.25";
        // Rounding halves upwards would give 5 here; rounding to the even neighbour gives 4.
        QTest::newRow("text to long rounds to even") << "4.5" << int(vt::I4) << hr::Ok << "4";
        // 3000000000 is above 2147483647, the largest 32-bit signed value. The next row does the
        // same for 16 bits, where 40000 is above 32767.
        QTest::newRow("text to long overflow") << "3000000000" << int(vt::I4) << hr::Overflow << "";
        QTest::newRow("text to integer overflow") << "40000" << int(vt::I2) << hr::Overflow << "";
        QTest::newRow("true text") << "true" << int(vt::Bool) << hr::Ok << "True";
        QTest::newRow("number text to bool") << "0" << int(vt::Bool) << hr::Ok << "False";
        QTest::newRow("word to double") << "ten" << int(vt::R8) << hr::TypeMismatch << "";
    }
    void changeTypeRules() {
        QFETCH(QString, text);
        QFETCH(int, target);
        QFETCH(int, result);
        QFETCH(QString, value);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Here the variant owns the new text, and variantClear(in) at the end frees it.
        Variant in = byValue(toBstr(text));
        Variant out;
        QCOMPARE(changeType(out, in, VarType(target)), result);
        if (succeeded(result)) {
            Variant asText;
            // Turning the result back into text lets one column hold the expected value for
            // doubles, integers and Booleans. It also shows the normal form: "1,000.25" comes back
            // as "1000.25" and "true" as "True".
            QCOMPARE(changeType(asText, out, vt::Bstr), hr::Ok);
            QCOMPARE(toQString(asText.bstr), value);
            variantClear(asText);
        } else {
            // A failed conversion leaves the target empty, so there is no half-converted value to
            // free.
            QCOMPARE(out.type, vt::Empty);
        }
        variantClear(out);
        variantClear(in);
    }

    // Release gives up the object; the library goes once nothing of it remains.
    void releaseAndUnload() {
        testing_support::TestEnv env;
        registerNumvox();
        // Neither registration nor an earlier test may leave the library mapped; if one did, the
        // later checks would say nothing about the two objects created here.
        QVERIFY(!libraryMapped());
        DispatchObject a, b;
        QCOMPARE(a.create("Numvox.vemt"), hr::Ok);
        QCOMPARE(b.create("Numvox.vemt"), hr::Ok);
        QVERIFY(libraryMapped());
        a.release();
        // One object still lives in the library, so unloading it now would leave b pointing to
        // unmapped code. The call through b below confirms that it still works.
        QVERIFY(libraryMapped());
        Variant args[] = {byValue(1.0), byValue(0), byValue(0)};
        Variant result;
        QCOMPARE(b.call(u"Vemt", args, &result), hr::Ok);
        variantClear(result);
        b.release();
        // A second release must do nothing. If it gave up a reference again, the count would be
        // wrong for an object that is already gone.
        b.release();
        QVERIFY(!libraryMapped());
        // A released object answers like one that was never created.
        QCOMPARE(b.call(u"Vemt", args, &result), hr::Pointer);
    }

    // A program whose class no registration serves takes the component in its own folder:
    // the probe program, copied into a program folder, creates the class and calls it.
    void besideTheProgram_data() {
        QTest::addColumn<QString>("registration"); // "none", "gone" (names a missing file), "build"
        QTest::addColumn<QString>("besideFile");   // the component's name in the program folder
        QTest::addColumn<QString>("progId");
        QTest::addColumn<HResult>("result");
        QTest::addColumn<QString>("from"); // "beside", "build" or "" (nothing created)
        QTest::newRow("none registered") << "none"
                                         << "Numvox.so"
                                         << "Numvox.vemt" << hr::Ok << "beside";
        QTest::newRow("registered file gone") << "gone"
                                              << "Numvox.so"
                                              << "Numvox.vemt" << hr::Ok << "beside";
        // The copy beside the program is ignored while the registered file can be loaded.
        QTest::newRow("a registration wins") << "build"
                                             << "Numvox.so"
                                             << "Numvox.vemt" << hr::Ok << "build";
        QTest::newRow("ProgID in capitals") << "none"
                                            << "Numvox.so"
                                            << "NUMVOX.VEMT" << hr::Ok << "beside";
        QTest::newRow("file name in small letters") << "none"
                                                    << "numvox.so"
                                                    << "Numvox.vemt" << hr::Ok << "beside";
        // When the program folder does not help either, the error of the registry lookup stands:
        // ClassNotRegistered without a registration, ModuleNotFound in the next row, where the
        // registered file is missing.
        QTest::newRow("nothing beside") << "none"
                                        << ""
                                        << "Numvox.vemt" << hr::ClassNotRegistered << "";
        QTest::newRow("gone, nothing beside") << "gone"
                                              << ""
                                              << "Numvox.vemt" << hr::ModuleNotFound << "";
        // "junk" is a marker and not a file name: the test then writes a text file under the name
        // Numvox.so, which is found but cannot be loaded.
        QTest::newRow("not a component beside") << "none"
                                                << "junk"
                                                << "Numvox.vemt" << hr::ClassNotRegistered << "";
        QTest::newRow("no such class") << "none"
                                       << "Numvox.so"
                                       << "Numvox.vemt2" << hr::ClassNotRegistered << "";
        QTest::newRow("no class part") << "none"
                                       << "Numvox.so"
                                       << "Numvox" << hr::ClassNotRegistered << "";
    }
    void besideTheProgram() {
        QFETCH(QString, registration);
        QFETCH(QString, besideFile);
        QFETCH(QString, progId);
        QFETCH(HResult, result);
        QFETCH(QString, from);
        testing_support::TestEnv env;
        // "gone" needs a complete registration first, since the block below replaces nothing but
        // the library path in it.
        if (registration != QLatin1String("none")) registerNumvox();
        if (registration == QLatin1String("gone")) {
            platform::SettingsStore store(ClassRegistry::StoreName);
            QVERIFY(store.write("CLSID\\" + guidToString(numvox::CLSID_Vemt), "InprocServer32",
                                (env.root() + QStringLiteral("/gone/Numvox.so")).toStdString()));
        }
        const QString program = env.programDir() + QStringLiteral("/probe");
        QVERIFY(QDir().mkpath(env.programDir()));
        // The search goes by the folder of the running executable, so a separate program is copied
        // into a folder whose contents the test controls.
        QVERIFY(QFile::copy(QStringLiteral(TALLIMO_BESIDE_PROBE), program));
        const QString beside = env.programDir() + u'/' + besideFile;
        if (besideFile == QLatin1String("junk"))
            env.writeFile(QStringLiteral("program/Numvox.so"), "not a library");
        else if (!besideFile.isEmpty())
            QVERIFY(QFile::copy(QString::fromStdString(kLibrary), beside));

        QProcess probe;
        // The child inherits this process's environment; the rows with a registration need it to
        // find the same class registry as the test.
        probe.start(program, {progId});
        QVERIFY(probe.waitForFinished(30000));
        const QStringList out = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
        // The probe ends its first line with a newline, so a normal run splits into at least two
        // parts, the second possibly empty. Fewer means that it stopped before printing the
        // outcome.
        QVERIFY2(out.size() >= 2, qPrintable(probe.readAllStandardError()));
        // Base 0 makes toUInt accept the 0x prefix. A negative HResult is printed as 0x80000000 or
        // above, which toInt would reject, so it is read as unsigned and then cast back.
        QCOMPARE(HResult(out.at(0).section(u' ', 0, 0).toUInt(nullptr, 0)), result);
        // Takes everything after the first space, so a library path that contains spaces stays
        // whole.
        const QString library = out.at(0).section(u' ', 1);
        if (from.isEmpty()) {
            // The probe prints the outcome before it gives up, so a failed creation still has a
            // first line to check, followed by exit code 1.
            QCOMPARE(probe.exitCode(), 1);
            return;
        }
        const QString expected = from == QLatin1String("beside") ? beside : QString::fromStdString(kLibrary);
        // Both paths are resolved, because the registered one was stored without links while the
        // build path may contain some.
        QCOMPARE(QFileInfo(library).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
        QCOMPARE(probe.exitCode(), 0);
        // The words for 21 show that the object can be called in the probe's process, not just
        // created.
        QVERIFY2(out.at(1).startsWith(QLatin1String("twenty one dollars")), qPrintable(out.at(1)));
    }
};

// The tests need an event loop and processes but no windows, so they run without a display.
QTEST_GUILESS_MAIN(AutomationTest)
#include "test_automation.moc"
