// The cash window's and the preview's tables walked on the real windows, offscreen: every
// control row makes exactly one control of its kind, by its name, inside its parent and in its
// place among its parent's items; every text row lands on a control its property fits, in both
// languages; every toolbar row is the toolbar's button at its index, with its Key and command.
#include "app/app_context.h"
#include "app/app_forms.h"
#include "cash/cash_commands.h"
#include "cash/cash_text_rows.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "cash/preview_texts.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>

using cash::CashId;
using cash::ControlKind;
using cash::PreviewId;

namespace {

// Holds what a cash or preview form needs to run in a test. The context keeps a raw pointer to the
// dialogs member, so the struct must outlive every form made from its context; each test declares
// its own, so no window state passes from one test to the next.
struct Windows {
    testing_support::TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;

    // Everything is set before a test asks for a form, so the windows are built with the scripted
    // dialogs and the test environment's directory already in the context.
    Windows() {
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        ctx.settings.IniPath = env.programDir() + QStringLiteral("/TL.INI");
    }
    // The destructor body runs before the members are destroyed, so the windows go while the
    // dialogs, context and environment still exist. Left to member destruction, the dialogs would
    // go first, being declared last.
    ~Windows() { ctx.forms.destroyWindows(); }
};

// Labels a row for a fault message by id, index and name, as in row 12(1) "Name"; the id and index
// still identify a row whose name is empty.
template <class Id> QString nameOf(const cash::ControlRow<Id>& row) {
    return QStringLiteral("row %1(%2) \"%3\"")
        .arg(int(row.control.id))
        .arg(row.control.index)
        .arg(QString::fromUtf8(row.name));
}

// Tells which kinds take a place in a toolbar's or menu's action list. A submenu counts, since its
// parent holds it through an action.
bool isItem(ControlKind kind) {
    return kind == ControlKind::ToolButton || kind == ControlKind::ToolSeparator ||
           kind == ControlKind::MenuItem || kind == ControlKind::MenuSeparator || kind == ControlKind::Menu;
}

// The faults of a window's control rows. `byId` is the window's accessor.
template <class Id>
QStringList rowFaults(std::span<const cash::ControlRow<Id>> rows, QWidget& window,
                      const std::function<QObject*(cash::ControlRef<Id>)>& byId) {
    QStringList faults;
    // Rows grouped by parent in table order, each with the object found for it. The object is null
    // for a separator without a name.
    std::map<QObject*, std::vector<std::pair<const cash::ControlRow<Id>*, QObject*>>> items;
    // Counts the tab rows accepted so far on each strip.
    std::map<QObject*, int> tabs;
    for (const cash::ControlRow<Id>& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        if (row.kind == ControlKind::Window) {
            if (window.objectName() != name || byId(row.control) != &window)
                faults << nameOf(row) + " is not the window";
            continue;
        }
        // A parent reference of None comes back null from the callers' accessors, so only a Window
        // row can do without a parent.
        QObject* parent = byId(row.parent);
        if (!parent) {
            faults << nameOf(row) + " has no parent control";
            continue;
        }
        if (row.kind == ControlKind::Tab) {
            auto* strip = qobject_cast<QTabBar*>(parent);
            // A tab is no QObject of its own, so its id must lead to the strip itself. Indexes
            // count from 1 in table order: the third tab row of a strip must carry index 3. The
            // count advances only when the first two checks pass.
            if (!strip || byId(row.control) != strip || ++tabs[strip] != row.control.index)
                faults << nameOf(row) + " is not its tab strip's tab at its index";
            continue;
        }
        QObject* control = nullptr;
        if (!name.isEmpty()) {
            // The search covers all descendants, so a name must be unique in the whole window:
            // none or two matches are both faults, and the later checks need the single match.
            const auto found = window.findChildren<QObject*>(name);
            if (found.size() != 1) {
                faults << nameOf(row) + QStringLiteral(" names %1 controls").arg(found.size());
                continue;
            }
            control = found.front();
            if (byId(row.control) != control) faults << nameOf(row) + " is not its id's control";
            if (!cash::isKind(control, row.kind)) faults << nameOf(row) + " is not of its kind";
            // The recursive search would accept a control nested at any depth, so the direct
            // parent is compared as well.
            if (control->parent() != parent) faults << nameOf(row) + " is not inside its parent";
        } else if (row.kind != ControlKind::ToolSeparator && row.kind != ControlKind::MenuSeparator) {
            faults << nameOf(row) + " has no name";
            continue;
        }
        // Unnamed separators arrive here with a null control and still take their place, which
        // keeps the positions of the items after them right.
        if (isItem(row.kind) && (qobject_cast<QToolBar*>(parent) || qobject_cast<QMenu*>(parent)))
            items[parent].push_back({&row, control});
    }
    // A toolbar's or menu's items stand in the table's order, separators included.
    for (const auto& [parent, rowsOf] : items) {
        const QList<QAction*> actions = qobject_cast<QWidget*>(parent)->actions();
        // Equal counts keep the index below in range. With a missing or extra item the later
        // positions would shift, so one count fault stands in for them.
        if (std::size_t(actions.size()) != rowsOf.size()) {
            faults << QStringLiteral("%1 holds %2 items, its rows %3")
                          .arg(parent->objectName())
                          .arg(actions.size())
                          .arg(rowsOf.size());
            continue;
        }
        for (std::size_t i = 0; i < rowsOf.size(); ++i) {
            const auto& [row, control] = rowsOf[i];
            QAction* action = actions[qsizetype(i)];
            const bool separator =
                row->kind == ControlKind::ToolSeparator || row->kind == ControlKind::MenuSeparator;
            // A separator need only be one, unless it has a name, and then it must be that very
            // action. A submenu is matched through its action's menu, other items by the action
            // itself.
            const bool fits = separator ? action->isSeparator() && (!control || control == action)
                              : row->kind == ControlKind::Menu ? action->menu() == control
                                                               : action == control;
            if (!fits) faults << nameOf(*row) + QStringLiteral(" is not item %1 of its parent").arg(i + 1);
        }
    }
    return faults;
}

// A text property as its control shows it; nullopt when the property does not fit the control.
std::optional<QString> shownText(QObject* control, ControlKind kind, int index, TextProperty property) {
    // A control is a widget or an action, not both, so at least one of these is null.
    auto* widget = qobject_cast<QWidget*>(control);
    auto* action = qobject_cast<QAction*>(control);
    switch (property) {
    case TextProperty::WindowCaption:
        if (kind == ControlKind::Window) return widget->windowTitle();
        break;
    case TextProperty::MenuCaption:
        if (kind == ControlKind::MenuItem && action) return action->text();
        if (kind == ControlKind::Menu) return qobject_cast<QMenu*>(control)->title();
        break;
    case TextProperty::ToolTip:
        if (kind == ControlKind::ToolButton && action) return action->toolTip();
        // A tab's object is the whole strip, whose tooltip would not be the tab's own, so tabs are
        // left out.
        if (widget && kind != ControlKind::Tab && kind != ControlKind::Menu) return widget->toolTip();
        break;
    case TextProperty::Caption:
        // Table indexes start at 1 and Qt's at 0: index 1 reads tab 0.
        if (kind == ControlKind::Tab) return qobject_cast<QTabBar*>(control)->tabText(index - 1);
        if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
        break;
    }
    // Kept apart from an empty string, which is a fitting property with no text.
    return std::nullopt;
}

template <class Id>
QStringList textFaults(std::span<const cash::ControlText<Id>> texts,
                       std::span<const cash::ControlRow<Id>> rows, int language,
                       const std::function<QObject*(cash::ControlRef<Id>)>& byId) {
    QStringList faults;
    for (const cash::ControlText<Id>& text : texts) {
        const QString what = QStringLiteral("text \"%1\"").arg(QString::fromUtf8(text.english));
        // The text row carries no kind, so it is taken from the control row with the same
        // reference. Finding that row first also means the accessor is asked only for controls in
        // the table.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.control == text.control; });
        if (row == rows.end()) {
            faults << what + " names no row";
            continue;
        }
        const auto shown = shownText(byId(text.control), row->kind, text.control.index, text.property);
        if (!shown)
            faults << what + " does not fit its control " + nameOf(*row);
        else if (*shown != text.text(language))
            faults << what + " is not shown on " + nameOf(*row) + ": " + *shown;
    }
    return faults;
}

// Prints every fault before the caller's QVERIFY, which by itself would say only that the list was
// not empty.
void report(const QStringList& faults) {
    for (const QString& f : faults)
        qWarning().noquote() << f;
}

} // namespace

