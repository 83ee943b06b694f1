// The settings dialog on the real program: filling, OK, Cancel, Default, the openers and
// the closing step, the Main and Scrollable Tape pages.
#include "options/option_examples.h"
#include "options_fixture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

// A store that differs from the defaults in every bound value.
const Stored kNonDefault = {
    {"HotKey", "2"},
    {"HotKeyActive", "1"},
    {"Razryadnost", "4"},
    {"animationOf", "False"},
    {"ShowPosition", "2"},
    {"lngEnRus", "1"},
    {"Double", "1"},
    {"ScrollTapeAll", "0"},
    {"copyNumberDefault", "False"},
    {"copyNumber", "#,##0.0"},
    {"copyPrefixNumber", "N "},
    {"copyTextDefault", "False"},
    {"copyText", "#,##0.000"},
    {"copyPrefixText", "EUR "},
    {"TextRound", "1"},
    {"RegStroka", "0"},
    {"formatClipboard", "3"},
    {"AddPrefixText", "True"},
    {"PrefixText", "Sum: "},
    {"DD", "euro "},
    {"DDs", "euros "},
    {"MM", "cent "},
    {"MMs", "cents "},
    {"DecPoint", "und "},
    {"allText", "False"},
};

// The class each kind of control is made of.
const char* classOf(options::ControlKind kind) {
    using K = options::ControlKind;
    switch (kind) {
    case K::Window:
        return "Options";
    case K::TabStrip:
        return "platform::TabRows";
    case K::Frame:
        return "QGroupBox";
    case K::Option:
        return "QRadioButton";
    case K::Check:
        return "QCheckBox";
    case K::List:
        return "QComboBox";
    case K::Text:
        return "QLineEdit";
    case K::Label:
    case K::Picture:
        return "QLabel";
    case K::Button:
        return "QPushButton";
    case K::Line:
        return "QFrame";
    case K::ListBox:
        return "QListWidget";
    case K::Timer:
        return "QTimer";
    }
    return "";
}

} // namespace

class OptionsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<OptionsRun> filled_;

  private slots:
    void initTestCase() {
        filled_ = std::make_unique<OptionsRun>(kNonDefault);
        filled_->open();
    }
    void cleanupTestCase() { filled_.reset(); }

    // The control table makes every control of the dialog: the one object of its name, of its
    // kind's class, in its frame; and, made into a bare window, each at its place.
    void controlTableMakesEveryControl() {
        OptionsRun r;
        Options& d = r.open();
        QWidget bare;
        OptionsControls made;
        made.create(bare);
        for (const options::ControlRow& row : options::controlTable()) {
            QObject* c = d.control<QObject>(row.id);
            QVERIFY2(c, row.name);
            QCOMPARE(c->objectName(), QLatin1String(row.name));
            QCOMPARE(c->metaObject()->className(), classOf(row.kind));
            if (row.id == Id::Options) {
                QCOMPARE(c, &d);
                QCOMPARE(made.object(row.id), &bare);
                continue;
            }
            QCOMPARE(c->parent(), d.control<QObject>(row.parent));
            QCOMPARE(d.findChildren<QObject*>(QLatin1String(row.name)).size(), 1);
            QCOMPARE(made.object(row.id)->parent(), made.object(row.parent));
            if (!row.placed()) continue;
            const platform::TwipsPlace place = platform::twipsOf(made.get(row.id));
            QVERIFY2(place.left == row.place.left && place.top == row.place.top &&
                         place.width == row.place.width && place.height == row.place.height,
                     row.name);
        }
    }

    void fillShowsEachStoredValue_data() {
        QTest::addColumn<OptionsId>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hot key") << Id::cmbHotKey << "2";
        QTest::newRow("hot-key light") << Id::opbHKenabled << "on";
        QTest::newRow("decimal places") << Id::cmbKzn << "4";
        QTest::newRow("animation off") << Id::opbA2 << "on";
        QTest::newRow("start place") << Id::opbSh3 << "on";
        QTest::newRow("language") << Id::opbRuss << "on";
        QTest::newRow("one copy") << Id::chkDouble << "on";
        QTest::newRow("tape style") << Id::opbScrollTapeNotSubtotal << "on";
        QTest::newRow("number mask option") << Id::opb12 << "on";
        QTest::newRow("number mask") << Id::txtMask1 << "#,##0.0";
        QTest::newRow("number prefix") << Id::txtPrefix1 << "N ";
        QTest::newRow("currency mask option") << Id::opb22 << "on";
        QTest::newRow("currency mask") << Id::txtMask << "#,##0.000";
        QTest::newRow("currency prefix") << Id::txtPrefix << "EUR ";
        QTest::newRow("rounding") << Id::ckbTextRound << "on";
        QTest::newRow("letter case") << Id::opb31 << "on";
        QTest::newRow("copy layout") << Id::opbN4 << "on";
        QTest::newRow("words prefix on") << Id::chkTextPrefix << "on";
        QTest::newRow("words prefix") << Id::txtAddTextPrefix << "Sum: ";
        QTest::newRow("unit singular") << Id::txtCurrencyBancEd << "euro ";
        QTest::newRow("unit plural") << Id::txtCurrencyBancMn << "euros ";
        QTest::newRow("subunit singular") << Id::txtCurrencyMelEd << "cent ";
        QTest::newRow("subunit plural") << Id::txtCurrencyMelMn << "cents ";
        QTest::newRow("point word") << Id::txtCurrencyDecPoint << "und ";
        QTest::newRow("hundredths as digits") << Id::opbCurrencyTextAndNumber << "on";
    }
    void fillShowsEachStoredValue() {
        QFETCH(OptionsId, control);
        QFETCH(QString, expected);
        QCOMPARE(filled_->shown(control), expected);
    }

    void fillSetsTheDependentStates() {
        OptionsRun& r = *filled_;
        Options& d = r.dialog();
        QVERIFY(d.isVisible());
        QVERIFY(d.control<QRadioButton>(Id::opbHKdefault)->isEnabled()); // a hot key is chosen
        QVERIFY(d.control<QLineEdit>(Id::txtAddTextPrefix)->isEnabled());
        QVERIFY(d.control<QLineEdit>(Id::txtMask)->isEnabled() &&
                d.control<QLineEdit>(Id::txtPrefix1)->isEnabled());
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->count(), 7);
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->itemText(6), QStringLiteral("Не фиксировать"));
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->count(), 16);
        QVERIFY(!d.CloseAllowed);
        QCOMPARE(d.r, 128);
    }

    void okStoresEachControl_data() {
        QTest::addColumn<OptionsId>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("hot key") << Id::cmbHotKey << "1" << QByteArray("HotKey") << "1";
        QTest::newRow("light") << Id::opbHKdisabled << "" << QByteArray("HotKeyActive") << "2";
        QTest::newRow("places") << Id::cmbKzn << "4" << QByteArray("Razryadnost") << "4";
        QTest::newRow("float") << Id::cmbKzn << "6" << QByteArray("Razryadnost") << "6";
        QTest::newRow("animation") << Id::opbA2 << "" << QByteArray("animationOf") << "False";
        QTest::newRow("start place") << Id::opbSh2 << "" << QByteArray("ShowPosition") << "1";
        QTest::newRow("tape") << Id::opbScrollTapeNotSubtotal << "" << QByteArray("ScrollTapeAll") << "0";
        QTest::newRow("number option") << Id::opb12 << "" << QByteArray("copyNumberDefault") << "False";
        QTest::newRow("number mask") << Id::txtMask1 << "#,##0.0" << QByteArray("copyNumber") << "#,##0.0";
        QTest::newRow("number prefix") << Id::txtPrefix1 << "N " << QByteArray("copyPrefixNumber") << "N ";
        QTest::newRow("currency option") << Id::opb22 << "" << QByteArray("copyTextDefault") << "False";
        QTest::newRow("currency mask") << Id::txtMask << "0.000" << QByteArray("copyText") << "0.000";
        QTest::newRow("currency prefix") << Id::txtPrefix << "EUR " << QByteArray("copyPrefixText") << "EUR ";
        QTest::newRow("rounding") << Id::ckbTextRound << "on" << QByteArray("TextRound") << "1";
        QTest::newRow("layout") << Id::opbN5 << "" << QByteArray("formatClipboard") << "4";
        QTest::newRow("prefix on") << Id::chkTextPrefix << "on" << QByteArray("AddPrefixText") << "True";
        QTest::newRow("prefix") << Id::txtAddTextPrefix << "Sum: " << QByteArray("PrefixText") << "Sum: ";
        QTest::newRow("unit") << Id::txtCurrencyBancEd << "euro " << QByteArray("DD") << "euro ";
        QTest::newRow("units") << Id::txtCurrencyBancMn << "euros " << QByteArray("DDs") << "euros ";
        QTest::newRow("subunit") << Id::txtCurrencyMelEd << "cent " << QByteArray("MM") << "cent ";
        QTest::newRow("subunits") << Id::txtCurrencyMelMn << "cents " << QByteArray("MMs") << "cents ";
        QTest::newRow("point") << Id::txtCurrencyDecPoint << "und " << QByteArray("DecPoint") << "und ";
        QTest::newRow("digits") << Id::opbCurrencyTextAndNumber << "" << QByteArray("allText") << "False";
    }
    void okStoresEachControl() {
        QFETCH(OptionsId, control);
        QFETCH(QString, value);
        QFETCH(QByteArray, key);
        QFETCH(QString, stored);
        OptionsRun r;
        Options& d = r.open();
        const QString before = r.storedForm(key.constData());
        r.set(control, value);
        QCOMPARE(r.storedForm(key.constData()), before); // nothing before OK
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(r.storedForm(key.constData()), stored);
        QVERIFY(!d.isVisible());
    }

    void okWritesDoubleAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        QCOMPARE(r.shown(Id::chkDouble), QStringLiteral("off"));
        r.set(Id::chkDouble, "on");
        QCOMPARE(optionsValue("Double"), QStringLiteral("<missing>"));
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(optionsValue("Double"), QStringLiteral("1"));
        r.open();
        r.set(Id::chkDouble, "off");
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(optionsValue("Double"), QStringLiteral("0"));
    }

    void cancelStoresNothingButKeepsWhatActsAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        const AppSettings before = r.ctx().settings;
        r.set(Id::cmbKzn, "5");
        r.set(Id::opbSh3);
        r.set(Id::opbN3);
        r.set(Id::txtCurrencyBancEd, "euro ");
        r.set(Id::chkDouble, "on");
        r.set(Id::opb31);   // letter case: at once
        r.set(Id::opbRuss); // language: at once
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        const AppSettings& s = r.ctx().settings;
        QCOMPARE(s.DecimalPlaces, before.DecimalPlaces);
        QCOMPARE(s.StartPlace, before.StartPlace);
        QCOMPARE(s.WordsCopyFormat, before.WordsCopyFormat);
        QCOMPARE(s.UnitSingular, before.UnitSingular);
        QCOMPARE(optionsValue("Double"), QStringLiteral("<missing>"));
        QCOMPARE(s.WordsCase, 0);
        QCOMPARE(s.UiLanguage, 1);
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Калькулятор"));

        // The next opening shows the stored values again.
        r.open();
        QCOMPARE(r.shown(Id::cmbKzn), QStringLiteral("2"));
        QCOMPARE(r.shown(Id::opbSh1), QStringLiteral("on"));
        QCOMPARE(r.shown(Id::opbRuss), QStringLiteral("on"));
        QCOMPARE(r.shown(Id::opb31), QStringLiteral("on"));
    }

    void cancelAfterAnimationOffShowsItOnAgain() {
        OptionsRun r;
        Options& d = r.open();
        r.set(Id::opbA2);
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        r.open();
        QCOMPARE(r.shown(Id::opbA1), QStringLiteral("on"));
    }

    void defaultPutsEachPagesDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected"); // control=shown;...
        QTest::newRow("Main")
            << 1 << "cmbHotKey=0;cmbKzn=2;opbA1=on;opbSh1=on;chkDouble=off;opbHKenabled=on;opbRuss=on";
        QTest::newRow("Tape") << 3 << "opbScrollTapeAll=on";
        QTest::newRow("Format") << 4
                                << "opb11=on;opb21=on;txtMask1=#,###,###,###,##0.00#;txtPrefix1=N ;"
                                   "txtMask=#,###,###,###,##0 руб. 00 коп.;txtPrefix=EUR ;ckbTextRound=off";
        QTest::newRow("Text-form") << 5 << "opb33=on;opbN1=on;chkTextPrefix=off;txtAddTextPrefix=Sum: ";
    }
    void defaultPutsEachPagesDefaults() {
        QFETCH(int, page);
        QFETCH(QString, expected);
        OptionsRun r(kNonDefault);
        Options& d = r.open();
        r.showPage(page);
        QVERIFY(d.control<QPushButton>(Id::cmndDefault)->isVisible());
        QTest::mouseClick(d.control<QPushButton>(Id::cmndDefault), Qt::LeftButton);
        for (const QString& pair : expected.split(u';')) {
            const QString name = pair.section(u'=', 0, 0), want = pair.section(u'=', 1);
            QCOMPARE(r.shown(idNamed(name)), want);
        }
        switch (page) {
        case 1: // the light options are disabled, their selection kept; animation on at once
            QVERIFY(!d.control<QRadioButton>(Id::opbHKdefault)->isEnabled() &&
                    !d.control<QRadioButton>(Id::opbHKenabled)->isEnabled());
            QVERIFY(r.ctx().settings.AnimationOn);
            QCOMPARE(r.ctx().settings.DecimalPlaces, 4);
            break;
        case 4:
            QVERIFY(!d.control<QLineEdit>(Id::txtMask1)->isEnabled() &&
                    !d.control<QLineEdit>(Id::txtMask)->isEnabled());
            QCOMPARE(d.control<QLabel>(Id::lblPrimer1)->text(), options::systemNumberExample());
            QCOMPARE(d.control<QLabel>(Id::lblPrimer2)->text(), options::systemCurrencyExample());
            break;
        case 5:
            QCOMPARE(r.ctx().settings.WordsCase, 2);
            QVERIFY(!d.control<QLineEdit>(Id::txtAddTextPrefix)->isEnabled());
            break;
        default:
            break;
        }
        // Cancel keeps what Default changed at once.
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        if (page == 1) QVERIFY(r.ctx().settings.AnimationOn);
        if (page == 5) QCOMPARE(r.ctx().settings.WordsCase, 2);
    }

    void defaultButtonFollowsThePage() {
        OptionsRun r;
        Options& d = r.open();
        QCOMPARE(d.control<platform::TabRows>(Id::TabStrip)->currentIndex(), 0);
        for (int page : {2, 7}) {
            r.showPage(page);
            QVERIFY(!d.control<QPushButton>(Id::cmndDefault)->isVisible());
        }
        r.showPage(6);
        QVERIFY(d.control<QPushButton>(Id::cmndDefault)->isVisible() &&
                d.control<QPushButton>(Id::cmndDefault)->isEnabled());
        r.showPage(1); // the language buttons stand on the Main page
        r.set(Id::opbRuss);
        r.showPage(6);
        QVERIFY(!d.control<QPushButton>(Id::cmndDefault)->isEnabled());
        r.showPage(1);
        QVERIFY(d.control<QPushButton>(Id::cmndDefault)->isEnabled());
    }

    void formatPageWritesSystemFormatWithoutOk() {
        OptionsRun r(Stored{{"copyTextDefault", "False"}, {"copyNumberDefault", "1"}});
        Options& d = r.open();
        QCOMPARE(r.ctx().settings.NumberSystemFormat, QStringLiteral("True")); // the filling
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("False"));
        r.set(Id::opb21);
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("False"));
        r.showPage(4);
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("True"));
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("True"));
    }

    void languageKeepsTheFloatEntrySelected() {
        OptionsRun r(Stored{{"Razryadnost", "6"}});
        Options& d = r.open();
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->currentText(), QStringLiteral("Float"));
        r.set(Id::opbRuss);
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->currentIndex(), 6);
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->currentText(), QStringLiteral("Не фиксировать"));
        QCOMPARE(d.control<QComboBox>(Id::cmbKzn)->count(), 7);
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(r.ctx().settings.DecimalPlaces, 6);
    }

    void hotKeyListEnablesTheLightOptions() {
        OptionsRun r;
        Options& d = r.open();
        QVERIFY(!d.control<QRadioButton>(Id::opbHKdefault)->isEnabled());
        r.set(Id::cmbHotKey, "1");
        QVERIFY(d.control<QRadioButton>(Id::opbHKdefault)->isEnabled() &&
                d.control<QRadioButton>(Id::opbHKenabled)->isEnabled() &&
                d.control<QRadioButton>(Id::opbHKdisabled)->isEnabled());
        r.set(Id::cmbHotKey, "0");
        QVERIFY(!d.control<QRadioButton>(Id::opbHKdisabled)->isEnabled());
    }

    void closeIsRefusedUntilOkOrCancel() {
        OptionsRun r;
        Options& d = r.open();
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        QVERIFY(!r.calc().isVisible());
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        QVERIFY(r.calc().isVisible());
    }

    void badStoredValuesFillWithoutCrash() {
        OptionsRun r(Stored{{"HotKey", "7"},
                            {"Razryadnost", "9"},
                            {"ShowPosition", "5"},
                            {"RegStroka", "-3"},
                            {"formatClipboard", "12"},
                            {"HotKeyActive", "x"},
                            {"copyTextDefault", "maybe"},
                            {"Double", "many"}});
        Options& d = r.open();
        QVERIFY(d.isVisible());
        QCOMPARE(r.shown(Id::cmbHotKey), QStringLiteral("0"));
        QCOMPARE(r.shown(Id::cmbKzn), QStringLiteral("2"));
        QCOMPARE(r.shown(Id::opbSh1),
                 QStringLiteral("on")); // no option matches: the one selected as built stays
        QCOMPARE(r.shown(Id::opb33), QStringLiteral("on"));
        QCOMPARE(r.shown(Id::opbN1), QStringLiteral("on"));
        QCOMPARE(r.shown(Id::chkDouble), QStringLiteral("off"));
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(r.ctx().settings.HotKeyLock, 0);
        QCOMPARE(r.ctx().settings.DecimalPlaces, 2);
    }

    // ---- the openers and the closing step ----

    void openersRestoreExactlyWhatTheyHid_data() {
        QTest::addColumn<bool>("fromCash");
        QTest::addColumn<bool>("calcShown");
        QTest::addColumn<bool>("cashShown");
        QTest::newRow("calculator alone") << false << true << false;
        QTest::newRow("calculator with the cash window") << false << true << true;
        QTest::newRow("cash window, calculator visible") << true << true << true;
        QTest::newRow("cash window, calculator hidden") << true << false << true;
    }
    void openersRestoreExactlyWhatTheyHid() {
        QFETCH(bool, fromCash);
        QFETCH(bool, calcShown);
        QFETCH(bool, cashShown);
        OptionsRun r(Stored{{"HotKey", "1"}});
        Calc& calc = r.calc();
        CCash& cash = *r.ctx().forms.cash;
        if (cashShown) {
            calc.toggleCashWindow();
            QVERIFY(cash.isVisible());
        }
        if (!calcShown) calc.hide();
        if (fromCash)
            QTest::keyClick(&cash, Qt::Key_O, Qt::ControlModifier); // the cash window's Ctrl+O
        else
            calc.openOptions();
        Options& d = r.dialog();
        QVERIFY(d.isVisible());
        QVERIFY(!calc.isVisible() && !cash.isVisible());
        QVERIFY(!calc.tmrAnim()->isActive() && !calc.tmrHotKey()->isActive() &&
                !calc.tmrOffAllEffect()->isActive());
        QCOMPARE(r.ctx().flags.CalcWasShown, calcShown);
        QCOMPARE(r.ctx().flags.CashShown, cashShown);

        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(calc.isVisible(), calcShown);
        QCOMPARE(cash.isVisible(), cashShown);
        QCOMPARE(calc.tmrAnim()->isActive(), calcShown);
        // The hot key keeps working, so a hidden calculator can come back.
        QVERIFY(calc.tmrHotKey()->isActive());
        if (cashShown) QCOMPARE(calc.key(KeyId::PicCash)->shownState(), 3);
    }

    // ---- what the user does ----

    void ctrlOOpensOnMainAndFourPlacesRedrawTheDisplay() {
        OptionsRun r;
        Calc& calc = r.calc();
        QTest::keyClick(&calc, Qt::Key_O, Qt::ControlModifier);
        Options& d = r.dialog();
        QVERIFY(d.isVisible());
        QCOMPARE(d.control<platform::TabRows>(Id::TabStrip)->currentIndex(), 0);
        QVERIFY(d.control<QGroupBox>(Id::frm4)->isVisible() &&
                !d.control<QGroupBox>(Id::frmScrollTape)->isVisible());
        r.set(Id::cmbKzn, "4");
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QVERIFY(calc.isVisible());
        QCOMPARE(calc.panel()->text(),
                 QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0000"));
        r.run->close();
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("4"));
    }

    // The seven tabs stand in two rows in either language; a click, a tab's access key and the
    // arrow keys choose its page, the chosen tab's row moves next to the page, and each tab
    // shows its own tool tip.
    void tabStripChoosesThePage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("accessKey"); // of tab 3, Scrollable Tape
        QTest::addColumn<QString>("tip");   // of tab 3
        QTest::newRow("English") << 0 << int(Qt::Key_O) << "Scrollable Tape";
        QTest::newRow("Russian") << 1 << 0x041E << "Список вычислений"; // Cyrillic O
    }
    void tabStripChoosesThePage() {
        QFETCH(int, language);
        QFETCH(int, accessKey);
        QFETCH(QString, tip);
        OptionsRun r(Stored{{"lngEnRus", QString::number(language)}});
        Options& d = r.open();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        platform::TabRows* tabs = d.control<platform::TabRows>(Id::TabStrip);
        QCOMPARE(tabs->rowCount(), 2);
        const auto nextToPage = [tabs](int tab) { return tabs->tabRect(tab).bottom() == tabs->height() - 1; };
        QVERIFY(nextToPage(0) && !nextToPage(6));

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(6).center());
        QCOMPARE(tabs->currentIndex(), 6);
        QVERIFY(d.control<QGroupBox>(Id::frmAbout)->isVisible() &&
                !d.control<QGroupBox>(Id::frm4)->isVisible());
        QVERIFY(nextToPage(6) && !nextToPage(0));

        QTest::sendKeyEvent(QTest::Click, &d, Qt::Key(accessKey), QString(QChar(accessKey)).toLower(),
                            Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(d.control<QGroupBox>(Id::frmScrollTape)->isVisible() &&
                !d.control<QGroupBox>(Id::frmAbout)->isVisible());
        QVERIFY(nextToPage(2));

        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(d.control<QGroupBox>(Id::frmFont)->isVisible());

        const QPoint at = tabs->tabRect(2).center();
        QHelpEvent help(QEvent::ToolTip, at, tabs->mapToGlobal(at));
        QApplication::sendEvent(tabs, &help);
        QTRY_COMPARE(QToolTip::text(), tip);
    }

    void russianRetitlesEveryWindowAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        r.set(Id::opbRuss);
        QCOMPARE(d.windowTitle(), QStringLiteral("Настройка программы"));
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Калькулятор"));
        QCOMPARE(d.control<QPushButton>(Id::cmndOK)->text(), QStringLiteral("ОК"));
        r.set(Id::opbEnglish);
        QCOMPARE(d.windowTitle(), QStringLiteral("Option"));
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Calculator"));
    }

    void okRefreshesTheWordsLine() {
        OptionsRun r;
        Calc& calc = r.calc();
        QTest::keyClick(&calc, Qt::Key_7);
        Options& d = r.open();
        r.set(Id::opb32); // upper case at once
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QVERIFY(!calc.text_vemt()->text().isEmpty());
        QCOMPARE(calc.text_vemt()->text(), calc.text_vemt()->text().toUpper());
        QCOMPARE(calc.panel()->toolTip(), calc.text_vemt()->text());
    }

    // ---- the Scrollable Tape page ----

    void tapeExampleFollowsTheStyle() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(3);
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->count(), 22);
        r.set(Id::opbScrollTapeNotSubtotal);
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->count(), 16);
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->item(15)->text(),
                 options::tapeExampleNoSubtotals().last());
        r.set(Id::opbScrollTapeAll);
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->count(), 22);
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->item(0)->text(),
                 QStringLiteral("                         12.00"));
        // Cancel leaves the style; the next opening shows the stored one's example.
        r.set(Id::opbScrollTapeNotSubtotal);
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        QVERIFY(r.ctx().settings.TapeSubtotals);
        r.open();
        QCOMPARE(d.control<QListWidget>(Id::listScrollTape)->count(), 22);
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "test_options_window.moc"
