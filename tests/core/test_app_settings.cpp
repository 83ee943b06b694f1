/*
 * Checks how the options record is read from and written back to the settings store, and how the
 * small INI file routines behave. Tests that touch files create a TestEnv first and keep it alive,
 * since stores and paths resolve inside that temporary world. Loads go through loadFrom or
 * loadAppSettings, and dump() then flattens the record to text lines, so that a whole record can
 * be compared at once. Number texts depend on the default QLocale, which is therefore set again
 * around each test.
 */
#include "core/app_settings.h"
#include "core/ini_file.h"
#include "platform/registry/settings_store.h"
#include "support/test_env.h"

#include <QtTest>

using testing_support::TestEnv;

namespace {

// Every field of the record as "name=value", in the read order.
QStringList dump(const AppSettings& s) {
    // Lower case on purpose: the expected lines use true and false, which keeps them apart from
    // the stored forms True and False.
    auto b = [](bool v) { return QString(v ? "true" : "false"); };
    return {
        "HotKeyLock=" + QString::number(s.HotKeyLock),
        "HotKeyLamp=" + QString::number(s.HotKeyLamp),
        "RoundTextSum=" + QString::number(s.RoundTextSum),
        "UiLanguage=" + QString::number(s.UiLanguage),
        "CurrencyMask=" + s.CurrencyMask,
        "CurrencyPrefix=" + s.CurrencyPrefix,
        "AddWordsPrefix=" + b(s.AddWordsPrefix),
        "WordsPrefix=" + s.WordsPrefix,
        "CurrencySystemFormat=" + s.CurrencySystemFormat,
        "NumberMask=" + s.NumberMask,
        "NumberPrefix=" + s.NumberPrefix,
        "NumberSystemFormat=" + s.NumberSystemFormat,
        "WordsCase=" + QString::number(s.WordsCase),
        "AnimationOn=" + b(s.AnimationOn),
        "StartPlace=" + QString::number(s.StartPlace),
        "WordsCopyFormat=" + QString::number(s.WordsCopyFormat),
        "TapeSubtotals=" + b(s.TapeSubtotals),
        "UnitSingular=" + s.UnitSingular,
        "UnitPlural=" + s.UnitPlural,
        "SubunitSingular=" + s.SubunitSingular,
        "SubunitPlural=" + s.SubunitPlural,
        "PointWord=" + s.PointWord,
        "FractionInWords=" + b(s.FractionInWords),
        "CashInDollars=" + b(s.CashInDollars),
        "DecimalPlaces=" + QString::number(s.DecimalPlaces),
        "BigView=" + QString::number(s.BigView),
        "AlwaysOnTop=" + QString::number(s.AlwaysOnTop),
    };
}

// The record loaded from a store that holds only `values`, starting from a record whose
// fields are all off their defaults, so that a field left unset would show.
AppSettings loadFrom(const std::vector<std::pair<std::string, std::string>>& values) {
    // A test may load several times in one TestEnv, as russianDefaults does, so the section is
    // removed first. Otherwise a key from the previous call, such as lngEnRus, would leak into the
    // next load.
    platform::SettingsStore store(kSettingsApplication);
    store.removeSection(kOptionsSection);
    // With no values nothing is written, so the load meets a store that has no options section at
    // all.
    if (!values.empty()) store.writeAll(kOptionsSection, values);
    AppSettings s;
    // 77 is no default of these fields (they are 0, or 2 for WordsCase), so a 77 in the dump
    // points at a field the load skipped.
    s.HotKeyLock = s.HotKeyLamp = s.RoundTextSum = s.WordsCase = s.StartPlace = s.WordsCopyFormat = 77;
    s.CurrencyMask = s.CurrencyPrefix = s.WordsPrefix = s.NumberMask = s.UnitSingular = "stale";
    s.AddWordsPrefix = true;
    // These four default to true and AddWordsPrefix to false, so each starts at the opposite of
    // its default.
    s.AnimationOn = s.TapeSubtotals = s.FractionInWords = s.CashInDollars = false;
    s.DecimalPlaces = 9;
    s.BigView = 9;
    s.AlwaysOnTop = 9;
    loadAppSettings(store, s);
    return s;
}

// The 29 keys in the order they are written. Other tests rely on positions in it: index 16 is x-x
// and index 21 is ScrollTapeAll, so inserting a key before them shifts those checks too.
const QStringList kWriteOrder = {
    "Razryadnost",
    "Razmer",
    "Top",
    "AddPrefixText",
    "PrefixText",
    "copyText",
    "copyPrefixText",
    "copyTextDefault",
    "copyNumber",
    "copyPrefixNumber",
    "copyNumberDefault",
    "RegStroka",
    "animationOf",
    "lngEnRus",
    "ShowPosition",
    "formatClipboard",
    "x-x",
    "y-y",
    "HotKey",
    "HotKeyActive",
    "TextRound",
    "ScrollTapeAll",
    "CurrencyUSAorUk",
    "DD",
    "DDs",
    "MM",
    "MMs",
    "DecPoint",
    "allText",
};

} // namespace

