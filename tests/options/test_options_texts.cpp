// The settings dialog's texts in both languages, the words-prefix row's places, the
// currency words page's enabling and the currency mask swap of the language step.
#include "options_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace {

// Chooses which text of a control a table row checks. WindowCaption reads the dialog's own title,
// so a row with it does not use its control name for a lookup.
enum Property { WindowCaption, Caption, ToolTip };
// One text in both languages. The strings are narrow UTF-8 literals, so they must go through
// QString::fromUtf8 before a comparison; a Latin-1 conversion would garble the Russian column.
struct Expected {
    const char* control;
    Property property;
    const char* english;
    const char* russian;
};

// Every caption and tool tip the language step writes, as the dialog must show them.
// clang-format off
const Expected kTexts[] = {
    {"Options", WindowCaption, "Option", "Настройка программы"},
    {"cmndOK", Caption, "OK", "ОК"},
    {"cmndCancel", Caption, "&Cancel", "О&тмена"},
    {"cmndDefault", Caption, "&Default", "&По умолчанию"},
    {"tab1", Caption, "&Main", "&Главная"},
    {"tab1", ToolTip, "Main option", "Основные опции"},
    {"tab2", Caption, "Font Si&ze", "&Шрифт"},
    {"tab2", ToolTip, "Edit font size", "Редактировать размер шрифтов"},
    {"tab3", Caption, "Scr&ollable Tape", "Спис&ок вычислений"},
    {"tab3", ToolTip, "Scrollable Tape", "Список вычислений"},
    {"tab4", Caption, "&Format", "&Формат данных"},
    {"tab4", ToolTip, "Edit format of program", "Настройка формата данных при копировании и написания текста"},
    {"tab5", Caption, "Te&xt-form", "Формат &текста"},
    {"tab5", ToolTip, "Edit format of text-form", "Настройка формата суммы прописью"},
    {"tab6", Caption, "Forma&t of Currency", "Forma&t of Currency"},
    {"tab6", ToolTip, "Edit characteristics of currency", "Edit characteristics of currency"},
    {"tab7", Caption, "&About", "О програ&мме"},
    {"tab7", ToolTip, "Information about user and author of program", "Информация об авторе и пользователе программы"},
    {"frm4", Caption, "Animation", "Анимация"},
    {"opbA1", Caption, "Ena&ble", "Вкл&ючено"},
    {"opbA2", Caption, "Di&sable", "В&ыключено"},
    {"frmShow", Caption, "Show form", "Отображать при запуске"},
    {"opbSh1", Caption, "Show &under cursor", "Появляться под &курсором"},
    {"opbSh2", Caption, "Show on last &place", "Появляться &на последнем месте"},
    {"opbSh3", Caption, "S&how at the middle screen", "Появляться по &середине экрана"},
    {"frm5", Caption, "Language", "Выбор языка"},
    {"opbEnglish", Caption, "&English", "&Английский"},
    {"opbRuss", Caption, "&Russian", "&Русский"},
    {"frmKzn", Caption, "Amount of numerals after decimal point", "Количество знаков после запятой"},
    {"frmHotKey", Caption, "Show or hide when you press hot key", "Показывать, прятать при нажатии клавиши"},
    {"opbHKdefault", Caption, "defau&lt", "по умолчан&ию"},
    {"opbHKenabled", Caption, "always e&nable hot key ", "всегда вк&лючена"},
    {"opbHKdisabled", Caption, "always disable hot &key ", "&всегда выключена"},
    {"chkDouble", Caption, "Allo&w only one copy of Tallimo at a time", "Н&е запускать два Tallimo одновременно"},
    {"cmdLnk", Caption, "Add &icon to desktop and quick launch bar (Win98/IE4)", "Поместить &ярлык на рабочий стол и quick launch (Win98/IE4)"},
    {"cmdRemoveLnk", Caption, "Remo&ve icon to desktop and quick launch bar (Win98/IE4)", "У&далить ярлык с рабочего стола и quick launch (Win98/IE4)"},
    {"frmScrollTape", Caption, "Format", "Формат"},
    {"opbScrollTapeAll", Caption, "All &number", "&Все результаты"},
    {"opbScrollTapeNotSubtotal", Caption, "Not &subtotal every number in the addition", "&Исключать промежуточные итоги"},
    {"lblScrollTapeExample", Caption, "Example:", "Пример:"},
    {"frm1", Caption, "Mask - copy as number", "Шаблон - копировать как число"},
    {"opb11", Caption, "&Windows default", "&Виндовз"},
    {"opb12", Caption, "Ot&her", "&Другая"},
    {"lbl10", Caption, "Example:", "Пример:"},
    {"frm2", Caption, "Mask - copy as currency", "Шаблон - копировать как текст"},
    {"opb21", Caption, "Wi&ndows default", "Виндов&з"},
    {"opb22", Caption, "Oth&er", "Д&ругая"},
    {"lbl20", Caption, "Example:", "Пример:"},
    {"frmTextRound", Caption, "Round text sum", "Округление суммы прописью"},
    {"ckbTextRound", Caption, "&Round text sum of your calculations", "О&круглять значение суммы прописью"},
    {"lblTextRound", Caption, "Example:", "Пример:"},
    {"frm3", Caption, "Format of text", "Формат суммы прописью"},
    {"opb31", Caption, "all letters &small", "&все маленькие"},
    {"opb32", Caption, "ALL LETTERS TITL&E", "В&СЕ ЗАГЛАВНЫЕ"},
    {"opb33", Caption, "Fi&rst letter title in offer", "Первая буква &заглавная"},
    {"opb34", Caption, "First Letter Of Each &Word Title In Offer", "Первая &Буква Заглавная Каждого Слова В Предложении"},
    {"lbl30", Caption, "Example:", "Пример:"},
    {"frmNew", Caption, "Format of text-fom copy to clipboard", "Формат суммы прописью при копировании в буфер обмена"},
    {"opbN1", Caption, "On&ly text-form", "То&лько сумма прописью"},
    {"opbN2", Caption, "Text-form and &number", "Сумма п&рописью и цифры"},
    {"opbN3", Caption, "N&umber and text-form", "&Цифры и сумма прописью"},
    {"opbN4", Caption, "Text-form and num&ber as currency", "Сумма пропись&ю и цифры в денежном формате"},
    {"opbN5", Caption, "Number as currenc&y and text-form", "Цифры в дене&жном формате и сумма прописью"},
    {"lblN1", Caption, "Example", "Пример"},
    {"chkTextPrefix", Caption, "Add Pref&ix", "Добавит&ь префикс"},
    {"lblLetter", Caption, "Write letter to author of program", "Написать письмо автору программы"},
    {"lblHP", Caption, "Visit our website for information and updates", "Посетить домашнюю страничку программы"},
    {"lblAuthor", Caption, "Author", "Автор"},
};
// clang-format on

