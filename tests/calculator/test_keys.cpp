// The picture keys driven with the mouse on the real window, offscreen.
#include "window_fixture.h"

#include "calculator/tape.h"

#include <QLabel>
#include <QListView>
#include <QtTest>

namespace {

// The shared window fixture, with a click on a picture key.
struct Fixture : WindowFixture {
    // Press and release land on the same centre point, so one helper serves keys that act on the
    // press and keys that act on a release inside them.
    void click(PictureKey* key) {
        const QPoint c = key->rect().center();
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, c);
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, c);
    }
};

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts are written with a point: don't depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Picture numbers used in these tests: 1 is rest, 2 hover, 3 pressed or switched on, 4
    // switched on with the pointer over it. A selected memory register counts as switched on, so
    // its key rests at 3.
    void restingPicturesAfterStart() {
        Fixture f;
        for (const KeyRow& row : kKeyTable) {
            PictureKey* key = f.calc->key(row.key);
            const int expected = key == f.calc->key(KeyId::picM1) ? 3 : 1; // register 1 is selected
            // The key's id goes into the failure message, because the loop alone would not tell
            // which row of the table failed.
            QVERIFY2(key->shownState() == expected, qPrintable(QString::number(key->id())));
        }
    }

    void offAllPicturesEffectNoOpAndForcedRefresh() {
        Fixture f;
        // Picture and effect id are set by hand to the pair that a real hover leaves behind, as
        // hoverMovesFromKeyToKey() shows.
        f.calc->key(KeyId::kplus)->showState(2);
        f.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        f.calc->offAllPicturesEffect();
        QCOMPARE(f.calc->key(KeyId::kplus)->shownState(), 2); // the lit key keeps its picture
        // unchanged id: nothing is re-assigned
        f.calc->key(KeyId::k7)->showState(2);
        // The id is the same as in the call before, so the pass is skipped. Had it walked the
        // keys, k7 would have gone back to 1, since the id names kplus.
        f.calc->offAllPicturesEffect();
        QCOMPARE(f.calc->key(KeyId::k7)->shownState(), 2);
        // a value no key has rests every key, the lit one included
        f.ctx.keys.KeyEffectId = key_refresh::AfterKeySleep;
        f.calc->offAllPicturesEffect();
        QCOMPARE(f.calc->key(KeyId::kplus)->shownState(), 1);
        QCOMPARE(f.calc->key(KeyId::k7)->shownState(), 1);
        QCOMPARE(f.calc->LastEffectId, -1);
    }

    void hoverMovesFromKeyToKey() {
        Fixture f;
        QTest::mouseMove(f.calc->key(KeyId::kplus), f.calc->key(KeyId::kplus)->rect().center());
        QCOMPARE(f.calc->key(KeyId::kplus)->shownState(), 2);
        QCOMPARE(f.ctx.keys.KeyEffectId, keyEffectId(KeyId::kplus));
        // No leave event is sent for kplus. The move onto krav changes the effect id, and that
        // alone has to put the first key back to rest.
        QTest::mouseMove(f.calc->key(KeyId::krav), f.calc->key(KeyId::krav)->rect().center());
        QCOMPARE(f.calc->key(KeyId::kplus)->shownState(), 1);
        QCOMPARE(f.calc->key(KeyId::krav)->shownState(), 2);
    }

    void keypadActsOnPressRightButtonDoesNothing() {
        Fixture f;
        QTest::mousePress(f.calc->key(KeyId::k7), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!f.calc->panel()->text().contains(QLatin1Char('7')));
        QTest::mouseRelease(f.calc->key(KeyId::k7), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The right button enters no digit, but its release still leaves the key in the hover
        // picture.
        QCOMPARE(f.calc->key(KeyId::k7)->shownState(), 2);
        // the press enters the digit; a release far outside takes nothing back
        QTest::mousePress(f.calc->key(KeyId::k7), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // No hover comes before this press, so the press itself has to set both the pressed
        // picture and the effect id.
        QCOMPARE(f.calc->key(KeyId::k7)->shownState(), 3);
        QCOMPARE(f.ctx.keys.KeyEffectId, keyEffectId(KeyId::k7));
        QTest::mouseRelease(f.calc->key(KeyId::k7), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
        QVERIFY(f.calc->panel()->text().startsWith(QLatin1Char('7')));
    }

    // The key is 32 by 32 pixels, so its pixels run from 0 to 31, yet a release at 32 still acts.
    // The accepted range is 0 to 32 with both ends included; -1 and 33 are the first values
    // outside it.
    void toolKeyActsOnReleaseInside_data() {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("acts");
        QTest::newRow("centre") << QPoint(16, 16) << true;
        QTest::newRow("top-left corner") << QPoint(0, 0) << true;
        QTest::newRow("right and bottom edges") << QPoint(32, 32) << true;
        QTest::newRow("right of the key") << QPoint(33, 16) << false;
        QTest::newRow("below the key") << QPoint(16, 33) << false;
        QTest::newRow("left of the key") << QPoint(-1, 16) << false;
    }
    void toolKeyActsOnReleaseInside() {
        QFETCH(QPoint, release);
        QFETCH(bool, acts);
        Fixture f;
        // A 7 is entered first so that a change of sign shows as a leading minus on the display.
        f.click(f.calc->key(KeyId::k7));
        PictureKey* sign = f.calc->key(KeyId::PicPlusMin);
        // The release points in the data table are measured against this size. With another skin
        // size the edge rows would test the wrong pixels.
        QCOMPARE(sign->size(), QSize(32, 32));
        QTest::mousePress(sign, Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
        QCOMPARE(sign->shownState(), 3);
        QTest::mouseRelease(sign, Qt::LeftButton, Qt::NoModifier, release);
        QCOMPARE(f.calc->panel()->text().startsWith(QLatin1Char('-')), acts);
        QCOMPARE(sign->shownState(), 2); // the sign key shows hover after every release
    }

    void toggleKeyPictures() {
        Fixture f;
        f.ctx.settings.AlwaysOnTop = -1;
        // The setting was changed directly, so no key has been redrawn yet. An id that differs
        // from the last one makes offAllPicturesEffect() run its pass, and PicTop then takes its
        // picture from AlwaysOnTop: -1 is on, hence 3.
        f.ctx.keys.KeyEffectId = key_refresh::AfterSkinChooser;
        f.calc->offAllPicturesEffect();
        QCOMPARE(f.calc->key(KeyId::PicTop)->shownState(), 3);
        QTest::mouseMove(f.calc->key(KeyId::PicTop), QPoint(10, 10));
        QCOMPARE(f.calc->key(KeyId::PicTop)->shownState(), 4);
        // The press alone flips the toggle, without a release: from on with hover (4) to off with
        // hover (2).
        QTest::mousePress(f.calc->key(KeyId::PicTop), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(f.calc->key(KeyId::PicTop)->shownState(), 2);
    }

    void memorySelectorPressShowsSelectedHover() {
        Fixture f;
        // The selector changes on the press: picture 4 means selected and under the pointer at
        // once.
        QTest::mousePress(f.calc->key(KeyId::picM2), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(f.calc->key(KeyId::picM2)->shownState(), 4);
        QCOMPARE(f.ctx.keys.KeyEffectId, keyEffectId(KeyId::picM2));
    }

    void clearListActsOnPress() {
        Fixture f;
        for (PictureKey* key : {f.calc->key(KeyId::k7), f.calc->key(KeyId::kplus), f.calc->key(KeyId::k5),
                                f.calc->key(KeyId::krav)})
            f.click(key);
        const int before = f.calc->tape().count();
        // Clearing leaves a line on the tape, so the later "fewer than before" check needs more
        // than one line to start from.
        QVERIFY(before > 1);
        // Set by hand, so that finding it false afterwards proves the press on ClearList reset it.
        f.ctx.keys.KeyHeld = true;
        QTest::mousePress(f.calc->key(KeyId::ClearList), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(f.calc->tape().count() < before);
        QVERIFY(!f.ctx.keys.KeyHeld);
    }

    void keySleepRestsEveryKey() {
        Fixture f;
        f.calc->key(KeyId::k5)->showState(3);
        f.ctx.keys.KeyEffectId = keyEffectId(KeyId::k5);
        f.ctx.keys.KeyHeld = true;
        // The timer is started directly in place of a real key press. The check below runs the
        // event loop until k5 rests or 1000 ms have passed; by then the timeout must also have
        // dropped KeyHeld and the timer must have stopped.
        f.calc->tmrKeySleep()->start();
        QTRY_COMPARE_WITH_TIMEOUT(f.calc->key(KeyId::k5)->shownState(), 1, 1000);
        QVERIFY(!f.ctx.keys.KeyHeld);
        QVERIFY(!f.calc->tmrKeySleep()->isActive());
    }

    void sevenPlusFiveWithTheMouse() {
        Fixture f;
        QVERIFY(f.exposed);
        for (PictureKey* key : {f.calc->key(KeyId::k7), f.calc->key(KeyId::kplus), f.calc->key(KeyId::k5),
                                f.calc->key(KeyId::krav)})
            f.click(key);
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("12.00"));
        QStringList tape;
        for (int i = 0; i < f.calc->tape().count(); ++i)
            tape << f.calc->tape().text(i);
        // An operator stands after 24 blanks, in column 25, and numbers are right-justified to 25
        // characters. "7.00" therefore gets 21 blanks, and its last digit lines up with the
        // operator sign.
        const QString blanks(24, QLatin1Char(' '));
        const QStringList expected = {QStringLiteral("7.00").rightJustified(25), blanks + QStringLiteral("+"),
                                      QStringLiteral("5.00").rightJustified(25), blanks + QStringLiteral("="),
                                      QStringLiteral("12.00").rightJustified(25)};
        // Comparing the last five lines leaves out whatever the tape holds before the sum, such as
        // its opening marker.
        QCOMPARE(tape.mid(tape.size() - expected.size()), expected);
    }
};

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