// Qt Test runs the private slots in declaration order, calling init() and cleanup() around each
// test function and each data row. A slot ending in _data feeds rows to the slot of the same name
// without the ending.
class AppSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    // Fractions are read and written with the default locale's decimal separator, so the machine's
    // own locale must not decide the results.
    void init() { QLocale::setDefault(QLocale("en_US")); }
    // Undoes the switch to ru_RU that some tests leave behind, even when a check fails and the
    // test returns early.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void emptyStoreGivesDefaults();
    void russianDefaults();
    void storedValues_data();
    void storedValues();
    void badStoreFileGivesDefaults();
    void writeBackOrderAndForms();
    void untouchedRunWritesEveryKey();
    void roundTrip();
    void unwritableStore();
    void windowPlace();
    void iniPathRule();
    void systemFormatReadsAsTruth();
    void iniFileRoutines();
};

// Pins the default of each field that dump() shows. The two system format fields hold the text 1
// rather than a bool, which is why they appear as 1 and not as true.
void AppSettingsTest::emptyStoreGivesDefaults() {
    TestEnv env;
    const QStringList defaults = {
        "HotKeyLock=0",
        "HotKeyLamp=0",
        "RoundTextSum=0",
        "UiLanguage=0",
        "CurrencyMask=#,###,###,###,##0.00",
        "CurrencyPrefix=$ ",
        "AddWordsPrefix=false",
        "WordsPrefix=",
        "CurrencySystemFormat=1",
        "NumberMask=#,###,###,###,##0.00#",
        "NumberPrefix=",
        "NumberSystemFormat=1",
        "WordsCase=2",
        "AnimationOn=true",
        "StartPlace=0",
        "WordsCopyFormat=0",
        "TapeSubtotals=true",
        "UnitSingular=dollar ", // the trailing blank belongs to the default
        "UnitPlural=dollars ",
        "SubunitSingular=cent",
        "SubunitPlural=cents",
        "PointWord=and ",
        "FractionInWords=true",
        "CashInDollars=true",
        "DecimalPlaces=2",
        "BigView=0",
        "AlwaysOnTop=0",
    };
    // loadFrom starts from changed fields, so equality here shows that the load itself put the
    // defaults back.
    QCOMPARE(dump(loadFrom({})), defaults);
    // A fresh record holds the same defaults before anything is read.
    QCOMPARE(dump(AppSettings{}), defaults);
    // IniPath is not part of dump(), so it needs its own check.
    QCOMPARE(AppSettings{}.IniPath, QString());
}

// The currency mask and prefix defaults depend on the language, so the language has to be known
// before they are chosen. The three loads cover a Russian store, an unlisted language with one
// stored value, and a language that is no number.
void AppSettingsTest::russianDefaults() {
    TestEnv env;
    // Only the language is stored, so both currency fields must come from the Russian defaults:
    // the rouble mask, and an empty prefix in place of the dollar sign.
    AppSettings s = loadFrom({{"lngEnRus", "1"}});
    QCOMPARE(s.UiLanguage, 1);
    QCOMPARE(s.CurrencyMask, QString::fromUtf8("#,###,###,###,##0 руб. 00 коп."));
    QCOMPARE(s.CurrencyPrefix, QString(""));
    // Any language but 0 counts as Russian here; a stored mask wins over the default.
    s = loadFrom({{"lngEnRus", "5"}, {"copyPrefixText", "RUB "}});
    QCOMPARE(s.CurrencyMask, QString::fromUtf8("#,###,###,###,##0 руб. 00 коп."));
    QCOMPARE(s.CurrencyPrefix, QString("RUB "));
    // An unreadable language is 0, with the English defaults.
    s = loadFrom({{"lngEnRus", "ru"}});
    QCOMPARE(s.UiLanguage, 0);
    QCOMPARE(s.CurrencyPrefix, QString("$ "));
}

