/*
 * Checks how INI-style profile files are read and written, down to the exact bytes. Most tests put
 * raw bytes into a fresh TestEnv folder, call profileRead, profileWrite or profileWriteAll, and
 * compare the returned text or the whole file. Reader and writer must agree on which line holds a
 * key, so several tests read back what they wrote. The rest disturb the write with failing output,
 * permissions, links or a second process, and expect a refused write to leave the old bytes in
 * place.
 */
#include "platform/profile/profile.h"
#include "platform/registry_fault.h"
#include "support/test_env.h"
#include "support/unprivileged.h"

#include <QtTest>

using testing_support::TestEnv;

class ProfileTest : public QObject {
    Q_OBJECT
  private slots:
    void read_data();
    void read();
    void readMissingFile();
    void readSeesEveryChange();
    void write_data();
    void write();
    void writeCreatesFileAndFolder();
    void writeRoundTripsCyrillic();
    void failedWriteKeepsOldFile();
    void byteOrderMarkOnlyAtTheStart_data();
    void byteOrderMarkOnlyAtTheStart();
    void writeAllIsOneWrite();
    void unreadableFileIsNeverReplaced();
    void leftoverTempFilesGo();
    void writeThroughLinks_data();
    void writeThroughLinks();
    void refusedTargets_data();
    void refusedTargets();
    void lockNeverOpenedThroughALink_data();
    void lockNeverOpenedThroughALink();
    // This name is also passed as text on the command line of the child processes the test starts,
    // so renaming the slot means changing that string too.
    void twoProgramsWriteAtOnce();
};

