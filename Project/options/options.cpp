// The dialog's life cycle: building, the filling at every opening, OK, Cancel, Default,
// the page switch and the closing step. The pages' own controls and events are in their files.
#include "options/options.h"

#include "core/app_settings.h"
#include "core/run_context.h"
#include "core/shell_services.h"
#include "core/window_hub.h"
#include "options/option_bindings.h"
#include "options/option_texts.h"
#include "options/options_widgets.h"
#include "platform/registry/settings_store.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/tab_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

using options::Binding;
using options::ControlKind;
using options::DefaultRule;
using options_ui::named;

namespace options_ui {

void makeExampleCaption(QWidget* label) {
    // The palette is copied, changed in one role and set back, so the label keeps its other
    // colours.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
}

void makeExampleText(QWidget* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
}

namespace {
// Event filter that selects a line edit's whole text when it gets the focus. The box is also the
// timer's context object, so a pending selection is dropped if the box is destroyed first.
class SelectAll final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                // After the mouse press that gave the focus has placed the caret.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // False passes the event on, so the box still does its own focus handling.
        return false;
    }
};
} // namespace

void selectAllOnFocus(QWidget* box) {
    // The box is the filter's parent, so both are destroyed together.
    box->installEventFilter(new SelectAll(box));
}

} // namespace options_ui

// Enables or disables a text box and gives it a matching background: the normal text background
// when on, the menu's window colour when off. Both colours come from the application's palettes,
// not from the box, so repeated switching does not build on an earlier override.
void setBoxEnabled(QLineEdit* box, bool on) {
    box->setEnabled(on);
    QPalette p = box->palette();
    const QPalette system = QApplication::palette();
    const QColor back = on ? system.color(QPalette::Active, QPalette::Base)
                           : QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
    // All three groups get the colour, because a disabled widget paints from the Disabled group
    // and one in an inactive window from the Inactive group.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, back);
    box->setPalette(p);
}

Options::Options(RunContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Options"));
    // Fixed single border, no minimise, maximise or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(platform::twipsToPixels(5415), platform::twipsToPixels(4845));
    setFont(platform::dialogFont());

    // Seven tabs in the dialog's width: in two rows in either language.
    TabStrip = named<platform::TabRows>(this, "TabStrip");
    // The tabs are added before currentChanged is connected, so adding them cannot run showPage
    // while the pages do not exist yet.
    for (int i = 0; i < options::kPageCount; ++i)
        TabStrip->addTab(QString());
    platform::placeTwips(TabStrip, 45, 90, 5325, 540);

    buildMainPage();
    buildFontPage();
    buildTapePage();
    buildFormatPage();
    buildTextFormPage();
    buildCurrencyPage();
    buildAboutPage();

    cmndDefault = named<QPushButton>(this, "cmndDefault");
    cmndOK = named<QPushButton>(this, "cmndOK");
    cmndCancel = named<QPushButton>(this, "cmndCancel");
    platform::placeTwips(cmndDefault, 90, 4395, 1695, 360);
    platform::placeTwips(cmndOK, 2700, 4395, 1245, 360);
    platform::placeTwips(cmndCancel, 4035, 4395, 1290, 360);
    // Without autoDefault none of these three becomes the default by taking the focus, so Enter on
    // any of them still presses OK.
    for (QPushButton* b : {cmndDefault, cmndOK, cmndCancel})
        b->setAutoDefault(false);
    cmndOK->setDefault(true);

    // Index by object name for control(), which the bindings and the page lists rely on. It is
    // filled once: a widget created after this loop, or one without a name, is not found.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty()) controls_.insert(w->objectName(), w);

    // The events, wired once every control exists.
    connect(TabStrip, &platform::TabRows::currentChanged, this, [this] { showPage(); });
    connect(cmndOK, &QPushButton::clicked, this, [this] { cmndOK_Click(); });
    connect(cmndCancel, &QPushButton::clicked, this, [this] { cmndCancel_Click(); });
    connect(cmndDefault, &QPushButton::clicked, this, [this] { cmndDefault_Click(); });
    wireMainPage();
    wireFormatPage();
    wireTextFormPage();
    wireCurrencyPage();
    // Needs the finished index, since it hides and shows the pages' controls by name.
    showPage();
}

