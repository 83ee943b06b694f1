// The widget-free parts of the skin loader: skin.ini values in their forms, picture
// paths confined to the skin's own folder, pictures read by content, cuts from a sheet.
#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"
#include "skin/skin_ini.h"
#include "skin/skin_paths.h"
#include "skin/skin_picture.h"
#include "skin/skin_stages.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

using testing_support::TestEnv;

namespace {

// The error number a call raises, 0 when it raises none.
int errorOf(const std::function<void()>& f) {
    // Only vb::VbError becomes a number; another kind of exception passes through and fails the
    // test loudly.
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// A 1 x 1 PNG whose header claims width x height pixels (its CRC made to match).
QByteArray pngClaiming(int width, int height) {
    // A real image is written first, so the chunks behind the header are well formed and just the
    // claimed size is false.
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    small.save(&b, "PNG");
    // PNG stores numbers with the highest byte first: 60000 is 0xEA60 and becomes the bytes 00 00
    // EA 60.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    // The file starts with an 8 byte signature, then 4 bytes of length and 4 of chunk type, which
    // puts the width at 16 and the height at 20.
    put32(16, quint32(width));
    put32(20, quint32(height));
    // The header's CRC over its type and data (bytes 12 to 28), so only the size is wrong.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
        // The CRC is worked out bit by bit. The term 0u - (crc & 1u) is all ones when the lowest
        // bit is set and zero otherwise, so the polynomial is mixed in without a branch.
        crc ^= quint8(png[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The checksum follows directly after the 13 data bytes that begin at 16, hence offset 29.
    // With a stale one the reader could reject the file for that and not for its size.
    put32(29, crc ^ 0xFFFFFFFFu);
    return png;
}

} // namespace

class SkinValuesTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls this before each test row. The default locale belongs to the whole process and
    // decimalsUnderEveryLocale changes it, so without the reset later rows would read "." and ","
    // differently.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs even after a failed check, which leaves the function early.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One value line of [S], read in each form; -1 in a column: that form raises its error.
    void forms_data() {
        // A row holds the line, then the value and error number for each way of reading it. Error
        // 6 is an overflow and 13 a value that is no number; an expected value is compared only
        // where its error is 0.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("wholeError");
        QTest::addColumn<int>("smallError");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("visibleError");
        QTest::addColumn<int>("flagError");
        // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 in the next row gives 4.
        QTest::newRow("2.5 rounds to even") << QByteArray("V=2.5") << 2 << 2 << 0 << 0 << true << 0 << 0;
        QTest::newRow("3.5 rounds to even") << QByteArray("V=3.5") << 4 << 4 << 0 << 0 << true << 0 << 0;
        QTest::newRow("blanks around") << QByteArray("V=  7  ") << 7 << 7 << 0 << 0 << true << 0 << 0;
        QTest::newRow("0 with blanks hides") << QByteArray("V= 0 ") << 0 << 0 << 0 << 0 << false << 0 << 0;
        QTest::newRow("00 hides") << QByteArray("V=00") << 0 << 0 << 0 << 0 << false << 0 << 0;
        QTest::newRow("0.0 hides") << QByteArray("V=0.0") << 0 << 0 << 0 << 0 << false << 0 << 0;
        // Visibility is judged on the number before rounding: 0.5 rounds to 0 in the whole form,
        // yet it is not zero and the item shows.
        QTest::newRow("0.5 shows") << QByteArray("V=0.5") << 0 << 0 << 0 << 0 << true << 0 << 0;
        QTest::newRow("-1 shows") << QByteArray("V=-1") << -1 << -1 << 0 << 0 << true << 0 << 0;
        // A key that is present without a value is an error in all four forms. The default stands
        // in only for a key that is absent, as the "Other=1" row shows.
        QTest::newRow("present empty") << QByteArray("V=") << -1 << -1 << 13 << 13 << false << 13 << 13;
        QTest::newRow("a word") << QByteArray("V=abc") << -1 << -1 << 13 << 13 << false << 13 << 13;
        // The small form holds 16 bits, -32768 to 32767, so this is the first value past its top.
        // The whole form still takes it.
        QTest::newRow("32768 overflows small")
            << QByteArray("V=32768") << 32768 << -1 << 0 << 6 << true << 0 << 0;
        QTest::newRow("-32769 overflows small")
            << QByteArray("V=-32769") << -32769 << -1 << 0 << 6 << true << 0 << 0;
        // One past the largest 32-bit number. Visibility asks just whether the number is zero, so
        // it does not overflow.
        QTest::newRow("2147483648 overflows whole")
            << QByteArray("V=2147483648") << -1 << -1 << 6 << 6 << true << 0 << 0;
        // The 5 is the default that forms() passes in. The visible form takes no default, and a
        // missing key counts as hidden.
        QTest::newRow("missing key gives the default")
            << QByteArray("Other=1") << 5 << 5 << 0 << 0 << false << 0 << 0;
        // "&H" and "&O" numbers: their digits' value, with the bounds of decimals.
        QTest::newRow("&HFF") << QByteArray("V=&HFF") << 255 << 255 << 0 << 0 << true << 0 << 0;
        QTest::newRow("&hff, lower case") << QByteArray("V=&hff") << 255 << 255 << 0 << 0 << true << 0 << 0;
        QTest::newRow("&H0 hides") << QByteArray("V=&H0") << 0 << 0 << 0 << 0 << false << 0 << 0;
        QTest::newRow("&H7FFF") << QByteArray("V=&H7FFF") << 32767 << 32767 << 0 << 0 << true << 0 << 0;
        // The digits give 65535. They are not folded into a signed 16-bit -1, which is why the
        // small form overflows.
        QTest::newRow("&HFFFF overflows small")
            << QByteArray("V=&HFFFF") << 65535 << -1 << 0 << 6 << true << 0 << 0;
        QTest::newRow("&H7FFFFFFF") << QByteArray("V=&H7FFFFFFF") << 2147483647 << -1 << 0 << 6 << true << 0
                                    << 0;
        // The same rule one size up: the value is 4294967295 and not -1, too big for the whole
        // form.
        QTest::newRow("&HFFFFFFFF overflows whole")
            << QByteArray("V=&HFFFFFFFF") << -1 << -1 << 6 << 6 << true << 0 << 0;
        // Octal digits: 1 * 8 + 7 = 15. In the next row 8 is not an octal digit, so the text is no
        // number.
        QTest::newRow("&O17") << QByteArray("V=&O17") << 15 << 15 << 0 << 0 << true << 0 << 0;
        QTest::newRow("&O8 is no number") << QByteArray("V=&O8") << -1 << -1 << 13 << 13 << false << 13 << 13;
        QTest::newRow("&H alone") << QByteArray("V=&H") << -1 << -1 << 13 << 13 << false << 13 << 13;
        // A sign before the prefix is refused, and so is the trailing type mark in the row below.
        QTest::newRow("-&H1 is no number")
            << QByteArray("V=-&H1") << -1 << -1 << 13 << 13 << false << 13 << 13;
        QTest::newRow("&HFF& is no number")
            << QByteArray("V=&HFF&") << -1 << -1 << 13 << 13 << false << 13 << 13;
    }
    void forms() {
        QFETCH(QByteArray, line);
        TestEnv env;
        env.writeFile(QStringLiteral("Skins/A/skin.ini"), "[S]\r\n" + line + "\r\n");
        const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/A"));
        QFETCH(int, wholeError);
        QFETCH(int, smallError);
        QFETCH(int, visibleError);
        QFETCH(int, flagError);
        // Errors are checked first, inside errorOf. The values are then read directly, which is
        // allowed only when no error is due, since a raised one would escape the test.
        QCOMPARE(errorOf([&] { (void)ini.whole("S", "V", "5"); }), wholeError);
        QCOMPARE(errorOf([&] { (void)ini.small("S", "V", "5"); }), smallError);
        QCOMPARE(errorOf([&] { (void)ini.visible("S", "V"); }), visibleError);
        QCOMPARE(errorOf([&] { (void)ini.flag("S", "V", "0"); }), flagError);
        if (!wholeError) QTEST(int(ini.whole("S", "V", "5")), "whole");
        if (!smallError) QTEST(int(ini.small("S", "V", "5")), "small");
        if (!visibleError) QTEST(ini.visible("S", "V"), "visible");
    }

    void flagsAndTexts() {
        TestEnv env;
        env.writeFile(QStringLiteral("Skins/A/skin.ini"), "[S]\r\nA=True\r\nB=false\r\nC=-1\r\nD=0\r\nE=2\r\n"
                                                          "T=  two words  \r\nF=8.25\r\nG=1e39\r\n");
        const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/A"));
        // The defaults are the opposite of the expected answers wherever a key exists, so a reader
        // that missed the key and fell back to its default would fail here.
        QVERIFY(ini.flag("S", "A", "0"));
        QVERIFY(!ini.flag("S", "B", "1"));
        QVERIFY(ini.flag("S", "C", "0"));
        QVERIFY(!ini.flag("S", "D", "1"));
        QVERIFY(ini.flag("S", "E", "0"));
        // Blanks at both ends go and the one between the words stays.
        QCOMPARE(ini.text("S", "T", ""), QStringLiteral("two words"));
        QCOMPARE(ini.single("S", "F", "6"), 8.25f);
        // 1e39 is past the largest single-precision number, about 3.4e38, so it overflows instead
        // of becoming infinity.
        QCOMPARE(errorOf([&] { (void)ini.single("S", "G", "6"); }), 6);
        QCOMPARE(ini.text("S", "Missing", "Arial"), QStringLiteral("Arial"));
        // C is -1, a valid number but below the colour range, so the error is 380 and not 13.
        QCOMPARE(errorOf([&] { (void)ini.colour("S", "C", "0"); }), 380);
        // The default is text and goes through the same reading; 16777215 is 0xFFFFFF, the highest
        // colour accepted.
        QCOMPARE(ini.colour("S", "Missing", "16777215"), 0xFFFFFF);
    }

    // Colours as skins made on Windows write them; red in the lowest byte.
    void colours_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("error");
        QTest::newRow("255") << QByteArray("255") << 255 << 0;
        QTest::newRow("&HFF red") << QByteArray("&HFF") << 0xFF << 0;
        // Blue lands in the third byte and red in the first, the reverse of the usual RRGGBB
        // order. Swapping the two would still pass the white and green rows, but not this one or
        // red.
        QTest::newRow("&H00FF0000 blue") << QByteArray("&H00FF0000") << 0xFF0000 << 0;
        QTest::newRow("&HFFFFFF white") << QByteArray("&HFFFFFF") << 0xFFFFFF << 0;
        QTest::newRow("&HFF00 green") << QByteArray("&HFF00") << 0xFF00 << 0;
        // 16777216, one past white. It fits a 32-bit number easily, so the range check of colours
        // has to catch it.
        QTest::newRow("&H1000000 beyond white") << QByteArray("&H1000000") << 0 << 380;
        QTest::newRow("&HXYZ") << QByteArray("&HXYZ") << 0 << 13;
    }
    void colours() {
        QFETCH(QByteArray, value);
        QFETCH(int, error);
        TestEnv env;
        env.writeFile(QStringLiteral("Skins/A/skin.ini"), "[Display]\r\nForeColor=" + value + "\r\n");
        const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/A"));
        std::int32_t colour = 0;
        // When the call raises, the assignment does not happen and colour keeps its 0, so it is
        // compared only without an error.
        QCOMPARE(errorOf([&] { colour = ini.colour("Display", "ForeColor", "0"); }), error);
        if (!error) QTEST(int(colour), "colour");
    }

    // The attempt interval's key begins with the Cyrillic Es; a Latin C is another key.
    void checkKeyIsCyrillic_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("interval");
        // The escape for A1 ends at the h, which is no hex digit, so the name is the two-byte
        // letter followed by "heck".
        QTest::newRow("UTF-8 Es") << QByteArray("[Animation]\r\n\xD0\xA1heck=7000\r\n") << 7000;
        // D1 followed by a plain h is not valid UTF-8, so the bytes have to be taken as
        // Windows-1251, where D1 is the same letter.
        QTest::newRow("Windows-1251 Es") << QByteArray("[Animation]\r\n\xD1heck=7000\r\n") << 7000;
        // The 10000 is the default given in the test: the look-alike key is present but must not
        // be found.
        QTest::newRow("Latin C is ignored") << QByteArray("[Animation]\r\nCheck=7000\r\n") << 10000;
    }
    void checkKeyIsCyrillic() {
        QFETCH(QByteArray, bytes);
        TestEnv env;
        env.writeFile(QStringLiteral("Skins/A/skin.ini"), bytes);
        const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/A"));
        QTEST(int(ini.small("Animation", "\u0421heck", "10000")), "interval");
    }