// The file column holds raw bytes, since encodings, line ends and NULs are part of what is tested;
// fallback is the default handed to profileRead.
void ProfileTest::read_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    // The blanks after Blue are there to be trimmed, and Empty= is a key that exists with no
    // value.
    const QByteArray basic = "; comment\r\n[Skin]\r\nPath = C:\\Skins\\Blue  \r\nEmpty=\r\n[Memo]\r\nChoice=3\r\n";
    QTest::newRow("plain") << basic << "Memo" << "Choice" << "1" << "3";
    QTest::newRow("names ignore case") << basic << "sKIN" << "PATH" << "" << "C:\\Skins\\Blue";
    // The default stands in for a missing key, not for an empty value.
    QTest::newRow("present empty is not the default") << basic << "Skin" << "Empty" << "x" << "";
    QTest::newRow("missing key") << basic << "Skin" << "Nope" << "dflt" << "dflt";
    QTest::newRow("missing section") << basic << "Cash" << "Top" << "0" << "0";
    // Trailing blanks are cut from the default as well, while leading ones stay.
    QTest::newRow("default loses trailing blanks") << basic << "Cash" << "Top" << "  a b  " << "  a b";
    // Asking for ";k" by name still finds nothing, because a line that starts with a semicolon is
    // skipped before keys are compared.
    QTest::newRow("comment is no key") << QByteArray("[A]\n;k=5\n") << "A" << ";k" << "d" << "d";
    // The blanks outside the quotes are trimmed first, then the pair is removed; the blanks inside
    // survive.
    QTest::newRow("one pair of quotes") << QByteArray("[A]\nk= \" x \" \n") << "A" << "k" << "" << " x ";
    QTest::newRow("single quotes") << QByteArray("[A]\nk='x'\n") << "A" << "k" << "" << "x";
    QTest::newRow("only one pair stripped") << QByteArray("[A]\nk=\"\"x\"\"\n") << "A" << "k" << "" << "\"x\"";
    QTest::newRow("unmatched quote kept") << QByteArray("[A]\nk=\"x\n") << "A" << "k" << "" << "\"x";
    QTest::newRow("value keeps inner =") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << "" << "a=b";
    QTest::newRow("first key wins") << QByteArray("[A]\nk=1\nK=2\n") << "A" << "k" << "" << "1";
    // The search ends with the first section of that name: the later [a] does hold k, yet the
    // default is returned.
    QTest::newRow("only the first section is searched")
        << QByteArray("[A]\nx=1\n[B]\n[a]\nk=2\n") << "A" << "k" << "d" << "d";
    QTest::newRow("first of duplicate sections")
        << QByteArray("[A]\nk=1\n[a]\nk=2\n") << "a" << "k" << "" << "1";
    QTest::newRow("LF only, no final newline") << QByteArray("[A]\nk=1\nj=2") << "A" << "j" << "" << "2";
    // A line without the closing bracket neither opens B nor closes A; the next row looks at the
    // same bytes from A's side.
    QTest::newRow("header without ] is no section")
        << QByteArray("[A]\nk=1\n[B\nj=2\n") << "B" << "j" << "d" << "d";
    QTest::newRow("keys after a broken header stay in the section before")
        << QByteArray("[A]\nk=1\n[B\nj=2\n") << "A" << "j" << "d" << "2";
    QTest::newRow("blanks around the header name") << QByteArray("  [ A ]  \nk=1\n") << "A" << "k" << "" << "1";
    // The explicit length is needed because QByteArray would otherwise stop at the first NUL. It
    // counts the literal's closing NUL too, so it must be changed along with the text.
    QTest::newRow("NUL ends the line") << QByteArray("[A]\nk=ab\0cd\nj=2\n", 17) << "A" << "k" << "" << "ab";
    QTest::newRow("NUL line does not hide the next") << QByteArray("[A]\n\0\0\0\nj=2\n", 13) << "A" << "j" << "" << "2";
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[A]\nk=1\n") << "A" << "k" << "" << "1";
    // Byte D1 is the Cyrillic Es in Windows-1251. Followed by an h it is not valid UTF-8, which is
    // how such a line can be told from a UTF-8 one.
    QTest::newRow("Windows-1251 key")
        << QByteArray("[Animation]\r\n\xD1heck=500\r\n") << "Animation" << QString::fromUtf8("Сheck") << "10000" << "500";
    // Latin C looks the same as the Cyrillic letter but must not match it.
    QTest::newRow("Latin C is another key")
        << QByteArray("[Animation]\r\n\xD1heck=500\r\n") << "Animation" << "Check" << "10000" << "10000";
    QTest::newRow("Windows-1251 value") << QByteArray("[A]\nk=\xD0\xF3\xE1.\n") << "A" << "k" << "" << QString::fromUtf8("Руб.");
    QTest::newRow("UTF-8 value") << QByteArray("[A]\nk=Руб.\n") << "A" << "k" << "" << QString::fromUtf8("Руб.");
    QTest::newRow("Cyrillic names ignore case")
        << QByteArray("[Раздел]\nКлюч=1\n") << QString::fromUtf8("РАЗДЕЛ") << QString::fromUtf8("ключ") << "" << "1";

    const QByteArray longValue(300, 'v');
    QTest::newRow("value cut to 254") << "[A]\nk=" + longValue + "\n" << "A" << "k" << "" << QString(254, u'v');
    QTest::newRow("default cut to 254") << QByteArray() << "A" << "k" << QString(300, u'd') << QString(254, u'd');
    // The order matters: cutting first would drop the closing quote and leave the opening one in
    // the value as unmatched.
    QTest::newRow("cut after the quotes go")
        << "[A]\nk=\"" + longValue + "\"\n" << "A" << "k" << "" << QString(254, u'v');
    // Neither a huge line without an = nor a huge value may be split into pieces or hide the short
    // key after them.
    const QByteArray huge(200000, 'x');
    QTest::newRow("very long lines") << "[A]\n" + huge + "\nk=" + huge + "\nj=1" << "A" << "j" << "" << "1";
    // clang-format on
}

void ProfileTest::read() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    TestEnv env;
    const QString path = env.writeFile("x.ini", file);
    QCOMPARE(platform::profileRead(path, section, key, fallback), expected);
}