Options::~Options() = default;

void Options::Form_Load() {
    lblNumberTextRound->setText(options::roundExampleNumber());
    removeSysMenuItems(this, false, false, false, false, false, true, true);
    aboutLoad();
}

QWidget* Options::control(const char* name) const {
    // An unknown name gives nullptr. qobject_cast passes a null pointer through, so callers handle
    // a missing control and one of the wrong type with the same test.
    return controls_.value(QLatin1String(name), nullptr);
}

// ---- the bound controls ----

int Options::controlValue(const Binding& b) const {
    // Reads a bound control as a number: the position of the checked button, the list's index, or
    // 0 and 1 for a check box. With the second of three buttons checked the result is 1. -1 means
    // there is no value, as with no button checked or a missing control.
    switch (b.kind) {
    case ControlKind::Options:
        for (int i = 0; i < b.controlCount(); ++i)
            if (auto* o = qobject_cast<QRadioButton*>(control(b.controls[i])); o && o->isChecked()) return i;
        return -1;
    case ControlKind::List:
        if (auto* l = qobject_cast<QComboBox*>(control(b.control()))) return l->currentIndex();
        return -1;
    case ControlKind::Check:
        if (auto* c = qobject_cast<QCheckBox*>(control(b.control()))) return c->isChecked() ? 1 : 0;
        return -1;
    case ControlKind::Text:
        return -1;
    }
    return -1;
}

QString Options::controlText(const Binding& b) const {
    if (auto* t = qobject_cast<QLineEdit*>(control(b.control()))) return t->text();
    return QString();
}

// Setting a control runs its change or click handler, as the user's change would.
void Options::setControlValue(const Binding& b, int value) {
    // An option value outside the group changes nothing, and so does a list value at or past the
    // end, such as 5 in a list of 5 entries.
    switch (b.kind) {
    case ControlKind::Options:
        if (value >= 0 && value < b.controlCount())
            if (auto* o = qobject_cast<QRadioButton*>(control(b.controls[value]))) o->setChecked(true);
        break;
    case ControlKind::List:
        if (auto* l = qobject_cast<QComboBox*>(control(b.control())); l && value < l->count())
            l->setCurrentIndex(value);
        break;
    case ControlKind::Check:
        if (auto* c = qobject_cast<QCheckBox*>(control(b.control()))) c->setChecked(value != 0);
        break;
    case ControlKind::Text:
        break;
    }
}

void Options::setControlText(const Binding& b, const QString& text) {
    if (auto* t = qobject_cast<QLineEdit*>(control(b.control()))) t->setText(text);
}

void Options::fillBinding(const Binding& b) {
    const AppSettings& s = ctx_.settings;
    if (b.kind == ControlKind::Text) {
        setControlText(b, b.text(s));
    } else if (b.storeKey) {
        // A binding with a storeKey lives in the settings store and not in AppSettings. A missing
        // value counts as 0, and anything but 1 leaves the control at 0.
        const platform::SettingsStore store(kSettingsApplication);
        setControlValue(b, readWholeOption(store, b.storeKey).value_or(0) == 1 ? 1 : 0);
    } else if (b.control() == cmbKzn->objectName()) {
        // The list is rebuilt, so the not-fixed entry reads in the language of now.
        kznIndex = static_cast<short>(b.number(s));
        // Clearing and refilling moves the current index several times. Signals stay blocked to
        // the end of this block, so the list's handlers see none of those steps, nor the final
        // index set by addFloatItem.
        const QSignalBlocker quiet(cmbKzn);
        cmbKzn->clear();
        for (int i = 0; i < FloatPlaces; ++i)
            cmbKzn->addItem(QString::number(i));
        addFloatItem();
    } else {
        setControlValue(b, b.number(s));
    }
}

