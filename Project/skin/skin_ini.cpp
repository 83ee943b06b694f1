/*
 * Turns the text entries of one skin.ini into typed values. The constructor settles the folder,
 * the file and its root once; each getter then reads its entry, converts it and checks its range,
 * so a bad value is thrown by the getter that asked for it. Defaults take the same path as entries
 * and must convert too. Radix digits are tried before decimals.
 */
#include "skin/skin_ini.h"

#include "core/ini_file.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"
#include "platform/vb/vb_error.h"
#include "skin/skin_paths.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace skin {
namespace {

std::optional<double> numberIn(QStringView text, QChar point) {
    vb::NumberFormat format = vb::NumberFormat::user();
    format.decimalSep = point;
    format.groupSep.clear(); // "2.5" must not read as 25 under a locale that groups with "."
    bool ok = false;
    const double v = vb::numberValue(text, format, &ok);
    // Infinity and NaN count as no number, so callers can compare and round the result without
    // testing for them.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The user's decimal separator, else ".".
std::optional<double> decimalNumber(QStringView text) {
    const QChar userPoint = vb::NumberFormat::user().decimalSep;
    if (auto v = numberIn(text, userPoint)) return v;
    // With a comma as the user's separator, "2,5" is read by the first try and "2.5" by this one;
    // when the separator already is ".", a second try would only repeat the first.
    if (userPoint != QLatin1Char('.')) return numberIn(text, QLatin1Char('.'));
    return std::nullopt;
}

// 13 for a text that is no number.
double numberOrThrow(QStringView text) {
    if (auto v = skinNumber(text)) return *v;
    throw vb::VbError(vb::ErrTypeMismatch);
}

std::int64_t wholeOrThrow(QStringView text, std::int64_t min, std::int64_t max) {
    const double v = numberOrThrow(text);
    const double r = std::nearbyint(v); // to nearest, halves to even
    // The rounded value is tested: for a small, 32767.4 passes as 32767, while 32767.5 goes to
    // 32768 and overflows. The test must precede the cast, as converting an out-of-range double is
    // undefined.
    if (!(r >= double(min) && r <= double(max))) throw vb::VbError(vb::ErrOverflow);
    return static_cast<std::int64_t>(r);
}

} // namespace

QString skinIniPath(const QString& skinFolder) {
    const QString found = findIgnoringCase(skinFolder, QStringLiteral("skin.ini"));
    const QFileInfo entry(found);
    // exists() follows links and is false for a dangling one; isSymLink() sends that case on to
    // confinedTo, which refuses it for having no canonical path.
    if (!entry.exists() && !entry.isSymLink()) return found; // missing: every read gives its default
    return confinedTo(found, skinRoot(skinFolder)) ? found : QString();
}

std::optional<double> skinNumber(QStringView text) {
    if (auto v = vb::radixDigits(text)) return v;
    return decimalNumber(text);
}

SkinIni::SkinIni(QString skinFolder) : folder_(std::move(skinFolder)) {
    // The size test keeps a lone "/" from being chopped to nothing.
    while (folder_.size() > 1 && (folder_.endsWith(u'/') || folder_.endsWith(u'\\')))
        folder_.chop(1);
    // Looked up once: a stage reads hundreds of values from the same file.
    file_ = skinIniPath(folder_);
    if (file_.isEmpty()) throw vb::VbError(vb::ErrPathFileAccess);
    root_ = skinRoot(folder_);
}

QString SkinIni::asRead(const char* section, const char* key, const char* def) const {
    return iniRead(file(), QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(def));
}

QString SkinIni::text(const char* section, const char* key, const char* def) const {
    return asRead(section, key, def).trimmed();
}

std::int32_t SkinIni::whole(const char* section, const char* key, const char* def) const {
    return static_cast<std::int32_t>(wholeOrThrow(text(section, key, def),
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

std::int16_t SkinIni::small(const char* section, const char* key, const char* def) const {
    return static_cast<std::int16_t>(wholeOrThrow(text(section, key, def),
                                                  std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max()));
}

double SkinIni::decimal(const char* section, const char* key, const char* def) const {
    return numberOrThrow(text(section, key, def));
}

float SkinIni::single(const char* section, const char* key, const char* def) const {
    const double v = decimal(section, key, def);
    if (std::fabs(v) > double(std::numeric_limits<float>::max())) throw vb::VbError(vb::ErrOverflow);
    return static_cast<float>(v);
}

bool SkinIni::flag(const char* section, const char* key, const char* def) const {
    const QString t = text(section, key, def);
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    // Reached only by texts other than the two words; "-1" and "0.5" are both on.
    return numberOrThrow(t) != 0;
}

bool SkinIni::visible(const char* section, const char* key) const {
    return decimal(section, key, "0") != 0;
}

std::int32_t SkinIni::colour(const char* section, const char* key, const char* def) const {
    const std::int32_t c = whole(section, key, def);
    if (c < 0 || c > 0xFFFFFF) throw vb::VbError(vb::ErrInvalidPropertyValue);
    return c;
}

} // namespace skin
