#include "options/option_bindings.h"

#include "core/app_settings.h"

namespace options {

namespace {

using D = DefaultRule;
using Id = OptionsId;

// A whole-number field shown as option buttons or a list: `bad` when out of [lo, hi].
template <auto Field, int lo, int hi, int bad> int ranged(const AppSettings& s) {
    const int v = static_cast<int>(s.*Field);
    return v >= lo && v <= hi ? v : bad;
}
template <auto Field> void store(AppSettings& s, int v) {
    using T = std::remove_reference_t<decltype(s.*Field)>;
    s.*Field = static_cast<T>(v);
}
// A truth value shown as a pair of options: the first for true.
template <auto Field> int firstWhenTrue(const AppSettings& s) {
    return s.*Field ? 0 : 1;
}
template <auto Field> void trueWhenFirst(AppSettings& s, int v) {
    s.*Field = v == 0;
}
// The system-format texts: "True" when the first option (the system format) is selected.
template <auto Field> int systemFirst(const AppSettings& s) {
    return systemFormatOn(s.*Field) ? 0 : 1;
}
template <auto Field> void systemText(AppSettings& s, int v) {
    s.*Field = v == 0 ? QStringLiteral("True") : QStringLiteral("False");
}
template <auto Field> QString textOf(const AppSettings& s) {
    return s.*Field;
}
template <auto Field> void setTextOf(AppSettings& s, const QString& t) {
    s.*Field = t;
}
#define TEXT_FIELD(f) &textOf<&AppSettings::f>, &setTextOf<&AppSettings::f>

// clang-format off
// The Default button walks a page's rows in this order.
constexpr Binding kBindings[] = {
    // Main page
    {controls(Id::cmbHotKey), D::Set,
     // A hand-edited value past the list fills as no hot key.
     &ranged<&AppSettings::HotKeyLock, 0, 2, 0>, &store<&AppSettings::HotKeyLock>},
    {controls(Id::opbHKdefault, Id::opbHKenabled, Id::opbHKdisabled), D::DisableOnly,
     &ranged<&AppSettings::HotKeyLamp, 0, 2, -1>, &store<&AppSettings::HotKeyLamp>},
    {controls(Id::cmbKzn), D::Set,
     // A hand-edited value past "Float" fills as the default.
     &ranged<&AppSettings::DecimalPlaces, 0, FloatPlaces, 2>, &store<&AppSettings::DecimalPlaces>},
    {controls(Id::opbA1, Id::opbA2), D::SetAtOnce,
     &firstWhenTrue<&AppSettings::AnimationOn>, &trueWhenFirst<&AppSettings::AnimationOn>},
    {controls(Id::opbSh1, Id::opbSh2, Id::opbSh3), D::Set,
     &ranged<&AppSettings::StartPlace, 0, 2, -1>, &store<&AppSettings::StartPlace>},
    // The language buttons act at once; OK stores nothing of them.
    {controls(Id::opbEnglish, Id::opbRuss), D::Keep,
     [](const AppSettings& s) { return s.UiLanguage != 0 ? 1 : 0; }, nullptr},
    {controls(Id::chkDouble), D::Set, nullptr, nullptr, nullptr, nullptr, OptionKey::Double},
    // Scrollable Tape page
    {controls(Id::opbScrollTapeAll, Id::opbScrollTapeNotSubtotal), D::Set,
     &firstWhenTrue<&AppSettings::TapeSubtotals>, &trueWhenFirst<&AppSettings::TapeSubtotals>},
    // Format page
    {controls(Id::txtMask), D::Set, nullptr, nullptr, TEXT_FIELD(CurrencyMask)},
    {controls(Id::txtPrefix), D::Keep, nullptr, nullptr, TEXT_FIELD(CurrencyPrefix)},
    {controls(Id::opb21, Id::opb22), D::Set,
     &systemFirst<&AppSettings::CurrencySystemFormat>, &systemText<&AppSettings::CurrencySystemFormat>},
    {controls(Id::txtMask1), D::Set, nullptr, nullptr, TEXT_FIELD(NumberMask)},
    {controls(Id::txtPrefix1), D::Keep, nullptr, nullptr, TEXT_FIELD(NumberPrefix)},
    {controls(Id::opb11, Id::opb12), D::Set,
     &systemFirst<&AppSettings::NumberSystemFormat>, &systemText<&AppSettings::NumberSystemFormat>},
    {controls(Id::ckbTextRound), D::Set,
     [](const AppSettings& s) { return s.RoundTextSum == 1 ? 1 : 0; },
     [](AppSettings& s, int v) { s.RoundTextSum = v != 0 ? 1 : 0; }},
    // Text-form page: a letter-case click sets WordsCase itself, so OK stores nothing of it
    {controls(Id::opb31, Id::opb32, Id::opb33, Id::opb34), D::SetAtOnce,
     &ranged<&AppSettings::WordsCase, 0, 3, -1>, &store<&AppSettings::WordsCase>},
    {controls(Id::opbN1, Id::opbN2, Id::opbN3, Id::opbN4, Id::opbN5), D::Set,
     &ranged<&AppSettings::WordsCopyFormat, 0, 4, -1>, &store<&AppSettings::WordsCopyFormat>},
    {controls(Id::chkTextPrefix), D::Set,
     [](const AppSettings& s) { return s.AddWordsPrefix ? 1 : 0; },
     [](AppSettings& s, int v) { s.AddWordsPrefix = v != 0; }},
    {controls(Id::txtAddTextPrefix), D::Keep, nullptr, nullptr, TEXT_FIELD(WordsPrefix)},
    // Format of Currency page
    {controls(Id::txtCurrencyBancEd), D::Set, nullptr, nullptr, TEXT_FIELD(UnitSingular)},
    {controls(Id::txtCurrencyBancMn), D::Set, nullptr, nullptr, TEXT_FIELD(UnitPlural)},
    {controls(Id::txtCurrencyDecPoint), D::Set, nullptr, nullptr, TEXT_FIELD(PointWord)},
    {controls(Id::txtCurrencyMelEd), D::Set, nullptr, nullptr, TEXT_FIELD(SubunitSingular)},
    {controls(Id::txtCurrencyMelMn), D::Set, nullptr, nullptr, TEXT_FIELD(SubunitPlural)},
    {controls(Id::opbCurrencyAllText, Id::opbCurrencyTextAndNumber), D::Set,
     &firstWhenTrue<&AppSettings::FractionInWords>, &trueWhenFirst<&AppSettings::FractionInWords>},
};

// The opening: the order matters where a step's handlers touch a later step's controls (the
// language buttons' step swaps the currency mask, which the mask frame's step fills anew).
constexpr FillStep kFill[] = {
    {Fill::Bound, Id::opbScrollTapeAll}, {Fill::TapeExample},
    {Fill::Bound, Id::chkTextPrefix}, {Fill::Bound, Id::txtAddTextPrefix}, {Fill::WordsPrefixBox},
    {Fill::Bound, Id::ckbTextRound},
    {Fill::Bound, Id::opbHKdefault}, {Fill::LightOptions},
    {Fill::CloseRefused},
    {Fill::FontPage},
    {Fill::Bound, Id::cmbHotKey},
    {Fill::Bound, Id::chkDouble},
    {Fill::Bound, Id::cmbKzn},
    {Fill::Bound, Id::opbEnglish},
    {Fill::Bound, Id::opbSh1},
    {Fill::Bound, Id::opb31},
    {Fill::Bound, Id::opbN1},
    {Fill::FadeLevel},
    {Fill::Bound, Id::txtMask}, {Fill::Bound, Id::txtPrefix}, {Fill::Bound, Id::opb21}, {Fill::CurrencyMaskFrame},
    {Fill::Bound, Id::txtMask1}, {Fill::Bound, Id::txtPrefix1}, {Fill::Bound, Id::opb11}, {Fill::NumberMaskFrame},
    {Fill::Bound, Id::txtCurrencyBancEd}, {Fill::Bound, Id::txtCurrencyBancMn},
    {Fill::Bound, Id::txtCurrencyDecPoint}, {Fill::Bound, Id::txtCurrencyMelEd},
    {Fill::Bound, Id::txtCurrencyMelMn}, {Fill::Bound, Id::opbCurrencyAllText}, {Fill::CurrencyExamples},
    {Fill::Bound, Id::opbA1},
    {Fill::ShowPage},
};

// OK: the font page first; the calculator takes the decimal places once they are stored and
// writes its words once every words setting is.
constexpr OkStep kOk[] = {
    {Ok::FontPage},
    {Ok::Bound, Id::txtCurrencyBancEd}, {Ok::Bound, Id::txtCurrencyBancMn},
    {Ok::Bound, Id::txtCurrencyDecPoint}, {Ok::Bound, Id::txtCurrencyMelEd},
    {Ok::Bound, Id::txtCurrencyMelMn}, {Ok::Bound, Id::opbCurrencyAllText},
    {Ok::Bound, Id::chkTextPrefix}, {Ok::Bound, Id::txtAddTextPrefix},
    {Ok::Bound, Id::ckbTextRound},
    {Ok::Bound, Id::cmbHotKey}, {Ok::Bound, Id::opbHKdefault},
    {Ok::Bound, Id::cmbKzn}, {Ok::CalcDecimalPlaces},
    {Ok::Bound, Id::txtMask}, {Ok::Bound, Id::txtPrefix}, {Ok::Bound, Id::opb21},
    {Ok::Bound, Id::txtMask1}, {Ok::Bound, Id::txtPrefix1}, {Ok::Bound, Id::opb11},
    {Ok::CalcWords},
    {Ok::Bound, Id::opbA1},
    {Ok::Bound, Id::opbSh1},
    {Ok::Bound, Id::opbN1},
    {Ok::Bound, Id::opbScrollTapeAll},
    {Ok::Bound, Id::chkDouble},
};

const PageInfo kPages[kPageCount] = {
    {controls(Id::frm4, Id::frmShow, Id::frm5, Id::frmKzn, Id::frmHotKey, Id::chkDouble, Id::cmdLnk, Id::cmdRemoveLnk), true},
    {controls(Id::frmFont), false},
    {controls(Id::frmScrollTape), true},
    {controls(Id::frm1, Id::frm2, Id::frmTextRound, Id::txtPrefix1, Id::txtPrefix), true},
    {controls(Id::frm3, Id::frmNew, Id::frmTextPrefix), true},
    {controls(Id::frmCurrency), true},
    {controls(Id::frmAbout), false},
};
// clang-format on
#undef TEXT_FIELD

} // namespace

std::span<const Binding> bindings() {
    return kBindings;
}

std::span<const FillStep> fillSteps() {
    return kFill;
}

std::span<const OkStep> okSteps() {
    return kOk;
}

const Binding* bindingOf(OptionsId control) {
    for (const Binding& b : kBindings)
        if (b.controls.contains(control)) return &b;
    return nullptr;
}

AppSettings defaultsFor(int uiLanguage) {
    AppSettings d;
    d.UiLanguage = uiLanguage;
    d.CurrencyMask = defaultCurrencyMask(uiLanguage);
    d.CurrencyPrefix = defaultCurrencyPrefix(uiLanguage);
    return d;
}

const PageInfo& pageInfo(int page) {
    if (page < 1 || page > kPageCount) page = 1;
    return kPages[page - 1];
}

} // namespace options
