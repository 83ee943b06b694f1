// The settings dialog's widget-free parts: the fixed tape examples, the mask examples and
// their check, the rounding amount, the Default record, and the tables that name controls.
#include "core/app_settings.h"
#include "options/font_keys.h"
#include "options/option_bindings.h"
#include "options/option_examples.h"
#include "options/option_texts.h"
#include "options/spin_picture.h"

#include <QPainter>
#include <QSet>

#include <QtTest>
#include <algorithm>
#include <map>

using options::ControlKind;
using Id = OptionsId;

namespace {

// Turns an id into its name in the control table, so that a failed check prints the control and
// not a bare number.
const char* nameOf(OptionsId id) {
    return options::controlRow(id).name;
}

// The kinds that a Caption text row may address. Lists, text boxes and timers are left out, and
// the window has a text property of its own.
bool isCaptioned(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::Option || kind == ControlKind::Check ||
           kind == ControlKind::Label || kind == ControlKind::Button;
}

} // namespace

// The tables are checked against each other, with no dialog opened. The class has no fields, so
// the order of the slots does not matter; a slot ending in _data supplies the rows for the slot of
// the same name.
class OptionsLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void tapeExamplesAreFixedThirtyCharacterLines() {
        const QStringList all = options::tapeExampleAll();
        const QStringList short_ = options::tapeExampleNoSubtotals();
        // Leaving out the subtotals takes six lines away, 22 against 16.
        QCOMPARE(all.size(), 22);
        QCOMPARE(short_.size(), 16);
        for (const QStringList& list : {all, short_})
            for (const QString& line : list)
                QCOMPARE(line.size(), 30);
        // Each line is right-aligned by leading blanks: 25 before "12.00" and 29 before "+" both
        // make 30 characters.
        QCOMPARE(all.mid(0, 4), QStringList({QStringLiteral("                         12.00"),
                                             QStringLiteral("                             +"),
                                             QStringLiteral("                         45.00"),
                                             QStringLiteral("                             =")}));
        // The running subtotal: 12 + 45 = 57, and 57 + 89 = 146. Six characters after 24 blanks
        // fill the line of 30.
        QCOMPARE(all[8], QString(24, u' ') + QStringLiteral("146.00"));
        QCOMPARE(all.last().trimmed(), QStringLiteral("125.00"));
        QStringList trimmed;
        for (const QString& line : short_)
            trimmed << line.trimmed();
        // The sums hold when followed by hand: 12 + 45 + 89 - 81 = 65, then 65 * 2 - 5 = 125, the
        // same end as in the long list. A change to one amount needs the later results changed
        // with it.
        QCOMPARE(trimmed, QStringList({"12.00", "+", "45.00", "+", "89.00", "-", "81.00", "=", "65.00",
                                       "65.00", "*", "2.00", "-", "5.00", "=", "125.00"}));
    }

    // An empty "first" means that no mask was checked before; "putBack" is compared only in the
    // rows whose second mask is rejected.
    void maskCheckPutsBackTheLastGoodMask_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondOk");
        QTest::addColumn<QString>("putBack");
        QTest::newRow("good after good") << "#,##0.00"
                                         << "0.0" << true << "";
        QTest::newRow("bad after good") << "#,##0.00"
                                        << "dd/mm/yyyy" << false << "#,##0.00";
        QTest::newRow("bad with none before") << ""
                                              << "dd/mm/yyyy" << false << "";
    }
    void maskCheckPutsBackTheLastGoodMask() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondOk);
        QFETCH(QString, putBack);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        options::MaskCheck check;
        // The prior mask has to be accepted, or the row would not start from a known last good
        // mask. With an empty "first" this step is skipped and the check is still as constructed.
        if (!first.isEmpty()) QVERIFY(!check.check(QString(), first, en).putBack);
        const auto out = check.check(QStringLiteral("$ "), second, en);
        // The optional itself tells acceptance from rejection. Its text cannot, since a rejected
        // mask with none before it puts back an empty string.
        QCOMPARE(!out.putBack.has_value(), secondOk);
        if (secondOk) {
            QCOMPARE(check.lastGood(), second);
            QCOMPARE(out.example, QStringLiteral("$ ") + *options::maskExample(QString(), second, en));
        } else {
            // A rejection hands back the earlier mask and leaves lastGood() alone, so several bad
            // masks in a row still lead back to the same good one.
            QCOMPARE(*out.putBack, putBack);
            QCOMPARE(check.lastGood(), first);
            // What is put back always formats.
            QVERIFY(!check.check(QStringLiteral("$ "), *out.putBack, en).putBack);
        }
    }

    void maskExampleJoinsPrefixAndAmount() {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(*options::maskExample(QStringLiteral("$ "), QStringLiteral("#,###,###,###,##0.00"), en),
                 QStringLiteral("$ 123,456,789.87"));
        // A date mask gives no example at all, and that empty optional is how a mask is rejected.
        QVERIFY(!options::maskExample(QStringLiteral("$ "), QStringLiteral("dd/mm/yyyy"), en));
        // An empty mask does format, as plain digits without grouping. This is why an empty text
        // can be put back when no good mask came before.
        QCOMPARE(*options::maskExample(QStringLiteral("N"), QString(), en), QStringLiteral("N123456789.87"));
    }

    void roundExample() {
        // 1.199 to two decimals is 1.20. QCOMPARE allows doubles a tiny relative difference, so
        // the binary form of 1.2 does no harm.
        QCOMPARE(options::roundExampleAmount(true), 1.2);
        QCOMPARE(options::roundExampleAmount(false), 1.199);
        QCOMPARE(options::roundExampleNumber(QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("1.199"));
        // Only the decimal sign follows the locale; the three decimals stay.
        QCOMPARE(options::roundExampleNumber(QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("1,199"));
    }

    void defaultRecordFollowsTheLanguage() {
        // The argument is the language number: 1 gives the mask with the rouble and kopeck words
        // inside it, 0 the plain one.
        QCOMPARE(options::defaultsFor(0).CurrencyMask, QStringLiteral("#,###,###,###,##0.00"));
        QCOMPARE(options::defaultsFor(1).CurrencyMask, QStringLiteral("#,###,###,###,##0 руб. 00 коп."));
    }

    // Each row names one control, which stands in the window or in a frame of its own page
    // made before it.
    void controlTableNamesEachControlOnce() {
        QSet<QByteArray> names;
        for (const options::ControlRow& row : options::controlTable()) {
            // The null and empty tests come first because contains() would otherwise be asked
            // about a name that is not there.
            QVERIFY2(row.name && *row.name && !names.contains(row.name), row.name);
            names.insert(row.name);
            // The window's own row has no parent to look up.
            if (row.id == Id::Options) continue;
            const options::ControlRow& parent = options::controlRow(row.parent);
            // Ids follow the order of creation, so a parent with a smaller id exists before its
            // child. It also rules out a row that is its own parent or a ring of parents.
            QVERIFY2(parent.id < row.id, row.name);
            QVERIFY2(parent.kind == ControlKind::Window || parent.kind == ControlKind::Frame, row.name);
            // Only a frame ties its children to its page; a control standing straight in the
            // window may belong to any page.
            if (parent.kind == ControlKind::Frame) QVERIFY2(parent.page == row.page, row.name);
            if (row.placed()) QVERIFY2(row.place.height > 0 && row.kind != ControlKind::Timer, row.name);
        }
        // The names are unique by now, so their number is the number of rows, and a row left out
        // of the table or added without its id shows here.
        QCOMPARE(names.size(), int(kOptionsControls));
    }

    // Every row of the bindings, the texts, the pages and the font groups reaches a control
    // of the kind it needs.
    void everyTableRowReachesAControlOfItsKind() {
        for (const options::Binding& b : options::bindings()) {
            const ControlKind kind = b.kind();
            QVERIFY2(kind == ControlKind::Option || kind == ControlKind::List || kind == ControlKind::Check ||
                         kind == ControlKind::Text,
                     nameOf(b.control()));
            // A group of option buttons is one binding with at least two controls; each other kind
            // binds exactly one.
            QVERIFY2(kind == ControlKind::Option ? b.controls.size() >= 2 : b.controls.size() == 1,
                     nameOf(b.control()));
            // A text box needs a text field to fill from. The others need a number field, or a
            // store key alone where no field stands behind them.
            QVERIFY2(kind == ControlKind::Text ? b.text != nullptr : b.number != nullptr || b.storeKey,
                     nameOf(b.control()));
            for (OptionsId id : b.controls) {
                QVERIFY2(options::controlRow(id).kind == kind, nameOf(id));
                QVERIFY2(options::controlRow(id).page == b.page(), nameOf(id));
                // Compared by address: if an id stood in two rows, bindingOf could return only one
                // of them and the other row would fail here.
                QVERIFY2(options::bindingOf(id) == &b, nameOf(id)); // in no other row
            }
        }
        for (const options::TextRow& row : options::optionsTexts()) {
            const options::ControlRow& c = options::controlRow(row.control);
            if (row.property == TextProperty::WindowCaption)
                QVERIFY2(c.kind == ControlKind::Window && row.tab == options::NoPage, c.name);
            else if (row.control == Id::TabStrip)
                QVERIFY2(row.tab >= options::MainPage && row.tab <= options::AboutPage, row.english);
            else if (row.property == TextProperty::Caption)
                QVERIFY2(isCaptioned(c.kind) && row.tab == options::NoPage, c.name);
            else
                QVERIFY2(row.property == TextProperty::ToolTip && c.kind != ControlKind::Timer, c.name);
        }
        // Pages count from 1, hence the loop up to and including kPageCount.
        for (int page = 1; page <= options::kPageCount; ++page)
            for (OptionsId id : options::pageInfo(page).shown)
                QVERIFY2(options::controlRow(id).page == page, nameOf(id));
        // A font group is a frame inside frmFont that holds its own label, size list and style
        // boxes; a control under another group's frame fails here.
        for (int g = 0; g < options::kFontGroups; ++g) {
            const options::FontGroupRow& group = options::fontGroupRow(g);
            QCOMPARE(options::controlRow(group.frame).kind, ControlKind::Frame);
            QCOMPARE(options::controlRow(group.frame).parent, Id::frmFont);
            QCOMPARE(options::controlRow(group.label).kind, ControlKind::Label);
            QCOMPARE(options::controlRow(group.size).kind, ControlKind::List);
            QCOMPARE(options::controlRow(group.label).parent, group.frame);
            QCOMPARE(options::controlRow(group.size).parent, group.frame);
            for (OptionsId style : group.style) {
                QCOMPARE(options::controlRow(style).kind, ControlKind::Check);
                QCOMPARE(options::controlRow(style).parent, group.frame);
            }
        }
    }

    // The opening fills every bound row once; OK stores each once, but for the two that act
    // at once (the language and the letter case); a bound step names a row by its first
    // control, another step names no control.
    void fillAndOkWalkEveryBoundRowOnce() {
        // Keyed by the address of the table row, which bindingOf returns, so the counts match the
        // rows walked further down.
        std::map<const options::Binding*, int> filled, stored;
        for (const options::FillStep& step : options::fillSteps()) {
            if (step.does != options::Fill::Bound) {
                // Id::Options stands for "no control" in steps that are not bound to a row.
                QCOMPARE(step.row, Id::Options);
                continue;
            }
            const options::Binding* b = options::bindingOf(step.row);
            QVERIFY2(b && b->control() == step.row, nameOf(step.row));
            ++filled[b];
        }
        for (const options::OkStep& step : options::okSteps()) {
            if (step.does != options::Ok::Bound) {
                QCOMPARE(step.row, Id::Options);
                continue;
            }
            const options::Binding* b = options::bindingOf(step.row);
            QVERIFY2(b && b->control() == step.row, nameOf(step.row));
            // A row that OK stores needs somewhere to put its value: a number setter, a text
            // setter or a store key.
            QVERIFY2(b->setNumber || b->setText || b->storeKey, nameOf(step.row));
            ++stored[b];
        }
        QSet<OptionsId> notStored;
        for (const options::Binding& b : options::bindings()) {
            // operator[] makes a count of 0 for a row that no step named, so a forgotten binding
            // fails here too.
            QVERIFY2(filled[&b] == 1, nameOf(b.control()));
            QVERIFY2(stored[&b] <= 1, nameOf(b.control()));
            if (stored[&b] == 0) notStored.insert(b.control());
        }
        // Each id is the first control of its group and stands for the whole group.
        QCOMPARE(notStored, QSet<OptionsId>({Id::opbEnglish, Id::opb31}));
        // The page is shown as the last step of the opening, and the font page is handled before
        // any bound row is stored.
        QCOMPARE(options::fillSteps().back().does, options::Fill::ShowPage);
        QCOMPARE(options::okSteps().front().does, options::Ok::FontPage);
    }

    void spinFrames() {
        QImage source(100, 50, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&source);
            // Two halves in different colours make left and right distinguishable, so a mirrored
            // frame cannot pass for the whole one.
            p.fillRect(0, 0, 50, 50, Qt::red);
            p.fillRect(50, 0, 50, 50, Qt::blue);
        }
        const QColor back = Qt::green;
        auto frame = [&](double phase) {
            QImage dest(100, 50, QImage::Format_ARGB32_Premultiplied);
            // Black is neither the picture's nor the background's colour, so a pixel that SpinPic
            // leaves undrawn fails the comparisons.
            dest.fill(Qt::black);
            options::SpinPic(dest, source, phase, back, back, 1);
            return dest;
        };
        const QImage whole = frame(0);
        QCOMPARE(whole.pixelColor(10, 25), QColor(Qt::red));
        QCOMPARE(whole.pixelColor(90, 25), QColor(Qt::blue));
        // The phase is a fraction of a full turn: at 0.5 the halves have changed sides, at 0.25
        // the picture stands edge-on.
        const QImage mirrored = frame(0.5);
        QCOMPARE(mirrored.pixelColor(10, 25), QColor(Qt::blue));
        QCOMPARE(mirrored.pixelColor(90, 25), QColor(Qt::red));
        // Edge-on the picture is one pixel wide in the middle, the rest wiped.
        const QImage edge = frame(0.25);
        QCOMPARE(edge.pixelColor(10, 25), back);
        QCOMPARE(edge.pixelColor(90, 25), back);
        QVERIFY(edge.pixelColor(50, 25) != back);
        QVERIFY(!options::aboutPicture(QSize(157, 91)).isNull());
    }
};

QTEST_MAIN(OptionsLogicTest)
#include "test_options_logic.moc"
