#include "core/app_settings.h"

#include "platform/locale/user_locale.h"
#include "platform/registry/ini_location.h"
#include "platform/registry/settings_store.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <QFile>

#include <cstdio>
#include <type_traits>
#include <variant>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// How a key's text is stored and read back.
enum class Form : std::uint8_t {
    Whole,       // decimal text; read as a whole number that fits the field
    Truth,       // "True" / "False"; read as a truth value
    TruthNumber, // "-1" / "0" (the 16-bit number); read as a truth value
    Text,        // the text as held
    WindowLeft,  // x-x / y-y: the window's edge in twips, not a field of the record
    WindowTop,
};

using Field = std::variant<std::monostate, int AppSettings::*, std::uint8_t AppSettings::*,
                           std::int16_t AppSettings::*, bool AppSettings::*, QString AppSettings::*>;

// A default: a number or truth value, a text, or a text that depends on UiLanguage.
struct Default {
    long long number = 0;
    const char* text = "";
    QString (*byLanguage)(int uiLanguage) = nullptr;

    QString textFor(int language) const {
        return byLanguage ? byLanguage(language) : QString::fromUtf8(text);
    }
};
constexpr Default number(long long v) {
    Default d;
    d.number = v;
    return d;
}
constexpr Default text(const char* v) {
    Default d;
    d.text = v;
    return d;
}
constexpr Default byLanguage(QString (*v)(int)) {
    Default d;
    d.byLanguage = v;
    return d;
}

// A key of section "Options": the field it holds, its stored form and default, and its place
// in the shut-down's write order (0: not written with the record).
struct Option {
    const char* key;
    Field field;
    Form form;
    Default def;
    int writeAt;
};

namespace K = OptionKey;
using S = AppSettings;

// Section "Options" as the record keeps it, in the start-up's read order (HotKey to Top; the
// window place is read by the start-up itself, and only for ShowOnLastPlace). The language
// comes before the defaults that depend on it.
const Option kOptions[] = {
    {K::HotKey, &S::HotKeyLock, Form::Whole, number(0), 19},
    {K::HotKeyActive, &S::HotKeyLamp, Form::Whole, number(0), 20},
    {K::TextRound, &S::RoundTextSum, Form::Whole, number(0), 21},
    {K::lngEnRus, &S::UiLanguage, Form::Whole, number(English), 14},
    {K::copyText, &S::CurrencyMask, Form::Text, byLanguage(defaultCurrencyMask), 6},
    {K::copyPrefixText, &S::CurrencyPrefix, Form::Text, byLanguage(defaultCurrencyPrefix), 7},
    {K::AddPrefixText, &S::AddWordsPrefix, Form::Truth, number(false), 4},
    {K::PrefixText, &S::WordsPrefix, Form::Text, text(""), 5},
    {K::copyTextDefault, &S::CurrencySystemFormat, Form::Text, text("1"), 8},
    {K::copyNumber, &S::NumberMask, Form::Text, text("#,###,###,###,##0.00#"), 9},
    {K::copyPrefixNumber, &S::NumberPrefix, Form::Text, text(""), 10},
    {K::copyNumberDefault, &S::NumberSystemFormat, Form::Text, text("1"), 11},
    {K::RegStroka, &S::WordsCase, Form::Whole, number(FirstLetterTitle), 12},
    {K::animationOf, &S::AnimationOn, Form::Truth, number(true), 13},
    {K::ShowPosition, &S::StartPlace, Form::Whole, number(ShowUnderCursor), 15},
    {K::formatClipboard, &S::WordsCopyFormat, Form::Whole, number(OnlyTextForm), 16},
    {K::ScrollTapeAll, &S::TapeSubtotals, Form::TruthNumber, number(true), 22},
    {K::DD, &S::UnitSingular, Form::Text, text("dollar "), 24},
    {K::DDs, &S::UnitPlural, Form::Text, text("dollars "), 25},
    {K::MM, &S::SubunitSingular, Form::Text, text("cent"), 26},
    {K::MMs, &S::SubunitPlural, Form::Text, text("cents"), 27},
    {K::DecPoint, &S::PointWord, Form::Text, text("and "), 28},
    {K::allText, &S::FractionInWords, Form::Truth, number(true), 29},
    {K::CurrencyUSAorUk, &S::CashInDollars, Form::Truth, number(true), 23},
    {K::Razryadnost, &S::DecimalPlaces, Form::Whole, number(2), 1},
    {K::Razmer, &S::BigView, Form::Whole, number(0), 2},
    {K::Top, &S::AlwaysOnTop, Form::Whole, number(0), 3},
    {K::XX, {}, Form::WindowLeft, Default{}, 17},
    {K::YY, {}, Form::WindowTop, Default{}, 18},
};
constexpr int kWrittenKeys = 29;

