/*
 * Checks how tape lines are padded and recognised, how the selection moves over them, and how the
 * list model and the engine follow the tape. Several tests build a Tape by hand; the others type
 * into an EngineFixture and read its tape, display and state. The lines and the selected index are
 * the common ground: appending selects the new line, and undoTarget(), redoTarget() and
 * navigationTarget() answer with a line index, or -1 for none. The texts are written with a
 * decimal point, so the locale is set once before the first test.
 */
#include "calculator/engine_fixture.h"
#include "calculator/tape.h"
#include "calculator/tape_model.h"

#include <QMimeData>
#include <QSignalSpy>

#include <QtTest>

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// A tape of lines given with "|" between them, padded as the engine writes them at width.
Tape tapeOf(const QString& lines, int width) {
    Tape t;
    // The order of the checks matters, since whatever is not a marker, an operator or a percent
    // text is taken as a number. Two characters are cut from a percent item, because
    // appendPercent() adds the " %" itself. Every marker text is written as the English Beginning.
    for (const QString& item : lines.split(QLatin1Char('|'))) {
        if (Tape::isMarkerText(item))
            t.appendMarker(TapeMarker::Beginning, 0, false);
        else if (Tape::kindOf(item) == TapeLineKind::Operator)
            t.appendOperator(item, width);
        else if (item.endsWith(QLatin1Char('%')))
            t.appendPercent(item.chopped(2), width);
        else
            t.appendNumber(item, width);
    }
    return t;
}

} // namespace

class TapeTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void lineForms_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("reciprocal");
        // A number is padded to width + 1 characters, an operator gets exactly width blanks in
        // front. At width 24 "7.00" needs 21 blanks, and its last digit stands in the operator's
        // column. The percent sign is added after the padding and sticks out to the right.
        QTest::newRow("24") << 24 << blanks(21) + "7.00" << blanks(21) + "7.00 %" << blanks(24) + "+"
                            << blanks(24) + "1/x";
        QTest::newRow("0") << 0 << "7.00"
                           << "7.00 %"
                           << "+"
                           << "1/x";
        QTest::newRow("10") << 10 << blanks(7) + "7.00" << blanks(7) + "7.00 %" << blanks(10) + "+"
                            << blanks(10) + "1/x";
        // Width 2 leaves room for 3 characters and "7.00" has 4, so it is written without padding
        // and never cut. Operators still get their 2 blanks.
        QTest::newRow("longer than the width") << 2 << "7.00"
                                               << "7.00 %"
                                               << "  +"
                                               << "  1/x";
    }
    void lineForms() {
        QFETCH(int, width);
        QTEST(Tape::numberLine(QStringLiteral("7.00"), width), "number");
        QTEST(Tape::percentLine(QStringLiteral("7.00"), width), "percent");
        QTEST(Tape::operatorLine(u"+", width), "plus");
        QTEST(Tape::operatorLine(u"1/x", width), "reciprocal");
    }

    void kinds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // Kinds are compared as plain ints, so the enum needs no registration with Qt's type
        // system.
        const int number = int(TapeLineKind::Number), percent = int(TapeLineKind::Percent);
        const int op = int(TapeLineKind::Operator), marker = int(TapeLineKind::Marker);
        QTest::newRow("padded number") << blanks(21) + "7.00" << number;
        QTest::newRow("bare number") << "1,234.50" << number;
        QTest::newRow("percent") << blanks(20) + "12.00 %" << percent;
        QTest::newRow("=") << blanks(24) + "=" << op;
        // A lone minus is an operator, not the start of a negative number.
        QTest::newRow("bare -") << "-" << op;
        QTest::newRow("x^2") << blanks(3) + "x^2" << op;
        QTest::newRow("SQR") << "SQR" << op;
        QTest::newRow("Error") << "Error" << marker;
        // Marker texts are recognised in both languages, whatever the current interface language,
        // because a tape can hold a mixture of them.
        QTest::newRow("Ошибка") << "Ошибка" << marker;
        QTest::newRow("Очистка") << "Очистка" << marker;
        QTest::newRow("Clear the stack") << "Clear the stack" << marker;
        QTest::newRow("Начало") << "Начало" << marker;
        // This is the kind that align() removes from the tape.
        QTest::newRow("blanks only") << "   " << int(TapeLineKind::Empty);
    }
    void kinds() {
        QFETCH(QString, text);
        QTEST(int(Tape::kindOf(text)), "kind");
    }

    void markersByLanguage() {
        Tape t;
        t.appendMarker(TapeMarker::Beginning, 0, false);
        t.appendMarker(TapeMarker::Beginning, 1, false);
        // Language numbers 1 and 2 both give the Russian text here; 0 gives the English one.
        t.appendMarker(TapeMarker::Error, 2, true);
        QCOMPARE(t.lines(), QStringList({"Beginning", "Начало", "Ошибка"}));
        // Appending moves the selection to the new line.
        QCOMPARE(t.selected(), 2);
        t.align(10); // lines keep their language
        QCOMPARE(t.lines(), QStringList({"Beginning", "Начало", "Ошибка"}));
    }

    void alignToAnotherWidth() {
        Tape t;
        t.appendMarker(TapeMarker::Beginning, 0, false);
        t.appendNumber(QStringLiteral("12.00"), 24);
        t.appendOperator(u"/", 24);
        t.appendPercent(QStringLiteral("18.00"), 24);
        t.appendOperator(u"=", 24);
        // This number has 21 characters. At width 24 it gets 4 blanks, at width 10 the column
        // holds 11 characters and it stands unpadded, still whole.
        t.appendNumber(QStringLiteral("12345678901234.123456"), 24);
        t.appendOperator(u"1/x", 24);
        t.select(1);
        t.align(10);
        QCOMPARE(t.lines(),
                 QStringList({"Beginning", blanks(6) + "12.00", blanks(10) + "/", blanks(6) + "18.00 %",
                              blanks(10) + "=", "12345678901234.123456", blanks(10) + "1/x"}));
        QCOMPARE(t.selected(), 6);
        t.align(0);
        QCOMPARE(t.lines(),
                 QStringList({"Beginning", "12.00", "/", "18.00 %", "=", "12345678901234.123456", "1/x"}));
        // The kind kept for each line has to match what its new text says, so that re-padding
        // cannot let the two drift apart.
        for (int i = 0; i < t.count(); ++i)
            QCOMPARE(t.kind(i), Tape::kindOf(t.lines()[i]));
        // wider again, re-padded in place: a copy of the lines taken before keeps its text
        const QStringList before = t.lines();
        t.align(12);
        QCOMPARE(t.lines(),
                 QStringList({"Beginning", blanks(8) + "12.00", blanks(12) + "/", blanks(8) + "18.00 %",
                              blanks(12) + "=", "12345678901234.123456", blanks(12) + "1/x"}));
        // The copy shares its text with the tape until one of them changes. Padding in place must
        // detach first, or the copy would change too.
        QCOMPARE(before[1], QStringLiteral("12.00"));
        for (int i = 0; i < t.count(); ++i)
            QCOMPARE(t.kind(i), Tape::kindOf(t.lines()[i]));
    }

    void alignDropsEmptyLines() {
        Tape t;
        t.appendMarker(TapeMarker::Beginning, 0, false);
        t.appendNumber(QString(), 3); // a line of blanks only
        t.appendNumber(QStringLiteral("1"), 3);
        // The width is the one the lines already have, so dropping blank lines does not depend on
        // a change of width.
        t.align(3);
        QCOMPARE(t.lines(), QStringList({"Beginning", "   1"}));
    }

    // The model reads the tape's own lines: appends insert one row, re-padding changes the
    // rows in place, only dropping lines resets it.
    void modelFollowsTheTape() {
        Tape t;
        // The model works on this tape and is declared after it, so it is destroyed first.
        TapeModel model(t);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy selected(&model, &TapeModel::lineSelected);
        t.appendMarker(TapeMarker::Beginning, 0, false);
        t.appendNumber(QStringLiteral("12.00"), 24);
        QCOMPARE(inserted.size(), 2);
        // Argument 1 of rowsInserted is the first new row: the second append reports row 1.
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1).data().toString(), blanks(20) + "12.00");
        QCOMPARE(selected.last().at(0).toInt(), 1);

        t.align(10);
        QCOMPARE(reset.size(), 0);
        // Re-padding is announced with a single dataChanged and no reset.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(1).data().toString(), blanks(6) + "12.00");
        // mimeData() hands over a new object that the caller owns, hence the unique_ptr. The
        // dragged text comes without the padding.
        std::unique_ptr<QMimeData> drag(model.mimeData({model.index(1)}));
        QCOMPARE(drag->text(), QStringLiteral("12.00"));

        t.appendNumber(QString(), 3); // blanks only: align drops it
        t.align(10);
        // Dropping a line cannot be told as a change in place, so the model resets. The blank line
        // is gone and two rows are left.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        t.clear(0);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(model.rowCount(), 1);
        // After clear() one marker line is left and nothing is selected, unlike after an append.
        QCOMPARE(selected.last().at(0).toInt(), -1);
        QVERIFY(!model.index(5).data().isValid());
    }

    void undoRedo() {
        // A worked tape: Beginning, 12.00, +, 45.00, =, 57.00 with the last line selected.
        Tape t = tapeOf(QStringLiteral("Beginning|12.00|+|45.00|=|57.00"), 24);
        QCOMPARE(t.selected(), 5);
        QCOMPARE(t.undoTarget(), 3);
        t.select(3);
        QCOMPARE(t.undoTarget(), 1);
        t.select(1);
        QCOMPARE(t.undoTarget(), -1); // line 0 is never looked at
        QCOMPARE(t.redoTarget(), 3);
        t.select(3);
        QCOMPARE(t.redoTarget(), 5);
        t.select(5);
        QCOMPARE(t.redoTarget(), -1);
    }

    void undoRedoPassEqualNeighbours() {
        // 2+3= then *4: the result 5.00 is written again as the next operand.
        Tape t = tapeOf(QStringLiteral("Beginning|2.00|+|3.00|=|5.00|5.00|*|4.00|=|20.00"), 24);
        t.select(6);
        QCOMPARE(t.undoTarget(), 3);
        t.select(5);
        QCOMPARE(t.redoTarget(), 8);
        // With nothing selected there is no starting point, and both directions answer -1.
        t.select(-1);
        QCOMPARE(t.undoTarget(), -1);
        QCOMPARE(t.redoTarget(), -1);
    }

    void undoRedoThroughTheEngine() {
        EngineFixture f;
        f.keys(u"12+45=");
        // The arrow's key code is sent once before the first move in a direction and again when
        // the direction changes; further moves the same way go without it.
        f.code(vk::Left);
        f.engine.moveUndoRedo(vk::Left);
        QCOMPARE(f.engine.display(), QStringLiteral("45.00"));
        // A number reached by undo counts as a result, not as a half-typed entry.
        QCOMPARE(f.engine.state().EntryState, EntryResult);
        f.engine.moveUndoRedo(vk::Left);
        QCOMPARE(f.engine.display(), QStringLiteral("12.00"));
        // No number is left before 12.00, so another step back changes nothing.
        f.engine.moveUndoRedo(vk::Left);
        QCOMPARE(f.engine.display(), QStringLiteral("12.00"));
        f.code(vk::Right);
        f.engine.moveUndoRedo(vk::Right);
        QCOMPARE(f.engine.display(), QStringLiteral("45.00"));
        f.engine.moveUndoRedo(vk::Right);
        QCOMPARE(f.engine.display(), QStringLiteral("57.00"));
        // The entry text holds the plain number, while the display shows it as 57.00.
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("57"));
    }

    void navigation_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("target");
        QTest::newRow("up") << 10 << 5 << 38 << 4;
        QTest::newRow("up on line 0") << 10 << 0 << 38 << 0;
        QTest::newRow("down") << 10 << 5 << 40 << 6;
        QTest::newRow("down on the last") << 10 << 9 << 40 << 9;
        // Down with nothing selected stays at -1, while page down counts from -1 and reaches 3.
        QTest::newRow("down, none selected") << 10 << -1 << 40 << -1;
        QTest::newRow("home") << 10 << 5 << 36 << 0;
        QTest::newRow("end") << 10 << 5 << 35 << 9;
        QTest::newRow("home, one line") << 1 << -1 << 36 << -1;
        // A page is 4 lines: 7 - 4 = 3. Targets past either end are held at the first or last
        // line, so 2 - 4 gives 0 and 6 + 4 gives 9 on a tape of ten.
        QTest::newRow("page up") << 10 << 7 << 33 << 3;
        QTest::newRow("page up from line 2") << 10 << 2 << 33 << 0;
        QTest::newRow("page down") << 10 << 2 << 34 << 6;
        QTest::newRow("page down, none selected") << 10 << -1 << 34 << 3;
        QTest::newRow("page down near the end") << 10 << 6 << 34 << 9;
        QTest::newRow("page down, short tape") << 3 << 0 << 34 << 2;
    }
    void navigation() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, key);
        Tape t;
        // The text of the lines plays no part here; they only give the tape its length.
        for (int i = 0; i < count; ++i)
            t.appendOperator(u"+", 0);
        t.select(selected);
        QTEST(t.navigationTarget(key), "target");
    }

    void takeTapeNumberRefusals_data() {
        QTest::addColumn<int>("line");
        QTest::newRow("Beginning") << 0;
        QTest::newRow("operator") << 2;
        QTest::newRow("percent") << 3;
        QTest::newRow("=") << 4;
        QTest::newRow("none selected") << -1;
    }
    void takeTapeNumberRefusals() {
        QFETCH(int, line);
        EngineFixture f;
        f.keys(u"200+15%3");
        const CalcState before = f.engine.state();
        const QString display = f.engine.display();
        f.engine.tape().select(line);
        f.engine.takeTapeNumber();
        QCOMPARE(f.engine.display(), display);
        QCOMPARE(f.engine.state().EntryText, before.EntryText);
        QCOMPARE(f.engine.state().EntryState, before.EntryState);
    }

    void takeTapeNumber() {
        EngineFixture f;
        f.keys(u"1234.5+1=");
        f.engine.tape().select(1);
        f.engine.takeTapeNumber();
        QCOMPARE(f.engine.display(), QStringLiteral("1,234.50"));
        // The entry text drops the grouping comma and the padded zero that the tape line and the
        // display carry.
        QCOMPARE(f.engine.state().EntryText, QStringLiteral("1234.5"));
        QCOMPARE(f.engine.state().LastKey, std::uint8_t(1));
        f.settings.DecimalPlaces = 0;
        f.engine.takeTapeNumber();
        // Taken again at 0 places, 1234.5 is a tie and goes to the even 1,234.
        QCOMPARE(f.engine.display(), QStringLiteral("1,234"));
    }

    void clearList() {
        EngineFixture f;
        f.keys(u"5+3=");
        // The language changes after the sum was typed, so the single marker that clearing writes
        // is the Russian one.
        f.settings.UiLanguage = 1;
        f.engine.clearList();
        QCOMPARE(f.tape(), QStringList({"Очистка"}));
        QCOMPARE(f.engine.tape().selected(), -1);
        QCOMPARE(f.engine.display(), QStringLiteral("0.00"));
        const CalcState& s = f.engine.state();
        QCOMPARE(s.EntryText, QStringLiteral("0"));
        // With nothing pending, the operator holds the text "0", not an empty string.
        QCOMPARE(s.PendingOp, QStringLiteral("0"));
        QCOMPARE(s.Operand, 0.0);
        QCOMPARE(s.Accumulator, 0.0);
        // Undo on a tape with a marker only does nothing.
        f.code(vk::Left);
        f.engine.moveUndoRedo(vk::Left);
        QCOMPARE(f.engine.display(), QStringLiteral("0.00"));
    }

    void floatTapeText() {
        EngineFixture f(true, 6);
        QCOMPARE(f.engine.tapeNumberText(1234.5), QStringLiteral("1234.5"));
        // The floating form keeps at most 6 decimals, so the seventh digit rounds 0.123456 up to
        // 0.123457. It adds no zeros and no grouping.
        QCOMPARE(f.engine.tapeNumberText(0.1234567), QStringLiteral("0.123457"));
        // Changing this setting alone switches from the floating form to a fixed one, with
        // grouping and exactly two decimals.
        f.settings.DecimalPlaces = 2;
        QCOMPARE(f.engine.tapeNumberText(1234.5), QStringLiteral("1,234.50"));
        QCOMPARE(f.engine.tapeNumberText(-0.5), QStringLiteral("-0.50"));
    }
};

// These tests open no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TapeTest)
#include "test_tape.moc"
