// The skin chooser's list and preview rules: which folders are listed, their titles and
// order, the entry in use, the folders read, and where a preview picture stands.
#include "skin/scins_list.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using testing_support::TestEnv;

namespace {

// The path is taken relative to the program's Skins folder, so a caller names a skin folder and a
// file in it, or just a file to put it straight into Skins.
void writeIni(const TestEnv& env, const QString& relative, const QByteArray& text) {
    env.writeFile(QStringLiteral("program/Skins/") + relative, text);
}

// The titles keep the list's order, so one comparison checks which folders were listed, in what
// order and under which titles.
QStringList titles(const scins::SkinList& list) {
    QStringList out;
    for (const scins::SkinEntry& e : list.skins)
        out << e.title;
    return out;
}

} // namespace

// The tests that touch the disk build their own TestEnv, so no skin folder carries over from one
// to the next.
class ScinsListTest : public QObject {
    Q_OBJECT
  private slots:
    void no_folder_and_empty_folder() {
        TestEnv env;
        const QString skins = env.programDir() + QStringLiteral("/Skins");
        // The Skins folder does not exist yet at this call; a missing folder must give an empty
        // list, not an error.
        QVERIFY(scins::listSkins({skins}, QString()).skins.isEmpty());
        QVERIFY(QDir().mkpath(skins));
        const scins::SkinList list = scins::listSkins({skins}, QString());
        QVERIFY(list.skins.isEmpty());
        // Entries count from 1, so 0 means that no listed skin is in use.
        QCOMPARE(list.current, 0);
    }

    void what_is_listed() {
        TestEnv env;
        writeIni(env, QStringLiteral("plain/skin.ini"), "[General]\r\nProgram=Tallimo\r\nTitle=Plain\r\n");
        writeIni(env, QStringLiteral(".hidden/skin.ini"), "[General]\r\nProgram=Tallimo\r\nTitle=Hidden\r\n");
        // A plain file standing directly in Skins: its text would qualify, but it is not a folder.
        writeIni(env, QStringLiteral("a file"), "[General]\r\nProgram=Tallimo\r\n");
        // The right text under the wrong file name, so only the name keeps this folder out.
        writeIni(env, QStringLiteral("noini/other.ini"), "[General]\r\nProgram=Tallimo\r\n");
        // The value begins with the program's name when case is ignored, so this row fails if the
        // match is made on a prefix.
        writeIni(env, QStringLiteral("other/skin.ini"), "[General]\r\nProgram=tallimo2\r\nTitle=Other\r\n");
        writeIni(env, QStringLiteral("noprogram/skin.ini"), "[General]\r\nTitle=None\r\n");
        // Section, key and value differ in case and the value has blanks around it, yet the folder
        // must be listed.
        writeIni(env, QStringLiteral("blanks/skin.ini"),
                 "[general]\r\nprogram= TALLIMO \r\nTitle=Blanks\r\n");
        // The file name is found whatever its case, even where the file system tells cases apart.
        // The quotes keep the blanks around the author's name.
        writeIni(env, QStringLiteral("upper/SKIN.INI"),
                 "[General]\r\nProgram=Tallimo\r\nTitle=Upper\r\nAuthor=\" Someone \"\r\n");
        const QString skins = env.programDir() + QStringLiteral("/Skins");
        // A skin.ini that is a link out of its folder is not read; a folder that is a link is.
        QVERIFY(QDir().mkpath(skins + QStringLiteral("/borrowed")));
        // If this link were followed, a second "Plain" would turn up in the list.
        QVERIFY(QFile::link(skins + QStringLiteral("/plain/skin.ini"),
                            skins + QStringLiteral("/borrowed/skin.ini")));
        env.writeFile(QStringLiteral("elsewhere/skin.ini"),
                      "[General]\r\nProgram=Tallimo\r\nTitle=Linked\r\n");
        QVERIFY(QFile::link(env.root() + QStringLiteral("/elsewhere"), skins + QStringLiteral("/linked")));
        const scins::SkinList list = scins::listSkins({skins}, QString());
        QCOMPARE(titles(list), (QStringList{"Blanks", "Linked", "Plain", "Upper"}));
        QCOMPARE(list.skins[0].folder, skins + QStringLiteral("/blanks"));
        QCOMPARE(list.skins[3].author, QStringLiteral(" Someone ")); // as read
        QCOMPARE(list.skins[0].author, QString());
    }

    // Titles number the listed skins, so the order must not depend on the file system.
    void default_titles_and_order() {
        // The folders are made out of order and in mixed case, so neither creation order nor byte
        // order (B2, C, a, b) gives the expected a, b, B2, C.
        TestEnv env;
        for (const char* name : {"b", "C", "a"})
            writeIni(env, QString::fromLatin1(name) + QStringLiteral("/skin.ini"),
                     "[General]\r\nProgram=Tallimo\r\n");
        writeIni(env, QStringLiteral("B2/skin.ini"), "[General]\r\nProgram=Tallimo\r\nTitle=\r\n");
        const QString skins = env.programDir() + QStringLiteral("/Skins");
        const scins::SkinList list = scins::listSkins({skins}, skins + QStringLiteral("/C"));
        // A missing Title becomes a blank and the entry's position. An empty Title stays empty but
        // still takes position 3, so C gets " 4" and not " 3".
        QCOMPARE(titles(list), (QStringList{" 1", " 2", "", " 4"}));
        QCOMPARE(list.skins[1].folder, skins + QStringLiteral("/b"));
        QCOMPARE(list.current, 4);
    }