class TestControlTables : public QObject {
    Q_OBJECT
  private slots:
    void cashRows() {
        Windows w;
        CCash& cash = cashForm(w.ctx);
        // The id type is spelled out because it cannot be deduced from a lambda passed as a
        // std::function.
        const QStringList faults =
            rowFaults<CashId>(cash::cashControls(), cash, [&](cash::ControlRef<CashId> ref) {
                // Asking for a plain QObject lets one accessor serve widgets and actions alike.
                return ref.id == CashId::None ? nullptr : cash.control<QObject>(ref.id, ref.index);
            });
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    void previewRows() {
        Windows w;
        Preview& preview = previewForm(w.ctx);
        const QStringList faults =
            rowFaults<PreviewId>(cash::previewControls(), preview, [&](cash::ControlRef<PreviewId> ref) {
                return ref.id == PreviewId::None ? nullptr : preview.control<QObject>(ref.id);
            });
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Russian") << 1;
    }
    void texts() {
        QFETCH(int, language);
        Windows w;
        // The language is set before the forms are built, then the texts are written explicitly
        // below, so the check covers the writing functions themselves.
        w.ctx.settings.UiLanguage = language;
        CCash& cash = cashForm(w.ctx);
        Preview& preview = previewForm(w.ctx);
        if (language == 0)
            cash.englishCash();
        else
            cash.russianCash();
        preview.writeTexts(language);
        QStringList faults = textFaults<CashId>(
            cash::cashTexts(), cash::cashControls(), language,
            [&](cash::ControlRef<CashId> ref) { return cash.control<QObject>(ref.id, ref.index); });
        // Both windows' faults are gathered before the verdict, so a fault in the first does not
        // hide those of the second.
        faults += textFaults<PreviewId>(
            cash::previewTexts(), cash::previewControls(), language,
            [&](cash::ControlRef<PreviewId> ref) { return preview.control<QObject>(ref.id); });
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    void toolbarRows() {
        Windows w;
        CCash& cash = cashForm(w.ctx);
        const QList<QAction*> actions = cash.control<QToolBar>(CashId::Toolbar)->actions();
        // Separators count as rows too. This check comes first because the loop indexes the
        // actions by row number.
        QCOMPARE(actions.size(), qsizetype(cash::toolButtons().size()));
        int index = 0;
        for (const cash::ToolButton& b : cash::toolButtons()) {
            // Indexes must run 1, 2, 3 without gaps, so row 1 is action 0.
            QCOMPARE(b.index, ++index);
            QAction* action = actions[index - 1];
            // A row without a control stands for a separator and must carry no command.
            if (b.control == CashId::None) {
                QVERIFY2(action->isSeparator(), qPrintable(QString::number(index)));
                QCOMPARE(b.command, cash::Command::None);
                continue;
            }
            QCOMPARE(action, cash.control<QAction>(b.control));
            const QString key = QString(cash::buttonKey(b));
            // The key is checked both ways: the button bears it as its object name, and looking it
            // up gives back the row's command.
            QCOMPARE(action->objectName(), key);
            QCOMPARE(cash::buttonCommand(key), b.command);
            QVERIFY(!action->icon().isNull());
        }
    }
};

QTEST_MAIN(TestControlTables)
#include "test_control_tables.moc"
