// The settings dialog's pages with live examples and the skin write-back: Format,
// Text-form, Format of Currency, Font Size and About, on the real program and component.
#include "core/ini_file.h"
#include "options/font_keys.h"
#include "options_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

namespace {

// The words for 6009.07 in small letters; the rows of the letter case test are built on it.
const QString kSixThousand = QStringLiteral("six thousand nine dollars and seven cents");

// Asks the running component itself, with the dollar words and the hundredths in words. The unit
// words carry their own trailing blank, for the text is joined from them as they are. The program
// must have been started, since the call goes through its words object.
QString words(OptionsRun& r, double amount, int wordsCase, int language) {
    return r.ctx().vemt.Vemt(amount, wordsCase, language, QStringLiteral("dollars "),
                             QStringLiteral("dollar "), QStringLiteral("cents"), QStringLiteral("cent"),
                             QStringLiteral("and "), true);
}

// A skin folder with a skin.ini that the test writes; returns the folder.
QString skinFolder(const testing_support::TestEnv& env, const QByteArray& ini) {
    // The returned path is what the tests put into skin.SkinPath. They do so before opening the
    // dialog, which enables its font frames by this file.
    env.writeFile(QStringLiteral("program/Skins/Test/skin.ini"), ini);
    return env.programDir() + QStringLiteral("/Skins/Test");
}

// Changes a copy of the widget's present font, so the family and the other styles stay. The tests
// set SkinPath without loading the skin, so the fonts it would give are set by hand.
void setFont(QWidget* w, double points, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

// Each test starts a program of its own through OptionsRun, so no settings, skin or fonts carry
// over. Values that the start-up must read go into the constructor, as they have to be in the
// store before the run starts; later changes go through set(), which acts on the dialog's controls
// as a user would.
class OptionsPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // ---- Format page ----

    void maskCheckPutsTheLastGoodMaskBack() {
        // "False" turns the system's number format off, which leaves the mask box enabled and its
        // example in use.
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        r.showPage(4);
        QVERIFY(d.txtMask1->isEnabled());
        // Nothing has formatted in this box yet (the stored mask is the design's): the box empties.
        r.set("txtMask1", "dd/mm/yyyy");
        QCOMPARE(d.txtMask1->text(), QString());
        // The example stays filled even with an empty box: the prefix followed by the plain
        // number.
        QCOMPARE(d.lblPrimer1->text(), *options::maskExample(QStringLiteral("N "), QString()));
        r.set("txtMask1", "#,##0.0");
        // The expected text is made with the same default locale as the dialog's, so the test does
        // not depend on the machine's decimal sign.
        const QString good = *options::maskExample(QStringLiteral("N "), QStringLiteral("#,##0.0"));
        QCOMPARE(d.lblPrimer1->text(), good);
        r.set("txtMask1", "dd/mm/yyyy");
        // The rejected text is gone from the box as soon as it is set, and the example still
        // belongs to the good mask, so box and label never disagree here.
        QCOMPARE(d.txtMask1->text(), QStringLiteral("#,##0.0"));
        QCOMPARE(d.lblPrimer1->text(), good);
        QCOMPARE(d.lastNumberMask(), QStringLiteral("#,##0.0"));
        // OK stores only a mask that formatted.
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QCOMPARE(r.ctx().settings.NumberMask, QStringLiteral("#,##0.0"));
    }

    void currencyMaskExampleAndTheSystemOption() {
        // Starts with the dialog's own currency mask in use and not the system's format.
        OptionsRun r(Stored{{"copyTextDefault", "False"}});
        Options& d = r.open();
        r.showPage(4);
        const QString masked =
            *options::maskExample(QStringLiteral("$ "), QStringLiteral("#,###,###,###,##0.00"));
        QCOMPARE(d.lblPrimer2->text(), masked);
        r.set("txtMask", "dd/mm/yyyy"); // a date of a number past the years: rejected
        // Here the box goes back to the mask it opened with, while the number box of the test
        // before is emptied by its first rejected mask.
        QCOMPARE(d.txtMask->text(), QStringLiteral("#,###,###,###,##0.00"));
        // The system's format greys the mask and prefix boxes but leaves their text, so that
        // choosing opb22 brings the same example back without typing.
        r.set("opb21");
        QVERIFY(!d.txtMask->isEnabled() && !d.txtPrefix->isEnabled());
        QCOMPARE(d.txtMask->text(), QStringLiteral("#,###,###,###,##0.00")); // kept in the greyed box
        QCOMPARE(d.lblPrimer2->text(), options::systemCurrencyExample());
        r.set("opb22");
        QCOMPARE(d.lblPrimer2->text(), masked);
    }

    // A mask example is sized to its text from its left edge, so its start always shows.
    void maskExamplesAreSizedToTheirText_data() {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no prefix") << QString();
        QTest::newRow("prefix longer than the design's example")
            << QStringLiteral("Amount to be paid in full: ");
    }
    void maskExamplesAreSizedToTheirText() {
        QFETCH(QString, prefix);
        // Both system formats are off, so that each prefix typed below reaches its own example.
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyTextDefault", "False"}});
        Options& d = r.open();
        r.showPage(4);
        r.set("txtPrefix1", prefix);
        r.set("txtPrefix", prefix);
        for (QLabel* example : {d.lblPrimer1, d.lblPrimer2}) {
            QVERIFY(example->text().startsWith(prefix));
            // The left edge stays at the design's 120 twips whatever the text; only the width
            // follows it.
            QCOMPARE(example->x(), platform::twipsToPixels(120));
            QCOMPARE(example->width(), example->sizeHint().width());
            // The size hint alone could be too small for the text, so the width is also held
            // against the measured length of the line.
            QVERIFY(example->width() >= example->fontMetrics().horizontalAdvance(example->text()));
        }
    }

    void aBoxTakingTheFocusSelectsItsText() {
        OptionsRun r(Stored{{"copyNumberDefault", "False"}, {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        r.showPage(4);
        d.activateWindow();
        // A widget gets no focus event while its window is inactive, so the activation has to be
        // waited for.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        for (QLineEdit* box : {d.txtPrefix1, d.txtMask1}) {
            box->deselect();
            // QLineEdit selects its text by itself when the Tab key brings the focus, but not for
            // a mouse click. The mouse reason therefore tests the dialog's own handling.
            box->setFocus(Qt::MouseFocusReason);
            // Polls for a while, since the selection may be made only after the focus event has
            // been handled.
            QTRY_COMPARE(box->selectedText(), box->text());
        }
    }

    void roundingExample() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(4);
        QCOMPARE(d.lblNumberTextRound->text(), options::roundExampleNumber());
        // Without rounding the third decimal is dropped: 1.199 is worded with nineteen hundredths.
        // With the box ticked it becomes 1.2 and is worded with twenty.
        QVERIFY2(d.lblTextRoundVemt->text().contains(QStringLiteral("nineteen")),
                 qPrintable(d.lblTextRoundVemt->text()));
        r.set("ckbTextRound", "on");
        // Case 2 and language 0 are the settings the dialog starts with here: first letter large,
        // English.
        QCOMPARE(d.lblTextRoundVemt->text(), words(r, 1.2, 2, 0));
        QVERIFY(d.lblTextRoundVemt->text().contains(QStringLiteral("twenty")));
    }

    // ---- Text-form page ----

    void letterCaseExample_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("wordsCase");
        QTest::addColumn<QString>("expected"); // empty: the component's Russian words
        QTest::newRow("small") << 0 << 0 << kSixThousand;
        // Case 1 is the whole text in capitals, in spite of the row's name; capitals on each word
        // are case 3.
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
        // "DDs" holds the plural unit word. A word other than the default shows whether the
        // example takes it, as English must, or passes it over, as Russian must.
        OptionsRun r(Stored{{"lngEnRus", QString::number(language)}, {"DDs", "euros "}});
        Options& d = r.open();
        r.showPage(5);
        // Indexed by the case number, so the order of the names matters: opb31 is case 0 and opb34
        // is case 3.
        const char* buttons[] = {"opb31", "opb32", "opb33", "opb34"};
        if (wordsCase == 2) r.set("opb31"); // so that choosing the design's option is a change
        r.set(buttons[wordsCase]);
        // Holds before OK is pressed: the letter case goes into the settings as soon as it is
        // chosen, which is why OK has no step for it.
        QCOMPARE(r.ctx().settings.WordsCase, wordsCase);
        if (language == 1) {
            // Roubles and kopecks whatever the currency words page holds.
            expected = words(r, 6009.07, wordsCase, 1);
            // Leaves out the first letter of the rouble word, which is large or small depending on
            // the case; the rest is all small or all capitals.
            QVERIFY(expected.contains(QStringLiteral("уб")) || expected.contains(QStringLiteral("УБ")));
        } else {
            // The replacement heeds letter case, so in each row just one of the three finds
            // something: small, capitalised or all capitals.
            expected.replace(QStringLiteral("dollars"), QStringLiteral("euros"))
                .replace(QStringLiteral("Dollars"), QStringLiteral("Euros"))
                .replace(QStringLiteral("DOLLARS"), QStringLiteral("EUROS"));
        }
        QCOMPARE(d.lbl31->text(), expected);
        QCOMPARE(d.lblN2->text(), expected); // layout 0: the words alone
    }

    void layoutExamplesMatchTheCalculatorsCopy_data() {
        // The first five rows take each layout with the system's formats; the last two repeat
        // layouts 2 and 5 with the stored masks, so both sources of the number are covered.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("systemFormats");
        QTest::newRow("words") << QByteArray("opbN1") << true;
        QTest::newRow("words and number") << QByteArray("opbN2") << true;
        QTest::newRow("number and words") << QByteArray("opbN3") << true;
        QTest::newRow("words and currency") << QByteArray("opbN4") << true;
        QTest::newRow("currency and words") << QByteArray("opbN5") << true;
        QTest::newRow("words and masked number") << QByteArray("opbN2") << false;
        QTest::newRow("masked currency and words") << QByteArray("opbN5") << false;
    }
    void layoutExamplesMatchTheCalculatorsCopy() {
        QFETCH(QByteArray, button);
        QFETCH(bool, systemFormats);
        // Masks and prefixes that differ from the defaults, so that a layout using the wrong one
        // gives a different text.
        OptionsRun r(Stored{{"copyTextDefault", "False"},
                            {"copyText", "#,##0.000"},
                            {"copyPrefixText", "EUR "},
                            {"copyNumberDefault", "False"},
                            {"copyNumber", "0.0"},
                            {"copyPrefixNumber", "N "}});
        Options& d = r.open();
        // Choosing opb11 and opb21 switches the number and the currency to the system's formats;
        // otherwise the stored masks stay in force.
        if (systemFormats) {
            r.set("opb11");
            r.set("opb21");
        }
        r.showPage(5);
        r.set("chkTextPrefix", "on");
        r.set("txtAddTextPrefix", "Sum:");
        r.set(button.constData());
        // Read before OK, so that the calculator's copy is held against what the user saw in the
        // dialog.
        const QString example = d.lblN2->text();
        QVERIFY(example.startsWith(QStringLiteral("Sum:Six thousand")) ||
                example.startsWith(QStringLiteral("Sum:")));
        // The prefixes of the two masks stay out of these texts, even in the rows where the masks
        // themselves are used. Only the prefix of the Text-form page goes in front.
        QVERIFY(!example.contains(QStringLiteral("EUR")) && !example.contains(QStringLiteral("N ")));
        // After OK the calculator's copy in words makes the very same text.
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        double amount = options::kWordsExampleAmount;
        // The calculator has to copy the very amount that the example words, or the texts could
        // not be equal.
        r.calc().copyWords(amount);
        QCOMPARE(QGuiApplication::clipboard()->text(), example);
    }

    void prefixOnlyWithTheBoxTicked() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(5);
        // setText works on a disabled box as well, so the text is there before the tick, and the
        // example must still ignore it.
        r.set("txtAddTextPrefix", "Total: ");
        QVERIFY(!d.lblN2->text().startsWith(QStringLiteral("Total")));
        QVERIFY(!d.txtAddTextPrefix->isEnabled());
        r.set("chkTextPrefix", "on");
        QVERIFY(d.txtAddTextPrefix->isEnabled());
        // The prefix is joined as typed; the blank after the colon is the user's own.
        QCOMPARE(d.lblN2->text(), QStringLiteral("Total: Six thousand nine dollars and seven cents"));
        // The length limit holds for typing and for setText alike.
        QCOMPARE(d.txtAddTextPrefix->maxLength(), 250);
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
        r.set("txtCurrencyBancEd", "euro ");
        r.set("txtCurrencyBancMn", "euros ");
        r.set("txtCurrencyMelEd", "cent");
        r.set("txtCurrencyMelMn", "cents");
        r.set("txtCurrencyDecPoint", "und ");
        // Hundredths in words is the state the page opens with, so only the other choice has to be
        // made.
        if (!inWords) r.set("opbCurrencyTextAndNumber");
        QCOMPARE(d.txtCurrencyMelEd->isEnabled(), inWords);
        // The two amounts need all four words between them: 201.01 takes the plural unit and the
        // singular hundredth, 1.49 the singular unit and the plural hundredth.
        for (auto [label, amount] : {std::pair{d.lblCurrencyEx1, 201.01}, std::pair{d.lblCurrencyEx2, 1.49}})
            QCOMPARE(label->text(),
                     r.ctx().vemt.Vemt(amount, 2, 0, QStringLiteral("euros "), QStringLiteral("euro "),
                                       QStringLiteral("cents"), QStringLiteral("cent"),
                                       QStringLiteral("und "), inWords));
        // The blank between the words comes from the end of the typed "euros ", not from the
        // joining.
        QVERIFY(d.lblCurrencyEx1->text().contains(QStringLiteral("euros und ")));
        QVERIFY(d.lblCurrencyEx2->text().contains(QStringLiteral("euro und ")));
        // As digits the one hundredth of 201.01 is written 1/100, without a leading zero.
        QCOMPARE(d.lblCurrencyEx1->text().endsWith(QStringLiteral("1/100")), !inWords);
        // The words are the dialog's own until OK.
        QCOMPARE(r.ctx().settings.UnitPlural, QStringLiteral("dollars "));
    }

