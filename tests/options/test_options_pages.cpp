// The settings dialog's pages with live examples and the skin write-back: Format,
// Text-form, Format of Currency, Font Size and About, on the real program and component.
#include "core/ini_file.h"
#include "options/font_keys.h"
#include "options/option_examples.h"
#include "options_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kSixThousand = QStringLiteral("six thousand nine dollars and seven cents");

QString words(OptionsRun& r, double amount, int wordsCase, int language) {
    return r.ctx().vemt.Vemt(amount, wordsCase, language, QStringLiteral("dollars "),
                             QStringLiteral("dollar "), QStringLiteral("cents"), QStringLiteral("cent"),
                             QStringLiteral("and "), true);
}

// A skin folder with a skin.ini that the test writes; returns the folder.
QString skinFolder(const testing_support::TestEnv& env, const QByteArray& ini) {
    env.writeFile(QStringLiteral("program/Skins/Test/skin.ini"), ini);
    return env.programDir() + QStringLiteral("/Skins/Test");
}

void setFont(QWidget* w, double points, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

class OptionsPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // ---- Format page ----

    void maskCheckPutsTheLastGoodMaskBack() {
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        r.showPage(4);
        QVERIFY(d.control<QLineEdit>(Id::txtMask1)->isEnabled());
        // Nothing has formatted in this box yet (the filling left the mask it was built with): the
        // box empties.
        r.set(Id::txtMask1, "dd/mm/yyyy");
        QCOMPARE(d.control<QLineEdit>(Id::txtMask1)->text(), QString());
        QCOMPARE(d.control<QLabel>(Id::lblPrimer1)->text(),
                 *options::maskExample(QStringLiteral("N "), QString()));
        r.set(Id::txtMask1, "#,##0.0");
        const QString good = *options::maskExample(QStringLiteral("N "), QStringLiteral("#,##0.0"));
        QCOMPARE(d.control<QLabel>(Id::lblPrimer1)->text(), good);
        r.set(Id::txtMask1, "dd/mm/yyyy");
        QCOMPARE(d.control<QLineEdit>(Id::txtMask1)->text(), QStringLiteral("#,##0.0"));
        QCOMPARE(d.control<QLabel>(Id::lblPrimer1)->text(), good);
        QCOMPARE(d.lastNumberMask(), QStringLiteral("#,##0.0"));
        // OK stores only a mask that formatted.
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(r.ctx().settings.NumberMask, QStringLiteral("#,##0.0"));
    }

    void currencyMaskExampleAndTheSystemOption() {
        OptionsRun r(Stored{{"copyTextDefault", "False"}});
        Options& d = r.open();
        r.showPage(4);
        const QString masked =
            *options::maskExample(QStringLiteral("$ "), QStringLiteral("#,###,###,###,##0.00"));
        QCOMPARE(d.control<QLabel>(Id::lblPrimer2)->text(), masked);
        r.set(Id::txtMask, "dd/mm/yyyy"); // a date of a number past the years: rejected
        QCOMPARE(d.control<QLineEdit>(Id::txtMask)->text(), QStringLiteral("#,###,###,###,##0.00"));
        r.set(Id::opb21);
        QVERIFY(!d.control<QLineEdit>(Id::txtMask)->isEnabled() &&
                !d.control<QLineEdit>(Id::txtPrefix)->isEnabled());
        QCOMPARE(d.control<QLineEdit>(Id::txtMask)->text(),
                 QStringLiteral("#,###,###,###,##0.00")); // kept in the greyed box
        QCOMPARE(d.control<QLabel>(Id::lblPrimer2)->text(), options::systemCurrencyExample());
        r.set(Id::opb22);
        QCOMPARE(d.control<QLabel>(Id::lblPrimer2)->text(), masked);
    }

    // A mask example is sized to its text from its left edge, so its start always shows.
    void maskExamplesAreSizedToTheirText_data() {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no prefix") << QString();
        QTest::newRow("prefix longer than the example's place")
            << QStringLiteral("Amount to be paid in full: ");
    }
    void maskExamplesAreSizedToTheirText() {
        QFETCH(QString, prefix);
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyTextDefault", "False"}});
        Options& d = r.open();
        r.showPage(4);
        r.set(Id::txtPrefix1, prefix);
        r.set(Id::txtPrefix, prefix);
        for (QLabel* example : {d.control<QLabel>(Id::lblPrimer1), d.control<QLabel>(Id::lblPrimer2)}) {
            QVERIFY(example->text().startsWith(prefix));
            QCOMPARE(example->x(), platform::twipsToPixels(120));
            QCOMPARE(example->width(), example->sizeHint().width());
            QVERIFY(example->width() >= example->fontMetrics().horizontalAdvance(example->text()));
        }
    }

    void aBoxTakingTheFocusSelectsItsText() {
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        r.showPage(4);
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        for (QLineEdit* box : {d.control<QLineEdit>(Id::txtPrefix1), d.control<QLineEdit>(Id::txtMask1)}) {
            box->deselect();
            box->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(box->selectedText(), box->text());
        }
    }

    void roundingExample() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(4);
        QCOMPARE(d.control<QLabel>(Id::lblNumberTextRound)->text(), options::roundExampleNumber());
        QVERIFY2(d.control<QLabel>(Id::lblTextRoundVemt)->text().contains(QStringLiteral("nineteen")),
                 qPrintable(d.control<QLabel>(Id::lblTextRoundVemt)->text()));
        r.set(Id::ckbTextRound, "on");
        QCOMPARE(d.control<QLabel>(Id::lblTextRoundVemt)->text(), words(r, 1.2, 2, 0));
        QVERIFY(d.control<QLabel>(Id::lblTextRoundVemt)->text().contains(QStringLiteral("twenty")));
    }

    // ---- Text-form page ----

    void letterCaseExample_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("wordsCase");
        QTest::addColumn<QString>("expected"); // empty: the component's Russian words
        QTest::newRow("small") << 0 << 0 << kSixThousand;
        QTest::newRow("title") << 0 << 1 << kSixThousand.toUpper();
        QTest::newRow("first") << 0 << 2 << QStringLiteral("Six thousand nine dollars and seven cents");
        QTest::newRow("each word") << 0 << 3 << QStringLiteral("Six Thousand Nine Dollars And Seven Cents");
        QTest::newRow("small, ru") << 1 << 0 << QString();
        QTest::newRow("title, ru") << 1 << 1 << QString();
        QTest::newRow("each word, ru") << 1 << 3 << QString();
    }
    void letterCaseExample() {
        QFETCH(int, language);
        QFETCH(int, wordsCase);
        QFETCH(QString, expected);
        OptionsRun r(Stored{{"lngEnRus", QString::number(language)}, {"DDs", "euros "}});
        Options& d = r.open();
        r.showPage(5);
        const OptionsId buttons[] = {Id::opb31, Id::opb32, Id::opb33, Id::opb34};
        if (wordsCase == 2) r.set(Id::opb31); // so that choosing the option selected as built is a change
        r.set(buttons[wordsCase]);
        QCOMPARE(r.ctx().settings.WordsCase, wordsCase);
        if (language == 1) {
            // Roubles and kopecks whatever the currency words page holds.
            expected = words(r, 6009.07, wordsCase, 1);
            QVERIFY(expected.contains(QStringLiteral("уб")) || expected.contains(QStringLiteral("УБ")));
        } else {
            expected.replace(QStringLiteral("dollars"), QStringLiteral("euros"))
                .replace(QStringLiteral("Dollars"), QStringLiteral("Euros"))
                .replace(QStringLiteral("DOLLARS"), QStringLiteral("EUROS"));
        }
        QCOMPARE(d.control<QLabel>(Id::lbl31)->text(), expected);
        QCOMPARE(d.control<QLabel>(Id::lblN2)->text(), expected); // layout 0: the words alone
    }

    void layoutExamplesMatchTheCalculatorsCopy_data() {
        QTest::addColumn<OptionsId>("button");
        QTest::addColumn<bool>("systemFormats");
        QTest::newRow("words") << Id::opbN1 << true;
        QTest::newRow("words and number") << Id::opbN2 << true;
        QTest::newRow("number and words") << Id::opbN3 << true;
        QTest::newRow("words and currency") << Id::opbN4 << true;
        QTest::newRow("currency and words") << Id::opbN5 << true;
        QTest::newRow("words and masked number") << Id::opbN2 << false;
        QTest::newRow("masked currency and words") << Id::opbN5 << false;
    }
    void layoutExamplesMatchTheCalculatorsCopy() {
        QFETCH(OptionsId, button);
        QFETCH(bool, systemFormats);
        OptionsRun r(Stored{{"copyTextDefault", "False"},
                            {"copyText", "#,##0.000"},
                            {"copyPrefixText", "EUR "},
                            {"copyNumberDefault", "False"},
                            {"copyNumber", "0.0"},
                            {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        if (systemFormats) {
            r.set(Id::opb11);
            r.set(Id::opb21);
        }
        r.showPage(5);
        r.set(Id::chkTextPrefix, "on");
        r.set(Id::txtAddTextPrefix, "Sum:");
        r.set(button);
        const QString example = d.control<QLabel>(Id::lblN2)->text();
        QVERIFY(example.startsWith(QStringLiteral("Sum:Six thousand")) ||
                example.startsWith(QStringLiteral("Sum:")));
        QVERIFY(!example.contains(QStringLiteral("EUR")) && !example.contains(QStringLiteral("N ")));
        // After OK the calculator's copy in words makes the very same text.
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        double amount = options::kWordsExampleAmount;
        r.calc().copyWords(amount);
        QCOMPARE(QGuiApplication::clipboard()->text(), example);
    }

    void prefixOnlyWithTheBoxTicked() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(5);
        r.set(Id::txtAddTextPrefix, "Total: ");
        QVERIFY(!d.control<QLabel>(Id::lblN2)->text().startsWith(QStringLiteral("Total")));
        QVERIFY(!d.control<QLineEdit>(Id::txtAddTextPrefix)->isEnabled());
        r.set(Id::chkTextPrefix, "on");
        QVERIFY(d.control<QLineEdit>(Id::txtAddTextPrefix)->isEnabled());
        QCOMPARE(d.control<QLabel>(Id::lblN2)->text(),
                 QStringLiteral("Total: Six thousand nine dollars and seven cents"));
        QCOMPARE(d.control<QLineEdit>(Id::txtAddTextPrefix)->maxLength(), 250);
    }

    // ---- Format of Currency page ----

    void currencyExamplesUseTheTypedWords_data() {
        QTest::addColumn<bool>("inWords");
        QTest::newRow("hundredths in words") << true;
        QTest::newRow("hundredths as digits") << false;
    }
    void currencyExamplesUseTheTypedWords() {
        QFETCH(bool, inWords);
        OptionsRun r;
        Options& d = r.open();
        r.showPage(6);
        r.set(Id::txtCurrencyBancEd, "euro ");
        r.set(Id::txtCurrencyBancMn, "euros ");
        r.set(Id::txtCurrencyMelEd, "cent");
        r.set(Id::txtCurrencyMelMn, "cents");
        r.set(Id::txtCurrencyDecPoint, "und ");
        if (!inWords) r.set(Id::opbCurrencyTextAndNumber);
        QCOMPARE(d.control<QLineEdit>(Id::txtCurrencyMelEd)->isEnabled(), inWords);
        for (auto [label, amount] : {std::pair{d.control<QLabel>(Id::lblCurrencyEx1), 201.01},
                                     std::pair{d.control<QLabel>(Id::lblCurrencyEx2), 1.49}})
            QCOMPARE(label->text(),
                     r.ctx().vemt.Vemt(amount, 2, 0, QStringLiteral("euros "), QStringLiteral("euro "),
                                       QStringLiteral("cents"), QStringLiteral("cent"),
                                       QStringLiteral("und "), inWords));
        QVERIFY(d.control<QLabel>(Id::lblCurrencyEx1)->text().contains(QStringLiteral("euros und ")));
        QVERIFY(d.control<QLabel>(Id::lblCurrencyEx2)->text().contains(QStringLiteral("euro und ")));
        QCOMPARE(d.control<QLabel>(Id::lblCurrencyEx1)->text().endsWith(QStringLiteral("1/100")), !inWords);
        // The words are the dialog's own until OK.
        QCOMPARE(r.ctx().settings.UnitPlural, QStringLiteral("dollars "));
    }

    // ---- Font Size page ----

    void fontPageFillsAndWritesTheSkin() {
        OptionsRun r;
        const QString folder =
            skinFolder(r.env, "[Display]\r\nFontSize=10\r\n[DisplayMemo]\r\nVisible=2\r\n"
                              "FontSize=7\r\n[ListBox]\r\nVisible= 1 \r\n[Label]\r\nVisible=abc\r\n");
        r.ctx().skin.SkinPath = folder;
        Calc& calc = r.calc();
        setFont(calc.panel(), 9.75, true);
        setFont(calc.panelMemo(), 8.25, false);
        setFont(calc.ListBox(), 11, false);
        r.ctx().skin.TapeWidth = 24;
        QTest::keyClick(&calc, Qt::Key_1);
        QTest::keyClick(&calc, Qt::Key_2);
        QTest::keyClick(&calc, Qt::Key_Plus);
        Options& d = r.open();
        r.showPage(2);
        QCOMPARE(r.shown(Id::cmbSizeDisplay), QStringLiteral("9")); // "10"
        QCOMPARE(r.shown(Id::chbDisplayBold), QStringLiteral("on"));
        QCOMPARE(r.shown(Id::cmbSizeMemoryDisplay), QStringLiteral("7")); // "8"
        QCOMPARE(r.shown(Id::cmbSpace), QStringLiteral("23"));
        QVERIFY(d.control(Id::frmDisplay)->isEnabled());
        QVERIFY(!d.control(Id::frmMemoryDisplay)->isEnabled()); // "Visible" 2 is not 1
        QVERIFY(d.control(Id::frmListBox)->isEnabled());
        QVERIFY(!d.control(Id::frmTextDisplay)->isEnabled()); // not a number
        QVERIFY(d.control<QComboBox>(Id::cmbSpace)->isEnabled());

        r.set(Id::cmbSizeDisplay, "13");
        r.set(Id::chbDisplayItalic, "on");
        r.set(Id::chbListBoxUnderline, "on");
        r.set(Id::cmbSpace, "29");
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);

        const QString ini = folder + QStringLiteral("/skin.ini");
        auto key = [&](const char* section, const char* k) {
            return iniRead(ini, QLatin1String(section), QLatin1String(k), QStringLiteral("<missing>"));
        };
        // Only the changed controls' keys.
        QCOMPARE(key("Display", "FontSize"), QStringLiteral("14"));
        QCOMPARE(key("Display", "FontBold"), QStringLiteral("<missing>"));
        QCOMPARE(key("Display", "FontItalic"), QStringLiteral("1"));
        QCOMPARE(key("Display", "FontStrikethru"), QStringLiteral("<missing>"));
        QCOMPARE(key("DisplayMemo", "FontSize"), QStringLiteral("7")); // not visible: untouched
        QCOMPARE(key("DisplayMemo", "FontBold"), QStringLiteral("<missing>"));
        QCOMPARE(key("ListBox", "FontSize"), QStringLiteral("<missing>"));
        QCOMPARE(key("ListBox", "FontUnderline"), QStringLiteral("1"));
        QCOMPARE(key("Label", "FontSize"), QStringLiteral("<missing>"));
        QVERIFY(testing_support::TestEnv::readFile(ini).contains("Space= 30"));
        // The calculator's changed fonts change at once; the tape re-pads.
        QCOMPARE(calc.panel()->font().pointSizeF(), 14.0);
        QVERIFY(calc.panel()->font().italic() && calc.panel()->font().bold());
        QCOMPARE(calc.panelMemo()->font().pointSizeF(), 8.25);
        QVERIFY(calc.ListBox()->font().underline());
        QCOMPARE(r.ctx().skin.TapeWidth, 30);
        bool padded = false;
        const QAbstractItemModel* tape = calc.ListBox()->model();
        for (int i = 0; i < tape->rowCount(); ++i) {
            const QString line = tape->index(i, 0).data().toString();
            if (line.trimmed().startsWith(QStringLiteral("12"))) {
                QCOMPARE(line.size(), 31);
                padded = true;
            }
        }
        QVERIFY(padded);
    }

    // OK writes only what the user changed, in place: every other byte of skin.ini (line
    // ends, blanks, "True", half-point sizes) and every other font stays as it was.
    void fontPageWritesOnlyWhatChanged_data() {
        QTest::addColumn<OptionsId>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("before"); // the lines of the fixture that change
        QTest::addColumn<QByteArray>("after");
        // The window's own id: no control changed.
        QTest::newRow("nothing") << Id::Options << QString() << QByteArray() << QByteArray();
        QTest::newRow("a size with blanks around =")
            << Id::cmbSizeMemoryDisplay << "13" << QByteArray("FontSize = 12 \n")
            << QByteArray("FontSize = 14\n");
        QTest::newRow("a style that reads True")
            << Id::chbDisplayBold << "off" << QByteArray("FontBold=True\n") << QByteArray("FontBold=0\n");
        QTest::newRow("a style the file lacks")
            << Id::chbDisplayItalic << "on" << QByteArray("FontBold=True\n")
            << QByteArray("FontBold=True\nFontItalic=1\n");
        QTest::newRow("the tape width")
            << Id::cmbSpace << "29" << QByteArray("Space=24\n") << QByteArray("Space= 30\n");
    }
    void fontPageWritesOnlyWhatChanged() {
        QFETCH(OptionsId, control);
        QFETCH(QString, value);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QByteArray original = "[General]\nProgram=Tallimo\n[Display]\nFontSize=9.75\nFontBold=True\n"
                                    "[DisplayMemo]\nVisible=1\nFontSize = 12 \n[ListBox]\nVisible=1\n"
                                    "FontSize=10.5\nSpace=24\n[Label]\nVisible=1\nFontSize=8.25\n";
        OptionsRun r;
        const QString folder = skinFolder(r.env, original);
        r.ctx().skin.SkinPath = folder;
        Calc& calc = r.calc();
        // The fonts as the skin gives them.
        setFont(calc.panel(), 9.75, true);
        setFont(calc.panelMemo(), 12, false);
        setFont(calc.ListBox(), 10.5, false);
        setFont(calc.text_vemt(), 8.25, false);
        r.ctx().skin.TapeWidth = 24;
        const std::array<QFont, 4> fonts = {calc.panel()->font(), calc.panelMemo()->font(),
                                            calc.ListBox()->font(), calc.text_vemt()->font()};
        Options& d = r.open();
        // Size minus one, rounded half to even: 9.75 shows "10", 10.5 "11", 8.25 "8".
        QCOMPARE(r.shown(Id::cmbSizeDisplay), QStringLiteral("9"));
        QCOMPARE(r.shown(Id::cmbSizeListBox), QStringLiteral("10"));
        QCOMPARE(r.shown(Id::cmbSizeTextDisplay), QStringLiteral("7"));
        if (control != Id::Options) {
            r.showPage(2);
            r.set(control, value);
        }
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);

        QByteArray expected = original;
        expected.replace(before, after);
        QCOMPARE(testing_support::TestEnv::readFile(folder + QStringLiteral("/skin.ini")), expected);
        const std::array<QFont, 4> now = {calc.panel()->font(), calc.panelMemo()->font(),
                                          calc.ListBox()->font(), calc.text_vemt()->font()};
        // Only the font of the changed control's group changes.
        for (int a = 0; a < 4; ++a) {
            const options::FontGroupRow& group = options::fontGroupRow(a);
            if (control != group.size && !std::count(group.style.begin(), group.style.end(), control))
                QCOMPARE(now[a], fonts[a]);
        }
    }

    void fontPageClampsAndLeavesWhatWasOnlyLookedAt() {
        OptionsRun r;
        const QByteArray original = "[Display]\r\nFontSize=72\r\n[ListBox]\r\nVisible=1\r\nSpace=55\r\n";
        const QString folder = skinFolder(r.env, original);
        r.ctx().skin.SkinPath = folder;
        Calc& calc = r.calc();
        setFont(calc.panel(), 72, false);
        r.ctx().skin.TapeWidth = 55;
        Options& d = r.open();
        r.showPage(2);
        QCOMPARE(r.shown(Id::cmbSizeDisplay), QStringLiteral("59"));
        QCOMPARE(r.shown(Id::cmbSpace), QStringLiteral("39"));
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        const QString ini = folder + QStringLiteral("/skin.ini");
        QCOMPARE(iniRead(ini, "Display", "FontSize", {}), QStringLiteral("72"));
        QCOMPARE(iniRead(ini, "ListBox", "Space", {}), QStringLiteral("55"));
        QCOMPARE(calc.panel()->font().pointSizeF(), 72.0);
        QCOMPARE(r.ctx().skin.TapeWidth, 55);
    }

    void builtInLookDisablesThePageAndWritesNothing() {
        OptionsRun r;
        Calc& calc = r.calc();
        const QFont before = calc.panel()->font();
        Options& d = r.open();
        QVERIFY(!d.control<QGroupBox>(Id::frmFont)->isEnabled() &&
                !d.control(Id::cmbSizeDisplay)->isEnabled());
        r.set(Id::cmbSizeDisplay, "30");
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(calc.panel()->font(), before);
    }

    void unwritableSkinFolderStillChangesTheFonts() {
        OptionsRun r;
        // A "folder" that is a file: nothing can be created inside it.
        const QString folder = r.env.writeFile(QStringLiteral("program/Skins/Blocked"), "not a folder");
        r.ctx().skin.SkinPath = folder;
        Options& d = r.open();
        r.set(Id::cmbSizeDisplay, "19");
        r.set(Id::cmbSpace, "9");
        QTest::mouseClick(d.control<QPushButton>(Id::cmndOK), Qt::LeftButton);
        QCOMPARE(r.calc().panel()->font().pointSizeF(), 20.0);
        QCOMPARE(r.ctx().skin.TapeWidth, 10);
        QCOMPARE(testing_support::TestEnv::readFile(folder), QByteArray("not a folder"));
    }

    // ---- About page ----

    void aboutTimersRunOnlyWhileThePageIsShown() {
        OptionsRun r;
        Options& d = r.open();
        QVERIFY(!d.control<QTimer>(Id::tmrPic)->isActive() && !d.control<QTimer>(Id::tmr1)->isActive());
        r.showPage(7);
        QVERIFY(d.control<QTimer>(Id::tmrPic)->isActive() && d.control<QTimer>(Id::tmr1)->isActive());
        QCOMPARE(d.r, 150);
        r.showPage(1);
        QVERIFY(!d.control<QTimer>(Id::tmrPic)->isActive() && !d.control<QTimer>(Id::tmr1)->isActive());
        r.showPage(7);
        QVERIFY(d.control<QTimer>(Id::tmrPic)->isActive());
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        QVERIFY(!d.control<QTimer>(Id::tmrPic)->isActive() && !d.control<QTimer>(Id::tmr1)->isActive());
    }

    void fadeRunsSeventyFiveStepsAndStops() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(7);
        d.control<QTimer>(Id::tmr1)->stop();
        d.r = 150;
        d.control<QTimer>(Id::tmr1)->start();
        for (int i = 0; i < 75; ++i)
            d.tmr1_Timer();
        QVERIFY(!d.control<QTimer>(Id::tmr1)->isActive());
        QCOMPARE(d.control<QLabel>(Id::lblZev)->palette().color(QPalette::WindowText), QColor(2, 82, 128));
        QCOMPARE(d.control<QLabel>(Id::lblZev)->text(), QStringLiteral("Tallimo developers"));
        QCOMPARE(d.control<QLabel>(Id::lblSPB1)->text(), QStringLiteral("Tallimo developers"));
        QCOMPARE(d.control<QLabel>(Id::Label1)->text(), QStringLiteral("Tallimo"));
        QVERIFY(d.control<QLabel>(Id::lblVer1)->text().startsWith(QStringLiteral("Version: ")));
    }

    void linksOpenWithTheDesktopsHandler() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(7);
        QTest::mouseClick(d.control<QLabel>(Id::lblHP), Qt::LeftButton);
        QCOMPARE(r.run->shell.opened.size(), size_t(1));
        QCOMPARE(r.run->shell.opened.back(), d.homePage());
        QVERIFY(d.homePage().endsWith(QStringLiteral("/README.md")));
        QCOMPARE(d.control<QLabel>(Id::lblHP)->toolTip(), d.homePage());
        auto hover = [](QWidget* w) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        };
        hover(d.control<QLabel>(Id::lblHP));
        QVERIFY(d.control<QLabel>(Id::lblHP)->font().underline() &&
                !d.control<QLabel>(Id::lblLetter)->font().underline());
        hover(d.control<QLabel>(Id::lblLetter));
        QVERIFY(!d.control<QLabel>(Id::lblHP)->font().underline() &&
                d.control<QLabel>(Id::lblLetter)->font().underline());
        hover(d.control<QGroupBox>(Id::frmAbout));
        QVERIFY(!d.control<QLabel>(Id::lblHP)->font().underline() &&
                !d.control<QLabel>(Id::lblLetter)->font().underline());
    }
};

QTEST_MAIN(OptionsPagesTest)
#include "test_options_pages.moc"
