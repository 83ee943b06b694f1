// The cash window's keys through a real X server (run under xvfb-run), made by the server
// itself (XTest) with no pause anywhere: a shortcut acts on a chord however short, also when
// its modifier comes up with its key, and a key the window has seen still reaches the control
// with the focus (Space on a focused button presses it and lets it up again).
#include "calculator/window_fixture.h"
#include "cash/ccash.h"
#include "cash/date_text.h"
#include "platform/automation/registrar.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Keys made by the server, sent in one go.
struct Keys {
    Display* display = XOpenDisplay(nullptr);
    ~Keys() {
        if (display) XCloseDisplay(display);
    }
    void send(KeySym sym, bool down) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
    }
    // The modifiers down, the key down; then both up, the key first or the modifiers first.
    void chord(const QList<KeySym>& modifiers, KeySym key, bool modifiersUpFirst) {
        for (KeySym m : modifiers)
            send(m, true);
        send(key, true);
        if (!modifiersUpFirst) send(key, false);
        for (KeySym m : modifiers)
            send(m, false);
        if (modifiersUpFirst) send(key, false);
        XSync(display, False);
    }
};

struct CashX11 : WindowFixture {
    CCash* cash = nullptr;

    CashX11() {
        automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        ctx.vemt.create();
        cash = &cashForm(ctx);
    }
    bool showActive() {
        cash->show();
        cash->activateWindow();
        return QTest::qWaitForWindowActive(cash);
    }
    template <typename T> T* get(const char* name) const { return cash->findChild<T*>(QLatin1String(name)); }
};

} // namespace

class CashKeysX11Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Run by the x11 label under xvfb-run: a missing server is a failure, not a skip.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QLocale::setDefault(kUs);
    }

    void quickChord_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<KeySym>>("modifiers");
        QTest::addColumn<bool>("modifiersUpFirst");
        QTest::addColumn<QString>("copied"); // "words", "start", "end" or "" for nothing
        const QList<KeySym> ctrl{XK_Control_L}, ctrlAlt{XK_Control_L, XK_Alt_L};
        QTest::newRow("Ctrl+C, count page, C up first") << 1 << ctrl << false << "words";
        QTest::newRow("Ctrl+C, count page, Ctrl up first") << 1 << ctrl << true << "words";
        QTest::newRow("Ctrl+C, calendar, Ctrl up first") << 2 << ctrl << true << "end";
        QTest::newRow("Ctrl+Alt+C, calendar, modifiers up first") << 2 << ctrlAlt << true << "start";
        // Shift held with the key counts at either end: no shortcut has it.
        QTest::newRow("Ctrl+Shift+C, modifiers up first")
            << 1 << QList<KeySym>{XK_Control_L, XK_Shift_L} << true << "";
    }
    void quickChord() {
        QFETCH(int, page);
        QFETCH(QList<KeySym>, modifiers);
        QFETCH(bool, modifiersUpFirst);
        QFETCH(QString, copied);
        CashX11 f;
        f.cash->selectPage(cash::Page(page));
        QVERIFY(f.showActive());
        f.cash->control<QLineEdit>(cash::CashId::txt, 1)->setText(QStringLiteral("3"));
        f.cash->Razchet();
        f.get<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(1999, 4, 3));
        f.get<QCalendarWidget>("MonthView2")->setSelectedDate(QDate(2001, 5, 6));
        QWidget* focus = page == 1 ? static_cast<QWidget*>(f.cash->control<QLineEdit>(cash::CashId::txt, 2))
                                   : f.get<QLineEdit>("txtAddDay");
        focus->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focus->hasFocus());
        const QString before = QStringLiteral("before");
        QGuiApplication::clipboard()->setText(before);
        const QString expected = copied == u"words"   ? f.get<QLabel>("lblVemt")->text()
                                 : copied == u"start" ? dates::shortDateText(QDate(1999, 4, 3), kUs)
                                 : copied == u"end"   ? dates::shortDateText(QDate(2001, 5, 6), kUs)
                                                      : before;
        Keys().chord(modifiers, XK_c, modifiersUpFirst);
        if (copied.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(QGuiApplication::clipboard()->text(), before);
        } else {
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), expected);
        }
    }

    void spaceOnAFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Calculate") << "cmbAddCalculate";
        QTest::newRow("-") << "opbSub";
    }
    void spaceOnAFocusedButton() {
        QFETCH(QString, button);
        CashX11 f;
        f.cash->selectPage(cash::Page::Calendar);
        QVERIFY(f.showActive());
        auto* b = f.cash->findChild<QPushButton*>(button);
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        QSignalSpy clicked(b, &QPushButton::clicked);
        Keys().chord({}, XK_space, false);
        QTRY_COMPARE(clicked.count(), 1);
        QVERIFY(!b->isDown());
        // The keys the window acts on still reach it first: Ctrl+Space shows the calculator.
        f.calc->hide();
        Keys().chord({XK_Control_L}, XK_space, false);
        QTRY_VERIFY(f.calc->isVisible());
    }
};

QTEST_MAIN(CashKeysX11Test)
#include "test_cash_keys_x11.moc"
