/*
 * Creates the settings dialog's controls from a table and carries values between them and the
 * settings through bindings. OptionsControls::create has to run first, since the other methods
 * reach the widgets it stored by id. Reading goes from widget through value or text into a copy of
 * the settings in unsaved, which the examples use; setValue and setText go the other way. The free
 * functions at the end colour example labels, select text on focus and show a box as enabled or
 * not.
 */
#include "options/options_widgets.h"

#include "core/app_settings.h"
#include "core/run_context.h"
#include "core/text_writer.h"
#include "options/option_bindings.h"
#include "options/option_texts.h"
#include "platform/ui/tab_rows.h"
#include "platform/ui/twips_place.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using options::Binding;
using options::ControlKind;

namespace {

// Maps a table kind to a new Qt object owned by its parent. The window kind creates nothing and
// hands the parent back, and a timer takes the plain QObject parent because it is no widget.
// create uses the result at once, so a kind used in the table needs a case here.
QObject* make(ControlKind kind, QObject* parent) {
    QWidget* owner = qobject_cast<QWidget*>(parent);
    switch (kind) {
    case ControlKind::Window:
        return parent;
    case ControlKind::TabStrip:
        return new platform::TabRows(owner);
    case ControlKind::Frame:
        return new QGroupBox(owner);
    case ControlKind::Option:
        return new QRadioButton(owner);
    case ControlKind::Check:
        return new QCheckBox(owner);
    case ControlKind::List:
        return new QComboBox(owner);
    case ControlKind::Text:
        return new QLineEdit(owner);
    case ControlKind::Label:
    case ControlKind::Picture:
        return new QLabel(owner);
    case ControlKind::Button:
        return new QPushButton(owner);
    case ControlKind::Line:
        return new QFrame(owner);
    case ControlKind::ListBox:
        return new QListWidget(owner);
    case ControlKind::Timer:
        return new QTimer(parent);
    }
    return nullptr;
}

} // namespace

// Rows are handled in table order and a parent is looked up among the objects already made, so a
// container's row must come before the rows of its children.
void OptionsControls::create(QWidget& window) {
    for (const options::ControlRow& row : options::controlTable()) {
        QObject* parent = row.id == OptionsId::Options ? &window : object(row.parent);
        QObject* control = make(row.kind, parent);
        control->setObjectName(QLatin1String(row.name));
        // Rows without a place are left to be positioned elsewhere; a timer has no geometry at
        // all.
        if (row.placed())
            platform::placeTwips(qobject_cast<QWidget*>(control), row.place.left, row.place.top,
                                 row.place.width, row.place.height);
        objects_[static_cast<std::size_t>(row.id)] = control;
    }
}

// ---- the bound rows ----

int OptionsControls::value(const Binding& b) const {
    // Gives the index of the chosen button or list entry, or 0 and 1 for a check box. With the
    // third of five buttons checked the result is 2. No choice, or a kind without a number, gives
    // -1, which unsaved takes as nothing to store.
    switch (b.kind()) {
    case ControlKind::Option:
        for (int i = 0; i < b.controls.size(); ++i)
            if (get<QRadioButton>(b.controls[i])->isChecked()) return i;
        return -1;
    case ControlKind::List:
        return get<QComboBox>(b.control())->currentIndex();
    case ControlKind::Check:
        return get<QCheckBox>(b.control())->isChecked() ? 1 : 0;
    default:
        return -1;
    }
}

QString OptionsControls::text(const Binding& b) const {
    if (b.kind() != ControlKind::Text) return QString();
    return get<QLineEdit>(b.control())->text();
}