    // ---- Font Size page ----

    void fontPageFillsAndWritesTheSkin() {
        OptionsRun r;
        // The four sections try four forms of "Visible": missing and " 1 " leave the group
        // enabled, 2 and abc disable it.
        const QString folder =
            skinFolder(r.env, "[Display]\r\nFontSize=10\r\n[DisplayMemo]\r\nVisible=2\r\n"
                              "FontSize=7\r\n[ListBox]\r\nVisible= 1 \r\n[Label]\r\nVisible=abc\r\n");
        r.ctx().skin.SkinPath = folder;
        Calc& calc = r.calc();
        setFont(calc.panel(), 9.75, true);
        setFont(calc.panelMemo(), 8.25, false);
        setFont(calc.ListBox(), 11, false);
        r.ctx().skin.TapeWidth = 24;
        // Puts a line with 12 on the tape, so that there is something to pad anew once the width
        // has changed.
        QTest::keyClick(&calc, Qt::Key_1);
        QTest::keyClick(&calc, Qt::Key_2);
        QTest::keyClick(&calc, Qt::Key_Plus);
        Options& d = r.open();
        r.showPage(2);
        // The list starts at 1, so an index is the size less one: 9.75 rounds to 10, which is
        // index 9.
        QCOMPARE(r.shown("cmbSizeDisplay"), QStringLiteral("9")); // "10"
        QCOMPARE(r.shown("chbDisplayBold"), QStringLiteral("on"));
        // Taken from the calculator's font and not from the file: the file's 7 would be index 6,
        // while 8.25 shows as 8 at index 7.
        QCOMPARE(r.shown("cmbSizeMemoryDisplay"), QStringLiteral("7")); // "8"
        // The tape width list starts at 1 too, so a width of 24 stands at index 23.
        QCOMPARE(r.shown("cmbSpace"), QStringLiteral("23"));
        QVERIFY(d.control("frmDisplay")->isEnabled());
        QVERIFY(!d.control("frmMemoryDisplay")->isEnabled()); // "Visible" 2 is not 1
        QVERIFY(d.control("frmListBox")->isEnabled());
        QVERIFY(!d.control("frmTextDisplay")->isEnabled()); // not a number
        QVERIFY(d.cmbSpace->isEnabled());

        // Index 13 is size 14, and index 29 of the width list is 30. These are the values looked
        // for in the file and on the calculator below.
        r.set("cmbSizeDisplay", "13");
        r.set("chbDisplayItalic", "on");
        r.set("chbListBoxUnderline", "on");
        r.set("cmbSpace", "29");
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);

