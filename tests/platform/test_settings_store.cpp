#include "platform/registry/ini_location.h"
#include "platform/registry/settings_store.h"
#include "platform/registry_fault.h"
#include "support/test_env.h"

#include <QtTest>

#include <string>

using platform::SettingsStore;
using testing_support::TestEnv;

Q_DECLARE_METATYPE(std::string)

class SettingsStoreTest : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
    void namesIgnoreCaseAndKeepOrder();
    void removeValueAndSection();
    void badFileReadsEmpty_data();
    void badFileReadsEmpty();
    void failedWriteKeepsOldFile();
    void unwritableFolder();
    void configHomeRule();
    void iniLocationRule();
};

void SettingsStoreTest::roundTrip_data() {
    // clang-format off
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("value");
    QTest::newRow("trailing blank") << std::string("DD") << std::string("dollar ");
    QTest::newRow("leading and trailing blanks") << std::string("k") << std::string("  a  ");
    QTest::newRow("commas and =") << std::string("k") << std::string("#,###,##0.00 = x,");
    QTest::newRow("CR LF tab backslash") << std::string("k") << std::string("a\r\nb\\n\tc\\");
    QTest::newRow("Cyrillic") << std::string("copyText") << std::string("#,###,###,###,##0 руб. 00 коп.");
    QTest::newRow("empty") << std::string("k") << std::string();
    QTest::newRow("looks like our marks") << std::string("k") << std::string("#end\n[Options]\n#TallimoSettings 1");
    QTest::newRow("NUL") << std::string("k") << std::string("a\0b", 3);
    QTest::newRow("odd key") << std::string("[x]=#y\\ \n") << std::string("v");
    QTest::newRow("empty key") << std::string() << std::string("v");
    // clang-format on
}

void SettingsStoreTest::roundTrip() {
    QFETCH(std::string, key);
    QFETCH(std::string, value);
    TestEnv env;
    SettingsStore store("Tallimo");
    QVERIFY(store.write("Options", "before", "1"));
    QVERIFY(store.write("Options", key, value));
    QVERIFY(store.write("Options", "after", "2"));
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
    QVERIFY(store.removeKeys("Options", {"C", "nothing", "b"}));
    QCOMPARE(store.keys("Options"), std::vector<std::string>{"d"});
    QVERIFY(store.removeSection("options"));
    QVERIFY(store.keys("Options").empty());
    QCOMPARE(store.read("Classes", "numvox.VEMT"), std::string("/x/Numvox.so"));
}

void SettingsStoreTest::badFileReadsEmpty_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = "#TallimoSettings 1\n[Options]\nTop=-1\nDD=dollar \n#end\n";
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage\n\n=\n[");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cut in the last line") << good.left(good.size() - 3);
    QTest::newRow("cut before the end mark") << good.left(good.indexOf("#end"));
    QTest::newRow("another format") << QByteArray("[Options]\nTop=-1\n");
    QTest::newRow("bad escape") << QByteArray("#TallimoSettings 1\n[Options]\nTop=\\q\n#end\n");
    QTest::newRow("value before a section") << QByteArray("#TallimoSettings 1\nTop=1\n#end\n");
    QTest::newRow("line without =") << QByteArray("#TallimoSettings 1\n[Options]\nTop\n#end\n");
    QTest::newRow("text after the end mark") << good + "Top=5\n";
    // clang-format on
}

void SettingsStoreTest::badFileReadsEmpty() {
    QFETCH(QByteArray, bytes);
    TestEnv env;
    const QString path = env.writeFile("config/Tallimo/settings", bytes);
    SettingsStore store("Tallimo");
    QVERIFY(!store.value("Options", "Top"));
    QCOMPARE(store.read("Options", "Top", "0"), std::string("0"));
    QVERIFY(store.keys("Options").empty());
    // The next write replaces the bad file with a good one holding only the new value.
    QVERIFY(store.write("Options", "Razmer", "1"));
    QCOMPARE(store.keys("Options"), std::vector<std::string>{"Razmer"});
    QVERIFY(TestEnv::readFile(path).startsWith("#TallimoSettings 1\n"));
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
    QCOMPARE(TestEnv::readFile(QString::fromStdString(store.filePath())), before);
    // No temporary file is left behind.
    const QStringList files = QDir(env.configHome() + "/Tallimo").entryList(QDir::Files);
    QVERIFY2(files.filter("settings.").size() <= 1, qPrintable(files.join(' '))); // the lock file may stay
    QVERIFY(files.filter(QRegularExpression("settings\\.(?!lock$)")).isEmpty());
}

void SettingsStoreTest::unwritableFolder() {
    TestEnv env;
    // The config home is a file: no folder can be made under it.
    env.writeFile("blocker", "x");
    qputenv("XDG_CONFIG_HOME", (env.root() + "/blocker").toLocal8Bit());
    SettingsStore store("Tallimo");
    QVERIFY(!store.write("Options", "Top", "-1"));
    QCOMPARE(store.read("Options", "Top", "0"), std::string("0"));
    QVERIFY(store.remove("Options", "Top")); // nothing to remove
}

void SettingsStoreTest::configHomeRule() {
    TestEnv env;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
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
    QCOMPARE(platform::iniLocation(program + "/"), program + "/TL.INI");
    QVERIFY(QDir(env.programDir()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe is gone
    const std::string fallback = env.configHome().toStdString() + "/Tallimo/TL.INI";
    QCOMPARE(platform::userIniLocation(), fallback);
    QCOMPARE(platform::iniLocation(program + "/missing"), fallback);
    QCOMPARE(platform::iniLocation(""), fallback);
    if (::geteuid() != 0) { // root writes anywhere
        QFile::setPermissions(env.programDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QCOMPARE(platform::iniLocation(program), fallback);
        QFile::setPermissions(env.programDir(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
