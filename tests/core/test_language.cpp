/*
 * Checks the texts and the help file that the language setting selects, from the plain tip
 * functions up to a started calculator. The end-to-end tests build a TestEnv, start a Run, change
 * UiLanguage in the context and call setLanguage, which carries the new value to the controls and
 * to HelpFile. A snapshot of the texts on the controls is then compared with the text table for
 * that language or with an earlier snapshot. An option meant for the start-up has to be stored
 * before the start, because a later change needs its own setLanguage call.
 */
#include "app/language.h"
#include "cash/preview.h"
#include "core/texts.h"
#include "start_fixture.h"

#include <QAction>
#include <QMenu>

using testing_support::TestEnv;

namespace {

// Every text the language step writes into the calculator, by control name.
QMap<QString, QString> calcTextsNow(Calc& calc) {
    // The map is keyed by control name, so two snapshots can be compared as a whole and a single
    // changed text makes them differ.
    QMap<QString, QString> now;
    for (const TextRow& row : calcTexts()) {
        QObject* o = calcControl(calc, row.control);
        // This text stays when the control is not found or is of none of the types below, so a
        // wrong name in the table fails as a readable mismatch.
        QString text = QStringLiteral("<no control>");
        if (row.property == TextProperty::WindowCaption)
            text = calc.windowTitle();
        else if (auto* a = qobject_cast<QAction*>(o))
            text = a->text();
        else if (auto* m = qobject_cast<QMenu*>(o))
            text = m->title();
        else if (auto* w = qobject_cast<QWidget*>(o))
            text = w->toolTip();
        now.insert(QString::fromLatin1(row.control), text);
    }
    // The tips of these three keys are read from the keys themselves and put in last, so they win
    // over a table row of the same name.
    now.insert(QStringLiteral("PicPlusMin"), calc.key(KeyId::PicPlusMin)->toolTip());
    now.insert(QStringLiteral("PicTop"), calc.key(KeyId::PicTop)->toolTip());
    now.insert(QStringLiteral("PicCl"), calc.key(KeyId::PicCl)->toolTip());
    return now;
}

// Builds what a snapshot should hold for one language. It lacks the three key tips unless the
// table has rows for them, so tests walk its entries instead of comparing whole maps.
QMap<QString, QString> table(int language) {
    QMap<QString, QString> t;
    for (const TextRow& row : calcTexts())
        t.insert(QString::fromLatin1(row.control), rowText(row, language));
    return t;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    // Of the values tried for onTop, -1 alone gives the "disable" tip; 0 and -2 both give
    // "enable". The size tip depends on bigLook in Russian, while the English one is the same for
    // both looks.
    void stateTips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("onTop");
        QTest::addColumn<bool>("bigLook");
        QTest::addColumn<QString>("topTip");
        QTest::addColumn<QString>("viewTip");
        QTest::newRow("en, on top, big") << 0 << -1 << true << "Disable always on top (Ctrl+T)"
                                         << "Change the size of calculator (Ctrl+M)";
        QTest::newRow("en, never switched, small") << 0 << 0 << false << "Enable always on top (Ctrl+T)"
                                                   << "Change the size of calculator (Ctrl+M)";
        QTest::newRow("ru, on top, big") << 1 << -1 << true << "Отменить поверх всех окон (Ctrl+T)"
                                         << "Скрыть подробные данные (Ctrl+M)";
        QTest::newRow("ru, not on top, small") << 1 << -2 << false << "Включить поверх всех окон (Ctrl+T)"
                                               << "Отобразить подробные данные (Ctrl+M)";
    }
    void stateTips() {
        QFETCH(int, language);
        QFETCH(int, onTop);
        QFETCH(bool, bigLook);
        QFETCH(QString, topTip);
        QFETCH(QString, viewTip);
        QCOMPARE(alwaysOnTopTip(language, onTop), topTip);
        QCOMPARE(viewSizeTip(language, bigLook), viewTip);
    }

