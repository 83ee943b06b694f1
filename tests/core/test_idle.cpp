// The program at rest: after the start-up with the default settings no timer of its own
// wakes it; a lit key, the corner animation and a chosen hot key each switch on only
// their own timer.
#include "calculator/key_table.h"
#include "start_fixture.h"

#include <QTimer>

using testing_support::TestEnv;

namespace {

// Counts the ticks of every QTimer in the program while it is installed.
class TimerTicks : public QObject {
  public:
    TimerTicks() { qApp->installEventFilter(this); }
    ~TimerTicks() override { qApp->removeEventFilter(this); }
    QStringList ticked;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
            const QObject* owner = watched->parent() ? watched->parent() : watched;
            ticked << QString::fromLatin1(owner->metaObject()->className()) + QLatin1Char(' ') +
                          owner->objectName();
        }
        return false;
    }
};

} // namespace

class IdleTest : public QObject {
    Q_OBJECT
  private slots:
    void restingWindowWakesNoTimer() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        Calc& calc = run.calc();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        QTest::qWait(200); // what the first show queued
        {
            TimerTicks ticks;
            QTest::qWait(2000);
            QVERIFY2(ticks.ticked.isEmpty(), qPrintable(ticks.ticked.join(QStringLiteral(", "))));
        }
        // Switched on all the same, as the windows that hide the calculator expect.
        QVERIFY(calc.tmrOffAllEffect()->isActive());
        QVERIFY(calc.tmrAnim()->isActive());
        QVERIFY(!calc.tmrOffAllEffect()->isTicking());
        QVERIFY(!calc.tmrHotKey()->isActive());

        // A lit key: the pointer is watched until the key rests again.
        run.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        calc.offAllPicturesEffect();
        QVERIFY(calc.tmrOffAllEffect()->isTicking());
        run.ctx.keys.KeyEffectId = 0;
        calc.offAllPicturesEffect();
        QVERIFY(!calc.tmrOffAllEffect()->isTicking());
        // Switched off, a lit key does not wake it.
        calc.tmrOffAllEffect()->stop();
        run.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        calc.offAllPicturesEffect();
        QVERIFY(!calc.tmrOffAllEffect()->isTicking());
        calc.tmrOffAllEffect()->start();
        QVERIFY(calc.tmrOffAllEffect()->isTicking());
    }

    void cornerAnimationTicksOnlyWhileOn() {
        TestEnv env;
        registerNumvox();
        setOption("animationOf", QStringLiteral("False"));
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        Calc& calc = run.calc();
        QVERIFY(calc.tmrAnim()->isActive() && !calc.tmrAnim()->isTicking());
        // The settings dialog switches it on while the timer is stopped, then starts it.
        calc.tmrAnim()->stop();
        run.ctx.settings.AnimationOn = true;
        calc.tmrAnim()->start();
        QVERIFY(calc.tmrAnim()->isTicking());
        QCOMPARE(calc.tmrAnim()->interval(), 10000);
    }
};

QTEST_MAIN(IdleTest)
#include "test_idle.moc"