// The default of one row into the record.
void setDefault(const Option& o, AppSettings& s) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, QString AppSettings::*>)
                s.*member = o.def.textFor(s.UiLanguage);
            else if constexpr (std::is_same_v<M, bool AppSettings::*>)
                s.*member = o.def.number != 0;
            else if constexpr (!std::is_same_v<M, std::monostate>)
                s.*member = static_cast<std::remove_reference_t<decltype(s.*member)>>(o.def.number);
        },
        o.field);
}

// The store matches names without regard to ASCII case; so does this lookup.
const std::string* findValue(const Entries& entries, const char* key) {
    for (const auto& [name, value] : entries)
        if (QString::fromStdString(name).compare(QLatin1String(key), Qt::CaseInsensitive) == 0) return &value;
    return nullptr;
}

// One row from its stored text by the reading rules; a text that does not read as the
// field's type, or does not fit its width, leaves the default.
void readInto(const Option& o, const QString& text, AppSettings& s, const vb::NumberFormat& format) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, QString AppSettings::*>) {
                s.*member = text;
            } else if constexpr (std::is_same_v<M, bool AppSettings::*>) {
                if (const auto v = vb::toTruth(text, format)) s.*member = *v;
            } else if constexpr (!std::is_same_v<M, std::monostate>) {
                using T = std::remove_reference_t<decltype(s.*member)>;
                if (const auto v = vb::toWholeAs<T>(text, format)) s.*member = *v;
            }
        },
        o.field);
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

// A window edge as the single-precision number the original stores: at most seven
// significant digits, the user's decimal separator.
std::string place(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(v)));
    return utf8(vb::plainText(std::strtod(buf, nullptr), platform::userDecimalSeparator()));
}

std::string storedForm(const Option& o, const AppSettings& s, double x, double y) {
    if (o.form == Form::WindowLeft) return place(x);
    if (o.form == Form::WindowTop) return place(y);
    return std::visit(
        [&](auto member) -> std::string {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, QString AppSettings::*>)
                return utf8(s.*member);
            else if constexpr (std::is_same_v<M, bool AppSettings::*>)
                return o.form == Form::TruthNumber ? std::to_string(vb::truthNumber(s.*member))
                                                   : utf8(vb::truthText(s.*member));
            else if constexpr (!std::is_same_v<M, std::monostate>)
                return std::to_string(static_cast<long long>(s.*member));
            else
                return {};
        },
        o.field);
}

} // namespace

AppSettings::AppSettings() {
    for (const Option& o : kOptions)
        setDefault(o, *this);
}

bool systemFormatOn(const QString& heldText) {
    return vb::toTruth(heldText).value_or(true);
}

QString defaultCurrencyMask(int uiLanguage) {
    return uiLanguage != English ? QStringLiteral("#,###,###,###,##0 руб. 00 коп.")
                                 : QStringLiteral("#,###,###,###,##0.00");
}

QString defaultCurrencyPrefix(int uiLanguage) {
    return uiLanguage != English ? QString() : QStringLiteral("$ ");
}

void loadAppSettings(const platform::SettingsStore& store, AppSettings& s) {
    const Entries entries = store.entries(kOptionsSection);
    const vb::NumberFormat format = vb::NumberFormat::user();
    for (const Option& o : kOptions) {
        if (std::holds_alternative<std::monostate>(o.field)) continue;
        setDefault(o, s);
        if (const std::string* v = findValue(entries, o.key))
            readInto(o, QString::fromStdString(*v), s, format);
    }
}

std::optional<std::int32_t> readWholeOption(const platform::SettingsStore& store, const char* key) {
    std::optional<std::string> v = store.value(kOptionsSection, key);
    if (!v) return std::nullopt;
    return vb::toWholeAs<std::int32_t>(QString::fromStdString(*v));
}

std::vector<std::pair<std::string, std::string>> appSettingsStoredForms(const AppSettings& s, double x,
                                                                        double y) {
    // The write order of the shut-down; every key is written whether or not it changed.
    std::vector<std::pair<std::string, std::string>> forms(kWrittenKeys);
    for (const Option& o : kOptions)
        if (o.writeAt > 0) forms[static_cast<std::size_t>(o.writeAt - 1)] = {o.key, storedForm(o, s, x, y)};
    return forms;
}

bool saveAppSettings(platform::SettingsStore& store, const AppSettings& s, double x, double y) {
    return store.writeAll(kOptionsSection, appSettingsStoredForms(s, x, y));
}

QString iniPathFor(const QString& programDir) {
    return QFile::decodeName(platform::iniLocation(QFile::encodeName(programDir).toStdString()).c_str());
}