        const QString ini = folder + QStringLiteral("/skin.ini");
        auto key = [&](const char* section, const char* k) {
            // The fallback text tells a key that was never written from one that holds some value.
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
        // Searched in the raw bytes, because the blank after the equals sign is part of what is
        // written.
        QVERIFY(testing_support::TestEnv::readFile(ini).contains("Space= 30"));
        // The calculator's changed fonts change at once; the tape re-pads.
        QCOMPARE(calc.panel()->font().pointSizeF(), 14.0);
        // Italic is added to the font in use; the bold set earlier stays although no key was
        // written for it.
        QVERIFY(calc.panel()->font().italic() && calc.panel()->font().bold());
        QCOMPARE(calc.panelMemo()->font().pointSizeF(), 8.25);
        QVERIFY(calc.ListBox()->font().underline());
        QCOMPARE(r.ctx().skin.TapeWidth, 30);
        // Without this flag the loop would also pass on a tape that holds no line with 12.
        bool padded = false;
        const QAbstractItemModel* tape = calc.ListBox()->model();
        for (int i = 0; i < tape->rowCount(); ++i) {
            const QString line = tape->index(i, 0).data().toString();
            if (line.trimmed().startsWith(QStringLiteral("12"))) {
                // One character more than the new width of 30.
                QCOMPARE(line.size(), 31);
                padded = true;
            }
        }
        QVERIFY(padded);
    }