void ProfileTest::readMissingFile() {
    TestEnv env;
    // The default is trimmed on this path as well: "d  " comes back as "d".
    QCOMPARE(platform::profileRead(env.root() + "/none.ini", "A", "k", "d  "), QString("d"));
    // A folder of that name is no file either.
    QCOMPARE(platform::profileRead(env.root(), "A", "k", "d"), QString("d"));
}

void ProfileTest::readSeesEveryChange() {
    // Reads are quick on an unchanged file, yet a change of the same size, made at
    // once, is seen by the next read; so is one made through another path.
    TestEnv env;
    const QString path = env.writeFile("skin.ini", "[Label]\r\nVisible=0\r\n");
    QCOMPARE(platform::profileRead(path, "Label", "Visible", "0"), QString("0"));
    // The new text has the same length as the old, so the file's size cannot give the change away.
    env.writeFile("skin.ini", "[Label]\r\nVisible=1\r\n");
    QCOMPARE(platform::profileRead(path, "Label", "Visible", "0"), QString("1"));
    // Another spelling of the same path must not bring back an older value.
    QCOMPARE(platform::profileRead(env.root() + "/./skin.ini", "Label", "Visible", "0"), QString("1"));
    QVERIFY(platform::profileWrite(path, "Label", "Visible", "2"));
    QCOMPARE(platform::profileRead(path, "Label", "Visible", "0"), QString("2"));
    // Once the file is gone the default returns, not the 2 that was read a moment ago.
    QFile::remove(path);
    QCOMPARE(platform::profileRead(path, "Label", "Visible", "0"), QString("0"));
}