void Options::storeBinding(const Binding& b) {
    AppSettings& s = ctx_.settings;
    if (b.kind == ControlKind::Text) {
        // A binding without a setter is only displayed; storing skips it.
        if (b.setText) b.setText(s, controlText(b));
    } else if (b.storeKey) {
        platform::SettingsStore store(kSettingsApplication);
        // Anything but 1 is written as "0", including the -1 of a control without a value.
        store.write(kOptionsSection, b.storeKey, controlValue(b) == 1 ? "1" : "0");
    } else if (b.setNumber) {
        // A negative value means nothing is chosen, and the setting then keeps what it had.
        if (const int v = controlValue(b); v >= 0) b.setNumber(s, v);
    }
}

void Options::defaultBinding(const Binding& b, const AppSettings& defaults) {
    // Keep leaves the control alone, DisableOnly greys its buttons without changing the choice,
    // Set changes the control, and SetAtOnce also writes the setting without waiting for OK.
    switch (b.defaultRule) {
    case DefaultRule::Keep:
        return;
    case DefaultRule::DisableOnly:
        for (int i = 0; i < b.controlCount(); ++i)
            if (QWidget* w = control(b.controls[i])) w->setEnabled(false);
        return;
    case DefaultRule::Set:
    case DefaultRule::SetAtOnce:
        break;
    }
    if (b.kind == ControlKind::Text) {
        setControlText(b, b.text(defaults));
        // Texts end here, so the immediate write below applies to numbers only.
        return;
    }
    // A value kept in the settings store is not read from the defaults; its default is 0.
    const int v = b.storeKey ? 0 : b.number(defaults);
    setControlValue(b, v);
    if (b.defaultRule == DefaultRule::SetAtOnce && b.setNumber) b.setNumber(ctx_.settings, v);
}

// ---- the filling ----

void Options::showEvent(QShowEvent* event) {
    // The filling runs at each opening, not at each activation: a message box or another
    // program taking the focus must not throw away the user's edits.
    if (!event->spontaneous()) Form_Activate();
    QDialog::showEvent(event);
}

void Options::hideEvent(QHideEvent* event) {
    // Covers every way of hiding the dialog. showPage starts the timers again if the About page is
    // current at the next opening.
    stopAboutTimers();
    QDialog::hideEvent(event);
}

void Options::Form_Activate() {
    // The steps run strictly in number order, because a later step may read controls that an
    // earlier one filled.
    for (int step = 1; step <= options::kFillSteps; ++step)
        fillStep(step);
}

void Options::fillStep(int step) {
    // The step's bindings are filled before its case below runs, so the case already sees their
    // new values.
    for (const Binding& b : options::bindings())
        if (b.fillStep == step) fillBinding(b);
    const AppSettings& s = ctx_.settings;
    switch (step) {
    case 1:
        if (opbScrollTapeAll->isChecked())
            showTapeExampleAll();
        else
            showTapeExampleNoSubtotals();
        break;
    case 2:
        setBoxEnabled(txtAddTextPrefix, chkTextPrefix->isChecked());
        break;
    case 4:
        // The three choices can be used only while HotKeyLock is not 0.
        for (QRadioButton* o : {opbHKdefault, opbHKenabled, opbHKdisabled})
            o->setEnabled(s.HotKeyLock != 0);
        break;
    case 5:
        // Refuses system closes again at each opening; OK and Cancel lift this.
        CloseAllowed = false;
        break;
    case 6:
        fillFontPage();
        break;
    case 14:
        r = 128;
        break;
    case 15:
        // Anything but a checked opb21 counts as opb22, so a group with no button checked still
        // ends up with a choice. The handler is called directly because setChecked on a button
        // that is already checked emits no signal.
        if (opb21->isChecked()) {
            ctx_.settings.CurrencySystemFormat = QStringLiteral("True");
            opb21_Click();
        } else {
            opb22->setChecked(true);
            opb22_Click();
        }
        break;
    case 16:
        // Same pattern as the step before, for the number mask.
        if (opb11->isChecked()) {
            ctx_.settings.NumberSystemFormat = QStringLiteral("True");
            opb11_Click();
        } else {
            opb12->setChecked(true);
            opb12_Click();
        }
        break;
    case 17:
        showCurrencyExamples();
        break;
    case 19:
        // Runs after the filling, so the current page's examples are worked out from the values
        // just loaded.
        showPage();
        break;
    default:
        break;
    }
}

