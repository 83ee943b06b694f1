// The program's one words object: created by "Numvox.vemt", called by name with the
// eight words settings, released once.
#include "core/app_settings.h"
#include "core/vemt_object.h"
#include "platform/automation/registrar.h"
#include "support/test_env.h"

#include <QtTest>

class VemtObjectTest : public QObject {
    Q_OBJECT

  private slots:
    void wordsWithTheSettings() {
        testing_support::TestEnv env;
        QVERIFY(!automation::failed(automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so").result));
        VemtObject vemt;
        QVERIFY(vemt.create());
        QVERIFY(vemt.isCreated());

        AppSettings s;
        QCOMPARE(vemt.Vemt(1234.56, s),
                 QStringLiteral("One thousand two hundred thirty four dollars and fifty six cents"));
        s.UiLanguage = Russian;
        s.WordsCase = 3;
        QCOMPARE(vemt.Vemt(-21.21, s), QString::fromUtf8("Минус Двадцать Один Рубль Двадцать Одна Копейка"));
        // Changed unit words reach the component at once.
        s.UiLanguage = English;
        s.WordsCase = 0;
        s.UnitPlural = QStringLiteral("pounds ");
        s.SubunitSingular = QStringLiteral("penny");
        s.FractionInWords = true;
        QCOMPARE(vemt.Vemt(3.01, s), QStringLiteral("three pounds and one penny"));
        s.FractionInWords = false;
        QCOMPARE(vemt.Vemt(3.01, s), QStringLiteral("three pounds and 1/100"));
        QCOMPARE(vemt.Vemt(2e12, s), QStringLiteral("it's one trillion or more. i don't know!"));

        vemt.release();
        QVERIFY(!vemt.isCreated());
        vemt.release();                       // a second release is harmless
        QCOMPARE(vemt.Vemt(1, s), QString()); // so is a call after it
    }

    void nothingRegistered() {
        testing_support::TestEnv env;
        VemtObject vemt;
        QVERIFY(!vemt.create());
        QVERIFY(!vemt.isCreated());
        QCOMPARE(vemt.Vemt(1, AppSettings{}), QString());
        vemt.release();
    }
};

QTEST_GUILESS_MAIN(VemtObjectTest)
#include "test_vemt_object.moc"
