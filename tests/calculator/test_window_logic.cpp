// The window's rules without a window: the region, the hot-key readings and the lock-key
// light, the corner animation.
#include "calculator/corner_anim.h"
#include "calculator/hot_key.h"
#include "calculator/window_region.h"

#include <QtTest>

// A slot whose name ends in _data fills the rows for the slot of the same name, which QtTest then
// runs once per row. The other slots run once. The slots build the objects they test themselves,
// so none depends on what an earlier one left behind.
class WindowLogicTest : public QObject {
    Q_OBJECT
  private slots:
    // cw and ch are the client size, w and h the size of the whole window. The frame row shows how
    // the edges follow: the side border is (108 - 100) / 2 = 4 and the top is 103 - 80 - 4 = 19,
    // the caption without the bottom border.
    void region_data() {
        QTest::addColumn<int>("cw");
        QTest::addColumn<int>("ch");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("roundX");
        QTest::addColumn<int>("roundY");
        QTest::addColumn<QList<int>>("expected"); // left, top, right, bottom, ellipse w, ellipse h
        QTest::newRow("corners 0: the window itself")
            << 244 << 463 << 244.0 << 463.0 << 0 << 0 << QList<int>{0, 0, 244, 463, 0, 0};
        // With one corner value at 0 the right and bottom edges stay at 244 and 463, yet the other
        // value still comes back as an ellipse size.
        QTest::newRow("one corner value 0: no extra pixel")
            << 244 << 463 << 244.0 << 463.0 << 0 << 10 << QList<int>{0, 0, 244, 463, 10, 0};
        QTest::newRow("15/15: one pixel wider and taller")
            << 244 << 463 << 244.0 << 463.0 << 15 << 15 << QList<int>{0, 0, 245, 464, 15, 15};
        QTest::newRow("RoundX is the height, RoundY the width")
            << 100 << 80 << 100.0 << 80.0 << 6 << 20 << QList<int>{0, 0, 101, 81, 20, 6};
        // A framed window: the border on each side, the caption above the client area.
        QTest::newRow("frame 4, caption 19")
            << 100 << 80 << 108.0 << 103.0 << 0 << 0 << QList<int>{4, 19, 104, 99, 0, 0};
        // The border is (103 - 100) / 2 = 1.5, rounded to 2. The other edges fit that rounded
        // border: top 85 - 80 - 2 = 3, right 103 - 2 = 101, bottom 85 - 2 = 83. Left plus client
        // width would give 102 instead.
        QTest::newRow("half pixels round to even")
            << 100 << 80 << 103.0 << 85.0 << 0 << 0 << QList<int>{2, 3, 101, 83, 0, 0};
    }
    void region() {
        QFETCH(int, cw);
        QFETCH(int, ch);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(int, roundX);
        QFETCH(int, roundY);
        QFETCH(QList<int>, expected);
        const region::RoundRect r = region::windowRegion(cw, ch, w, h, roundX, roundY);
        // The parentheses around the list are needed: braces do not protect commas from the
        // preprocessor, which would otherwise split the list into several macro arguments.
        QCOMPARE((QList<int>{r.left, r.top, r.right, r.bottom, r.ellipseWidth, r.ellipseHeight}), expected);
    }

    // Readings are signed 16-bit values: -32768 has just the top bit set, -32767 the top and the
    // lowest bit, 1 just the lowest. A release is expected at the first 0 after a nonzero reading,
    // and at the following 0 no longer.
    void hotKeyReadings_data() {
        QTest::addColumn<QList<int>>("readings");
        QTest::addColumn<QList<bool>>("released");
        QTest::newRow("tap between two polls")
            << QList<int>{0, 1, 0, 0} << QList<bool>{false, false, true, false};
        QTest::newRow("held: nothing until let go")
            << QList<int>{-32767, -32768, -32768, 0} << QList<bool>{false, false, false, true};
        QTest::newRow("pressed and still down at the poll")
            << QList<int>{-32767, 0} << QList<bool>{false, true};
        QTest::newRow("two taps") << QList<int>{1, 0, 1, 0} << QList<bool>{false, true, false, true};
    }
    void hotKeyReadings() {
        QFETCH(QList<int>, readings);
        QFETCH(QList<bool>, released);
        // One object takes the whole row, because the answer for a reading depends on the readings
        // before it.
        HotKeyReadings r;
        for (qsizetype i = 0; i < readings.size(); ++i)
            QCOMPARE(r.released(static_cast<std::int16_t>(readings[i])), released[i]);
    }

