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

} // namespace

// The two fill tests share one dialog opened from kNonDefault, while the other slots build their
// own run. The shared one must only be read: a click in it would change what the remaining rows
// and slots see.
class OptionsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<OptionsRun> filled_;

  private slots:
    // Runs once before the first test. Opening the dialog here spares a new program run for each
    // of the 25 rows of the fill test.
    void initTestCase() {
        filled_ = std::make_unique<OptionsRun>(kNonDefault);
        filled_->open();
    }
    // Ends the shared run explicitly, after the last test and while the application object still
    // exists, which widgets need when they are destroyed.
    void cleanupTestCase() { filled_.reset(); }

    // Buttons are compared as "on" or "off", other controls by their shown value. Stored option
    // numbers count from 0 and the buttons from 1: ShowPosition 2 is opbSh3, RegStroka 0 is opb31
    // and formatClipboard 3 is opbN4.
    void fillShowsEachStoredValue_data() {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hot key") << QByteArray("cmbHotKey") << "2";
        // HotKeyActive 1 selects the middle of three options; the OK test below stores 2 for
        // opbHKdisabled.
        QTest::newRow("hot-key light") << QByteArray("opbHKenabled") << "on";
        QTest::newRow("decimal places") << QByteArray("cmbKzn") << "4";
        QTest::newRow("animation off") << QByteArray("opbA2") << "on";
        QTest::newRow("start place") << QByteArray("opbSh3") << "on";
        QTest::newRow("language") << QByteArray("opbRuss") << "on";
        QTest::newRow("one copy") << QByteArray("chkDouble") << "on";
        // ScrollTapeAll is a yes-or-no value spread over two radio buttons, so a stored 0 has to
        // turn the other button on and not merely leave the first one off.
        QTest::newRow("tape style") << QByteArray("opbScrollTapeNotSubtotal") << "on";
        QTest::newRow("number mask option") << QByteArray("opb12") << "on";
        QTest::newRow("number mask") << QByteArray("txtMask1") << "#,##0.0";
        QTest::newRow("number prefix") << QByteArray("txtPrefix1") << "N ";
        QTest::newRow("currency mask option") << QByteArray("opb22") << "on";
        QTest::newRow("currency mask") << QByteArray("txtMask") << "#,##0.000";
        QTest::newRow("currency prefix") << QByteArray("txtPrefix") << "EUR ";
        QTest::newRow("rounding") << QByteArray("ckbTextRound") << "on";
        QTest::newRow("letter case") << QByteArray("opb31") << "on";
        QTest::newRow("copy layout") << QByteArray("opbN4") << "on";
        QTest::newRow("words prefix on") << QByteArray("chkTextPrefix") << "on";
        QTest::newRow("words prefix") << QByteArray("txtAddTextPrefix") << "Sum: ";
        QTest::newRow("unit singular") << QByteArray("txtCurrencyBancEd") << "euro ";
        QTest::newRow("unit plural") << QByteArray("txtCurrencyBancMn") << "euros ";
        QTest::newRow("subunit singular") << QByteArray("txtCurrencyMelEd") << "cent ";
        QTest::newRow("subunit plural") << QByteArray("txtCurrencyMelMn") << "cents ";
        QTest::newRow("point word") << QByteArray("txtCurrencyDecPoint") << "und ";
        QTest::newRow("hundredths as digits") << QByteArray("opbCurrencyTextAndNumber") << "on";
    }
    void fillShowsEachStoredValue() {
        QFETCH(QByteArray, control);
        QFETCH(QString, expected);
        QCOMPARE(filled_->shown(control.constData()), expected);
    }

    // Checks what is not stored itself but follows from stored values: which controls are enabled,
    // how long the lists are and which language the last list entry uses.
    void fillSetsTheDependentStates() {
        OptionsRun& r = *filled_;
        Options& d = r.dialog();
        QVERIFY(d.isVisible());
        QVERIFY(d.opbHKdefault->isEnabled()); // a hot key is chosen
        QVERIFY(d.txtAddTextPrefix->isEnabled());
        QVERIFY(d.txtMask->isEnabled() && d.txtPrefix1->isEnabled());
        // Indexes 0 to 5 are fixed numbers of places and index 6 is the floating entry. Its
        // caption is Russian here because the store holds lngEnRus 1.
        QCOMPARE(d.cmbKzn->count(), 7);
        QCOMPARE(d.cmbKzn->itemText(6), QStringLiteral("Не фиксировать"));
        // 16 lines is the example without subtotals, chosen by the stored ScrollTapeAll 0; the
        // style with subtotals shows 22.
        QCOMPARE(d.listScrollTape->count(), 16);
        // Stays false while the dialog is open, so that the window's own close is refused until OK
        // or Cancel.
        QVERIFY(!d.CloseAllowed);
        QCOMPARE(d.r, 128);
    }

    // Each row changes one control and names the key that OK must fill. Radio buttons need no
    // value, so theirs is empty. Language and letter case have no row because they take effect
    // before OK, and chkDouble has a test of its own. A new row needs a stored value that differs
    // from what an empty store gives, or it would pass without OK doing anything.
    void okStoresEachControl_data() {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("hot key") << QByteArray("cmbHotKey") << "1" << QByteArray("HotKey") << "1";
        QTest::newRow("light") << QByteArray("opbHKdisabled") << "" << QByteArray("HotKeyActive") << "2";
        QTest::newRow("places") << QByteArray("cmbKzn") << "4" << QByteArray("Razryadnost") << "4";
        // The floating entry is stored by its index 6 and not by its caption, which changes with
        // the language.
        QTest::newRow("float") << QByteArray("cmbKzn") << "6" << QByteArray("Razryadnost") << "6";
        QTest::newRow("animation") << QByteArray("opbA2") << "" << QByteArray("animationOf") << "False";
        QTest::newRow("start place") << QByteArray("opbSh2") << "" << QByteArray("ShowPosition") << "1";
        QTest::newRow("tape") << QByteArray("opbScrollTapeNotSubtotal") << "" << QByteArray("ScrollTapeAll")
                              << "0";
        QTest::newRow("number option")
            << QByteArray("opb12") << "" << QByteArray("copyNumberDefault") << "False";
        QTest::newRow("number mask") << QByteArray("txtMask1") << "#,##0.0" << QByteArray("copyNumber")
                                     << "#,##0.0";
        QTest::newRow("number prefix")
            << QByteArray("txtPrefix1") << "N " << QByteArray("copyPrefixNumber") << "N ";
        QTest::newRow("currency option")
            << QByteArray("opb22") << "" << QByteArray("copyTextDefault") << "False";
        QTest::newRow("currency mask")
            << QByteArray("txtMask") << "0.000" << QByteArray("copyText") << "0.000";
        QTest::newRow("currency prefix")
            << QByteArray("txtPrefix") << "EUR " << QByteArray("copyPrefixText") << "EUR ";
        QTest::newRow("rounding") << QByteArray("ckbTextRound") << "on" << QByteArray("TextRound") << "1";
        // The fifth button stores 4, again because the stored number counts from 0.
        QTest::newRow("layout") << QByteArray("opbN5") << "" << QByteArray("formatClipboard") << "4";
        QTest::newRow("prefix on") << QByteArray("chkTextPrefix") << "on" << QByteArray("AddPrefixText")
                                   << "True";
        QTest::newRow("prefix") << QByteArray("txtAddTextPrefix") << "Sum: " << QByteArray("PrefixText")
                                << "Sum: ";
        QTest::newRow("unit") << QByteArray("txtCurrencyBancEd") << "euro " << QByteArray("DD") << "euro ";
        QTest::newRow("units") << QByteArray("txtCurrencyBancMn") << "euros " << QByteArray("DDs")
                               << "euros ";
        QTest::newRow("subunit") << QByteArray("txtCurrencyMelEd") << "cent " << QByteArray("MM") << "cent ";
        QTest::newRow("subunits") << QByteArray("txtCurrencyMelMn") << "cents " << QByteArray("MMs")
                                  << "cents ";
        QTest::newRow("point") << QByteArray("txtCurrencyDecPoint") << "und " << QByteArray("DecPoint")
                               << "und ";
        QTest::newRow("digits") << QByteArray("opbCurrencyTextAndNumber") << "" << QByteArray("allText")
                                << "False";
    }
    void okStoresEachControl() {
        QFETCH(QByteArray, control);
        QFETCH(QString, value);
        QFETCH(QByteArray, key);
        QFETCH(QString, stored);
        OptionsRun r;
        Options& d = r.open();
        // Taken before the change, so the test can tell a write made by the control itself from
        // one made by OK.
        const QString before = r.storedForm(key.constData());
        r.set(control.constData(), value);
        QCOMPARE(r.storedForm(key.constData()), before); // nothing before OK
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QCOMPARE(r.storedForm(key.constData()), stored);
        QVERIFY(!d.isVisible());
    }

    // This choice goes to the store while the program is still running, unlike the decimal places,
    // which are looked for there only after the run has been closed. The test therefore reads the
    // store directly right after each OK.
    void okWritesDoubleAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        QCOMPARE(r.shown("chkDouble"), QStringLiteral("off"));
        r.set("chkDouble", "on");
        // Ticking the box must not create the key; it appears only with OK.
        QCOMPARE(optionsValue("Double"), QStringLiteral("<missing>"));
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QCOMPARE(optionsValue("Double"), QStringLiteral("1"));
        // The second opening checks the way back to 0, since a value written only when the box is
        // ticked would leave the old 1. The reference d is still used afterwards, so the run has
        // to reopen the same dialog object.
        r.open();
        r.set("chkDouble", "off");
        // Return, sent to the dialog and not to the button, must act like a click on OK.
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(optionsValue("Double"), QStringLiteral("0"));
    }

    void cancelStoresNothingButKeepsWhatActsAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        // A copy on purpose. A reference would follow the live settings, and the comparisons after
        // Cancel would then compare each value with itself.
        const AppSettings before = r.ctx().settings;
        r.set("cmbKzn", "5");
        r.set("opbSh3");
        r.set("opbN3");
        r.set("txtCurrencyBancEd", "euro ");
        r.set("chkDouble", "on");
        r.set("opb31");   // letter case: at once
        r.set("opbRuss"); // language: at once
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        // This one is a reference, so it shows the settings as they stand after Cancel.
        const AppSettings& s = r.ctx().settings;
        QCOMPARE(s.DecimalPlaces, before.DecimalPlaces);
        QCOMPARE(s.StartPlace, before.StartPlace);
        QCOMPARE(s.WordsCopyFormat, before.WordsCopyFormat);
        QCOMPARE(s.UnitSingular, before.UnitSingular);
        QCOMPARE(optionsValue("Double"), QStringLiteral("<missing>"));
        QCOMPARE(s.WordsCase, 0);
        QCOMPARE(s.UiLanguage, 1);
        // The calculator's title shows that the language reached the other windows and stayed
        // there, not just that the setting was kept.
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Калькулятор"));

        // The next opening shows the stored values again.
        r.open();
        // The dialog object still held 5 places from the cancelled session; the 2 shows that
        // opening fills the controls again. The language and the letter case come back changed
        // because those settings really did change.
        QCOMPARE(r.shown("cmbKzn"), QStringLiteral("2"));
        QCOMPARE(r.shown("opbSh1"), QStringLiteral("on"));
        QCOMPARE(r.shown("opbRuss"), QStringLiteral("on"));
        QCOMPARE(r.shown("opb31"), QStringLiteral("on"));
    }

    // Choosing the off button leaves the setting alone until OK, so after Cancel the filling has
    // to turn opbA1 on again in a dialog where opbA2 was left selected.
    void cancelAfterAnimationOffShowsItOnAgain() {
        OptionsRun r;
        Options& d = r.open();
        r.set("opbA2");
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        r.open();
        QCOMPARE(r.shown("opbA1"), QStringLiteral("on"));
    }

    // The rows start from kNonDefault, so a control that Default skips shows its stored value.
    // Several are expected to be skipped: the language on Main, both prefixes on Format, where
    // only the masks change, and the words prefix on Text-form, where only its tick is cleared.
    void defaultPutsEachPagesDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected"); // control=shown;...
        QTest::newRow("Main")
            << 1 << "cmbHotKey=0;cmbKzn=2;opbA1=on;opbSh1=on;chkDouble=off;opbHKenabled=on;opbRuss=on";
        QTest::newRow("Tape") << 3 << "opbScrollTapeAll=on";
        // The currency mask becomes the Russian default because the store's language is Russian,
        // so the default depends on the language and not just on the page.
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
        // Pages count from 1 here while TabStrip indexes count from 0. The page must be shown
        // first, since Default acts on the current page only.
        r.showPage(page);
        QVERIFY(d.cmndDefault->isVisible());
        QTest::mouseClick(d.cmndDefault, Qt::LeftButton);
        for (const QString& pair : expected.split(u';')) {
            // The name ends at the first equals sign and the rest is the wanted value, kept with
            // its trailing space as in "txtPrefix1=N ". A value containing a semicolon would be
            // cut by the split above.
            const QString name = pair.section(u'=', 0, 0), want = pair.section(u'=', 1);
            QCOMPARE(r.shown(name.toLatin1().constData()), want);
        }
        switch (page) {
        case 1: // the light options are disabled, their selection kept; animation on at once
            QVERIFY(!d.opbHKdefault->isEnabled() && !d.opbHKenabled->isEnabled());
            QVERIFY(r.ctx().settings.AnimationOn);
            // The list already shows 2, but the setting keeps the stored 4 until OK. Only the
            // animation is switched at once.
            QCOMPARE(r.ctx().settings.DecimalPlaces, 4);
            break;
        case 4:
            // Default selects the system format on both halves of the page, so the own masks are
            // locked and the examples must show the system's formatting, although the boxes hold
            // the default masks.
            QVERIFY(!d.txtMask1->isEnabled() && !d.txtMask->isEnabled());
            QCOMPARE(d.lblPrimer1->text(), options::systemNumberExample());
            QCOMPARE(d.lblPrimer2->text(), options::systemCurrencyExample());
            break;
        case 5:
            // Default selects opb33, the third letter case, and like a click by the user this
            // reaches the settings immediately as 2.
            QCOMPARE(r.ctx().settings.WordsCase, 2);
            QVERIFY(!d.txtAddTextPrefix->isEnabled());
            break;
        default:
            break;
        }
        // Cancel keeps what Default changed at once.
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        if (page == 1) QVERIFY(r.ctx().settings.AnimationOn);
        if (page == 5) QCOMPARE(r.ctx().settings.WordsCase, 2);
    }

    // The button has three states: hidden on the font and about pages, usable on the others, and
    // visible but disabled on the currency page while the language is Russian.
    void defaultButtonFollowsThePage() {
        OptionsRun r;
        Options& d = r.open();
        QCOMPARE(d.TabStrip->currentIndex(), 0);
        for (int page : {2, 7}) {
            r.showPage(page);
            QVERIFY(!d.cmndDefault->isVisible());
        }
        r.showPage(6);
        QVERIFY(d.cmndDefault->isVisible() && d.cmndDefault->isEnabled());
        r.showPage(1); // the language buttons stand on the Main page
        r.set("opbRuss");
        r.showPage(6);
        QVERIFY(!d.cmndDefault->isEnabled());
        // The language is still Russian at this point, so the button must be enabled again by the
        // change of page.
        r.showPage(1);
        QVERIFY(d.cmndDefault->isEnabled());
    }

    // The system-format choice reaches the settings when the Format page is shown, not when its
    // button is clicked. Cancel does not take it back.
    void formatPageWritesSystemFormatWithoutOk() {
        OptionsRun r(Stored{{"copyTextDefault", "False"}, {"copyNumberDefault", "1"}});
        Options& d = r.open();
        // The stored "1" has become the text "True" by the time the dialog is open, before any
        // page was chosen.
        QCOMPARE(r.ctx().settings.NumberSystemFormat, QStringLiteral("True")); // the filling
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("False"));
        r.set("opb21");
        // The click alone changes only the dialog, so the old value must still stand until the
        // page is shown.
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("False"));
        r.showPage(4);
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("True"));
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        QCOMPARE(r.ctx().settings.CurrencySystemFormat, QStringLiteral("True"));
    }

    // The floating entry's caption is translated, which must replace the text in place. Adding an
    // entry would make the count 8, and removing it first could lose the selection. OK then stores
    // the index 6 in either language.
    void languageKeepsTheFloatEntrySelected() {
        OptionsRun r(Stored{{"Razryadnost", "6"}});
        Options& d = r.open();
        QCOMPARE(d.cmbKzn->currentText(), QStringLiteral("Float"));
        r.set("opbRuss");
        QCOMPARE(d.cmbKzn->currentIndex(), 6);
        QCOMPARE(d.cmbKzn->currentText(), QStringLiteral("Не фиксировать"));
        QCOMPARE(d.cmbKzn->count(), 7);
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QCOMPARE(r.ctx().settings.DecimalPlaces, 6);
    }

    // The three light options only apply when a hot key is chosen. Index 0 means none, so
    // returning to it must disable them again and not just leave them as they were.
    void hotKeyListEnablesTheLightOptions() {
        OptionsRun r;
        Options& d = r.open();
        QVERIFY(!d.opbHKdefault->isEnabled());
        r.set("cmbHotKey", "1");
        QVERIFY(d.opbHKdefault->isEnabled() && d.opbHKenabled->isEnabled() && d.opbHKdisabled->isEnabled());
        r.set("cmbHotKey", "0");
        QVERIFY(!d.opbHKdisabled->isEnabled());
    }

    // The calculator is hidden while the dialog is open, so a plain close would leave no window on
    // the screen. QWidget::close returns false when the close event is ignored, which is what the
    // first check looks for.
    void closeIsRefusedUntilOkOrCancel() {
        OptionsRun r;
        Options& d = r.open();
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        QVERIFY(!r.calc().isVisible());
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        QVERIFY(r.calc().isVisible());
    }

    // The values are too large, negative or no number at all. Lists fall back to a valid entry, 0
    // for the hot key and 2 for the places, while radio groups keep the button that was selected
    // by design.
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
        QCOMPARE(r.shown("cmbHotKey"), QStringLiteral("0"));
        QCOMPARE(r.shown("cmbKzn"), QStringLiteral("2"));
        QCOMPARE(r.shown("opbSh1"), QStringLiteral("on")); // no option matches: the design's stays
        QCOMPARE(r.shown("opb33"), QStringLiteral("on"));
        QCOMPARE(r.shown("opbN1"), QStringLiteral("on"));
        QCOMPARE(r.shown("chkDouble"), QStringLiteral("off"));
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        // OK reads the controls and not the old store, so the bad 7 and 9 are replaced by the
        // valid values that were shown.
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
    // An opener hides both windows and notes in two flags which of them were visible; the closing
    // step reads the flags and shows only those. Each row checks the flags, the hidden state and
    // the result after OK.
    void openersRestoreExactlyWhatTheyHid() {
        QFETCH(bool, fromCash);
        QFETCH(bool, calcShown);
        QFETCH(bool, cashShown);
        // A hot key is stored because the last checks expect its timer to run after the dialog
        // closes, even in the row where the calculator stays hidden.
        OptionsRun r(Stored{{"HotKey", "1"}});
        Calc& calc = r.calc();
        CCash& cash = *r.ctx().forms.cash;
        if (cashShown) {
            calc.toggleCashWindow();
            QVERIFY(cash.isVisible());
        }
        // Hidden only after it has opened the cash window, because the test uses the calculator to
        // open that one.
        if (!calcShown) calc.hide();
        if (fromCash)
            QTest::keyClick(&cash, Qt::Key_O, Qt::ControlModifier); // the cash window's Ctrl+O
        else
            calc.openOptions();
        // Fetches the dialog that the opener has already shown. Calling open() here would bypass
        // the path under test.
        Options& d = r.dialog();
        QVERIFY(d.isVisible());
        QVERIFY(!calc.isVisible() && !cash.isVisible());
        // All three timers must stand still while the dialog is up, so that no animation or hot
        // key acts on the hidden calculator.
        QVERIFY(!calc.tmrAnim()->isActive() && !calc.tmrHotKey()->isActive() &&
                !calc.tmrOffAllEffect()->isActive());
        QCOMPARE(r.ctx().flags.CalcWasShown, calcShown);
        QCOMPARE(r.ctx().flags.CashShown, cashShown);

        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(calc.isVisible(), calcShown);
        QCOMPARE(cash.isVisible(), cashShown);
        // The animation belongs to a visible calculator, so its timer restarts only where the
        // window came back.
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
        QCOMPARE(d.TabStrip->currentIndex(), 0);
        QVERIFY(d.frm4->isVisible() && !d.frmScrollTape->isVisible());
        r.set("cmbKzn", "4");
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QVERIFY(calc.isVisible());
        // An untouched display holds 0, so four places give a zero, the locale's decimal sign and
        // four zeros. The sign is taken from QLocale, since a fixed dot would fail on systems that
        // use a comma.
        QCOMPARE(calc.panel()->text(),
                 QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0000"));
        // The places are looked for in the store only after the program has closed; until then OK
        // has put them in the running settings.
        r.run->close();
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("4"));
    }

    // The seven tabs stand in two rows in either language; a click, a tab's access key and the
    // arrow keys choose its page, the chosen tab's row moves next to the page, and each tab
    // shows its own tool tip.
    void tabStripChoosesThePage_data() {
        QTest::addColumn<int>("language");
        // The key follows the tab's own caption: the ampersand stands before the o in "Scr&ollable
        // Tape" and before the Cyrillic letter in "Спис&ок вычислений". Qt has no named key for
        // the latter, so its Unicode value 0x041E serves as the key code.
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
        // Access keys and keyboard focus work only in the active window, so the test waits for
        // activation before it sends any key.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        platform::TabRows* tabs = d.TabStrip;
        QCOMPARE(tabs->rowCount(), 2);
        // The row next to the page is the lowest one on the strip. QRect::bottom() is top + height
        // - 1, so a tab there ends exactly at the strip's height minus 1. The rectangle is read
        // anew at each call because choosing a tab moves the rows.
        const auto nextToPage = [tabs](int tab) { return tabs->tabRect(tab).bottom() == tabs->height() - 1; };
        QVERIFY(nextToPage(0) && !nextToPage(6));

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(6).center());
        QCOMPARE(tabs->currentIndex(), 6);
        QVERIFY(d.frmAbout->isVisible() && !d.frm4->isVisible());
        QVERIFY(nextToPage(6) && !nextToPage(0));

        // The text is passed along with the key code because it cannot be derived from a key
        // outside ASCII. For Russian, 0x041E in lower case gives the small Cyrillic letter, as a
        // real keyboard would send with Alt.
        QTest::sendKeyEvent(QTest::Click, &d, Qt::Key(accessKey), QString(QChar(accessKey)).toLower(),
                            Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(d.frmScrollTape->isVisible() && !d.frmAbout->isVisible());
        QVERIFY(nextToPage(2));

        // The arrow keys move the selection only when the strip itself has the focus. From index
        // 2, Left leads to index 1, the font page.
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(d.frmFont->isVisible());

        const QPoint at = tabs->tabRect(2).center();
        // The tool-tip event is sent directly, so the test needs no mouse hovering. It points at
        // tab 3 while tab 2 is selected, which shows that the tip follows the position and not the
        // current page. The check retries because the tip may appear a little later.
        QHelpEvent help(QEvent::ToolTip, at, tabs->mapToGlobal(at));
        QApplication::sendEvent(tabs, &help);
        QTRY_COMPARE(QToolTip::text(), tip);
    }

    void russianRetitlesEveryWindowAtOnce() {
        OptionsRun r;
        Options& d = r.open();
        r.set("opbRuss");
        QCOMPARE(d.windowTitle(), QStringLiteral("Настройка программы"));
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Калькулятор"));
        // The expected caption consists of Cyrillic letters that look like the Latin ones.
        // Retyping it on a Latin keyboard would make the comparison fail without a visible
        // difference.
        QCOMPARE(d.cmndOK->text(), QStringLiteral("ОК"));
        r.set("opbEnglish");
        QCOMPARE(d.windowTitle(), QStringLiteral("Option"));
        QCOMPARE(r.calc().windowTitle(), QStringLiteral("Calculator"));
    }

    void okRefreshesTheWordsLine() {
        OptionsRun r;
        Calc& calc = r.calc();
        // The digit has to be typed before the dialog opens, because opening it hides the
        // calculator.
        QTest::keyClick(&calc, Qt::Key_7);
        Options& d = r.open();
        r.set("opb32"); // upper case at once
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        // An empty text equals its own upper-case form, so without this check the next comparison
        // could pass with no words shown at all.
        QVERIFY(!calc.text_vemt()->text().isEmpty());
        QCOMPARE(calc.text_vemt()->text(), calc.text_vemt()->text().toUpper());
        // The words appear twice, on their own line and as the display's tool tip, and OK must
        // refresh both.
        QCOMPARE(calc.panel()->toolTip(), calc.text_vemt()->text());
    }

    // ---- the Scrollable Tape page ----

    void tapeExampleFollowsTheStyle() {
        // With nothing stored the tape includes subtotals, so the longer example of 22 lines comes
        // first.
        OptionsRun r;
        Options& d = r.open();
        r.showPage(3);
        QCOMPARE(d.listScrollTape->count(), 22);
        r.set("opbScrollTapeNotSubtotal");
        QCOMPARE(d.listScrollTape->count(), 16);
        // With 16 lines the last index is 15; comparing the last line shows that the list was
        // replaced by the other example and not merely cut short.
        QCOMPARE(d.listScrollTape->item(15)->text(), options::tapeExampleNoSubtotals().last());
        r.set("opbScrollTapeAll");
        QCOMPARE(d.listScrollTape->count(), 22);
        // The leading spaces push the number to the right, as on the tape, so they are part of the
        // expected text.
        QCOMPARE(d.listScrollTape->item(0)->text(), QStringLiteral("                         12.00"));
        // Cancel leaves the style; the next opening shows the stored one's example.
        r.set("opbScrollTapeNotSubtotal");
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        // Only the example followed the click; the setting still includes subtotals, and the next
        // opening goes back to 22 lines because the filling reads the setting.
        QVERIFY(r.ctx().settings.TapeSubtotals);
        r.open();
        QCOMPARE(d.listScrollTape->count(), 22);
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "test_options_window.moc"
