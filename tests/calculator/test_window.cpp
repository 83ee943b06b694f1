// The calculator as a window, offscreen: views, region, on top, hot key, animation,
// dragging, the window menu and the commands that open the other windows.
#include "window_fixture.h"

#include "cash/ccash.h"
#include "core/ini_file.h"
#include "options/options.h"
#include "platform/vb/vb_error.h"
#include "skin/scins.h"

#include "calculator/calc_state.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

// The event names no button and carries LeftButton only in the held-buttons state, as Qt does for
// a move during a drag. sendEvent runs the handler before it returns, so callers can check the
// window's position straight away. The global point is taken from where the widget is at the call,
// so after the window has moved the same local point gives another global one.
void moveWithLeft(QWidget* w, const QPoint& local) {
    QMouseEvent e(QEvent::MouseMove, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Separators come back as "-", so one list comparison covers the entries, their order and their
// grouping. An action without an object name shows up as an empty string.
QStringList menuNames(QMenu* menu) {
    QStringList names;
    for (QAction* a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

} // namespace

// Each test body builds its own WindowFixture, so settings, skin values and key state changed
// through f.ctx do not leak into the next test. Timer slots are mostly called directly, which
// makes the number of ticks exact instead of dependent on the clock.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    // AlwaysOnTop runs 0, -1, -2, -1: 0 is left by the first click, and from then on the value
    // swaps between -1 (on top) and -2 (not on top). The picture state and the tooltip have to
    // follow each switch.
    void onTopCycle() {
        WindowFixture f;
        QCOMPARE(f.ctx.settings.AlwaysOnTop, 0);
        f.calc->PicTop_Clicked(); // the first switch after a fresh start puts it on top
        QCOMPARE(f.ctx.settings.AlwaysOnTop, -1);
        QCOMPARE(f.calc->key(KeyId::PicTop)->shownState(), 4);
        QCOMPARE(f.calc->key(KeyId::PicTop)->toolTip(), QStringLiteral("Disable always on top (Ctrl+T)"));
        QVERIFY(f.calc->windowFlags() & Qt::WindowStaysOnTopHint);
        // The widget and its native window handle hold their own flags, and
        // QWidget::setWindowFlags hides a visible widget. So both sets of flags are checked,
        // together with visibility.
        QVERIFY(f.calc->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.calc->isVisible()); // switching does not hide or recreate the window
        f.calc->PicTop_Clicked();
        QCOMPARE(f.ctx.settings.AlwaysOnTop, -2);
        QCOMPARE(f.calc->key(KeyId::PicTop)->shownState(), 2);
        QCOMPARE(f.calc->key(KeyId::PicTop)->toolTip(), QStringLiteral("Enable always on top (Ctrl+T)"));
        QVERIFY(!(f.calc->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        f.calc->PicTop_Clicked();
        QCOMPARE(f.ctx.settings.AlwaysOnTop, -1);
        // The language changes between two clicks, and the tooltip is read after the next one.
        // That click goes from -1 to -2, hence the text that offers to enable.
        f.ctx.settings.UiLanguage = 1;
        f.calc->PicTop_Clicked();
        QCOMPARE(f.calc->key(KeyId::PicTop)->toolTip(), QStringLiteral("Включить поверх всех окон (Ctrl+T)"));
    }

    void smallAndBigView() {
        WindowFixture f;
        SkinLook& look = f.ctx.skin;
        QCOMPARE(f.ctx.settings.BigView, std::int16_t(0));
        f.calc->PicCl_Clicked();
        QCOMPARE(f.ctx.settings.BigView, std::int16_t(1));
        // The skin holds sizes at 15 units to the pixel. The big view drops the fraction while the
        // small view rounds: a width of 3010 would give 200 pixels here but 201 in the small view.
        QCOMPARE(f.calc->size(), QSize(look.BigViewWidth / 15, look.BigViewHeight / 15));
        QVERIFY(f.calc->PicNiz()->isHidden());
        QVERIFY(f.calc->picPravo()->isHidden());
        QCOMPARE(f.calc->key(KeyId::PicCl)->shownState(), 4);
        // Kept to show that the English tooltip is the same in both views. The Russian texts
        // further down differ by view.
        const QString bigTip = f.calc->key(KeyId::PicCl)->toolTip();
        QCOMPARE(f.calc->mask().boundingRect(), QRect(0, 0, f.calc->width() + 1, f.calc->height() + 1));

        f.calc->PicCl_Clicked();
        QCOMPARE(f.ctx.settings.BigView, std::int16_t(0));
        QCOMPARE(f.calc->size(),
                 QSize(qRound(look.SmallViewWidth / 15.0), qRound(look.SmallViewHeight / 15.0)));
        QVERIFY(!f.calc->PicNiz()->isHidden());  // HorizontalStripVisible 1
        QVERIFY(f.calc->picPravo()->isHidden()); // VerticalStripVisible 0
        QCOMPARE(f.calc->key(KeyId::PicCl)->shownState(), 2);
        QCOMPARE(f.calc->key(KeyId::PicCl)->toolTip(), bigTip);
        QCOMPARE(bigTip, QStringLiteral("Change the size of calculator (Ctrl+M)"));
        // the region follows the new size
        QCOMPARE(f.calc->mask().boundingRect(), QRect(0, 0, f.calc->width() + 1, f.calc->height() + 1));

        f.ctx.settings.UiLanguage = 1;
        f.calc->PicCl_Clicked();
        QCOMPARE(f.calc->key(KeyId::PicCl)->toolTip(), QStringLiteral("Скрыть подробные данные (Ctrl+M)"));
        f.calc->PicCl_Clicked();
        QCOMPARE(f.calc->key(KeyId::PicCl)->toolTip(),
                 QStringLiteral("Отобразить подробные данные (Ctrl+M)"));
    }

    // One zero radius is enough to get a plain rectangle of exactly w by h, which is why only
    // CornerRoundX is 0 in the first half. With both radii set, the region is rounded and reaches
    // one pixel further to the right and down.
    void region() {
        WindowFixture f;
        const int w = f.calc->width(), h = f.calc->height();
        f.ctx.skin.CornerRoundX = 0;
        f.ctx.skin.CornerRoundY = 10;
        f.calc->transpar();
        QCOMPARE(f.calc->mask(), QRegion(0, 0, w, h));

        f.ctx.skin.CornerRoundX = 15;
        f.ctx.skin.CornerRoundY = 15;
        f.calc->transpar();
        const QRegion m = f.calc->mask();
        QCOMPARE(m.boundingRect(), QRect(0, 0, w + 1, h + 1));
        // Since the rounded region is w + 1 wide, its x values run from 0 to w inclusive. For w =
        // 200 the right corner point is therefore x = 200, not 199. The four corners must be cut
        // off, while the middles of the same edges stay inside.
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QVERIFY2(!m.contains(corner),
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        for (const QPoint inside :
             {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w, h / 2), QPoint(w / 2, h), QPoint(7, 7)})
            QVERIFY(m.contains(inside));
    }

    void scaleAndFrame() {
        WindowFixture f;
        QCOMPARE(f.calc->ScalX(10), 150);
        QCOMPARE(f.calc->ScalY(-3), -45);
        // 200000000 * 15 is 3000000000, above the 32-bit limit of 2147483647, so the scaling must
        // throw error 6, the Visual Basic overflow error, rather than wrap round.
        try {
            (void)f.calc->ScalX(200000000);
            QFAIL("no overflow");
        } catch (const vb::VbError& e) {
            QCOMPARE(e.number(), 6);
        }
        f.calc->OpredRect();
        QCOMPARE(f.ctx.skin.FrameWidth, 0); // borderless
        QCOMPARE(f.ctx.skin.FrameHeight, 0);
    }

    // The two flags are the light expected while the calculator is hidden and after it is shown
    // again. With lamp 0 the light goes off with the window and comes back with it; the other two
    // rows keep one value throughout.
    void hotKeyTapsHideAndShow_data() {
        QTest::addColumn<int>("lamp");
        QTest::addColumn<bool>("lightHidden");
        QTest::addColumn<bool>("lightShown");
        QTest::newRow("lamp 0 follows the calculator") << 0 << false << true;
        QTest::newRow("lamp 1 always on") << 1 << true << true;
        QTest::newRow("lamp 2 always off") << 2 << false << false;
    }
    void hotKeyTapsHideAndShow() {
        QFETCH(int, lamp);
        QFETCH(bool, lightHidden);
        QFETCH(bool, lightShown);
        WindowFixture f;
        // HotKeyLock picks the key that is polled: 1 stands for key 144, 2 for key 145 in the next
        // test, and 0 turns the poll off.
        f.ctx.settings.HotKeyLock = 1;
        f.ctx.settings.HotKeyLamp = lamp;
        // Started by hand so that the test can see hiding stop it and showing start it again.
        f.calc->tmrOffAllEffect()->start();
        // a tap between two polls reads 1, then 0
        f.keyboard.tap(144);
        // The first poll sees the key down and changes nothing yet. The second sees it up and
        // toggles the window, so one tap takes two polls.
        f.calc->tmrHotKey_Timer();
        QVERIFY(f.calc->isVisible());
        f.calc->tmrHotKey_Timer();
        QVERIFY(!f.calc->isVisible());
        QCOMPARE(f.keyboard.light(144), lightHidden);
        QVERIFY(!f.calc->tmrAnim()->isActive());
        QVERIFY(!f.calc->tmrOffAllEffect()->isActive());
        // The lowest bit mirrors the light: 128 with the light off, 128 + 1 = 129 with it on.
        QCOMPARE(f.ctx.flags.KeyboardState[144], std::uint8_t(lightHidden ? 129 : 128));

        f.keyboard.tap(144);
        f.calc->tmrHotKey_Timer();
        f.calc->tmrHotKey_Timer();
        QVERIFY(f.calc->isVisible());
        QCOMPARE(f.keyboard.light(144), lightShown);
        QVERIFY(f.calc->tmrAnim()->isActive());
        QVERIFY(f.calc->tmrOffAllEffect()->isActive());
        QVERIFY(!f.keyboard.light(145)); // only the chosen key's light
    }

    void hotKeyHeldActsOnRelease() {
        WindowFixture f;
        f.ctx.settings.HotKeyLock = 2;
        f.keyboard.press(145);
        // However many polls see the key down, the window stays. Acting on each of them would make
        // it flicker while the key is held.
        for (int i = 0; i < 5; ++i)
            f.calc->tmrHotKey_Timer();
        QVERIFY(f.calc->isVisible());
        f.keyboard.release(145);
        f.calc->tmrHotKey_Timer();
        QVERIFY(!f.calc->isVisible());
        QVERIFY(!f.keyboard.light(145));
        // no hot key: the poll does nothing, whatever the keys do
        f.ctx.settings.HotKeyLock = 0;
        // The window is still hidden from the first half, so a toggle would make it visible again.
        // The unchanged write count shows that the idle poll leaves the keyboard lights alone too.
        const int writes = f.keyboard.writes;
        f.keyboard.tap(145);
        f.calc->tmrHotKey_Timer();
        f.calc->tmrHotKey_Timer();
        QVERIFY(!f.calc->isVisible());
        QCOMPARE(f.keyboard.writes, writes);
    }

    // A hot key may be chosen while no keyboard is available. The poll has to cope with the null
    // pointer and leave the window as it is.
    void hotKeyWithoutKeyboardDoesNothing() {
        WindowFixture f;
        f.ctx.keyboard = nullptr;
        f.ctx.settings.HotKeyLock = 1;
        f.calc->tmrHotKey_Timer();
        f.calc->tmrHotKey_Timer();
        QVERIFY(f.calc->isVisible());
    }

    void cornerAnimation() {
        WindowFixture f;
        // A fixed random value together with a probability of 100 makes the animation start on the
        // first tick, so the frames below are predictable.
        f.calc->cornerAnimation.setRandomSource([] { return 0.5f; });
        f.ctx.skin.AnimProbability = 100;
        f.calc->tmrAnim_Timer();
        // Equal cache keys mean that both pictures share the same image data, so no pixels need
        // comparing.
        QCOMPARE(f.calc->Ugol()->picture().cacheKey(), f.calc->ImageList3().picture(2).cacheKey());
        // The timer ticks every 100 ms while the corner plays and goes back to 10000 ms at rest.
        // The caption starts at "C" on the first tick and is whole again on the tenth, when the
        // corner returns to picture 1.
        QCOMPARE(f.calc->tmrAnim()->interval(), 100);
        QCOMPARE(f.calc->windowTitle(), QStringLiteral("C"));
        for (int i = 0; i < 9; ++i)
            f.calc->tmrAnim_Timer();
        QCOMPARE(f.calc->Ugol()->picture().cacheKey(), f.calc->ImageList3().picture(1).cacheKey());
        QCOMPARE(f.calc->tmrAnim()->interval(), 10000);
        QCOMPARE(f.calc->windowTitle(), QStringLiteral("Calculator"));

        // switched off, or probability 0: the corner rests and the caption stays
        f.ctx.skin.AnimProbability = 0;
        // Two ticks follow, one for each way of switching the animation off, and the picture and
        // caption are checked after both.
        f.calc->setWindowTitle(QStringLiteral("Calculator"));
        f.calc->tmrAnim_Timer();
        f.ctx.skin.AnimProbability = 100;
        f.ctx.settings.AnimationOn = false;
        f.calc->tmrAnim_Timer();
        QCOMPARE(f.calc->Ugol()->picture().cacheKey(), f.calc->ImageList3().picture(1).cacheKey());
        QCOMPARE(f.calc->windowTitle(), QStringLiteral("Calculator"));
    }

    void minimizeStopsTimers() {
        WindowFixture f;
        // This timer is started here because the test needs it running before the window is
        // minimized; otherwise its stop would prove nothing.
        f.calc->tmrOffAllEffect()->start();
        f.calc->showMinimized();
        QVERIFY(!f.calc->tmrAnim()->isActive());
        QVERIFY(!f.calc->tmrOffAllEffect()->isActive());
        f.calc->showNormal();
        QVERIFY(f.calc->tmrAnim()->isActive());
        QVERIFY(f.calc->tmrOffAllEffect()->isActive());
    }

    void activationFocusesTheSink() {
        WindowFixture f;
        f.calc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.calc.get()));
        // Focus arrives through the event loop after activation, so the check retries instead of
        // comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), f.calc->opb());
        QCOMPARE(f.calc->cursor().shape(), Qt::ArrowCursor);
    }

    void dragMovesTheWindow() {
        WindowFixture f;
        for (PictureKey* surface : {f.calc->picMain(), f.calc->Ugol()}) {
            // Read anew for each surface, because the drag on the first one leaves the window in
            // its new place.
            const QPoint start = f.calc->pos();
            QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            moveWithLeft(surface, QPoint(5, 5));
            // less than the drag distance: still a click
            moveWithLeft(surface, QPoint(5, 5 + QApplication::startDragDistance() - 1));
            QCOMPARE(f.calc->pos(), start);
            // From (5, 5) to (25, 15) is 20 across and 10 down. The window moves by that whole
            // offset, so the pixels used up before the drag began are not lost.
            moveWithLeft(surface, QPoint(25, 15));
            QCOMPARE(f.calc->pos(), start + QPoint(20, 10));
            QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
            QVERIFY(!f.calc->control<QMenu>("mnuForm")->isVisible()); // a left release opens nothing
        }
        // a move over the background rests the lit key
        f.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        f.calc->offAllPicturesEffect();
        f.calc->key(KeyId::kplus)->showState(2);
        QTest::mouseMove(f.calc->picMain(), QPoint(3, 3));
        QCOMPARE(f.ctx.keys.KeyEffectId, 0);
        QCOMPARE(f.calc->key(KeyId::kplus)->shownState(), 1);
    }

    void displaySurface() {
        WindowFixture f;
        ShapedLabel* panel = f.calc->panel();
        // a pointer move over the display rests the lit key, as the background does
        f.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        f.calc->offAllPicturesEffect();
        QTest::mouseMove(panel, QPoint(4, 4));
        QTRY_COMPARE(f.ctx.keys.KeyEffectId, 0);
        // a double click changes the sign
        QTest::keyClick(f.calc.get(), Qt::Key_4);
        // The 4 typed just before gives the display a nonzero value, so the new sign shows as a
        // leading minus.
        QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QVERIFY2(panel->text().startsWith(QLatin1Char('-')), qPrintable(panel->text()));
        // Tab moves no focus away from the sink
        f.calc->opb()->setFocus();
        // Cleared first, so that KeyHeld can only become true if opb receives Tab as an ordinary
        // key press. Had Qt used Tab to change focus, the flag would stay false.
        f.ctx.keys.KeyHeld = false;
        QTest::keyClick(f.calc->opb(), Qt::Key_Tab);
        QVERIFY(f.ctx.keys.KeyHeld);
    }

    void wordsLineSurface() {
        WindowFixture f;
        ShapedLabel* words = f.calc->text_vemt();
        f.ctx.keys.KeyEffectId = keyEffectId(KeyId::kplus);
        f.calc->offAllPicturesEffect();
        const QPoint start = f.calc->pos();
        // a move rests the keys but starts no drag
        QTest::mouseMove(words, QPoint(5, 5));
        // The left button counts as held here, but no press came before on this label, so the
        // window must stay put.
        moveWithLeft(words, QPoint(25, 15));
        QCOMPARE(f.calc->pos(), start);
        QCOMPARE(f.ctx.keys.KeyEffectId, 0);
        // the press does once the pointer has moved the drag distance, and the release ends it
        QTest::mousePress(words, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // One pixel short of the drag distance, the longest move that still counts as a click.
        const int near = QApplication::startDragDistance() - 1;
        moveWithLeft(words, QPoint(5 + near, 5));
        QCOMPARE(f.calc->pos(), start);
        moveWithLeft(words, QPoint(25, 15));
        QCOMPARE(f.calc->pos(), start + QPoint(20, 10));
        QTest::mouseRelease(words, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
        // The left button is still reported as held, yet the release has ended the drag, so the
        // window keeps the offset of (20, 10).
        moveWithLeft(words, QPoint(45, 25));
        QCOMPARE(f.calc->pos(), start + QPoint(20, 10));
    }

    void windowMenu() {
        WindowFixture f;
        QCOMPARE(menuNames(f.calc->control<QMenu>("mnuForm")),
                 (QStringList{"mnuHelp", "-", "mnuScins", "mnuOption", "mnuTools", "-", "mnuRestore",
                              "mnuMinimized", "-", "mnuClose"}));
        QTest::mouseRelease(f.calc->Ugol(), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        // The menu may appear only once events are processed, hence the retry.
        QTRY_VERIFY(f.calc->control<QMenu>("mnuForm")->isVisible());
        QVERIFY(!f.calc->control<QAction>("mnuRestore")->isEnabled()); // the calculator is visible
        f.calc->control<QMenu>("mnuForm")->hide();
        // picMain only inside the picture
        QTest::mouseRelease(f.calc->picMain(), Qt::RightButton, Qt::NoModifier, QPoint(-3, 2));
        QVERIFY(!f.calc->control<QMenu>("mnuForm")->isVisible());
        QTest::mouseRelease(f.calc->picMain(), Qt::RightButton, Qt::NoModifier, QPoint(3, 2));
        QTRY_VERIFY(f.calc->control<QMenu>("mnuForm")->isVisible());
        f.calc->control<QMenu>("mnuForm")->hide();
        f.calc->control<QAction>("mnuHelp")->trigger(); // the help of the interface language
        // The fixture's shell records what it is asked to open, so one entry means that the help
        // was requested exactly once.
        QCOMPARE(f.shell.opened.size(), size_t(1));
    }

    void cashWindowToggle() {
        WindowFixture f;
        f.calc->toggleCashWindow();
        CCash* cash = f.ctx.forms.cash;
        QVERIFY(cash && cash->isVisible());
        QVERIFY(f.ctx.flags.CashShown);
        QCOMPARE(f.calc->key(KeyId::PicCash)->shownState(), 4);
        QCOMPARE(f.calc->key(KeyId::PicCash)->toolTip(),
                 QStringLiteral("Hide cash money and Date Calculator (Ctrl+I)"));
        // Moved before the window is hidden, because hiding is what writes the position to the ini
        // file.
        cash->move(150, 90);
        f.calc->toggleCashWindow();
        QVERIFY(!cash->isVisible());
        QVERIFY(!f.ctx.flags.CashShown);
        QCOMPARE(f.calc->key(KeyId::PicCash)->shownState(), 1);
        QCOMPARE(f.calc->key(KeyId::PicCash)->toolTip(),
                 QStringLiteral("Show cash money and Date Calculator (Ctrl+I)"));
        const QString ini = f.ctx.settings.IniPath;
        // Positions are stored at 15 units to the pixel: at (150, 90) Left becomes 2250 and Top
        // 1350. The expected values come from the window's real position, so they hold even if the
        // platform places it elsewhere.
        QCOMPARE(iniRead(ini, "Cash", "Top", ""), QString::number(cash->pos().y() * 15));
        QCOMPARE(iniRead(ini, "Cash", "Left", ""), QString::number(cash->pos().x() * 15));
    }

    void optionsCommand() {
        WindowFixture f;
        f.calc->toggleCashWindow();
        f.calc->tmrOffAllEffect()->start();
        f.calc->tmrHotKey()->start();
        // Ctrl+O, then the menu entry once the dialog is closed again.
        QTest::keyClick(f.calc.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(f.ctx.forms.options && f.ctx.forms.options->isVisible());
        QVERIFY(!f.calc->isVisible());
        QVERIFY(!f.ctx.forms.cash->isVisible());
        QVERIFY(f.ctx.flags.CalcWasShown);
        // CashShown stays true although the window is hidden, unlike after toggleCashWindow, which
        // clears it. Together with CalcWasShown it records which windows have to return when the
        // dialog closes.
        QVERIFY(f.ctx.flags.CashShown);
        QVERIFY(!f.calc->tmrAnim()->isActive());
        QVERIFY(!f.calc->tmrOffAllEffect()->isActive());
        QTest::keyClick(f.ctx.forms.options, Qt::Key_Escape);
        QVERIFY(f.calc->isVisible() && f.ctx.forms.cash->isVisible());
        f.calc->control<QAction>("mnuOption")->trigger();
        QVERIFY(f.ctx.forms.options->isVisible());
        QVERIFY(!f.calc->isVisible());
        // While the poll is stopped, a tap on the hot key cannot bring the calculator back over
        // the open dialog.
        QVERIFY(!f.calc->tmrHotKey()->isActive());
    }

    void skinChooserCommand() {
        WindowFixture f;
        f.calc->toggleCashWindow();
        f.calc->control<QAction>("mnuScins")->trigger();
        QVERIFY(!f.calc->isVisible());
        QVERIFY(!f.ctx.forms.cash->isVisible());
        QVERIFY(f.ctx.forms.scins && f.ctx.forms.scins->isVisible());
        // Closing the chooser is what brings the calculator back; nothing else in this test shows
        // it.
        f.ctx.forms.scins->close();
        QVERIFY(f.calc->isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
