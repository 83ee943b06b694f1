// The dialog's life cycle: building, the filling at every opening, OK, Cancel, Default,
// the page switch and the closing step. The pages' own controls and events are in their files.
#include "options/options.h"

#include "core/app_settings.h"
#include "core/run_context.h"
#include "core/shell_services.h"
#include "options/option_bindings.h"
#include "options/option_texts.h"
#include "options/options_about.h"
#include "options/options_currency.h"
#include "options/options_font.h"
#include "options/options_format.h"
#include "options/options_hub.h"
#include "options/options_main.h"
#include "options/options_tape.h"
#include "options/options_textform.h"
#include "platform/registry/settings_store.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/tab_rows.h"
#include "platform/ui/twips_place.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

using options::Binding;
using options::ControlKind;
using options::DefaultRule;
using Id = OptionsId;

Options::Options(RunContext& ctx, std::unique_ptr<OptionsHub> hub, QWidget* parent)
    : QDialog(parent), ctx_(ctx), hub_(std::move(hub)) {
    // Fixed single border, no minimise, maximise or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(platform::twipsToPixels(5415), platform::twipsToPixels(4845));
    setFont(platform::dialogFont());
    controls_.create(*this);

    // Seven tabs in the dialog's width: in two rows in either language.
    TabStrip = controls_.get<platform::TabRows>(Id::TabStrip);
    for (int i = 0; i < options::kPageCount; ++i)
        TabStrip->addTab(QString());

    main_ = std::make_unique<MainPage>(ctx_, controls_);
    font_ = std::make_unique<FontPage>(*hub_, controls_);
    tape_ = std::make_unique<TapePage>(controls_);
    format_ = std::make_unique<FormatPage>(ctx_, controls_);
    textForm_ = std::make_unique<TextFormPage>(ctx_, controls_);
    currency_ = std::make_unique<CurrencyPage>(ctx_, controls_);
    about_ = std::make_unique<AboutPage>(ctx_, controls_, r);
    pages_ = {main_.get(),     font_.get(),     tape_.get(), format_.get(),
              textForm_.get(), currency_.get(), about_.get()};

    cmndDefault = controls_.get<QPushButton>(Id::cmndDefault);
    cmndOK = controls_.get<QPushButton>(Id::cmndOK);
    cmndCancel = controls_.get<QPushButton>(Id::cmndCancel);
    for (QPushButton* b : {cmndDefault, cmndOK, cmndCancel})
        b->setAutoDefault(false);
    cmndOK->setDefault(true);

    connect(TabStrip, &platform::TabRows::currentChanged, this, [this] { showPage(); });
    connect(cmndOK, &QPushButton::clicked, this, [this] { cmndOK_Click(); });
    connect(cmndCancel, &QPushButton::clicked, this, [this] { cmndCancel_Click(); });
    connect(cmndDefault, &QPushButton::clicked, this, [this] { cmndDefault_Click(); });
    connect(main_.get(), &MainPage::languageClicked, this, [this](int language) { languageClick(language); });
    showPage();
}

Options::~Options() = default;

void Options::Form_Load() {
    format_->showRoundNumber();
    removeSysMenuItems(this, false, false, false, false, false, true, true);
    about_->aboutLoad();
}

const QString& Options::lastNumberMask() const {
    return format_->lastNumberMask();
}

const QString& Options::lastCurrencyMask() const {
    return format_->lastCurrencyMask();
}

QString Options::homePage() const {
    return about_->homePage();
}

void Options::tmr1_Timer() {
    about_->tmr1_Timer();
}

OptionsPage& Options::page(int page) const {
    return *pages_[static_cast<std::size_t>(std::clamp(page, 1, options::kPageCount) - 1)];
}

// ---- the bound rows ----

void Options::fillBinding(const Binding& b) {
    const AppSettings& s = ctx_.settings;
    if (b.kind() == ControlKind::Text) {
        controls_.setText(b, b.text(s));
    } else if (b.storeKey) {
        const platform::SettingsStore store(kSettingsApplication);
        controls_.setValue(b, readWholeOption(store, b.storeKey).value_or(0) == 1 ? 1 : 0);
    } else if (b.control() == Id::cmbKzn) {
        // The list is rebuilt, so the not-fixed entry reads in the language of now.
        kznIndex = static_cast<short>(b.number(s));
        main_->refillPlaces();
        addFloatItem();
    } else {
        controls_.setValue(b, b.number(s));
    }
}

void Options::storeBinding(const Binding& b) {
    AppSettings& s = ctx_.settings;
    if (b.kind() == ControlKind::Text) {
        if (b.setText) b.setText(s, controls_.text(b));
    } else if (b.storeKey) {
        platform::SettingsStore store(kSettingsApplication);
        store.write(kOptionsSection, b.storeKey, controls_.value(b) == 1 ? "1" : "0");
    } else if (b.setNumber) {
        if (const int v = controls_.value(b); v >= 0) b.setNumber(s, v);
    }
}

