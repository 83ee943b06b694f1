/*
 * Checks that a settings store gives back what was written to it, keeps whatever it can of a
 * damaged file, and leaves the old file alone when a change cannot be made. The later tests check
 * which folder the config home and the INI path resolve to. A test sets up its own TestEnv before
 * it touches a store, and paths are compared with that environment's config home. Many tests write
 * through the store and then look at the raw file with QFile or TestEnv::readFile, so the file
 * layout is pinned as well as the results.
 */
#include "platform/registry/ini_location.h"
#include "platform/registry/settings_store.h"
#include "platform/registry_fault.h"
#include "support/test_env.h"
#include "support/unprivileged.h"

#include <QtTest>

#include <string>

using platform::SettingsStore;
using testing_support::TestEnv;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// QFETCH and addColumn carry test data in QVariant, which has to know these types. Pairs needs its
// alias here because the commas in the full type would split the macro's argument.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Pairs)

class SettingsStoreTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs a slot named with _data first to fill a table, then runs the slot without that
    // suffix once per row. The two names must stay in step.
    void roundTrip_data();
    void roundTrip();
    void namesIgnoreCaseAndKeepOrder();
    void removeValueAndSection();
    void damagedFileKeepsWhatReads_data();
    void damagedFileKeepsWhatReads();
    void unknownEscapeReadsAsWritten();
    void unreadableFileIsNeverReplaced();
    void leftoverTempFilesGo();
    void linkAndReadOnlyFile_data();
    void linkAndReadOnlyFile();
    void failedWriteKeepsOldFile();
    void unwritableFolder();
    void configHomeRule();
    void iniLocationRule();
    void iniLocationOfAReadOnlyFolder();
};

void SettingsStoreTest::roundTrip_data() {
    // clang-format off
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("value");
    QTest::newRow("trailing blank") << std::string("DD") << std::string("dollar ");
    QTest::newRow("leading and trailing blanks") << std::string("k") << std::string("  a  ");
    QTest::newRow("commas and =") << std::string("k") << std::string("#,###,##0.00 = x,");
    // The value holds both a real line feed and a backslash followed by n, so the two must stay
    // distinct in the file. It also ends in a backslash, which must not swallow the line end.
    QTest::newRow("CR LF tab backslash") << std::string("k") << std::string("a\r\nb\\n\tc\\");
    QTest::newRow("Cyrillic") << std::string("copyText") << std::string("#,###,###,###,##0 руб. 00 коп.");
    QTest::newRow("empty") << std::string("k") << std::string();
    // Written raw, this value would close the file early and open a second section. It has to come
    // back as plain text.
    QTest::newRow("looks like our marks") << std::string("k") << std::string("#end\n[Options]\n#TallimoSettings 1");
    // The length 3 is needed: without it std::string would stop at the NUL and the row would only
    // test "a".
    QTest::newRow("NUL") << std::string("k") << std::string("a\0b", 3);
    // The key holds a bracket pair, a hash, an equals sign, a backslash, a blank and a line feed,
    // each of which could be taken for file structure if left as it is.
    QTest::newRow("odd key") << std::string("[x]=#y\\ \n") << std::string("v");
    QTest::newRow("empty key") << std::string() << std::string("v");
    // clang-format on
}

void SettingsStoreTest::roundTrip() {
    QFETCH(std::string, key);
    QFETCH(std::string, value);
    TestEnv env;
    SettingsStore store("Tallimo");
    // Neighbours are written on both sides of the tested key. If the key or value spilled into the
    // file's structure, "after" would be lost or changed.
    QVERIFY(store.write("Options", "before", "1"));
    QVERIFY(store.write("Options", key, value));
    QVERIFY(store.write("Options", "after", "2"));
    // The optional tells a stored empty value from an absent key, which matters for the "empty"
    // row.
    QCOMPARE(store.value("Options", key), std::optional<std::string>(value));
    // A second store object (another program) reads the same.
    SettingsStore other("Tallimo");
    QCOMPARE(other.read("Options", key, "missing"), value);
    QCOMPARE(other.read("Options", "after"), std::string("2"));
    QCOMPARE(QString::fromStdString(store.filePath()), env.configHome() + "/Tallimo/settings");
}

void SettingsStoreTest::namesIgnoreCaseAndKeepOrder() {
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.writeAll("Options", {{"Razryadnost", "2"}, {"Razmer", "0"}, {"Top", "0"}}));
    // Changes the existing entry under other spellings. The key list below shows that the entry
    // keeps its place in the middle and its first spelling, "Razmer", and that no second entry
    // appears.
    QVERIFY(store.write("OPTIONS", "razmer", "1"));
    QCOMPARE(store.read("options", "RAZMER"), std::string("1"));
    QCOMPARE(store.keys("Options"), (std::vector<std::string>{"Razryadnost", "Razmer", "Top"}));
    QCOMPARE(store.read("Options", "nope", "dflt"), std::string("dflt"));
    QVERIFY(!store.value("Other", "Top"));
    // Applications do not see each other's values.
    QVERIFY(!SettingsStore("Numvox").value("Options", "Top"));
}