// The after column is the complete file, so a row also fails when a line that should have been
// left alone changes.
void ProfileTest::write_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray file = "; top\r\n[Memo]\r\nChoice=1\r\n; keep me\r\nMemo1=5\r\n\r\n[Skin]\r\nPath=\r\n";
    // The names match without regard to case, and the file keeps its own spelling: Choice, not
    // CHOICE.
    QTest::newRow("replace in place, keep the rest")
        << file << "memo" << "CHOICE" << "4"
        << QByteArray("; top\r\n[Memo]\r\nChoice=4\r\n; keep me\r\nMemo1=5\r\n\r\n[Skin]\r\nPath=\r\n");
    // The new key goes after the section's last line with text, ahead of the blank line that
    // separates it from [Skin].
    QTest::newRow("new key at the end of its section")
        << file << "Memo" << "Memo2" << "7"
        << QByteArray("; top\r\n[Memo]\r\nChoice=1\r\n; keep me\r\nMemo1=5\r\nMemo2=7\r\n\r\n[Skin]\r\nPath=\r\n");
    // A blank line is put between the old text and a new section.
    QTest::newRow("new section at the end")
        << file << "Cash" << "Top" << "120"
        << QByteArray("; top\r\n[Memo]\r\nChoice=1\r\n; keep me\r\nMemo1=5\r\n\r\n[Skin]\r\nPath=\r\n\r\n[Cash]\r\nTop=120\r\n");
    // CR and LF are replaced one for one, so the CR LF pair after a becomes two blanks. Left in,
    // they would break the value into several lines.
    QTest::newRow("CR and LF become blanks")
        << QByteArray("[A]\r\n") << "A" << "k" << "a\r\nb\nc\rd" << QByteArray("[A]\r\nk=a  b c d\r\n");
    QTest::newRow("LF ends and a last line without one stay")
        << QByteArray("[A]\nk=1\nj=2") << "A" << "j" << "3" << QByteArray("[A]\nk=1\nj=3");
    QTest::newRow("a new key ends as the file's lines do")
        << QByteArray("[A]\nk=1\n[B]\nj=2") << "a" << "m" << "5" << QByteArray("[A]\nk=1\nm=5\n[B]\nj=2");
    // The last line first gets the end it lacks, in the style of the file; otherwise m=5 would run
    // on from k=1.
    QTest::newRow("after a last line without an end")
        << QByteArray("[A]\nk=1") << "A" << "m" << "5" << QByteArray("[A]\nk=1\nm=5\n");
    // The lone CR is completed to CR LF rather than followed by another line end.
    QTest::newRow("after a last line ended by CR alone")
        << QByteArray("[A]\r\nk=1\r") << "A" << "m" << "5" << QByteArray("[A]\r\nk=1\r\nm=5\r\n");
    // The indent and the blanks around = belong to the line and stay. The blanks after the old
    // value go with it.
    QTest::newRow("mixed ends, blanks, quotes and other values keep their bytes")
        << QByteArray("[Display]\nFontBold=True\r\n  FontSize = 12  \nFontItalic=\"0\"\n")
        << "Display" << "FontSize" << "14"
        << QByteArray("[Display]\nFontBold=True\r\n  FontSize = 14\nFontItalic=\"0\"\n");
    // The blank already after = and the one that starts the value become a single blank, so
    // repeated writes do not push the value further right.
    QTest::newRow("a value with its own blank after a blank =")
        << QByteArray("[ListBox]\r\nSpace = 30\r\n") << "ListBox" << "Space" << " 24"
        << QByteArray("[ListBox]\r\nSpace = 24\r\n");
    QTest::newRow("a value with its own blank")
        << QByteArray("[ListBox]\r\nSpace= 30\r\n") << "ListBox" << "Space" << " 24"
        << QByteArray("[ListBox]\r\nSpace= 24\r\n");
    // This matches the reader, which takes the first duplicate: changing the second would have no
    // effect on what is read.
    QTest::newRow("only the first duplicate changes")
        << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "9" << QByteArray("[A]\r\nk=9\r\nk=2\r\n");
    // Untouched lines are copied as bytes, not decoded and encoded again, so D1 survives.
    QTest::newRow("other lines keep their bytes")
        << QByteArray("[Animation]\r\n\xD1heck=500\r\nVisible=0\r\n") << "Animation" << "Visible" << "1"
        << QByteArray("[Animation]\r\n\xD1heck=500\r\nVisible=1\r\n");
    // An ASCII value reads the same in both encodings, so the key's old byte can stay beside it.
    QTest::newRow("a Windows-1251 key keeps its bytes before a plain value")
        << QByteArray("[Animation]\r\n\xD1heck=500\r\n") << "Animation" << QString::fromUtf8("сHECK") << "9"
        << QByteArray("[Animation]\r\n\xD1heck=9\r\n");
    // One line must not mix two encodings, so key and value are both written in UTF-8. The key
    // keeps the file's spelling rather than the caller's, and the blanks around = go.
    QTest::newRow("a Windows-1251 key before a Cyrillic value: the line in UTF-8")
        << QByteArray("[Animation]\r\n\xD1heck = 500\r\n") << "Animation" << QString::fromUtf8("сHECK")
        << QString::fromUtf8("руб") << QByteArray("[Animation]\r\nСheck=руб\r\n");
    // An empty value leaves the key in place with nothing after =; it does not delete the line.
    QTest::newRow("empty value") << QByteArray("[Skin]\r\nPath=C:\\x\r\n") << "Skin" << "Path" << ""
                                 << QByteArray("[Skin]\r\nPath=\r\n");
    QTest::newRow("key in a section without keys")
        << QByteArray("[A]\r\n\r\n[B]\r\n") << "A" << "k" << "1" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\n");
    // clang-format on
}

void ProfileTest::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    TestEnv env;
    const QString path = env.writeFile("x.ini", before);
    QVERIFY(platform::profileWrite(path, section, key, value));
    QCOMPARE(TestEnv::readFile(path), after);
}

void ProfileTest::writeCreatesFileAndFolder() {
    TestEnv env;
    // Neither folder exists yet, so the write has to make both before the file.
    const QString path = env.root() + "/new/folder/TL.INI";
    QVERIFY(platform::profileWrite(path, "Memo", "Choice", "2"));
    QVERIFY(platform::profileWrite(path, "Skin", "Path", ""));
    QCOMPARE(TestEnv::readFile(path), QByteArray("[Memo]\r\nChoice=2\r\n\r\n[Skin]\r\nPath=\r\n"));
    QCOMPARE(platform::profileRead(path, "memo", "choice", "1"), QString("2"));
    QCOMPARE(platform::profileRead(path, "Skin", "Path", "x"), QString(""));
}