    void lightRule() {
        // HotKeyLamp 0 follows the calculator, 1 always on, 2 always off.
        QVERIFY(hotkey::lightOn(0, true));
        QVERIFY(!hotkey::lightOn(0, false));
        QVERIFY(hotkey::lightOn(1, true));
        QVERIFY(hotkey::lightOn(1, false));
        QVERIFY(!hotkey::lightOn(2, true));
        QVERIFY(!hotkey::lightOn(2, false));
        QCOMPARE(hotkey::polledKey(0), 0);
        QCOMPARE(hotkey::polledKey(1), hotkey::VK_NUMLOCK);
        QCOMPARE(hotkey::polledKey(2), hotkey::VK_SCROLL);
        // Setting 2 gives the same key for polling and for the light. Setting 3 has no light key,
        // which is expressed as 0, as polledKey does for setting 0.
        QCOMPARE(hotkey::lightKey(2), hotkey::VK_SCROLL);
        QCOMPARE(hotkey::lightKey(3), 0);
    }

    void animationRunWithProbability100() {
        CornerAnimation anim;
        // The random number is compared as a percentage: 0.99 becomes 99, which is within the 100
        // percent of the timing below, so the first tick starts a run.
        anim.setRandomSource([] { return 0.99f; });
        // The values are the start probability in percent, the interval between frames and the
        // interval of the resting picture.
        const AnimTiming timing{100, 100, 10000};
        QStringList captions;
        // A full run takes ten ticks. Ticks 1 to 9 show pictures 2 to 10, and the tenth already
        // returns to picture 1 with the long interval.
        for (int tick = 1; tick <= 10; ++tick) {
            const CornerAnimation::Step s = anim.tick(true, timing, 0);
            captions << s.caption;
            if (tick < 10) {
                QCOMPARE(s.picture, tick + 1);
                QCOMPARE(s.interval, 100);
            } else {
                // frame 11 gives way to the resting frame in the same tick
                QCOMPARE(s.picture, 1);
                QCOMPARE(s.interval, 10000);
            }
        }
        QCOMPARE(captions.first(), QStringLiteral("C"));
        QCOMPARE(captions.last(), QStringLiteral("Calculator"));
        QCOMPARE(anim.counter(), 0);
        // the next idle tick starts again
        QCOMPARE(anim.tick(true, timing, 0).picture, 2);
    }

    void animationRussianCaptionStartsAtTwoLetters() {
        CornerAnimation anim;
        anim.setRandomSource([] { return 0.0f; });
        const AnimTiming timing{0, 100, 10000};
        QCOMPARE(anim.tick(true, timing, 1).caption, QStringLiteral("Ка"));
        // These eight ticks follow the first one, so the check after the loop sees the tenth and
        // last tick. The Russian word has eleven letters, one more than the run has ticks, and is
        // complete there because the caption began with two.
        for (int i = 0; i < 8; ++i)
            anim.tick(true, timing, 1);
        QCOMPARE(anim.tick(true, timing, 1).caption, QStringLiteral("Калькулятор"));
    }

    void animationProbabilityZeroAndOff() {
        CornerAnimation anim;
        anim.setRandomSource([] { return 0.001f; });
        const AnimTiming timing{0, 100, 10000};
        // 0.1 is above 0 percent: no run starts
        for (int i = 0; i < 5; ++i) {
            const CornerAnimation::Step s = anim.tick(true, timing, 0);
            // An idle tick is told apart by its values: picture 0, interval -1 and a null caption,
            // which isNull distinguishes from one that is merely empty.
            QCOMPARE(s.picture, 0);
            QCOMPARE(s.interval, -1);
            QVERIFY(s.caption.isNull());
        }
        // exactly 0 starts one
        anim.setRandomSource([] { return 0.0f; });
        QCOMPARE(anim.tick(true, timing, 0).picture, 2);
        // switched off: nothing at all, the run does not go on
        const CornerAnimation::Step off = anim.tick(false, timing, 0);
        QCOMPARE(off.picture, 0);
        // The counter keeps the 2 it reached on the tick before, so switching off neither advances
        // nor resets the run.
        QCOMPARE(anim.counter(), 2);
    }

    void runtimeRandomIsTheSameEveryRun() {
        // The two generators are drawn from in turn. If they shared their state, each would take
        // numbers from the other's sequence and the pairs would differ.
        RuntimeRandom a, b;
        for (int i = 0; i < 100; ++i) {
            const float x = a.next();
            QCOMPARE(x, b.next());
            QVERIFY(x >= 0.0f && x < 1.0f);
        }
        // A new generator is needed here, since a and b are already a hundred numbers on. Scaling
        // by 1e7 compares seven decimals as whole numbers: 0.7055475 becomes 7055475.
        RuntimeRandom c;
        // the original runtime's first numbers
        QCOMPARE(qRound(c.next() * 1e7f), 7055475);
        QCOMPARE(qRound(c.next() * 1e7f), 5334240);
    }
};

QTEST_GUILESS_MAIN(WindowLogicTest)
#include "test_window_logic.moc"