void SettingsStoreTest::removeValueAndSection() {
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.remove("Options", "x")); // nothing there: fine
    QVERIFY(store.writeAll("Options", {{"a", "1"}, {"b", "2"}}));
    QVERIFY(store.write("Classes", "Numvox.vemt", "/x/Numvox.so"));
    QVERIFY(store.remove("Options", "A"));
    QCOMPARE(store.keys("Options"), std::vector<std::string>{"b"});
    QVERIFY(store.writeAll("Options", {{"c", "3"}, {"d", "4"}}));
    // One call takes a key in another case, a key that does not exist and a key that is already
    // stored or gone. The unknown one does not make the call fail.
    QVERIFY(store.removeKeys("Options", {"C", "nothing", "b"}));
    QCOMPARE(store.keys("Options"), std::vector<std::string>{"d"});
    QVERIFY(store.removeSection("options"));
    QVERIFY(store.keys("Options").empty());
    // Removing one section must leave the others whole. The key also shows that a dot in a name
    // has no special meaning.
    QCOMPARE(store.read("Classes", "numvox.VEMT"), std::string("/x/Numvox.so"));
}

void SettingsStoreTest::damagedFileKeepsWhatReads_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Pairs>("kept");
    // A whole file: the format line, a section, its values and the end mark. The rows below cut or
    // change this text, and DD keeps its trailing blank so that trimming would show.
    const QByteArray good = "#TallimoSettings 1\n[Options]\nTop=-1\nDD=dollar \n#end\n";
    const Pairs both = {{"Top", "-1"}, {"DD", "dollar "}};
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage\n\n=\n[") << Pairs{};
    // Dropping three bytes leaves "#e" as the last line. Both values stand before it on complete
    // lines, so both are kept.
    QTest::newRow("cut in the end mark") << good.left(good.size() - 3) << both;
    // The text ends in "DD=dol" with no line end. A half value must not pass for a real one, so DD
    // is dropped and Top stays.
    QTest::newRow("cut in a value") << good.left(good.indexOf("lar")) << Pairs{{"Top", "-1"}};
    QTest::newRow("cut before the end mark") << good.left(good.indexOf("#end")) << both;
    QTest::newRow("another format") << QByteArray("[Options]\nTop=-1\n") << Pairs{{"Top", "-1"}};
    QTest::newRow("value before a section") << QByteArray("#TallimoSettings 1\nTop=1\n#end\n") << Pairs{};
    QTest::newRow("line without =") << QByteArray("#TallimoSettings 1\n[Options]\nTop\nDD=x\n#end\n")
                                    << Pairs{{"DD", "x"}};
    // After "[Opt" the section is unknown. DD must not be added to Options just because that was
    // the last section that read well.
    QTest::newRow("header that does not read")
        << QByteArray("#TallimoSettings 1\n[Options]\nTop=1\n[Opt\nDD=x\n#end\n") << Pairs{{"Top", "1"}};
    // The copy is needed because replace changes the array in place. The values must come back
    // without a carriage return, so DD is still "dollar " with its blank.
    QTest::newRow("CR LF line ends") << QByteArray(good).replace("\n", "\r\n") << both;
    // The value after the end mark is still read, but the file counts as damaged, as the copy
    // checked in the test shows.
    QTest::newRow("text after the end mark") << good + "Razmer=5\n"
                                             << Pairs{{"Top", "-1"}, {"DD", "dollar "}, {"Razmer", "5"}};
    // clang-format on
}

void SettingsStoreTest::damagedFileKeepsWhatReads() {
    QFETCH(QByteArray, bytes);
    QFETCH(Pairs, kept);
    TestEnv env;
    const QString path = env.writeFile("config/Tallimo/settings", bytes);
    const QString damaged = env.configHome() + "/Tallimo/settings.damaged";
    SettingsStore store("Tallimo");
    QCOMPARE(store.entries("Options"), kept);
    // The next write keeps what was read, and the old file beside the new one.
    QVERIFY(store.write("Options", "Razryadnost", "3"));
    // The new key goes behind the kept ones, so the expected list is the row's own pairs in their
    // order plus one. For a row that keeps nothing, it is the only entry.
    Pairs after = kept;
    after.emplace_back("Razryadnost", "3");
    QCOMPARE(store.entries("Options"), after);
    QVERIFY(TestEnv::readFile(path).startsWith("#TallimoSettings 1\n"));
    // The copy must match the damaged file byte for byte, including the parts the store could not
    // read.
    QCOMPARE(TestEnv::readFile(damaged), bytes);
    // Now whole: a further write keeps no second copy.
    QVERIFY(QFile::remove(damaged));
    QVERIFY(store.write("Options", "Razryadnost", "4"));
    QVERIFY(!QFile::exists(damaged));
}