void Options::defaultBinding(const Binding& b, const AppSettings& defaults) {
    switch (b.defaultRule) {
    case DefaultRule::Keep:
        return;
    case DefaultRule::DisableOnly:
        for (OptionsId id : b.controls)
            controls_.get(id)->setEnabled(false);
        return;
    case DefaultRule::Set:
    case DefaultRule::SetAtOnce:
        break;
    }
    if (b.kind() == ControlKind::Text) {
        controls_.setText(b, b.text(defaults));
        return;
    }
    const int v = b.storeKey ? 0 : b.number(defaults);
    controls_.setValue(b, v);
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
    about_->stopAboutTimers();
    QDialog::hideEvent(event);
}

void Options::Form_Activate() {
    for (const options::FillStep& step : options::fillSteps())
        fill(step);
}

void Options::fill(const options::FillStep& step) {
    using options::Fill;
    switch (step.does) {
    case Fill::Bound:
        fillBinding(*options::bindingOf(step.row));
        break;
    case Fill::TapeExample:
        tape_->showTapeExample();
        break;
    case Fill::WordsPrefixBox:
        textForm_->prefixBoxFollowsCheck();
        break;
    case Fill::LightOptions:
        main_->enableLightOptions(ctx_.settings.HotKeyLock != 0);
        break;
    case Fill::CloseRefused:
        CloseAllowed = false;
        break;
    case Fill::FontPage:
        font_->fillFontPage();
        break;
    case Fill::FadeLevel:
        r = 128;
        break;
    case Fill::CurrencyMaskFrame:
        format_->fillCurrencyFrame();
        break;
    case Fill::NumberMaskFrame:
        format_->fillNumberFrame();
        break;
    case Fill::CurrencyExamples:
        currency_->showCurrencyExamples();
        break;
    case Fill::ShowPage:
        showPage();
        break;
    }
}

// ---- the page switch ----

int Options::selectedPage() const {
    return TabStrip->currentIndex() + 1;
}

void Options::showPage() {
    const int shown = selectedPage();
    for (int p = 1; p <= options::kPageCount; ++p)
        if (p != shown)
            for (OptionsId id : options::pageInfo(p).shown)
                controls_.get(id)->hide();
    const options::PageInfo& info = options::pageInfo(shown);
    for (OptionsId id : info.shown)
        controls_.get(id)->show();
    cmndDefault->setVisible(info.defaultShown);
    cmndDefault->setEnabled(shown != options::CurrencyPage || ctx_.settings.UiLanguage == 0);

    page(shown).shown();
    if (shown != options::AboutPage) about_->stopAboutTimers();
}

// ---- OK, Cancel, Default ----

void Options::ApplyOptions() {
    for (const options::OkStep& step : options::okSteps())
        store(step);
}

void Options::store(const options::OkStep& step) {
    using options::Ok;
    switch (step.does) {
    case Ok::Bound:
        storeBinding(*options::bindingOf(step.row));
        break;
    case Ok::FontPage:
        font_->applyFontPage();
        break;
    case Ok::CalcDecimalPlaces:
        hub_->applyDecimalPlaces();
        break;
    case Ok::CalcWords:
        hub_->refreshCalcWords();
        break;
    }
}

void Options::cmndOK_Click() {
    CloseAllowed = true;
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
    cmndCancel_Click();
}

void Options::cmndDefault_Click() {
    const int shown = selectedPage();
    if (!options::pageInfo(shown).defaultShown) return;
    if (shown == options::CurrencyPage && ctx_.settings.UiLanguage != 0) return;
    const AppSettings defaults = options::defaultsFor(ctx_.settings.UiLanguage);
    for (const Binding& b : options::bindings())
        if (b.page() == shown) defaultBinding(b, defaults);
    page(shown).defaultsPut();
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
    const bool calcBack = ctx_.flags.CalcWasShown;
    // Opened from the cash window with the calculator hidden, the light follows the hidden
    // calculator and the hot key keeps working, so the calculator can still come back.
    hub_->lockKeyLight(calcBack);
    hub_->restartCalcTimers(calcBack);
    if (calcBack) {
        about_->stopPicture();
        hub_->showCalcWindow();
    }
    if (ctx_.flags.CashShown) hub_->cashShownAgain();
}

// ---- the language ----

void Options::languageClick(int language) {
    ctx_.settings.UiLanguage = language;
    hub_->setLanguage();
    kznIndex = static_cast<short>(main_->placesIndex());
    main_->dropFloatItem();
    addFloatItem();
}

void Options::addFloatItem() {
    main_->addFloatItem(options::floatItemText(ctx_.settings.UiLanguage), kznIndex);
}
