// The remembered skin folder at start-up: the program starts in its look; a skin that no
// longer loads gives one skin error, the built-in look, and a silent next start.
#include "core/ini_file.h"
#include "core/start_fixture.h"
#include "skin/skin_error.h"
#include "skin/skin_fixture.h"

#include <QFile>
#include <QtTest>

using testing_support::TestEnv;

namespace {

QString tlIni(const TestEnv& env) {
    return env.programDir() + QStringLiteral("/TL.INI");
}

// QImage's comparison treats images of different formats as unequal, so both sides are brought to
// RGB32 before pixels are compared.
QImage rgb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class SkinStartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Skin numbers are read with the default locale, so it is fixed here instead of depending on
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Three starts share one TestEnv, and what passes from one to the next is what lies on disk:
    // TL.INI and the skin folder. Each Run is closed and destroyed before the next begins.
    void remembered_skin_then_broken_then_silent() {
        TestEnv env;
        registerNumvox(); // into this run's own settings store
        const QString folder = env.programDir() + QStringLiteral("/Skins/Fixture");
        QVERIFY(skin_fixture::writeSkin(folder, skin_fixture::fixtureIni()));
        iniWrite(tlIni(env), QStringLiteral("Skin"), QStringLiteral("Path"), folder);
        {
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QVERIFY(run.dialogs.messages.empty());
            QCOMPARE(run.ctx.skin.SkinPath, folder);
            for (const skin_fixture::FixtureKey& k : skin_fixture::fixtureKeys()) {
                const platform::PictureList& list = run.calc().keyPictures(k.key);
                QVERIFY2(list.count() == k.states, k.section.constData());
                // The picture list counts from 1 and the sheets from 0, so state 0 is picture(1)
                // and must equal the key's rectangle cut out of sheet 0.
                for (int s = 0; s < k.states; ++s)
                    QVERIFY2(rgb(list.picture(s + 1)) == skin_fixture::sheetImage(s).copy(k.rect),
                             k.section.constData());
                QVERIFY2(run.calc().key(k.key)->geometry() == k.rect, k.section.constData());
            }
            // Entry 18 of the fixture keys is used as the one for k5; reordering that list means
            // changing this index. At rest the key shows its first state.
            QCOMPARE(rgb(run.calc().key(KeyId::k5)->picture()),
                     skin_fixture::sheetImage(0).copy(skin_fixture::fixtureKeys()[18].rect));
            run.close();
        }
        // A normal start and close must leave the remembered folder as it was.
        QCOMPARE(iniRead(tlIni(env), QStringLiteral("Skin"), QStringLiteral("Path"), QString()), folder);

        // The description still names this sheet, so the next load finds its file missing.
        QVERIFY(QFile::remove(folder + QStringLiteral("/Sheets/Hover.png")));
        {
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QCOMPARE(run.dialogs.messages.size(), size_t(1));
            QCOMPARE(run.dialogs.messages.front().text, skinErrorText(53, QStringLiteral("File not found")));
            QCOMPARE(run.ctx.skin.SkinPath, QString());
            // The built-in look gives this key three pictures, so the failed skin left no gap.
            QCOMPARE(run.calc().keyPictures(KeyId::k5).count(), 3);
            QVERIFY(run.calc().isVisible());
            run.close();
        }
        // Path must be present but empty; "<missing>" would mean the entry itself was deleted.
        QCOMPARE(
            iniRead(tlIni(env), QStringLiteral("Skin"), QStringLiteral("Path"), QStringLiteral("<missing>")),
            QString());
        {
            // The sheet is still gone, so the silence comes from the emptied Path and not from a
            // skin that works again.
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QVERIFY(run.dialogs.messages.empty());
            run.close();
        }
    }

    // A remembered skin whose skin.ini became a link out of its folder: the loader refuses
    // it with its error, and the start goes on in the built-in look.
    void skin_ini_linked_out_of_its_folder() {
        TestEnv env;
        registerNumvox();
        const QString folder = env.programDir() + QStringLiteral("/Skins/Fixture");
        QVERIFY(skin_fixture::writeSkin(folder, skin_fixture::fixtureIni()));
        const QString outside = env.root() + QStringLiteral("/skin.ini");
        // The content stays a valid description. The load can fail only because of where the file
        // now lies.
        QVERIFY(QFile::rename(folder + QStringLiteral("/skin.ini"), outside));
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/skin.ini")));
        iniWrite(tlIni(env), QStringLiteral("Skin"), QStringLiteral("Path"), folder);
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        QCOMPARE(run.dialogs.messages.size(), size_t(1));
        QCOMPARE(run.dialogs.messages.front().text,
                 skinErrorText(75, QStringLiteral("Path/File access error")));
        QCOMPARE(run.ctx.skin.SkinPath, QString());
        QCOMPARE(run.calc().keyPictures(KeyId::k5).count(), 3);
        run.close();
    }
};

QTEST_MAIN(SkinStartupTest)
#include "test_skin_startup.moc"
