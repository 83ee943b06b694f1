// The settings dialog's texts in both languages, the words-prefix row's places, the
// currency words page's enabling and the currency mask swap of the language step.
#include "options/option_texts.h"
#include "options_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace {

// What the dialog shows for a row's control and property.
QString shownText(Options& d, const options::TextRow& row) {
    if (row.property == TextProperty::WindowCaption) return d.windowTitle();
    if (row.control == Id::TabStrip) {
        auto* tabs = d.control<platform::TabRows>(Id::TabStrip);
        return row.property == TextProperty::ToolTip ? tabs->tabToolTip(row.tab - 1)
                                                     : tabs->tabText(row.tab - 1);
    }
    QWidget* w = d.control(row.control);
    if (row.property == TextProperty::ToolTip) return w->toolTip();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QStringLiteral("<no caption>");
}

platform::TwipsPlace placeOf(const QWidget* w) {
    return platform::twipsOf(w);
}

} // namespace

class OptionsTextsTest : public QObject {
    Q_OBJECT
  private slots:
    // The language step writes every row of the text table into its control.
    void everyRowLandsOnItsControl() {
        OptionsRun r;
        Options& d = r.open();
        for (int language : {1, 0}) {
            r.set(language == 0 ? Id::opbEnglish : Id::opbRuss);
            for (const options::TextRow& row : options::optionsTexts()) {
                const QString want = options::rowText(row, language);
                QVERIFY2(shownText(d, row) == want,
                         qPrintable(QStringLiteral("%1 %2 (%3): %4 instead of %5")
                                        .arg(QLatin1String(options::controlRow(row.control).name))
                                        .arg(int(row.tab))
                                        .arg(language)
                                        .arg(shownText(d, row), want)));
            }
        }
        // Without a mail address in the build there is no mail link.
        QVERIFY(d.control<QLabel>(Id::lblLetter)->isHidden());
    }

    // A few texts as the dialog must show them, blanks, access keys and spelling included.
    void textsAsTheyStand_data() {
        QTest::addColumn<OptionsId>("control");
        QTest::addColumn<TextProperty>("property");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("window") << Id::Options << TextProperty::WindowCaption << 0 << "Option"
                                << "Настройка программы";
        QTest::newRow("OK in Cyrillic") << Id::cmndOK << TextProperty::Caption << 0 << "OK"
                                        << "ОК";
        QTest::newRow("tab") << Id::TabStrip << TextProperty::Caption << int(options::TapePage)
                             << "Scr&ollable Tape"
                             << "Спис&ок вычислений";
        QTest::newRow("tab in English only")
            << Id::TabStrip << TextProperty::Caption << int(options::CurrencyPage) << "Forma&t of Currency"
            << "Forma&t of Currency";
        QTest::newRow("tab tool tip")
            << Id::TabStrip << TextProperty::ToolTip << int(options::FormatPage) << "Edit format of program"
            << "Настройка формата данных при копировании и написания текста";
        QTest::newRow("frame") << Id::frm5 << TextProperty::Caption << 0 << "Language"
                               << "Выбор языка";
        QTest::newRow("trailing blank")
            << Id::opbHKenabled << TextProperty::Caption << 0 << "always e&nable hot key "
            << "всегда вк&лючена";
        QTest::newRow("frame spelt as designed")
            << Id::frmNew << TextProperty::Caption << 0 << "Format of text-fom copy to clipboard"
            << "Формат суммы прописью при копировании в буфер обмена";
        QTest::newRow("label without colon") << Id::lblN1 << TextProperty::Caption << 0 << "Example"
                                             << "Пример";
    }
    void textsAsTheyStand() {
        QFETCH(OptionsId, control);
        QFETCH(TextProperty, property);
        QFETCH(int, tab);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        OptionsRun r;
        Options& d = r.open();
        const options::TextRow row{control, property, nullptr, nullptr, options::Page(tab)};
        r.set(Id::opbRuss);
        QCOMPARE(shownText(d, row), russian);
        r.set(Id::opbEnglish);
        QCOMPARE(shownText(d, row), english);
    }