void OptionsControls::setValue(const Binding& b, int value) const {
    // An index outside an option group leaves the group as it is. A list ignores an index at or
    // past its count, while -1 passes and clears its selection. The widgets emit their usual
    // change signals, so connected handlers run.
    switch (b.kind()) {
    case ControlKind::Option:
        if (value >= 0 && value < b.controls.size()) get<QRadioButton>(b.controls[value])->setChecked(true);
        break;
    case ControlKind::List:
        if (auto* l = get<QComboBox>(b.control()); value < l->count()) l->setCurrentIndex(value);
        break;
    case ControlKind::Check:
        get<QCheckBox>(b.control())->setChecked(value != 0);
        break;
    default:
        break;
    }
}

void OptionsControls::setText(const Binding& b, const QString& text) const {
    if (b.kind() == ControlKind::Text) get<QLineEdit>(b.control())->setText(text);
}

// Starts from a copy of the live settings, so fields that no binding writes keep their current
// values.
AppSettings OptionsControls::unsaved(const AppSettings& live) const {
    AppSettings s = live;
    for (const Binding& b : options::bindings()) {
        // Bindings with a storeKey and those of the font page are not carried into the copy.
        if (b.storeKey || b.page() == options::FontPage) continue;
        if (b.kind() == ControlKind::Text) {
            if (b.setText) b.setText(s, text(b));
        } else if (b.setNumber) {
            // Without a choice the live value stays, so -1 never reaches a setter.
            if (const int v = value(b); v >= 0) b.setNumber(s, v);
        }
    }
    return s;
}

// ---- the texts ----

void OptionsControls::writeTexts(options::Page page, int language) const {
    for (const options::TextRow& row : options::optionsTexts()) {
        // Filters by the page of the control a text belongs to, so one page can be rewritten
        // without touching the others.
        if (options::controlRow(row.control).page != page) continue;
        const QString text = options::rowText(row, language);
        // Tab texts all belong to one control and are told apart by a tab number counted from 1;
        // TabRows counts from 0, so tab 1 is index 0.
        if (row.control == OptionsId::TabStrip) {
            auto* tabs = get<platform::TabRows>(OptionsId::TabStrip);
            if (row.property == TextProperty::ToolTip)
                tabs->setTabToolTip(row.tab - 1, text);
            else
                tabs->setTabText(row.tab - 1, text);
        } else {
            writeTextRow(object(row.control), row.property, text);
        }
    }
}

// The unit words, the point word and the fraction flag come from the dialog as it stands, but the
// letter case and the language come from the live settings. A new case must therefore be stored
// there before this is called.
QString exampleWords(RunContext& ctx, const OptionsControls& controls, double amount) {
    const AppSettings s = controls.unsaved(ctx.settings);
    return ctx.vemt.Vemt(amount, ctx.settings.WordsCase, ctx.settings.UiLanguage, s.UnitPlural,
                         s.UnitSingular, s.SubunitPlural, s.SubunitSingular, s.PointWord, s.FractionInWords);
}

// ---- dressing ----

namespace options_ui {

void makeExampleCaption(QWidget* label) {
    QPalette p = label->palette();
    // Setting the role without a colour group covers active, inactive and disabled alike, so the
    // label stays red in each state.
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
}

void makeExampleText(QWidget* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
}

namespace {
class SelectAll final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box is the timer's context object, so the pending selection is dropped if the box is
        // destroyed first.
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                // After the mouse press that gave the focus has placed the caret.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // The event is only observed; returning true would keep the box from handling its own
        // focus.
        return false;
    }
};
} // namespace

void selectAllOnFocus(QWidget* box) {
    // The filter is a child of the box and is deleted with it. Each call adds another filter, so
    // one call per box is enough.
    box->installEventFilter(new SelectAll(box));
}

} // namespace options_ui

void setBoxEnabled(QLineEdit* box, bool on) {
    box->setEnabled(on);
    QPalette p = box->palette();
    const QPalette system = QApplication::palette();
    const QColor back = on ? system.color(QPalette::Active, QPalette::Base)
                           : QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
    // The same background goes into all three groups, so it depends only on the flag passed and
    // not on window focus or the disabled state.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, back);
    box->setPalette(p);
}