void ProfileTest::writeRoundTripsCyrillic() {
    TestEnv env;
    // The encoding is settled line by line: the UTF-8 line added below must not change how this
    // older line is read.
    const QString path = env.writeFile("x.ini", "[A]\r\nold=\xD0\xF3\xE1\r\n"); // a Windows-1251 line
    const QString text = QString::fromUtf8("1 234,56 руб. 00 коп.");
    QVERIFY(platform::profileWrite(path, "A", "new", text));
    QCOMPARE(platform::profileRead(path, "A", "new", ""), text);
    QCOMPARE(platform::profileRead(path, "A", "old", ""), QString::fromUtf8("Руб"));
}

void ProfileTest::failedWriteKeepsOldFile() {
    TestEnv env;
    const QByteArray before = "[Memo]\r\nChoice=3\r\n";
    const QString path = env.writeFile("x.ini", before);
    {
        // The block limits the simulated failure to this one write, so the checks after it work on
        // normal files.
        testing_support::FailFileWrites full;
        QVERIFY(!platform::profileWrite(path, "Memo", "Choice", "4"));
    }
    QCOMPARE(TestEnv::readFile(path), before);
    // The temporary file of the failed write must be gone; the lock file is allowed to stay.
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".x.ini.tallimo-lock", "x.ini"}));
    // A folder that cannot exist: the write fails, the read still gives defaults.
    const QString blocked = env.root() + "/x.ini/TL.INI";
    // x.ini is a plain file, so no folder of that name can be made for TL.INI.
    QVERIFY(!platform::profileWrite(blocked, "Memo", "Choice", "4"));
    QCOMPARE(platform::profileRead(blocked, "Memo", "Choice", "1"), QString("1"));
}

void ProfileTest::byteOrderMarkOnlyAtTheStart_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("at the start: kept, the section is found")
        << QByteArray("\xEF\xBB\xBF[Memo]\r\nChoice=1\r\n") << QByteArray("\xEF\xBB\xBF[Memo]\r\nChoice=4\r\n");
    // The marked line is no header for the writer either, so a second [Memo] is added at the end
    // and the marked one keeps its 1.
    QTest::newRow("starting a later line: no section, for reader and writer alike")
        << QByteArray("[A]\r\nk=1\r\n\xEF\xBB\xBF[Memo]\r\nChoice=1\r\n")
        << QByteArray("[A]\r\nk=1\r\n\xEF\xBB\xBF[Memo]\r\nChoice=1\r\n\r\n[Memo]\r\nChoice=4\r\n");
    // The mark becomes part of the key's name, so a new Choice line is added. The literal is split
    // because C is a hex digit and would be taken into the escape before it.
    QTest::newRow("starting a key line: another key")
        << QByteArray("[Memo]\r\n\xEF\xBB\xBF" "Choice=1\r\n")
        << QByteArray("[Memo]\r\n\xEF\xBB\xBF" "Choice=1\r\nChoice=4\r\n");
    // clang-format on
}

void ProfileTest::byteOrderMarkOnlyAtTheStart() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TestEnv env;
    const QString path = env.writeFile("TL.INI", before);
    QVERIFY(platform::profileWrite(path, "Memo", "Choice", "4"));
    QCOMPARE(TestEnv::readFile(path), after);
    // What was written is what is read.
    QCOMPARE(platform::profileRead(path, "Memo", "Choice", "1"), QString("4"));
}