    void prefixRowAndCurrencyPageFollowTheLanguage() {
        OptionsRun r;
        Options& d = r.open();
        for (int round = 0; round < 2; ++round) {
            r.set(Id::opbRuss);
            QCOMPARE(placeOf(d.control<QLineEdit>(Id::txtAddTextPrefix)).left, 2050.0);
            QCOMPARE(placeOf(d.control<QLineEdit>(Id::txtAddTextPrefix)).width, 3075.0);
            QCOMPARE(placeOf(d.control<QCheckBox>(Id::chkTextPrefix)).width, 1755.0);
            QVERIFY(!d.control<QGroupBox>(Id::frmCurrency)->isEnabled() &&
                    !d.control<QLineEdit>(Id::txtCurrencyBancEd)->isEnabled());
            QVERIFY(!d.control<QRadioButton>(Id::opbCurrencyAllText)->isEnabled() &&
                    !d.control<QLabel>(Id::lblCurrencyEx1)->isEnabled());
            const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
            QCOMPARE(d.control<QLineEdit>(Id::txtCurrencyMelMn)->palette().color(QPalette::Base), menu);
            QCOMPARE(d.control<platform::TabRows>(Id::TabStrip)->tabText(5),
                     QStringLiteral("Forma&t of Currency"));

            r.set(Id::opbEnglish);
            QCOMPARE(placeOf(d.control<QLineEdit>(Id::txtAddTextPrefix)).left, 1350.0);
            QCOMPARE(placeOf(d.control<QLineEdit>(Id::txtAddTextPrefix)).width, 3775.0);
            QCOMPARE(placeOf(d.control<QCheckBox>(Id::chkTextPrefix)).width, 1095.0);
            QVERIFY(d.control<QGroupBox>(Id::frmCurrency)->isEnabled() &&
                    d.control<QLineEdit>(Id::txtCurrencyBancEd)->isEnabled());
            QCOMPARE(d.control<QLineEdit>(Id::txtCurrencyMelMn)->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        }
    }

    void currencyMaskSwapsOnlyTheOtherLanguagesDefault_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("russianPrefix");
        QTest::addColumn<QString>("russianMask");
        const QString en = QStringLiteral("#,###,###,###,##0.00");
        const QString ru = QStringLiteral("#,###,###,###,##0 руб. 00 коп.");
        QTest::newRow("English default") << "$ " << en << "" << ru;
        QTest::newRow("other mask") << "$ "
                                    << "#,###,###,###,##0.00#"
                                    << "$ "
                                    << "#,###,###,###,##0.00#";
        QTest::newRow("other prefix") << "EUR " << en << "EUR " << en;
    }
    void currencyMaskSwapsOnlyTheOtherLanguagesDefault() {
        QFETCH(QString, prefix);
        QFETCH(QString, mask);
        QFETCH(QString, russianPrefix);
        QFETCH(QString, russianMask);
        OptionsRun r(Stored{{"copyPrefixText", prefix}, {"copyText", mask}, {"copyTextDefault", "False"}});
        Options& d = r.open();
        r.set(Id::opbRuss);
        QCOMPARE(d.control<QLineEdit>(Id::txtPrefix)->text(), russianPrefix);
        QCOMPARE(d.control<QLineEdit>(Id::txtMask)->text(), russianMask);
        r.set(Id::opbEnglish);
        QCOMPARE(d.control<QLineEdit>(Id::txtPrefix)->text(), prefix);
        QCOMPARE(d.control<QLineEdit>(Id::txtMask)->text(), mask);
        // Russian, then Cancel: the stored pair stays, the language stays switched.
        r.set(Id::opbRuss);
        QTest::mouseClick(d.control<QPushButton>(Id::cmndCancel), Qt::LeftButton);
        QCOMPARE(r.ctx().settings.CurrencyPrefix, prefix);
        QCOMPARE(r.ctx().settings.CurrencyMask, mask);
        QCOMPARE(r.ctx().settings.UiLanguage, 1);
    }
};

QTEST_MAIN(OptionsTextsTest)
#include "test_options_texts.moc"