    // OK writes only what the user changed, in place: every other byte of skin.ini (line
    // ends, blanks, "True", half-point sizes) and every other font stays as it was.
    void fontPageWritesOnlyWhatChanged_data() {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("before"); // the lines of the fixture that change
        QTest::addColumn<QByteArray>("after");
        // An empty pair changes nothing in the expected text, so pressing OK without a change must
        // leave the file byte for byte the same.
        QTest::newRow("nothing") << QByteArray() << QString() << QByteArray() << QByteArray();
        QTest::newRow("a size with blanks around =")
            << QByteArray("cmbSizeMemoryDisplay") << "13" << QByteArray("FontSize = 12 \n")
            << QByteArray("FontSize = 14\n");
        QTest::newRow("a style that reads True")
            << QByteArray("chbDisplayBold") << "off" << QByteArray("FontBold=True\n")
            << QByteArray("FontBold=0\n");
        // A missing key is added below the last key of its section, not at the end of the file.
        QTest::newRow("a style the file lacks")
            << QByteArray("chbDisplayItalic") << "on" << QByteArray("FontBold=True\n")
            << QByteArray("FontBold=True\nFontItalic=1\n");
        QTest::newRow("the tape width")
            << QByteArray("cmbSpace") << "29" << QByteArray("Space=24\n") << QByteArray("Space= 30\n");
    }
    void fontPageWritesOnlyWhatChanged() {
        QFETCH(QByteArray, control);
        QFETCH(QString, value);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // Mixes blanks around the equals sign, a "True" and fractional sizes, so that a file
        // written anew from parsed values would differ.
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
        // The places in this array are the area numbers used at the end: 0 display, 1 memory
        // display, 2 tape, 3 text display.
        const std::array<QFont, 4> fonts = {calc.panel()->font(), calc.panelMemo()->font(),
                                            calc.ListBox()->font(), calc.text_vemt()->font()};
        Options& d = r.open();
        // Size minus one, rounded half to even: 9.75 shows "10", 10.5 "11", 8.25 "8".
        QCOMPARE(r.shown("cmbSizeDisplay"), QStringLiteral("9"));
        // 10.5 less one is 9.5, which rounds to the even 10 and so shows "11". Rounding before
        // taking one off would give index 9.
        QCOMPARE(r.shown("cmbSizeListBox"), QStringLiteral("10"));
        QCOMPARE(r.shown("cmbSizeTextDisplay"), QStringLiteral("7"));
        if (!control.isEmpty()) {
            r.showPage(2);
            r.set(control.constData(), value);
        }
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);