// ---- the page switch ----

int Options::selectedPage() const {
    // Tabs count from 0 and pages from 1: tab index 3 is page 4, FormatPage.
    return TabStrip->currentIndex() + 1;
}

void Options::showPage() {
    const int page = selectedPage();
    // The other pages are hidden before the current one is shown, so a control listed by two pages
    // would end up visible. Null entries in a page's list are skipped.
    for (int p = 1; p <= options::kPageCount; ++p) {
        if (p == page) continue;
        for (const char* name : options::pageInfo(p).controls)
            if (QWidget* w = name ? control(name) : nullptr) w->hide();
    }
    const options::PageInfo& shown = options::pageInfo(page);
    for (const char* name : shown.controls)
        if (QWidget* w = name ? control(name) : nullptr) w->show();
    cmndDefault->setVisible(shown.defaultShown);
    // The currency page offers defaults only when the interface language is 0; cmndDefault_Click
    // tests the same condition.
    cmndDefault->setEnabled(page != options::CurrencyPage || ctx_.settings.UiLanguage == 0);

    // These two pages show examples that depend on settings from elsewhere in the dialog, so they
    // are worked out again at each switch.
    switch (page) {
    case options::FormatPage:
        showRoundExample();
        if (opb21->isChecked()) {
            opb21_Click();
            ctx_.settings.CurrencySystemFormat = QStringLiteral("True");
        } else {
            opb22_Click();
        }
        if (opb11->isChecked()) {
            opb11_Click();
            ctx_.settings.NumberSystemFormat = QStringLiteral("True");
        } else {
            opb12_Click();
        }
        break;
    case options::TextFormPage:
        showCaseExample();
        showCopyExample();
        break;
    default:
        break;
    }
    if (page == options::AboutPage) {
        r = 150;
        startAboutTimers();
    } else {
        // The About timers run only while that page is selected.
        stopAboutTimers();
    }
}

// ---- OK, Cancel, Default ----

void Options::ApplyOptions() {
    for (int step = 1; step <= options::kOkSteps; ++step)
        okStep(step);
}

void Options::okStep(int step) {
    // The font page is applied ahead of the first step's bindings.
    if (step == 1) applyFontPage();
    for (const Binding& b : options::bindings())
        if (b.okStep == step) storeBinding(b);
    WindowHub* windows = ctx_.windows;
    // Without a window hub the settings are still stored; only the calls to the windows are left
    // out. Those calls come after the bindings of their step, so step 6 has stored its values
    // before applyDecimalPlaces runs.
    if (!windows) return;
    if (step == 6) windows->applyDecimalPlaces();
    // The words line, the display's tool tip and the memory display's tool tip.
    if (step == 8) windows->refreshCalcWords();
}

void Options::cmndOK_Click() {
    CloseAllowed = true;
    // Settings are stored before the windows are restored, so the calculator comes back with the
    // new values in place. The dialog is only hidden, and its next showing fills it afresh.
    ApplyOptions();
    restoreWindows();
    hide();
}

void Options::cmndCancel_Click() {
    CloseAllowed = true;
    restoreWindows();
    hide();
}

void Options::reject() {
    // Escape reaches a QDialog through reject, so it takes the same path as the Cancel button and
    // the other windows are restored. The base version is not called.
    cmndCancel_Click();
}