// Each row stores a single key under a given locale and names the one field that should change.
// Text that cannot be read, or a number outside the field's type, gives the field's default; it is
// not clamped or wrapped.
void AppSettingsTest::storedValues_data() {
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected"); // the field as dump() shows it

    QTest::newRow("Razryadnost no number") << "Razryadnost" << "two" << "en_US" << "DecimalPlaces=2";
    // The field is an unsigned byte. 300 and -1 fall outside 0 to 255 and give the default 2,
    // while 255 in a later row is accepted although it is far from a usual number of places.
    QTest::newRow("Razryadnost 300") << "Razryadnost" << "300" << "en_US" << "DecimalPlaces=2";
    QTest::newRow("Razryadnost -1") << "Razryadnost" << "-1" << "en_US" << "DecimalPlaces=2";
    QTest::newRow("Razryadnost 255 taken") << "Razryadnost" << "255" << "en_US" << "DecimalPlaces=255";
    QTest::newRow("Razryadnost 6") << "Razryadnost" << "6" << "en_US" << "DecimalPlaces=6";
    // 4.5 lies halfway and goes to the even 4, where rounding half up would give 5. In the next
    // row 3,5 goes to 4, which is even as well.
    QTest::newRow("Razryadnost half to even") << "Razryadnost" << "4.5" << "en_US" << "DecimalPlaces=4";
    QTest::newRow("Razryadnost Russian comma") << "Razryadnost" << "3,5" << "ru_RU" << "DecimalPlaces=4";
    // With a comma as the decimal sign, 3.5 is not a number, so the default 2 comes back rather
    // than 3 or 35.
    QTest::newRow("Razryadnost point in Russian") << "Razryadnost" << "3.5" << "ru_RU" << "DecimalPlaces=2";
    QTest::newRow("Razryadnost empty") << "Razryadnost" << "" << "en_US" << "DecimalPlaces=2";
    QTest::newRow("Razmer 1") << "Razmer" << "1" << "en_US" << "BigView=1";
    // 40000 is above 32767, the top of a signed 16-bit value, so the default 0 is used. The next
    // row shows that the lowest value, -32768, is still taken.
    QTest::newRow("Razmer past 16 bits") << "Razmer" << "40000" << "en_US" << "BigView=0";
    QTest::newRow("Razmer -32768") << "Razmer" << "-32768" << "en_US" << "BigView=-32768";
    QTest::newRow("Top -1") << "Top" << "-1" << "en_US" << "AlwaysOnTop=-1";
    // 3000000000 is above 2147483647, the top of a signed 32-bit value.
    QTest::newRow("Top past 32 bits") << "Top" << "3000000000" << "en_US" << "AlwaysOnTop=0";
    QTest::newRow("HotKey blanks") << "HotKey" << " 2 " << "en_US" << "HotKeyLock=2";
    // The mode is checked only for being a number, so code that uses StartPlace can meet values
    // outside its named modes.
    QTest::newRow("ShowPosition out of the modes") << "ShowPosition" << "5" << "en_US" << "StartPlace=5";
    QTest::newRow("RegStroka garbage") << "RegStroka" << "x" << "en_US" << "WordsCase=2";
    QTest::newRow("ScrollTapeAll 0") << "ScrollTapeAll" << "0" << "en_US" << "TapeSubtotals=false";
    QTest::newRow("ScrollTapeAll True") << "ScrollTapeAll" << "True" << "en_US" << "TapeSubtotals=true";
    // Unreadable text gives the field's own default, which is true here. The AddPrefixText garbage
    // row gives false for the same reason.
    QTest::newRow("ScrollTapeAll garbage") << "ScrollTapeAll" << "no" << "en_US" << "TapeSubtotals=true";
    QTest::newRow("animationOf FALSE") << "animationOf" << "FALSE" << "en_US" << "AnimationOn=false";
    QTest::newRow("AddPrefixText number") << "AddPrefixText" << "-1" << "en_US" << "AddWordsPrefix=true";
    QTest::newRow("AddPrefixText garbage") << "AddPrefixText" << "maybe" << "en_US" << "AddWordsPrefix=false";
    QTest::newRow("CurrencyUSAorUk False") << "CurrencyUSAorUk" << "False" << "en_US" << "CashInDollars=false";
    QTest::newRow("allText 0") << "allText" << "0" << "en_US" << "FractionInWords=false";
    // The text is kept without conversion; systemFormatOn() decides later whether it means on or
    // off.
    QTest::newRow("copyTextDefault held as read") << "copyTextDefault" << "garbage" << "en_US"
                                                  << "CurrencySystemFormat=garbage";
    QTest::newRow("copyNumberDefault False") << "copyNumberDefault" << "False" << "en_US"
                                             << "NumberSystemFormat=False";
    QTest::newRow("DD trailing blanks kept") << "DD" << "euro  " << "en_US" << "UnitSingular=euro  ";
    // A key stored with empty text counts as present. Only a missing key brings back the default
    // "and ".
    QTest::newRow("DecPoint empty is not the default") << "DecPoint" << "" << "en_US" << "PointWord=";
    QTest::newRow("key names ignore case") << "razryadnost" << "4" << "en_US" << "DecimalPlaces=4";
    // clang-format on
}

