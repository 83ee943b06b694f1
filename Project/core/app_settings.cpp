#include "core/app_settings.h"

#include "platform/locale/user_locale.h"
#include "platform/registry/ini_location.h"
#include "platform/registry/settings_store.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The stored values of section "Options", read once, with the reading rules.
class OptionReader {
  public:
    explicit OptionReader(Entries entries)
        : entries_(std::move(entries)), format_(vb::NumberFormat::user()) {}

    std::optional<QString> text(const char* key) const {
        for (const auto& [name, value] : entries_)
            if (sameName(name, key)) return QString::fromStdString(value);
        return std::nullopt;
    }

    template <class T> void whole(const char* key, T& field, T def) const {
        std::optional<std::int64_t> v;
        if (auto t = text(key))
            v = vb::toWhole(*t, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), format_);
        field = v ? static_cast<T>(*v) : def;
    }
    void truth(const char* key, bool& field, bool def) const {
        std::optional<bool> v;
        if (auto t = text(key)) v = vb::toTruth(*t, format_);
        field = v.value_or(def);
    }
    void plain(const char* key, QString& field, const QString& def) const { field = text(key).value_or(def); }

  private:
    // The store matches names without regard to ASCII case; so does this lookup.
    static bool sameName(const std::string& a, const char* b) {
        return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    }

    Entries entries_;
    vb::NumberFormat format_;
};

std::string utf8(const QString& s) {
    return s.toStdString();
}
std::string decimal(long long v) {
    return std::to_string(v);
}
std::string truth(bool b) {
    return utf8(vb::truthText(b));
}

// A window edge as the single-precision number the original stores: at most seven
// significant digits, the user's decimal separator.
std::string place(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(v)));
    return utf8(vb::plainText(std::strtod(buf, nullptr), platform::userDecimalSeparator()));
}

} // namespace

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
    namespace K = OptionKey;
    const OptionReader r(store.entries(kOptionsSection));
    // The read order, field by field; the language comes before the defaults that need it.
    r.whole(K::HotKey, s.HotKeyLock, 0);
    r.whole(K::HotKeyActive, s.HotKeyLamp, 0);
    r.whole(K::TextRound, s.RoundTextSum, 0);
    r.whole(K::lngEnRus, s.UiLanguage, 0);
    r.plain(K::copyText, s.CurrencyMask, defaultCurrencyMask(s.UiLanguage));
    r.plain(K::copyPrefixText, s.CurrencyPrefix, defaultCurrencyPrefix(s.UiLanguage));
    r.truth(K::AddPrefixText, s.AddWordsPrefix, false);
    r.plain(K::PrefixText, s.WordsPrefix, QString());
    r.plain(K::copyTextDefault, s.CurrencySystemFormat, QStringLiteral("1"));
    r.plain(K::copyNumber, s.NumberMask, QStringLiteral("#,###,###,###,##0.00#"));
    r.plain(K::copyPrefixNumber, s.NumberPrefix, QString());
    r.plain(K::copyNumberDefault, s.NumberSystemFormat, QStringLiteral("1"));
    r.whole(K::RegStroka, s.WordsCase, 2);
    r.truth(K::animationOf, s.AnimationOn, true);
    r.whole(K::ShowPosition, s.StartPlace, 0);
    r.whole(K::formatClipboard, s.WordsCopyFormat, 0);
    r.truth(K::ScrollTapeAll, s.TapeSubtotals, true);
    r.plain(K::DD, s.UnitSingular, QStringLiteral("dollar "));
    r.plain(K::DDs, s.UnitPlural, QStringLiteral("dollars "));
    r.plain(K::MM, s.SubunitSingular, QStringLiteral("cent"));
    r.plain(K::MMs, s.SubunitPlural, QStringLiteral("cents"));
    r.plain(K::DecPoint, s.PointWord, QStringLiteral("and "));
    r.truth(K::allText, s.FractionInWords, true);
    r.truth(K::CurrencyUSAorUk, s.CashInDollars, true);
    r.whole(K::Razryadnost, s.DecimalPlaces, std::uint8_t(2));
    r.whole(K::Razmer, s.BigView, std::int16_t(0));
    r.whole(K::Top, s.AlwaysOnTop, 0);
}

std::optional<std::int32_t> readWholeOption(const platform::SettingsStore& store, const char* key) {
    std::optional<std::string> v = store.value(kOptionsSection, key);
    if (!v) return std::nullopt;
    return vb::toWholeAs<std::int32_t>(QString::fromStdString(*v));
}

std::vector<std::pair<std::string, std::string>> appSettingsStoredForms(const AppSettings& s, double x,
                                                                        double y) {
    namespace K = OptionKey;
    // The write order of the shut-down; every key is written whether or not it changed.
    return {
        {K::Razryadnost, decimal(s.DecimalPlaces)},
        {K::Razmer, decimal(s.BigView)},
        {K::Top, decimal(s.AlwaysOnTop)},
        {K::AddPrefixText, truth(s.AddWordsPrefix)},
        {K::PrefixText, utf8(s.WordsPrefix)},
        {K::copyText, utf8(s.CurrencyMask)},
        {K::copyPrefixText, utf8(s.CurrencyPrefix)},
        {K::copyTextDefault, utf8(s.CurrencySystemFormat)},
        {K::copyNumber, utf8(s.NumberMask)},
        {K::copyPrefixNumber, utf8(s.NumberPrefix)},
        {K::copyNumberDefault, utf8(s.NumberSystemFormat)},
        {K::RegStroka, decimal(s.WordsCase)},
        {K::animationOf, truth(s.AnimationOn)},
        {K::lngEnRus, decimal(s.UiLanguage)},
        {K::ShowPosition, decimal(s.StartPlace)},
        {K::formatClipboard, decimal(s.WordsCopyFormat)},
        {K::XX, place(x)},
        {K::YY, place(y)},
        {K::HotKey, decimal(s.HotKeyLock)},
        {K::HotKeyActive, decimal(s.HotKeyLamp)},
        {K::TextRound, decimal(s.RoundTextSum)},
        {K::ScrollTapeAll, decimal(vb::truthNumber(s.TapeSubtotals))},
        {K::CurrencyUSAorUk, truth(s.CashInDollars)},
        {K::DD, utf8(s.UnitSingular)},
        {K::DDs, utf8(s.UnitPlural)},
        {K::MM, utf8(s.SubunitSingular)},
        {K::MMs, utf8(s.SubunitPlural)},
        {K::DecPoint, utf8(s.PointWord)},
        {K::allText, truth(s.FractionInWords)},
    };
}

bool saveAppSettings(platform::SettingsStore& store, const AppSettings& s, double x, double y) {
    return store.writeAll(kOptionsSection, appSettingsStoredForms(s, x, y));
}

QString iniPathFor(const QString& programDir) {
    return QFile::decodeName(platform::iniLocation(QFile::encodeName(programDir).toStdString()).c_str());
}