void ProfileTest::writeAllIsOneWrite() {
    TestEnv env;
    const QByteArray before = "[Memo]\r\nChoice=1\r\nMemo1=5\r\n";
    const QString path = env.writeFile("TL.INI", before);
    // Memo's entries are interrupted by one for Skin, yet Memo2 must land at the end of [Memo] and
    // not after the new section.
    const QList<platform::ProfileValue> values = {
        {"Memo", "Choice", "3"}, {"Skin", "Path", ""}, {"Memo", "Memo1", "7"}, {"Memo", "Memo2", "8"}};
    {
        testing_support::FailFileWrites full;
        QVERIFY(!platform::profileWriteAll(path, values));
    }
    QCOMPARE(TestEnv::readFile(path), before); // none of them
    // The same list now goes through, which shows that the failure above came from the file writes
    // and not from the values.
    QVERIFY(platform::profileWriteAll(path, values));
    QCOMPARE(TestEnv::readFile(path),
             QByteArray("[Memo]\r\nChoice=3\r\nMemo1=7\r\nMemo2=8\r\n\r\n[Skin]\r\nPath=\r\n"));
}

void ProfileTest::unreadableFileIsNeverReplaced() {
    TestEnv env;
    const QByteArray before = "[Memo]\r\nChoice=3\r\nMemo1=12.5\r\n";
    const QString path = env.writeFile("TL.INI", before);
    // The file can be written but not read. A writer that took it for empty would replace it with
    // the single new key and lose Memo1.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        // Permission bits alone do not keep root from reading on Unix, so both calls run while
        // this object is in scope.
        testing_support::NoAccessOverride noOverride;
        QCOMPARE(platform::profileRead(path, "Memo", "Choice", "1"), QString("1"));
        QVERIFY(!platform::profileWrite(path, "Memo", "Choice", "4"));
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TestEnv::readFile(path), before);
    // Far larger than any profile: not read, so not replaced either.
    const qint64 huge = qint64(17) << 20;
    // Growing the file to 17 MiB keeps its first bytes, so Choice=3 is still there; getting the
    // default shows that not even the start is used.
    QVERIFY(QFile::resize(path, huge));
    QCOMPARE(platform::profileRead(path, "Memo", "Choice", "1"), QString("1"));
    QVERIFY(!platform::profileWrite(path, "Memo", "Choice", "4"));
    QCOMPARE(QFileInfo(path).size(), huge);
}

void ProfileTest::leftoverTempFilesGo() {
    TestEnv env;
    const QString path = env.writeFile("TL.INI", "[Memo]\r\nChoice=3\r\n");
    // Only the form our writes use goes; names a user may have picked, and the forms that
    // earlier versions used (which a user may have picked too), stay.
    const QStringList leftovers = {".TL.INI.tallimo-a1B2c3", ".TL.INI.tallimo-ZZZZZZ"};
    // A name to be removed has exactly six letters or digits after the file's own prefix. The near
    // misses have five, seven, a dash, or another file's prefix; "lock" is too short to match.
    const QStringList others = {"TL.INI.backup",
                                "TL.INI.2024ab",
                                "TL.INI.tmp-a1B2c3",
                                "TL.INI.Zx81Qw",
                                "TL.INI.bak",
                                "TL.INI.lock",
                                ".TL.INI.tallimo-lock",
                                ".TL.INI.tallimo-a1B2c",
                                ".TL.INI.tallimo-a1B2c3d",
                                ".TL.INI.tallimo-a1-2c3",
                                ".skin.ini.tallimo-a1B2c3",
                                "skin.ini"};
    for (const QString& name : leftovers + others)
        env.writeFile(name, "x");
    // Cleaning up is part of an ordinary write. The lock file already exists at this point, with
    // content, and must not block it.
    QVERIFY(platform::profileWrite(path, "Memo", "Choice", "2"));
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(env.root() + "/" + name), qPrintable(name));
    for (const QString& name : others)
        QVERIFY2(QFile::exists(env.root() + "/" + name), qPrintable(name));
}