    void plusMinusTipEndsInTheQuotedPlus() {
        // The English text has two blanks before the quoted plus and the Russian one has a single
        // blank; both are compared exactly.
        QCOMPARE(plusMinusTip(0),
                 QStringLiteral("Changes the sign of the displayed number (Ctrl+grey  \"+\")"));
        QCOMPARE(plusMinusTip(1), QStringLiteral("Поменять знак числа (Ctrl+серый \"+\")"));
    }

    void englishRussianEnglishLeavesExactlyTheEnglishTexts() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        Calc& calc = run.calc();
        // Taken before any switch, this snapshot is what the last step must restore.
        const auto english = calcTextsNow(calc);
        const auto englishTable = table(0);
        for (auto it = englishTable.cbegin(); it != englishTable.cend(); ++it)
            QCOMPARE(english.value(it.key()), it.value());
        QCOMPARE(english.value("PicTop"), QStringLiteral("Enable always on top (Ctrl+T)"));

        run.ctx.settings.UiLanguage = 1;
        setLanguage(run.ctx);
        const auto russian = calcTextsNow(calc);
        const auto russianTable = table(1);
        for (auto it = russianTable.cbegin(); it != russianTable.cend(); ++it)
            QCOMPARE(russian.value(it.key()), it.value());
        QCOMPARE(russian.value("PicPlusMin"), plusMinusTip(1));
        QCOMPARE(run.ctx.HelpFile, env.programDir() + QStringLiteral("/CalcRus.hlp"));

        run.ctx.settings.UiLanguage = 0;
        setLanguage(run.ctx);
        // Whole maps are compared here, so the three key tips must return to English too, not just
        // the texts from the table.
        QCOMPARE(calcTextsNow(calc), english);
        QCOMPARE(run.ctx.HelpFile, env.programDir() + QStringLiteral("/CalcEng.hlp"));
        run.close();
    }

    void anotherValueChangesNothing() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        const auto before = calcTextsNow(run.calc());
        const QString help = run.ctx.HelpFile;
        // Neither 0 nor 1: the step has to leave both the English texts and the English help file
        // of the start in place.
        run.ctx.settings.UiLanguage = 2;
        setLanguage(run.ctx);
        QCOMPARE(calcTextsNow(run.calc()), before);
        QCOMPARE(run.ctx.HelpFile, help);
        run.close();
    }

    void anotherValueAtStartUpKeepsTheDesignTexts() {
        TestEnv env;
        registerNumvox();
        // Stored before the Run is made, so the start-up itself meets the unknown language and no
        // earlier language step has filled in texts.
        setOption("lngEnRus", QStringLiteral("2"));
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        Calc& calc = run.calc();
        QCOMPARE(calc.control<QAction>("mnuClose")->text(), QStringLiteral("&Закрыть"));
        QCOMPARE(calc.control<QAction>("mnuRestore")->text(), QStringLiteral("&Восстановить"));
        QCOMPARE(calc.control<QAction>("mnuMinimized")->text(), QStringLiteral("&Свернуть"));
        QCOMPARE(calc.control<QAction>("mnuOption")->text(), QStringLiteral("Option"));
        QCOMPARE(calc.control<QAction>("mnuListRep")->text(), QStringLiteral("&Создать отчёт"));
        // No language was ever applied, so no help file is set, unlike the test above, where the
        // one from the start stays.
        QCOMPARE(run.ctx.HelpFile, QString());
        run.close();
    }

    void theStepCreatesMissingWindows() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        // The preview's Close destroys it; the next language step creates it again, hidden.
        run.ctx.forms.preview->close();
        // The window goes away some time after close returns, so the event loop has to run until
        // the pointer in forms is null.
        QTRY_VERIFY(!run.ctx.forms.preview);
        setLanguage(run.ctx);
        QVERIFY(run.ctx.forms.preview);
        QVERIFY(!run.ctx.forms.preview->isVisible());
        run.close();
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