    // The path is compared as text: another case or a trailing slash is enough to give 0, even
    // though the folder itself is listed.
    void entry_in_use_matches_exactly() {
        TestEnv env;
        writeIni(env, QStringLiteral("Dark/skin.ini"), "[General]\r\nProgram=Tallimo\r\n");
        const QString skins = env.programDir() + QStringLiteral("/Skins");
        QCOMPARE(scins::listSkins({skins}, skins + QStringLiteral("/Dark")).current, 1);
        QCOMPARE(scins::listSkins({skins}, skins + QStringLiteral("/dark")).current, 0);
        QCOMPARE(scins::listSkins({skins}, skins + QStringLiteral("/Dark/")).current, 0);
        QCOMPARE(scins::listSkins({skins}, QString()).current, 0);
    }

    void folders_read() {
        TestEnv env;
        // The program folder exists but holds no Skins folder, and its own Skins path is still the
        // single root.
        QDir().mkpath(env.programDir());
        QCOMPARE(scins::skinRoots(env.programDir()),
                 QStringList{env.programDir() + QStringLiteral("/Skins")});
        // A program folder that cannot take a Skins folder: the user's own comes after it.
        const QString missing = env.root() + QStringLiteral("/gone/program");
        QCOMPARE(scins::skinRoots(missing), (QStringList{missing + QStringLiteral("/Skins"),
                                                         env.dataHome() + QStringLiteral("/Tallimo/Skins")}));
        env.writeFile(QStringLiteral("data/Tallimo/Skins/mine/skin.ini"),
                      "[General]\r\nProgram=Tallimo\r\nTitle=Mine\r\n");
        // The first root does not exist; it adds nothing and must not stop the second from being
        // read.
        QCOMPARE(titles(scins::listSkins(scins::skinRoots(missing), QString())), QStringList{"Mine"});
    }

    void preview_name() {
        TestEnv env;
        // There is no Program line here, so the preview name does not depend on whether the skin
        // would be listed. The outer blanks go, while the backslash stays as written.
        writeIni(env, QStringLiteral("a/skin.ini"), "[Graphics]\r\nDefault=  sheets\\default.bmp  \r\n");
        writeIni(env, QStringLiteral("b/skin.ini"), "[General]\r\nProgram=Tallimo\r\n");
        QCOMPARE(scins::previewName(env.programDir() + QStringLiteral("/Skins/a")),
                 QStringLiteral("sheets\\default.bmp"));
        QCOMPARE(scins::previewName(env.programDir() + QStringLiteral("/Skins/b")), QString());
    }

    void fit_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("stretch");
        // The area: left 1980, top 150, 4770 x 4035 twips.
        QTest::newRow("small, own size") << 2000.0 << 1000.0 << 3365.0 << 1667.5 << 2000.0 << 1000.0 << false;
        QTest::newRow("exactly the area") << 4770.0 << 4035.0 << 1980.0 << 150.0 << 4770.0 << 4035.0 << false;
        // The width decides: 4770 / 9540 = 0.5, so the height becomes 2000 and the top 150 + (4035
        // - 2000) / 2 = 1167.5.
        QTest::newRow("wide") << 9540.0 << 4000.0 << 1980.0 << 1167.5 << 4770.0 << 2000.0 << true;
        // The height decides: 4035 / 6000 = 0.6725, so the width becomes 2017.5, centred between
        // the sides.
        QTest::newRow("tall") << 3000.0 << 6000.0 << 3356.25 << 150.0 << 2017.5 << 4035.0 << true;
        QTest::newRow("square") << 6000.0 << 6000.0 << 2347.5 << 150.0 << 4035.0 << 4035.0 << true;
        // Wider than high but too high for the area: both sides stay inside.
        QTest::newRow("wide and tall")
            << 5000.0 << 4800.0 << 2263.4375 << 150.0 << 4203.125 << 4035.0 << true;
    }
    void fit() {
        QFETCH(double, w);
        QFETCH(double, h);
        const scins::PreviewPlace p = scins::fitPreview(w, h, 1980, 150, 4770, 4035);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, stretch);
        QCOMPARE(p.width, width);
        QCOMPARE(p.height, height);
        QCOMPARE(p.left, left);
        QCOMPARE(p.top, top);
        QCOMPARE(p.stretch, stretch);
        // The small allowance keeps a rounding error in the sum from failing a picture that ends
        // exactly on the lower edge.
        QVERIFY(p.top >= 150 && p.top + p.height <= 150 + 4035 + 1e-9);
    }
};

// The list and the placing need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(ScinsListTest)
#include "test_scins_list.moc"