        QByteArray expected = original;
        // Only the lines of this row are exchanged, and the comparison that follows covers the
        // whole file.
        expected.replace(before, after);
        QCOMPARE(testing_support::TestEnv::readFile(folder + QStringLiteral("/skin.ini")), expected);
        const std::array<QFont, 4> now = {calc.panel()->font(), calc.panelMemo()->font(),
                                          calc.ListBox()->font(), calc.text_vemt()->font()};
        // "MemoryDisplay" has to be asked for first, since that name contains "Display" too. For
        // the tape width and for no change the result is -1, and all four fonts must stay as they
        // were.
        const int changedArea = control.contains("MemoryDisplay") ? 1 : control.contains("Display") ? 0 : -1;
        for (int a = 0; a < 4; ++a)
            if (a != changedArea) QCOMPARE(now[a], fonts[a]);
    }

    void fontPageClampsAndLeavesWhatWasOnlyLookedAt() {
        OptionsRun r;
        // Both values lie beyond their lists, which end at size 60 and width 40.
        const QByteArray original = "[Display]\r\nFontSize=72\r\n[ListBox]\r\nVisible=1\r\nSpace=55\r\n";
        const QString folder = skinFolder(r.env, original);
        r.ctx().skin.SkinPath = folder;
        Calc& calc = r.calc();
        setFont(calc.panel(), 72, false);
        r.ctx().skin.TapeWidth = 55;
        Options& d = r.open();
        r.showPage(2);
        // A value too large shows the last entry: index 59 for size 72, index 39 for width 55.
        QCOMPARE(r.shown("cmbSizeDisplay"), QStringLiteral("59"));
        QCOMPARE(r.shown("cmbSpace"), QStringLiteral("39"));
        // OK without a change must not store the entries shown: 72 and 55 stay in the file and in
        // use, not 60 and 40.
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        const QString ini = folder + QStringLiteral("/skin.ini");
        QCOMPARE(iniRead(ini, "Display", "FontSize", {}), QStringLiteral("72"));
        QCOMPARE(iniRead(ini, "ListBox", "Space", {}), QStringLiteral("55"));
        QCOMPARE(calc.panel()->font().pointSizeF(), 72.0);
        QCOMPARE(r.ctx().skin.TapeWidth, 55);
    }

    void builtInLookDisablesThePageAndWritesNothing() {
        // No SkinPath is set here, so the calculator wears its built-in look and there is no
        // skin.ini to write to.
        OptionsRun r;
        Calc& calc = r.calc();
        const QFont before = calc.panel()->font();
        Options& d = r.open();
        QVERIFY(!d.frmFont->isEnabled() && !d.control("cmbSizeDisplay")->isEnabled());
        // A change made by code gets through to a disabled list, so OK has to leave the font alone
        // even when the entry differs.
        r.set("cmbSizeDisplay", "30");
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        QCOMPARE(calc.panel()->font(), before);
    }

    void unwritableSkinFolderStillChangesTheFonts() {
        OptionsRun r;
        // A "folder" that is a file: nothing can be created inside it.
        const QString folder = r.env.writeFile(QStringLiteral("program/Skins/Blocked"), "not a folder");
        r.ctx().skin.SkinPath = folder;
        Options& d = r.open();
        // Index 19 is size 20 and index 9 is width 10. The Font Size page need not be shown for
        // its changes to count.
        r.set("cmbSizeDisplay", "19");
        r.set("cmbSpace", "9");
        QTest::mouseClick(d.cmndOK, Qt::LeftButton);
        // The fonts and the tape width are applied to the running calculator even though the file
        // cannot be written.
        QCOMPARE(r.calc().panel()->font().pointSizeF(), 20.0);
        QCOMPARE(r.ctx().skin.TapeWidth, 10);
        QCOMPARE(testing_support::TestEnv::readFile(folder), QByteArray("not a folder"));
    }

    // ---- About page ----

    void aboutTimersRunOnlyWhileThePageIsShown() {
        OptionsRun r;
        Options& d = r.open();
        // Opening the dialog starts neither timer, as it does not open on the About page.
        QVERIFY(!d.tmrPic->isActive() && !d.tmr1->isActive());
        r.showPage(7);
        QVERIFY(d.tmrPic->isActive() && d.tmr1->isActive());
        QCOMPARE(d.r, 150);
        r.showPage(1);
        QVERIFY(!d.tmrPic->isActive() && !d.tmr1->isActive());
        r.showPage(7);
        QVERIFY(d.tmrPic->isActive());
        // Closing with Cancel while the About page is in front has to stop the timers as well, not
        // just a change of page.
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        QVERIFY(!d.tmrPic->isActive() && !d.tmr1->isActive());
    }

    void fadeRunsSeventyFiveStepsAndStops() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(7);
        // Showing the page has started the timer already; stopping it and setting the start value
        // again makes the count below begin from a known state.
        d.tmr1->stop();
        d.r = 150;
        d.tmr1->start();
        // The steps are called directly. No event loop runs in between, so the timer's own
        // timeouts add none to the 75.
        for (int i = 0; i < 75; ++i)
            d.tmr1_Timer();
        // The fade ends by itself: after the last step the timer is off, though nothing in the
        // test stopped it.
        QVERIFY(!d.tmr1->isActive());
        QCOMPARE(d.lblZev->palette().color(QPalette::WindowText), QColor(2, 82, 128));
        QCOMPARE(d.lblZev->text(), QStringLiteral("Tallimo developers"));
        QCOMPARE(d.lblSPB1->text(), QStringLiteral("Tallimo developers"));
        QCOMPARE(d.Label1->text(), QStringLiteral("Tallimo"));
        QVERIFY(d.lblVer1->text().startsWith(QStringLiteral("Version: ")));
    }

    void linksOpenWithTheDesktopsHandler() {
        OptionsRun r;
        Options& d = r.open();
        r.showPage(7);
        QTest::mouseClick(d.lblHP, Qt::LeftButton);
        // The run's shell keeps a list of what was opened; one click must add exactly one entry.
        QCOMPARE(r.run->shell.opened.size(), size_t(1));
        QCOMPARE(r.run->shell.opened.back(), d.homePage());
        QVERIFY(d.homePage().endsWith(QStringLiteral("/README.md")));
        QCOMPARE(d.lblHP->toolTip(), d.homePage());
        // Sends a move with no button pressed straight to the widget, so the real pointer plays no
        // part, and the handler has run by the time the call returns.
        auto hover = [](QWidget* w) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        };
        hover(d.lblHP);
        QVERIFY(d.lblHP->font().underline() && !d.lblLetter->font().underline());
        // The order of the three moves matters, as each must undo the one before: the second link
        // takes the underline from the first, and the bare frame clears both.
        hover(d.lblLetter);
        QVERIFY(!d.lblHP->font().underline() && d.lblLetter->font().underline());
        hover(d.frmAbout);
        QVERIFY(!d.lblHP->font().underline() && !d.lblLetter->font().underline());
    }
};

QTEST_MAIN(OptionsPagesTest)
#include "test_options_pages.moc"