void SettingsStoreTest::unknownEscapeReadsAsWritten() {
    TestEnv env;
    // On disk the value is C:\Program Files\qx\n. Only the last \n is a known escape and becomes a
    // line feed; \P and \q keep their backslash. End finishes in a single backslash, which is kept
    // too.
    env.writeFile("config/Tallimo/settings",
                  "#TallimoSettings 1\n[Options]\nPath=C:\\Program Files\\qx\\n\nEnd=x\\\n#end\n");
    SettingsStore store("Tallimo");
    QCOMPARE(store.read("Options", "Path"), std::string("C:\\Program Files\\qx\n"));
    QCOMPARE(store.read("Options", "End"), std::string("x\\"));
    // Writing another key rewrites the file, so Path and End now go through the store's own
    // escaping. Reading them again shows that this does not change their meaning.
    QVERIFY(store.write("Options", "Top", "1"));
    QCOMPARE(store.read("Options", "Path"), std::string("C:\\Program Files\\qx\n"));
    QCOMPARE(store.read("Options", "End"), std::string("x\\"));
    QVERIFY(!QFile::exists(env.configHome() + "/Tallimo/settings.damaged")); // the file was whole
}

void SettingsStoreTest::unreadableFileIsNeverReplaced() {
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.writeAll("Options", {{"Top", "-1"}, {"DD", "euro "}}));
    const QString path = QString::fromStdString(store.filePath());
    const QByteArray before = TestEnv::readFile(path);
    // Write permission without read permission: the store could replace the content but cannot see
    // it, so a write would lose values it never read.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        // Mode bits alone do not stop a process running as root. The guard lasts for this block
        // only; the permissions are given back after it, before the file is compared.
        testing_support::NoAccessOverride noOverride;
        QCOMPARE(store.read("Options", "Top", "0"), std::string("0")); // defaults, no failure
        QVERIFY(!store.write("Options", "Top", "-2"));
        QVERIFY(!store.writeAll("Options", {{"Razmer", "1"}}));
        QVERIFY(!store.removeKeys("Options", {"DD"}));
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TestEnv::readFile(path), before);
    QCOMPARE(store.read("Options", "DD"), std::string("euro "));
    // Far larger than any store: not read, so not replaced either.
    const qint64 huge = qint64(65) << 20;
    // Growing the file leaves the valid text at its start, so "none" below shows that the store
    // gives up on the size and does not read the first part.
    QVERIFY(QFile::resize(path, huge));
    QCOMPARE(store.read("Options", "DD", "none"), std::string("none"));
    QVERIFY(!store.write("Options", "Top", "-2"));
    QCOMPARE(QFileInfo(path).size(), huge);
}

void SettingsStoreTest::leftoverTempFilesGo() {
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.write("Options", "Top", "-1"));
    const QString dir = env.configHome() + "/Tallimo/";
    // This name has the same start as the lock file in the other list, which must stay. The
    // remaining names there lack that start, even where they end in six characters as this one
    // does.
    const QStringList leftovers = {".settings.tallimo-a1B2c3"};
    const QStringList others = {"settings.backup",     "settings.damaged",      "settings.lock",
                                "settings.tmp-a1B2c3", "settings.Zx81Qw",       "settings.tmp-toolong",
                                "settingsXabcdef",     ".settings.tallimo-lock"};
    for (const QString& name : leftovers + others)
        env.writeFile("config/Tallimo/" + name, "x");
    // The clean-up happens as part of a write, so a real change is needed to set it off.
    QVERIFY(store.write("Options", "Top", "-2"));
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(dir + name), qPrintable(name));
    for (const QString& name : others)
        QVERIFY2(QFile::exists(dir + name), qPrintable(name));
}

void SettingsStoreTest::linkAndReadOnlyFile_data() {
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a link: its target takes the value") << true << false;
    QTest::newRow("read-only: refused") << false << true;
    QTest::newRow("a link to a read-only file: refused") << true << true;
}