// Checks the named field against the expected line, then checks that storing this one key left the
// others at their defaults.
void AppSettingsTest::storedValues() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    TestEnv env;
    QLocale::setDefault(QLocale(locale));
    const AppSettings s = loadFrom({{key.toStdString(), stored.toStdString()}});
    // The field name is the part before the equals sign: DecimalPlaces=4 gives DecimalPlaces.
    const QString field = expected.section('=', 0, 0);
    // The anchor and the equals sign matter because one name can sit inside another: WordsPrefix
    // is also found in AddWordsPrefix. If nothing matches, value(0) is an empty string and the
    // comparison fails.
    QCOMPARE(dump(s).filter(QRegularExpression("^" + field + "=")).value(0), expected);
    // Every other field has its default.
    QStringList others = dump(s), defaults = dump(AppSettings{});
    // The tested field is taken out of both lists, so what remains must match line by line, order
    // included.
    others.removeIf([&](const QString& l) { return l.startsWith(field + "="); });
    defaults.removeIf([&](const QString& l) { return l.startsWith(field + "="); });
    QCOMPARE(others, defaults);
}

// A store file that starts with binary bytes is treated as holding nothing, even though a valid
// looking section follows them. The store must still be usable for the next save.
void AppSettingsTest::badStoreFileGivesDefaults() {
    TestEnv env;
    // The length is passed explicitly because the data begins with a NUL byte, at which a plain C
    // string would end.
    env.writeFile("config/Tallimo/settings", QByteArray("\0\xff[Options]\nRazmer=1\n", 22));
    platform::SettingsStore store(kSettingsApplication);
    AppSettings s;
    // Starts at 1, the value the file also names, so the 0 expected afterwards means it was
    // neither kept nor read from the file.
    s.BigView = 1;
    loadAppSettings(store, s);
    QCOMPARE(dump(s), dump(AppSettings{}));
    QVERIFY(saveAppSettings(store, s, 0, 0));
    // The save wrote the full set of keys, so the unreadable content did not block it.
    QCOMPARE(store.keys(kOptionsSection).size(), std::size_t(29));
}

