#include "options/option_bindings.h"

#include "core/app_settings.h"

#include <cstring>

namespace options {

namespace {

using K = BoundKind;
using D = DefaultRule;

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
const Binding kBindings[] = {
    // page 1, Main
    {1, K::List, {"cmbHotKey"}, 7, 5, D::Set,
     // A hand-edited value past the list fills as no hot key.
     &ranged<&AppSettings::HotKeyLock, 0, 2, 0>, &store<&AppSettings::HotKeyLock>},
    {1, K::Options, {"opbHKdefault", "opbHKenabled", "opbHKdisabled"}, 4, 5, D::DisableOnly,
     &ranged<&AppSettings::HotKeyLamp, 0, 2, -1>, &store<&AppSettings::HotKeyLamp>},
    {1, K::List, {"cmbKzn"}, 9, 6, D::Set,
     // A hand-edited value past "Float" fills as the default.
     &ranged<&AppSettings::DecimalPlaces, 0, FloatPlaces, 2>, &store<&AppSettings::DecimalPlaces>},
    {1, K::Options, {"opbA1", "opbA2"}, 18, 9, D::SetAtOnce,
     &firstWhenTrue<&AppSettings::AnimationOn>, &trueWhenFirst<&AppSettings::AnimationOn>},
    {1, K::Options, {"opbSh1", "opbSh2", "opbSh3"}, 11, 10, D::Set,
     &ranged<&AppSettings::StartPlace, 0, 2, -1>, &store<&AppSettings::StartPlace>},
    // The language buttons act at once; OK stores nothing of them.
    {1, K::Options, {"opbEnglish", "opbRuss"}, 10, 0, D::Keep,
     [](const AppSettings& s) { return s.UiLanguage != 0 ? 1 : 0; }, nullptr},
    {1, K::Check, {"chkDouble"}, 8, 13, D::Set, nullptr, nullptr, nullptr, nullptr, OptionKey::Double},
    // page 3, Scrollable Tape
    {3, K::Options, {"opbScrollTapeAll", "opbScrollTapeNotSubtotal"}, 1, 12, D::Set,
     &firstWhenTrue<&AppSettings::TapeSubtotals>, &trueWhenFirst<&AppSettings::TapeSubtotals>},
    // page 4, Format: the currency frame is stored first, then the number frame
    {4, K::Text, {"txtMask"}, 15, 7, D::Set, nullptr, nullptr, TEXT_FIELD(CurrencyMask)},
    {4, K::Text, {"txtPrefix"}, 15, 7, D::Keep, nullptr, nullptr, TEXT_FIELD(CurrencyPrefix)},
    {4, K::Options, {"opb21", "opb22"}, 15, 7, D::Set,
     &systemFirst<&AppSettings::CurrencySystemFormat>, &systemText<&AppSettings::CurrencySystemFormat>},
    {4, K::Text, {"txtMask1"}, 16, 7, D::Set, nullptr, nullptr, TEXT_FIELD(NumberMask)},
    {4, K::Text, {"txtPrefix1"}, 16, 7, D::Keep, nullptr, nullptr, TEXT_FIELD(NumberPrefix)},
    {4, K::Options, {"opb11", "opb12"}, 16, 7, D::Set,
     &systemFirst<&AppSettings::NumberSystemFormat>, &systemText<&AppSettings::NumberSystemFormat>},
    {4, K::Check, {"ckbTextRound"}, 3, 4, D::Set,
     [](const AppSettings& s) { return s.RoundTextSum == 1 ? 1 : 0; },
     [](AppSettings& s, int v) { s.RoundTextSum = v != 0 ? 1 : 0; }},
    // page 5, Text-form: a letter-case click sets WordsCase itself
    {5, K::Options, {"opb31", "opb32", "opb33", "opb34"}, 12, 0, D::SetAtOnce,
     &ranged<&AppSettings::WordsCase, 0, 3, -1>, &store<&AppSettings::WordsCase>},
    {5, K::Options, {"opbN1", "opbN2", "opbN3", "opbN4", "opbN5"}, 13, 11, D::Set,
     &ranged<&AppSettings::WordsCopyFormat, 0, 4, -1>, &store<&AppSettings::WordsCopyFormat>},
    {5, K::Check, {"chkTextPrefix"}, 2, 3, D::Set,
     [](const AppSettings& s) { return s.AddWordsPrefix ? 1 : 0; },
     [](AppSettings& s, int v) { s.AddWordsPrefix = v != 0; }},
    {5, K::Text, {"txtAddTextPrefix"}, 2, 3, D::Keep, nullptr, nullptr, TEXT_FIELD(WordsPrefix)},
    // page 6, Format of Currency
    {6, K::Text, {"txtCurrencyBancEd"}, 17, 2, D::Set, nullptr, nullptr, TEXT_FIELD(UnitSingular)},
    {6, K::Text, {"txtCurrencyBancMn"}, 17, 2, D::Set, nullptr, nullptr, TEXT_FIELD(UnitPlural)},
    {6, K::Text, {"txtCurrencyDecPoint"}, 17, 2, D::Set, nullptr, nullptr, TEXT_FIELD(PointWord)},
    {6, K::Text, {"txtCurrencyMelEd"}, 17, 2, D::Set, nullptr, nullptr, TEXT_FIELD(SubunitSingular)},
    {6, K::Text, {"txtCurrencyMelMn"}, 17, 2, D::Set, nullptr, nullptr, TEXT_FIELD(SubunitPlural)},
    {6, K::Options, {"opbCurrencyAllText", "opbCurrencyTextAndNumber"}, 17, 2, D::Set,
     &firstWhenTrue<&AppSettings::FractionInWords>, &trueWhenFirst<&AppSettings::FractionInWords>},
};

const PageInfo kPages[kPageCount] = {
    {{"frm4", "frmShow", "frm5", "frmKzn", "frmHotKey", "chkDouble", "cmdLnk", "cmdRemoveLnk"}, true},
    {{"frmFont"}, false},
    {{"frmScrollTape"}, true},
    {{"frm1", "frm2", "frmTextRound", "txtPrefix1", "txtPrefix"}, true},
    {{"frm3", "frmNew", "frmTextPrefix"}, true},
    {{"frmCurrency"}, true},
    {{"frmAbout"}, false},
};
// clang-format on
#undef TEXT_FIELD

} // namespace

int Binding::controlCount() const {
    int n = 0;
    while (n < static_cast<int>(controls.size()) && controls[n])
        ++n;
    return n;
}

std::span<const Binding> bindings() {
    return kBindings;
}

const Binding* bindingOf(const char* control) {
    for (const Binding& b : kBindings)
        for (const char* c : b.controls)
            if (c && std::strcmp(c, control) == 0) return &b;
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