void Options::cmndDefault_Click() {
    const int page = selectedPage();
    if (!options::pageInfo(page).defaultShown) return;
    if (page == options::CurrencyPage && ctx_.settings.UiLanguage != 0) return;
    // The defaults depend on the interface language, so the one in use now is passed on.
    const AppSettings defaults = options::defaultsFor(ctx_.settings.UiLanguage);
    // Only the current page is reset. The handlers below run after the whole loop, so their
    // examples see all of the page's defaults and not a mixture of old and new values.
    for (const Binding& b : options::bindings())
        if (b.page == page) defaultBinding(b, defaults);
    switch (page) {
    case options::FormatPage:
        opb11_Click();
        opb21_Click();
        break;
    case options::TextFormPage:
        chkTextPrefix_Click();
        showCaseExample();
        showCopyExample();
        break;
    case options::CurrencyPage:
        opbCurrencyAllText_Click();
        break;
    default:
        break;
    }
}

// ---- closing ----

void Options::closeEvent(QCloseEvent* event) {
    // The title bar offers no close; one from the system is refused until OK or Cancel.
    if (!CloseAllowed) {
        event->ignore();
        return;
    }
    restoreWindows();
    event->accept();
}

void Options::restoreWindows() {
    WindowHub* windows = ctx_.windows;
    if (!windows) return;
    // Read once, so the key light, the timers and the showing of the calculator all follow the
    // same answer.
    const bool calcBack = ctx_.flags.CalcWasShown;
    // Opened from the cash window with the calculator hidden, the light follows the hidden
    // calculator and the hot key keeps working, so the calculator can still come back.
    windows->lockKeyLight(calcBack);
    windows->restartCalcTimers(calcBack);
    if (calcBack) {
        tmrPic->stop();
        if (QWidget* calc = windows->calcWindow()) calc->show();
    }
    // Independent of the calculator: both windows can come back from one call.
    if (ctx_.flags.CashShown) windows->cashShownAgain();
}

// ---- the language ----

void Options::languageClick(int language) {
    // The language is stored first, because addFloatItem below reads it to choose the entry's
    // text.
    ctx_.settings.UiLanguage = language;
    if (ctx_.windows) ctx_.windows->setLanguage();
    // The index is saved before the last entry goes, since removing the selected entry moves the
    // selection. If the not-fixed entry was chosen, the index is FloatPlaces and addFloatItem
    // selects it again under its new text.
    kznIndex = static_cast<short>(cmbKzn->currentIndex());
    const QSignalBlocker quiet(cmbKzn);
    // More than FloatPlaces entries means the not-fixed one is present; the numbers take indexes 0
    // to FloatPlaces - 1.
    if (cmbKzn->count() > FloatPlaces) cmbKzn->removeItem(FloatPlaces);
    addFloatItem();
}

// Expects the numbered entries in the list, kznIndex already set and the list's signals blocked by
// the caller.
void Options::addFloatItem() {
    cmbKzn->addItem(options::floatItemText(ctx_.settings.UiLanguage));
    cmbKzn->setCurrentIndex(kznIndex);
}

AppSettings Options::unsavedSettings() const {
    // Works on a copy: what the controls show now is written over it and the live settings stay
    // untouched. Bindings kept in the settings store and those of the font page are left out, and
    // a control without a value keeps the saved one.
    AppSettings s = ctx_.settings;
    for (const Binding& b : options::bindings()) {
        if (b.storeKey || b.page == options::FontPage) continue;
        if (b.kind == ControlKind::Text) {
            if (b.setText) b.setText(s, controlText(b));
        } else if (b.setNumber) {
            if (const int v = controlValue(b); v >= 0) b.setNumber(s, v);
        }
    }
    return s;
}

QString Options::exampleWords(double amount) const {
    // The currency words, the point word and the fraction choice come from the unsaved controls,
    // while the letter case and the language come from the live settings.
    const AppSettings s = unsavedSettings();
    return ctx_.vemt.Vemt(amount, ctx_.settings.WordsCase, ctx_.settings.UiLanguage, s.UnitPlural,
                          s.UnitSingular, s.SubunitPlural, s.SubunitSingular, s.PointWord, s.FractionInWords);
}