// Checks the order of the written keys and the text form of each kind of value, then how a save
// merges with keys already in the store.
void AppSettingsTest::writeBackOrderAndForms() {
    TestEnv env;
    AppSettings s;
    s.DecimalPlaces = FloatPlaces;
    s.BigView = 1;
    s.AlwaysOnTop = OnTopNo;
    s.AddWordsPrefix = true;
    s.TapeSubtotals = false;
    s.CashInDollars = false;
    s.FractionInWords = false;
    s.AnimationOn = false;
    s.UiLanguage = Russian;
    s.HotKeyLock = HotKeyScrollLock;
    s.CurrencySystemFormat = "True";
    s.WordsPrefix = " Итого: ";
    // The window place is passed in separately because the record has no fields for it. The result
    // is a list of key and value pairs, so order can be checked as well as content.
    const auto forms = appSettingsStoredForms(s, 1234, -500);
    QStringList keys;
    for (const auto& [k, v] : forms)
        keys << QString::fromStdString(k);
    QCOMPARE(keys, kWriteOrder);

    // A missing key yields a marker text instead of an empty one, so it cannot be mistaken for a
    // key stored empty.
    auto form = [&](const char* key) {
        for (const auto& [k, v] : forms)
            if (k == key) return QString::fromStdString(v);
        return QString("<missing>");
    };
    QCOMPARE(form("Razryadnost"), QString("6"));
    QCOMPARE(form("Razmer"), QString("1"));
    QCOMPARE(form("Top"), QString("-2"));
    QCOMPARE(form("AddPrefixText"), QString("True"));
    QCOMPARE(form("animationOf"), QString("False"));
    // TapeSubtotals is written as 0 or -1, unlike the other switches, which are written as True or
    // False. Reading accepts both styles.
    QCOMPARE(form("ScrollTapeAll"), QString("0"));
    QCOMPARE(form("CurrencyUSAorUk"), QString("False"));
    QCOMPARE(form("allText"), QString("False"));
    QCOMPARE(form("lngEnRus"), QString("1"));
    QCOMPARE(form("HotKey"), QString("2"));
    // Written exactly as held, so the text True set above is not turned into 1.
    QCOMPARE(form("copyTextDefault"), QString("True"));
    QCOMPARE(form("PrefixText"), QString::fromUtf8(" Итого: "));
    QCOMPARE(form("x-x"), QString("1234"));
    QCOMPARE(form("y-y"), QString("-500"));
    s.TapeSubtotals = true;
    QCOMPARE(QString::fromStdString(appSettingsStoredForms(s, 0, 0)[21].second), QString("-1"));

    // A place with a fraction is written with the user's decimal separator.
    QLocale::setDefault(QLocale("ru_RU"));
    // Index 16 is x-x. The record is unchanged by the locale; only the separator in the written
    // text differs.
    QCOMPARE(QString::fromStdString(appSettingsStoredForms(s, 1234.5, 0)[16].second), QString("1234,5"));

    // Keys already in the store keep their place; the rest follow in the write order.
    platform::SettingsStore store(kSettingsApplication);
    // A key outside the write order, stored before the first save. It must survive and stay in
    // front, giving 1 + 29 = 30 keys.
    QVERIFY(store.write(kOptionsSection, "Double", "1"));
    QVERIFY(saveAppSettings(store, s, 0, 0));
    const auto stored = store.keys(kOptionsSection);
    QCOMPARE(stored.size(), std::size_t(30));
    QCOMPARE(stored.front(), std::string("Double"));
    QCOMPARE(stored.back(), std::string("allText"));
}

// Loading from an empty store and saving at once must write the complete set of keys, including
// those whose value is just the default.
void AppSettingsTest::untouchedRunWritesEveryKey() {
    TestEnv env;
    platform::SettingsStore store(kSettingsApplication);
    AppSettings s;
    loadAppSettings(store, s);
    QVERIFY(saveAppSettings(store, s, 100, 200));
    QStringList keys;
    for (const auto& k : store.keys(kOptionsSection))
        keys << QString::fromStdString(k);
    QCOMPARE(keys, kWriteOrder);
    // The default is held as the text 1 and goes out that way, not as True.
    QCOMPARE(store.read(kOptionsSection, "copyTextDefault"), std::string("1"));
    QCOMPARE(store.read(kOptionsSection, "DD"), std::string("dollar "));
}

// Uses texts that a line-based store could damage: blanks at both ends, separators, a line break,
// a backslash, quotes and Cyrillic letters. They must come back character for character.
void AppSettingsTest::roundTrip() {
    TestEnv env;
    AppSettings s;
    s.UnitSingular = "  pound  ";
    s.UnitPlural = "a,b=c";
    s.SubunitSingular = "line\r\nbreak";
    // The language stays English here, so this rouble mask can only come back from the store and
    // not from the language's defaults.
    s.CurrencyMask = QString::fromUtf8("#,###,###,###,##0 руб. 00 коп.");
    s.NumberMask = "#,##0.00\\ \"x\"";
    s.NumberPrefix = "";
    s.HotKeyLamp = LampAlwaysOff;
    s.WordsCopyFormat = CurrencyAndTextForm;
    s.StartPlace = ShowAtMiddleScreen;
    s.DecimalPlaces = 0;
    s.AlwaysOnTop = OnTopYes;
    s.RoundTextSum = 1;
    s.WordsCase = EachWordTitle;
    platform::SettingsStore store(kSettingsApplication);
    QVERIFY(saveAppSettings(store, s, 0, 0));
    AppSettings back;
    loadAppSettings(store, back);
    QCOMPARE(dump(back), dump(s));
}