QString shownText(Options& d, const Expected& e) {
    // This comes before any lookup by name, because the title belongs to the dialog itself and not
    // to a control in it.
    if (e.property == WindowCaption) return d.windowTitle();
    const QByteArray name(e.control);
    // Tabs are addressed by position on the strip and not as widgets. Names count from 1 and the
    // strip from 0: "tab7" gives mid(3) = "7", so index 6. A control whose name begins with "tab"
    // would be taken for a tab here, so such a name cannot be added to the table as it stands.
    if (name.startsWith("tab")) {
        const int tab = name.mid(3).toInt() - 1;
        return e.property == ToolTip ? d.TabStrip->tabToolTip(tab) : d.TabStrip->tabText(tab);
    }
    QWidget* w = d.control(e.control);
    // A name that finds nothing yields a marker instead of a null dereference, so a renamed
    // control fails its own row with a readable message.
    if (!w) return QStringLiteral("<no control>");
    if (e.property == ToolTip) return w->toolTip();
    // Push buttons, radio buttons and check boxes all derive from QAbstractButton, so one cast
    // covers them. The three classes tried here are unrelated, so the order of the casts does not
    // matter. The access-key ampersand is part of the returned text and is therefore compared too.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QStringLiteral("<no caption>");
}

platform::TwipsPlace placeOf(const QWidget* w) {
    return platform::twipsOf(w);
}

} // namespace