    // A skin written under another locale reads alike: "." always serves as the point.
    void decimalsUnderEveryLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("en_US 8.25") << "en_US"
                                    << "8.25" << 8.25;
        QTest::newRow("de_DE 8,25") << "de_DE"
                                    << "8,25" << 8.25;
        // In German the point groups thousands, so reading by the locale alone would drop it and
        // turn 8.25 into 825.
        QTest::newRow("de_DE 8.25, not 825") << "de_DE"
                                             << "8.25" << 8.25;
        QTest::newRow("ru_RU 100.5") << "ru_RU"
                                     << "100.5" << 100.5;
        // An English reader that accepted group marks could turn this into 15. The expected -1
        // stands for "no number" in this table, so no row can expect a real negative value.
        QTest::newRow("en_US 1,5 is no number") << "en_US"
                                                << "1,5" << -1.0;
        QTest::newRow("de_DE &HFF") << "de_DE"
                                    << "&HFF" << 255.0;
        QTest::newRow("&HFFFF") << "en_US"
                                << "&HFFFF" << 65535.0;
        QTest::newRow("&H1,5 is no number") << "de_DE"
                                            << "&H1,5" << -1.0;
    }
    void decimalsUnderEveryLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        // This changes the default for the whole process; cleanup() puts it back, also when a
        // check below fails.
        QLocale::setDefault(QLocale(locale));
        const auto v = skin::skinNumber(text);
        if (value < 0)
            QVERIFY(!v);
        else
            QCOMPARE(v.value_or(-1), value);
    }

    // Picture names: "\" as "/", case-blind part by part, confined, regular files only.
    void paths_data() {
        // Error 53 stands for a name that leads nowhere, 75 for one that leads somewhere it may
        // not or to something that is no regular file.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("found"); // below Skins, "" when it fails
        QTest::addColumn<int>("error");
        QTest::newRow("as written") << "Pics/Key.bmp"
                                    << "A/Pics/Key.bmp" << 0;
        QTest::newRow("backslash") << "Pics\\Key.bmp"
                                   << "A/Pics/Key.bmp" << 0;
        QTest::newRow("other letter case") << "PICS\\key.BMP"
                                           << "A/Pics/Key.bmp" << 0;
        QTest::newRow("blanks around") << "  Pics\\Key.bmp "
                                       << "A/Pics/Key.bmp" << 0;
        // The file exists and lies below Skins, and is still refused: the border is the skin's own
        // folder, not the folder that holds all skins.
        QTest::newRow("sibling inside Skins") << "..\\Common\\Shared.bmp"
                                              << "" << 75;
        // The link itself sits inside the skin, but its target decides. The next row is the
        // counterpart, a link whose target stays inside, and there the path found is that of the
        // target.
        QTest::newRow("link to a sibling") << "Pics\\shared.bmp"
                                           << "" << 75;
        QTest::newRow("link inside the folder") << "Pics\\again.bmp"
                                                << "A/Pics/Key.bmp" << 0;
        QTest::newRow("missing file") << "Pics\\None.bmp"
                                      << "" << 53;
        QTest::newRow("missing folder") << "None\\Key.bmp"
                                        << "" << 53;
        // An empty name joined to the folder gives the folder itself, which exists but is no file,
        // so the result is 75 and not 53.
        QTest::newRow("empty names the folder") << ""
                                                << "" << 75;
        QTest::newRow("a folder") << "Pics"
                                  << "" << 75;
        QTest::newRow("out of Skins") << "..\\..\\outside.bmp"
                                      << "" << 75;
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "" << 75;
        QTest::newRow("drive letter") << "C:\\Windows\\win.ini"
                                      << "" << 75;
        QTest::newRow("link leading out") << "Pics\\out.bmp"
                                          << "" << 75;
        // The type has to be checked before opening, because opening a pipe without a writer would
        // block the load.
        QTest::newRow("FIFO") << "Pics\\pipe.bmp"
                              << "" << 75;
    }
    void paths() {
        QFETCH(QString, value);
        QFETCH(QString, found);
        QFETCH(int, error);
        TestEnv env;
        const QString skins = env.root() + QStringLiteral("/Skins");
        env.writeFile(QStringLiteral("Skins/A/Pics/Key.bmp"), "x");
        env.writeFile(QStringLiteral("Skins/Common/Shared.bmp"), "x");
        env.writeFile(QStringLiteral("outside.bmp"), "x");
        QVERIFY(QFile::link(env.root() + QStringLiteral("/outside.bmp"),
                            skins + QStringLiteral("/A/Pics/out.bmp")));
        QVERIFY(QFile::link(skins + QStringLiteral("/Common/Shared.bmp"),
                            skins + QStringLiteral("/A/Pics/shared.bmp")));
        // A relative target is resolved from the folder the link lies in, so this points to
        // Pics/Key.bmp.
        QVERIFY(QFile::link(QStringLiteral("Key.bmp"), skins + QStringLiteral("/A/Pics/again.bmp")));
        QCOMPARE(::mkfifo(QFile::encodeName(skins + QStringLiteral("/A/Pics/pipe.bmp")).constData(), 0600),
                 0);
        QString path;
        QCOMPARE(errorOf([&] { path = skin::skinFilePath(skins + QStringLiteral("/A"), value); }), error);
        // Both sides are canonical, since the test root may itself be reached through a link and
        // the two spellings would then differ.
        if (!error) QCOMPARE(path, QFileInfo(skins + u'/' + found).canonicalFilePath());
    }

    // A skin folder that is a link to a folder elsewhere: its files are confined to where
    // the link leads, and still nothing inside it may lead out of that folder.
    void linkedSkinFolder_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("found"); // below the real folder, "" when it fails
        QTest::addColumn<int>("error");
        QTest::newRow("a picture of the folder") << "Pics\\Key.bmp"
                                                 << "Pics/Key.bmp" << 0;
        // The target exists beside the real folder, so the refusal comes from the border and not
        // from a missing file.
        QTest::newRow("up to the folder's parent") << "..\\Beside.bmp"
                                                   << "" << 75;
        // The path climbs out and comes back to the very picture the first row accepts. Passing
        // outside on the way is enough to refuse it.
        QTest::newRow("back through the Skins folder") << "..\\..\\Skins\\L\\Pics\\Key.bmp"
                                                       << "" << 75;
    }
    void linkedSkinFolder() {
        QFETCH(QString, value);
        QFETCH(QString, found);
        QFETCH(int, error);
        TestEnv env;
        env.writeFile(QStringLiteral("Elsewhere/Real/Pics/Key.bmp"), "x");
        env.writeFile(QStringLiteral("Elsewhere/Beside.bmp"), "x");
        env.writeFile(QStringLiteral("Elsewhere/Real/skin.ini"), "[General]\r\nProgram=Tallimo\r\n");
        // No file is written below Skins in this test, so the folder has to be made before a link
        // can be placed in it.
        QVERIFY(QDir(env.root()).mkpath(QStringLiteral("Skins")));
        const QString real = env.root() + QStringLiteral("/Elsewhere/Real");
        QVERIFY(QFile::link(real, env.root() + QStringLiteral("/Skins/L")));
        const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/L"));
        QCOMPARE(ini.text("General", "Program", ""), QStringLiteral("Tallimo"));
        // The reader keeps the resolved folder as its root, not the link it was opened through.
        QCOMPARE(ini.root(), QFileInfo(real).canonicalFilePath());
        QString path;
        QCOMPARE(errorOf([&] { path = skin::skinFilePath(env.root() + QStringLiteral("/Skins/L"), value); }),
                 error);
        if (!error) QCOMPARE(path, QFileInfo(real + u'/' + found).canonicalFilePath());
    }

    // The description file is confined as the pictures are: one that leads out of its
    // folder is neither read nor written (75 for the loader), one that stays inside is.
    void descriptionFileConfined_data() {
        QTest::addColumn<QString>("link");   // what skin.ini of Skins/A links to, "" for none
        QTest::addColumn<QString>("target"); // the file that holds the values, below the root
        QTest::addColumn<int>("error");
        QTest::newRow("a plain file") << ""
                                      << "Skins/A/skin.ini" << 0;
        QTest::newRow("link inside the folder") << "sub/real.ini"
                                                << "Skins/A/sub/real.ini" << 0;
        QTest::newRow("link to a sibling's") << "../B/skin.ini"
                                             << "Skins/B/skin.ini" << 75;
        QTest::newRow("link out of Skins") << "../../elsewhere.ini"
                                           << "elsewhere.ini" << 75;
        // The link's target does not exist, yet the expected error is 75 as for the other refused
        // links, not the 53 of a missing picture.
        QTest::newRow("dangling link") << "gone.ini"
                                       << "" << 75;
    }
    void descriptionFileConfined() {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(int, error);
        TestEnv env;
        if (!target.isEmpty()) env.writeFile(target, "[General]\r\nProgram=Tallimo\r\n");
        const QString folder = env.root() + QStringLiteral("/Skins/A");
        // In the rows whose values lie elsewhere nothing has created Skins/A yet, and the link
        // needs it.
        QVERIFY(QDir().mkpath(folder));
        if (!link.isEmpty()) QVERIFY(QFile::link(link, folder + QStringLiteral("/skin.ini")));
        // The same refusal shows in two ways: this function returns an empty path, while the
        // constructor of SkinIni raises 75. Both are checked so they cannot drift apart.
        const QString path = skin::skinIniPath(folder);
        QCOMPARE(path.isEmpty(), error != 0);
        QCOMPARE(errorOf([&] { (void)skin::SkinIni(folder); }), error);
        // Reading a value back shows that an allowed link is really followed to its target.
        if (!error) QCOMPARE(skin::SkinIni(folder).text("General", "Program", ""), QStringLiteral("Tallimo"));
    }

    // Pictures by content, whatever their names say; anything else is an invalid picture.
    void pictures_data() {
        // Error 481 covers every kind of unusable content here, from plain text to an empty file.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("error");
        QTest::newRow("BMP") << QByteArray("BMP") << 0;
        QTest::newRow("PNG") << QByteArray("PNG") << 0;
        QTest::newRow("JPEG") << QByteArray("JPEG") << 0;
        QTest::newRow("ICO") << QByteArray("ICO") << 0;
        QTest::newRow("text") << QByteArray("text") << 481;
        QTest::newRow("metafile") << QByteArray("wmf") << 481;
        QTest::newRow("truncated PNG") << QByteArray("cut") << 481;
        QTest::newRow("empty file") << QByteArray("empty") << 481;
    }
    void pictures() {
        QFETCH(QByteArray, format);
        QFETCH(int, error);
        TestEnv env;
        const QString path = env.root() + QStringLiteral("/picture.bmp"); // the name never decides
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        if (format == "text") {
            env.writeFile(QStringLiteral("picture.bmp"), "just some text\r\n");
        } else if (format == "wmf") {
            // The length is given because the bytes contain zeros, at which a plain string would
            // end.
            env.writeFile(QStringLiteral("picture.bmp"),
                          QByteArray("\xD7\xCD\xC6\x9A\0\0", 6) + QByteArray(40, '\1'));
        } else if (format == "cut") {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            image.save(&b, "PNG");
            // Half the file is missing, so its start still looks like a PNG but the data breaks
            // off. A partly decoded picture must not be handed out.
            env.writeFile(QStringLiteral("picture.bmp"), png.left(png.size() / 2));
        } else if (format == "empty") {
            env.writeFile(QStringLiteral("picture.bmp"), "");
        } else {
            // The explicit format overrides the .bmp in the name, so a PNG, JPEG or ICO really is
            // stored under the wrong ending.
            QVERIFY(image.save(path, format.constData()));
        }
        QImage loaded;
        QCOMPARE(errorOf([&] { loaded = skin::loadSkinPicture(path); }), error);
        if (!error) QCOMPARE(loaded.size(), QSize(20, 10));
    }

    // A picture whose pixels would pass the allocation limit is refused, not allocated.
    void hugePictureIsRefused() {
        TestEnv env;
        // A PNG header claiming 60000 x 60000 pixels (14 GB): only the header is read.
        const QString path = env.writeFile(QStringLiteral("huge.png"), pngClaiming(60000, 60000));
        // No budget is passed here, so this refusal does not depend on the budget that
        // pixelBudget() tests.
        QCOMPARE(errorOf([&] { (void)skin::loadSkinPicture(path); }), 481);
    }

    // A skin's pictures share one budget, checked before the pixels are decoded or cut.
    void pixelBudget_data() {
        QTest::addColumn<bool>("key"); // a key of three states cut from 24 x 16 sheets, else a picture file
        QTest::addColumn<qint64>("spent"); // counted before
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("after"); // counted after
        const qint64 all = skin::PixelBudget::kSkinPixels;
        const qint64 cut = 24 * 16;
        // The picture's header claims the size; 481: let through to decoding, which finds the claim out.
        QTest::newRow("picture fills the budget") << false << all - 6000 * 10 << 6000 << 10 << 481 << all;
        // 6000 x 11 is 66000 pixels with 60000 left. The error is 7 and the count stays as it was,
        // so a refused picture costs nothing.
        QTest::newRow("picture one row past it")
            << false << all - 6000 * 10 << 6000 << 11 << 7 << all - 6000 * 10;
        QTest::newRow("picture past the budget alone")
            << false << qint64(0) << 6000 << 6000 << 7 << qint64(0);
        // Three cuts of 24 x 16 are 3 * 384 = 1152 pixels, exactly what is left.
        QTest::newRow("key fills the budget") << true << all - 3 * cut << 24 << 16 << 0 << all;
        // 1151 pixels are left. Two cuts bring that to 767 and then 383, and the third needs 384.
        // The first two stay counted, which leaves the total at the limit less 383.
        QTest::newRow("key's third cut past it")
            << true << all - 3 * cut + 1 << 24 << 16 << 7 << all - cut + 1;
        // 25 is wider than the 24 pixel sheet. Size is checked before the budget, so nothing is
        // counted.
        QTest::newRow("key wider than the sheet") << true << qint64(0) << 25 << 1 << 380 << qint64(0);
        QTest::newRow("key taller than the sheet") << true << qint64(0) << 1 << 17 << 380 << qint64(0);
    }
    void pixelBudget() {
        QFETCH(bool, key);
        QFETCH(qint64, spent);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, error);
        TestEnv env;
        skin::StateSheets sheets;
        for (QImage& sheet : sheets.sheet) {
            sheet = QImage(24, 16, QImage::Format_RGB32);
            sheet.fill(Qt::red);
        }
        // The budget multiplies width by height, so a height of 1 counts exactly the number of
        // pixels wanted beforehand.
        sheets.budget.take(spent, 1);
        if (key) {
            // Left is 1, so a key 24 wide reaches one pixel past the sheet's right edge. That is
            // allowed; the size check compares width and height with the sheet and leaves the
            // position alone.
            env.writeFile(QStringLiteral("Skins/A/skin.ini"),
                          "[Key5]\r\nVisible=1\r\nLeft=1\r\nWidth=" + QByteArray::number(width) +
                              "\r\nHeight=" + QByteArray::number(height) + "\r\n");
            const skin::SkinIni ini(env.root() + QStringLiteral("/Skins/A"));
            skin::KeyLook look;
            QCOMPARE(errorOf([&] { look = skin::readKey(ini, sheets, KeyId::k5); }), error);
            if (!error) QCOMPARE(look.pictures.size(), 3);
        } else {
            const QString path = env.writeFile(QStringLiteral("claim.png"), pngClaiming(width, height));
            // Handing over the shared budget is what makes the size claimed in the header count
            // before decoding.
            QCOMPARE(errorOf([&] { (void)skin::loadSkinPicture(path, &sheets.budget); }), error);
        }
        // Checked on success and on failure alike, since a failed load must leave the count right
        // for the pictures that follow.
        QTEST(qint64(sheets.budget.spent()), "after");
    }

    // A cut is 1:1 at the rectangle; past the sheet's edge it shows the sheet grey.
    void cuts() {
        QImage sheet(10, 8, QImage::Format_RGB32);
        // Each pixel carries its own position, x in red and y in green, so a cut that is shifted
        // or scaled shows at once.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                sheet.setPixel(x, y, qRgb(x, y, 7));
        const QImage inner = skin::cutPicture(sheet, QRect(2, 3, 4, 5));
        QCOMPARE(inner.size(), QSize(4, 5));
        // Pixel (0, 0) of the cut is (2, 3) of the sheet; the far corner (3, 4) is 2 + 3 and 3 +
        // 4, so (5, 7).
        QCOMPARE(inner.pixel(0, 0), qRgb(2, 3, 7));
        QCOMPARE(inner.pixel(3, 4), qRgb(5, 7, 7));
        // This rectangle starts one row above the sheet and runs two columns past its right edge.
        // Row 0 of the cut is therefore y = -1 and grey, row 1 is y = 0, and column 2 is x = 10,
        // the first one outside.
        const QImage over = skin::cutPicture(sheet, QRect(8, -1, 4, 3));
        QCOMPARE(over.pixel(0, 0), skin::kSheetGrey);
        QCOMPARE(over.pixel(0, 1), qRgb(8, 0, 7));
        QCOMPARE(over.pixel(1, 2), qRgb(9, 1, 7));
        QCOMPARE(over.pixel(2, 1), skin::kSheetGrey);
        QImage alpha(4, 4, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        // See-through pixels are laid on the grey too, so a cut has no holes that would let the
        // window show.
        QCOMPARE(skin::cutPicture(alpha, QRect(0, 0, 2, 2)).pixel(1, 1), skin::kSheetGrey);
        // A rectangle wholly outside the sheet is no error; it gives a plain grey picture of the
        // size asked for.
        QCOMPARE(skin::cutPicture(sheet, QRect(50, 50, 2, 2)).pixel(1, 1), skin::kSheetGrey);
    }

    void twips() {
        // One pixel is 15 twips, and the sign is kept.
        QCOMPARE(platform::scaleToTwips(10), 150);
        QCOMPARE(platform::scaleToTwips(-3), -45);
        // The input fits 32 bits but 15 times it does not. The call has to raise an overflow
        // instead of wrapping round to a wrong position.
        QCOMPARE(errorOf([] { (void)platform::scaleToTwips(2147483647); }), 6);
    }
};

QTEST_MAIN(SkinValuesTest)
#include "test_skin_values.moc"