// A store that cannot be written must still load as defaults, and saving must report failure
// through its return value.
void AppSettingsTest::unwritableStore() {
    TestEnv env;
    env.writeFile("blocker", "x");
    // The configuration folder now points at an ordinary file, so no folder or file can be created
    // beneath it, whatever rights the user has.
    qputenv("XDG_CONFIG_HOME", (env.root() + "/blocker").toLocal8Bit());
    platform::SettingsStore store(kSettingsApplication);
    AppSettings s;
    loadAppSettings(store, s);
    QCOMPARE(dump(s), dump(AppSettings{}));
    QVERIFY(!saveAppSettings(store, s, 0, 0));
}

// readWholeOption returns no value both for unreadable text and for a missing key, so a caller can
// tell that apart from a stored 0. The fraction follows the half to even rule: 1234.5 becomes
// 1234.
void AppSettingsTest::windowPlace() {
    TestEnv env;
    platform::SettingsStore store(kSettingsApplication);
    QVERIFY(store.writeAll(kOptionsSection, {{"x-x", "-500"}, {"y-y", "1234.5"}, {"Double", "x"}}));
    QCOMPARE(readWholeOption(store, OptionKey::XX), std::optional<std::int32_t>(-500));
    QCOMPARE(readWholeOption(store, OptionKey::YY), std::optional<std::int32_t>(1234));
    QCOMPARE(readWholeOption(store, OptionKey::Double), std::nullopt);
    QCOMPARE(readWholeOption(store, OptionKey::RegIco), std::nullopt);
}

// TL.INI belongs in the program folder. When that folder does not exist, the path moves to the
// user's configuration folder.
void AppSettingsTest::iniPathRule() {
    TestEnv env;
    QCOMPARE(iniPathFor(env.programDir()), env.programDir() + "/TL.INI");
    QCOMPARE(iniPathFor(env.root() + "/no such folder"), env.configHome() + "/Tallimo/TL.INI");
}

// Doubtful text counts as on: of these six texts only False and 0 switch the system format off,
// and an empty text does not.
void AppSettingsTest::systemFormatReadsAsTruth() {
    QVERIFY(systemFormatOn("1"));
    QVERIFY(systemFormatOn("True"));
    QVERIFY(!systemFormatOn("False"));
    QVERIFY(!systemFormatOn("0"));
    QVERIFY(systemFormatOn("garbage"));
    QVERIFY(systemFormatOn(""));
}

// The steps build on one another in the same file, so their order matters: the last check still
// expects the Choice written near the start.
void AppSettingsTest::iniFileRoutines() {
    TestEnv env;
    const QString ini = env.programDir() + "/TL.INI";
    QCOMPARE(iniRead(ini, IniSection::Memo, "Choice", "1"), QString("1")); // no file yet
    iniWrite(ini, IniSection::Memo, "Choice", "3");
    iniWrite(ini, IniSection::Skin, "Path", "a\r\nb");
    // Lines end in CR LF and a blank line separates sections. Each CR and LF inside a value
    // becomes a blank, hence two blanks in "a  b", so a value cannot break out of its line.
    QCOMPARE(TestEnv::readFile(ini), QByteArray("[Memo]\r\nChoice=3\r\n\r\n[Skin]\r\nPath=a  b\r\n"));
    iniWrite(ini, IniSection::Cash, "01", QString(300, u'7'));
    // 300 characters were written and 254 come back, so longer values are cut. The section is
    // asked for in lower case and is still found.
    QCOMPARE(iniRead(ini, "cash", "01", ""), QString(254, u'7'));
    QCOMPARE(iniRead(ini, "Skin", "Path", "x"), QString("a  b"));
    // A failed write is silent and changes nothing.
    iniWrite(ini + "/sub/TL.INI", "Memo", "Choice", "2");
    // The failed write aimed at a path running through TL.INI itself, which is a file and cannot
    // hold a folder. The 3 written earlier must still be there.
    QCOMPARE(iniRead(ini, "Memo", "Choice", "1"), QString("3"));
}

// Runs with a core application only, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AppSettingsTest)
#include "test_app_settings.moc"