void SettingsStoreTest::linkAndReadOnlyFile() {
    QFETCH(bool, link);
    QFETCH(bool, readOnly);
    // Root could write to a read-only file, so the body runs without those rights. A failed
    // QVERIFY inside it returns from the lambda, not from the test function.
    testing_support::runUnprivileged([&] {
        TestEnv env;
        SettingsStore store("Tallimo");
        QVERIFY(store.write("Options", "Top", "-1"));
        const QString path = QString::fromStdString(store.filePath());
        // The file that really holds the bytes: the store's own path, or the moved file behind the
        // link. Permissions and content are checked on it, not on the link.
        QString target = path;
        if (link) {
            target = env.root() + "/dotfiles/settings";
            QVERIFY(QDir().mkpath(env.root() + "/dotfiles"));
            QVERIFY(QFile::rename(path, target));
            QVERIFY(QFile::link(target, path));
        }
        if (readOnly) QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        const QByteArray before = TestEnv::readFile(target);
        // The folder stays writable, so putting a new file in place of the old one would be
        // possible. The refusal has to come from the file's own mode.
        QCOMPARE(store.write("Options", "Top", "-2"), !readOnly);
        QCOMPARE(store.removeSection("Options"), readOnly ? false : true);
        // Checked after both changes: had the store replaced the link with a plain file, the
        // target would be cut off from later settings.
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        if (readOnly) {
            QCOMPARE(TestEnv::readFile(target), before);
            QCOMPARE(store.read("Options", "Top"), std::string("-1"));
        } else {
            QCOMPARE(store.read("Options", "Top", "gone"), std::string("gone"));
            // Removing the last section leaves a file with its format line; the file itself is not
            // deleted.
            QVERIFY(TestEnv::readFile(target).startsWith("#TallimoSettings 1\n"));
        }
    });
}

void SettingsStoreTest::failedWriteKeepsOldFile() {
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.write("Options", "Top", "-1"));
    const QByteArray before = TestEnv::readFile(QString::fromStdString(store.filePath()));
    {
        testing_support::FailFileWrites full;
        QVERIFY(!store.write("Options", "Top", "-2"));
        QVERIFY(!store.removeSection("Options"));
        QCOMPARE(store.read("Options", "Top"), std::string("-1")); // reads still work
    }
    // Neither failed call may leave a partly written file, so the bytes are compared and not just
    // the value.
    QCOMPARE(TestEnv::readFile(QString::fromStdString(store.filePath())), before);
    // No temporary file is left behind.
    QCOMPARE(QDir(env.configHome() + "/Tallimo").entryList(QDir::Files | QDir::Hidden),
             (QStringList{".settings.tallimo-lock", "settings"}));
}

void SettingsStoreTest::unwritableFolder() {
    TestEnv env;
    // The config home is a file: no folder can be made under it.
    env.writeFile("blocker", "x");
    // Set before the store is made, so the store finds the blocked path from the start.
    qputenv("XDG_CONFIG_HOME", (env.root() + "/blocker").toLocal8Bit());
    SettingsStore store("Tallimo");
    QVERIFY(!store.write("Options", "Top", "-1"));
    QCOMPARE(store.read("Options", "Top", "0"), std::string("0"));
    // Unlike the write above, this succeeds: the wanted state, no such key, already holds, so
    // nothing has to be saved.
    QVERIFY(store.remove("Options", "Top")); // nothing to remove
}

void SettingsStoreTest::configHomeRule() {
    TestEnv env;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    // A relative path in this variable is not used, and the result falls back to .config under
    // HOME, just as when the variable is unset.
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    QCOMPARE(SettingsStore::configHome(), std::string("/home/someone/.config"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(SettingsStore::configHome(), std::string("/home/someone/.config"));
    qputenv("XDG_CONFIG_HOME", "/cfg");
    QCOMPARE(SettingsStore::configHome(), std::string("/cfg"));
    qputenv("HOME", home);
}

void SettingsStoreTest::iniLocationRule() {
    TestEnv env;
    const std::string program = env.programDir().toStdString();
    QCOMPARE(platform::iniLocation(program), program + "/TL.INI");
    // A trailing slash must not lead to a doubled one in the result.
    QCOMPARE(platform::iniLocation(program + "/"), program + "/TL.INI");
    QVERIFY(QDir(env.programDir()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe is gone
    const std::string fallback = env.configHome().toStdString() + "/Tallimo/TL.INI";
    QCOMPARE(platform::userIniLocation(), fallback);
    // A missing folder and an empty name both lead to the user's own path. The empty name must not
    // turn into "/TL.INI".
    QCOMPARE(platform::iniLocation(program + "/missing"), fallback);
    QCOMPARE(platform::iniLocation(""), fallback);
}

void SettingsStoreTest::iniLocationOfAReadOnlyFolder() {
    testing_support::runUnprivileged([] {
        TestEnv env;
        const std::string program = env.programDir().toStdString();
        // The execute right stays so that the folder can still be entered; what fails is making a
        // file in it.
        QVERIFY(QFile::setPermissions(env.programDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QCOMPARE(platform::iniLocation(program), platform::userIniLocation());
        // The write right is given back before env goes out of scope, so that the folder's content
        // can be changed again.
        QVERIFY(QFile::setPermissions(env.programDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner));
    });
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