void ProfileTest::writeThroughLinks_data() {
    QTest::addColumn<QString>("link");      // the path written, relative to the test's folder
    QTest::addColumn<QString>("target");    // the file that must take the value
    QTest::addColumn<QStringList>("links"); // link=destination pairs made first
    QTest::newRow("to a file beside it") << "program/TL.INI"
                                         << "program/real.ini" << QStringList{"program/TL.INI=real.ini"};
    QTest::newRow("to another folder") << "program/TL.INI"
                                       << "sync/TL.INI" << QStringList{"program/TL.INI=../sync/TL.INI"};
    // Two steps: skin.ini points to a.ini by a relative name, and that points to sync by a full
    // path, where @ stands for the test's root folder.
    QTest::newRow("a chain, one absolute")
        << "program/skin.ini"
        << "sync/skin.ini" << QStringList{"program/skin.ini=a.ini", "program/a.ini=@/sync/skin.ini"};
}

void ProfileTest::writeThroughLinks() {
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QStringList, links);
    TestEnv env;
    const QByteArray before = "[Memo]\nChoice=3\n";
    env.writeFile(target, before);
    // The part before = is the link to create and the part after it is where the link points.
    // Relative destinations are passed on as they are and so resolve from the link's own folder.
    for (const QString& pair : links) {
        const QStringList parts = pair.split('=');
        QString destination = parts[1];
        destination.replace("@", env.root());
        QVERIFY(QFile::link(destination, env.root() + "/" + parts[0]));
    }
    const QString path = env.root() + "/" + link;
    QVERIFY(platform::profileWrite(path, "Memo", "Choice", "4"));
    // Renaming a new file over the path would have turned the link into a plain file and left the
    // target with its old value.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(TestEnv::readFile(env.root() + "/" + target), QByteArray("[Memo]\nChoice=4\n"));
    QCOMPARE(platform::profileRead(path, "Memo", "Choice", "1"), QString("4"));
    // The writes went on in the target's folder and left nothing but the lock there.
    const QString targetDir = QFileInfo(env.root() + "/" + target).path();
    // The lock is named after the target and lies beside it, so programs that reach the file
    // through different links share one lock.
    QCOMPARE(QDir(targetDir).entryList(QDir::Files | QDir::Hidden).filter(".tallimo-"),
             QStringList{"." + QFileInfo(target).fileName() + ".tallimo-lock"});
}

void ProfileTest::refusedTargets_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only TL.INI") << "read-only";
    QTest::newRow("read-only target of a link") << "read-only target";
    QTest::newRow("links in a circle") << "circle";
}