// Each slot builds its own OptionsRun, so a language switched or a mask stored in one test is not
// carried over through a shared dialog object.
class OptionsTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTextInBothLanguages() {
        OptionsRun r;
        Options& d = r.open();
        // Russian comes first because a run with no stored language opens in English. Both passes
        // then check texts written by a real switch; starting with English could pass on the texts
        // the dialog opened with.
        for (int language : {1, 0}) {
            r.set(language == 0 ? "opbEnglish" : "opbRuss");
            for (const Expected& e : kTexts) {
                const QString want = QString::fromUtf8(language == 0 ? e.english : e.russian);
                // The last arg call takes two strings and fills %3 and %4 in one step, so a
                // percent sign inside the shown text cannot be mistaken for a place marker. The
                // message names control, language, shown text and wanted text, since one slot runs
                // through the whole table.
                QVERIFY2(shownText(d, e) == want, qPrintable(QStringLiteral("%1 (%2): %3 instead of %4")
                                                                 .arg(QLatin1String(e.control))
                                                                 .arg(language)
                                                                 .arg(shownText(d, e), want)));
            }
        }
        // Without a mail address in the build there is no mail link.
        QVERIFY(d.lblLetter->isHidden());
    }

    // Russian needs a wider check box for the prefix caption, so the text box beside it starts
    // further right and shrinks by the same amount. The right edge stays put: 2050 + 3075 = 5125
    // in Russian and 1350 + 3775 = 5125 in English.
    void prefixRowAndCurrencyPageFollowTheLanguage() {
        OptionsRun r;
        Options& d = r.open();
        // The second round starts from a state reached by switching back. Places that were shifted
        // by a difference instead of set outright would drift and fail here.
        for (int round = 0; round < 2; ++round) {
            r.set("opbRuss");
            QCOMPARE(placeOf(d.txtAddTextPrefix).left, 2050.0);
            QCOMPARE(placeOf(d.txtAddTextPrefix).width, 3075.0);
            QCOMPARE(placeOf(d.chkTextPrefix).width, 1755.0);
            QVERIFY(!d.frmCurrency->isEnabled() && !d.txtCurrencyBancEd->isEnabled());
            QVERIFY(!d.opbCurrencyAllText->isEnabled() && !d.lblCurrencyEx1->isEnabled());
            // While the page is disabled its text boxes take the menu background as their base
            // colour, and the English step must put the application's normal base colour back.
            // Both are read from the palette at run time, so the test does not depend on a certain
            // colour scheme.
            const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
            QCOMPARE(d.txtCurrencyMelMn->palette().color(QPalette::Base), menu);
            // This tab keeps its English caption in Russian as well, matching its rows in kTexts.
            // The strip index is 5 because the page is the sixth.
            QCOMPARE(d.TabStrip->tabText(5), QStringLiteral("Forma&t of Currency"));

            r.set("opbEnglish");
            QCOMPARE(placeOf(d.txtAddTextPrefix).left, 1350.0);
            QCOMPARE(placeOf(d.txtAddTextPrefix).width, 3775.0);
            QCOMPARE(placeOf(d.chkTextPrefix).width, 1095.0);
            QVERIFY(d.frmCurrency->isEnabled() && d.txtCurrencyBancEd->isEnabled());
            QCOMPARE(d.txtCurrencyMelMn->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        }
    }

    // The swap looks at prefix and mask as a pair. Only the exact default pair of the language
    // being left is replaced; if either half differs, both boxes stay as the user wrote them.
    void currencyMaskSwapsOnlyTheOtherLanguagesDefault_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("russianPrefix");
        QTest::addColumn<QString>("russianMask");
        const QString en = QStringLiteral("#,###,###,###,##0.00");
        const QString ru = QStringLiteral("#,###,###,###,##0 руб. 00 коп.");
        // Both halves match, so "$ " becomes an empty prefix and the mask changes to the one with
        // rouble and kopeck words.
        QTest::newRow("English default") << "$ " << en << "" << ru;
        QTest::newRow("other mask") << "$ "
                                    << "#,###,###,###,##0.00#"
                                    << "$ "
                                    << "#,###,###,###,##0.00#";
        // The mask is the English default but the prefix is not, so the mask must survive too.
        // Swapping the two boxes independently would fail this row.
        QTest::newRow("other prefix") << "EUR " << en << "EUR " << en;
    }
    void currencyMaskSwapsOnlyTheOtherLanguagesDefault() {
        QFETCH(QString, prefix);
        QFETCH(QString, mask);
        QFETCH(QString, russianPrefix);
        QFETCH(QString, russianMask);
        // The pair is stored with the system format switched off, so the dialog opens with the
        // user's own mask selected.
        OptionsRun r(Stored{{"copyPrefixText", prefix}, {"copyText", mask}, {"copyTextDefault", "False"}});
        Options& d = r.open();
        r.set("opbRuss");
        QCOMPARE(d.txtPrefix->text(), russianPrefix);
        QCOMPARE(d.txtMask->text(), russianMask);
        // Going back must restore the starting pair in every row: the first by swapping the
        // Russian default back, the other two because nothing was changed on the way.
        r.set("opbEnglish");
        QCOMPARE(d.txtPrefix->text(), prefix);
        QCOMPARE(d.txtMask->text(), mask);
        // Russian, then Cancel: the stored pair stays, the language stays switched.
        r.set("opbRuss");
        QTest::mouseClick(d.cmndCancel, Qt::LeftButton);
        // In the first row the boxes held the Russian pair when Cancel was clicked, so finding the
        // old pair here shows that the swap writes to the boxes and not to the settings.
        QCOMPARE(r.ctx().settings.CurrencyPrefix, prefix);
        QCOMPARE(r.ctx().settings.CurrencyMask, mask);
        QCOMPARE(r.ctx().settings.UiLanguage, 1);
    }
};

// Defines main with a QApplication, so this test is a program of its own. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(OptionsTextsTest)
#include "test_options_texts.moc"