void ProfileTest::refusedTargets() {
    QFETCH(QString, kind);
    // Root is not held back by permission bits, so the cases run without privileges. Inside the
    // lambda a failed QVERIFY, like the plain return below, leaves just the lambda.
    testing_support::runUnprivileged([&] {
        TestEnv env;
        const QByteArray before = "[Memo]\r\nChoice=3\r\n";
        QString path = env.writeFile("program/TL.INI", before);
        QString target = path;
        if (kind == "read-only") {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind == "read-only target") {
            target = env.writeFile("sync/TL.INI", before);
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
            // The plain file has to go first, because a link cannot be created over an existing
            // name.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(env.root() + "/program/b", path));
            // The two links point at each other, so following them never reaches a file.
            QVERIFY(QFile::link(path, env.root() + "/program/b"));
        }
        const QFileInfo old(target);
        QVERIFY(!platform::profileWrite(path, "Memo", "Choice", "4"));
        QVERIFY(!platform::profileWriteAll(path, {{"Memo", "Choice", "4"}, {"Skin", "Path", ""}}));
        if (kind == "circle") {
            QVERIFY(QFileInfo(path).isSymLink());
            // QDir does not list broken links under Files, so an empty list means that neither a
            // lock nor a temporary file was made beside them.
            QCOMPARE(QDir(env.programDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
            return;
        }
        // Not replaced: the same file, bytes and permissions.
        const QFileInfo now(target);
        QCOMPARE(TestEnv::readFile(target), before);
        QCOMPARE(now.permissions(), old.permissions());
        QCOMPARE(now.fileTime(QFileDevice::FileModificationTime),
                 old.fileTime(QFileDevice::FileModificationTime));
        QCOMPARE(QFileInfo(path).isSymLink(), kind == "read-only target");
        // The lookahead lets the lock file pass, while any other file with our marker in its name
        // fails the check.
        QVERIFY(QDir(now.path())
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QRegularExpression("\\.tallimo-(?!lock)"))
                    .isEmpty());
    });
}

void ProfileTest::lockNeverOpenedThroughALink_data() {
    QTest::addColumn<QString>("lockName");
    QTest::addColumn<bool>("written");
    // A name of ours that is a link: the write fails rather than create the link's target.
    QTest::newRow("our lock's name") << ".skin.ini.tallimo-lock" << false;
    // Another name is no lock of ours at all.
    QTest::newRow("skin.ini.lock") << "skin.ini.lock" << true;
}

void ProfileTest::lockNeverOpenedThroughALink() {
    QFETCH(QString, lockName);
    QFETCH(bool, written);
    TestEnv env;
    const QString path = env.writeFile("program/Skins/Blue/skin.ini", "[Display]\r\nFontSize=10\r\n");
    const QString outside = env.root() + "/anywhere/made-by-a-link";
    // The folder must exist, or opening the link would fail for lack of it and the check on the
    // outside file would prove nothing.
    QVERIFY(QDir().mkpath(env.root() + "/anywhere"));
    // The link's destination does not exist, so a plain create-and-open of the lock name would
    // make it.
    QVERIFY(QFile::link(outside, env.root() + "/program/Skins/Blue/" + lockName));
    QCOMPARE(platform::profileWrite(path, "Display", "FontSize", "12"), written);
    QVERIFY(!QFileInfo::exists(outside));
    // Reading is not held up by the refused lock: the old 10 is still returned.
    QCOMPARE(platform::profileRead(path, "Display", "FontSize", ""), QString(written ? "12" : "10"));
}

void ProfileTest::twoProgramsWriteAtOnce() {
    constexpr int kKeys = 60;
    // The test plays two parts. With this variable set the process is a child: it writes its own
    // 60 keys, such as a0 to a59, into the shared file and stops.
    if (const QString writer = qEnvironmentVariable("TALLIMO_PROFILE_WRITER"); !writer.isEmpty()) {
        const QString path = qEnvironmentVariable("TALLIMO_PROFILE_FILE");
        for (int i = 0; i < kKeys; ++i)
            QVERIFY(platform::profileWrite(path, "Cash", writer + QString::number(i), QString::number(i)));
        return;
    }
    TestEnv env;
    const QString path = env.writeFile("TL.INI", "[Memo]\r\nChoice=3\r\n");
    QList<QProcess*> writers;
    for (const char* name : {"a", "b"}) {
        auto* p = new QProcess(this);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("TALLIMO_PROFILE_WRITER", name);
        e.insert("TALLIMO_PROFILE_FILE", path);
        p->setProcessEnvironment(e);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writers.append(p);
    }
    // Both children are started before either is waited for, so that their writes overlap.
    for (QProcess* p : writers)
        p->start(QCoreApplication::applicationFilePath(), {"twoProgramsWriteAtOnce"});
    for (QProcess* p : writers) {
        QVERIFY(p->waitForFinished(60000));
        // The exit code of a Qt Test program counts its failures, so a write that failed in a
        // child shows up here.
        QCOMPARE(p->exitCode(), 0);
    }
    // Every write reads the whole file and puts it back, so without a lock one program would drop
    // keys the other had just added. All 120 must be present; "lost" marks a missing one.
    for (const char* name : {"a", "b"})
        for (int i = 0; i < kKeys; ++i)
            QCOMPARE(platform::profileRead(path, "Cash", name + QString::number(i), "lost"),
                     QString::number(i));
    QCOMPARE(platform::profileRead(path, "Memo", "Choice", "1"), QString("3"));
}

// Besides creating the QCoreApplication that applicationFilePath needs, this main reads slot names
// from the command line, which is how a child runs just the one test.
QTEST_GUILESS_MAIN(ProfileTest)
#include "test_profile.moc"
