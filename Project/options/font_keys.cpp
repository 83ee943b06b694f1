/*
 * Translates between skin.ini font values and list positions, and turns the user's changes into
 * key values for the caller to write. Indexes and groups out of range are clamped to the nearest
 * entry and not refused, so a damaged skin still fills the page.
 */
#include "options/font_keys.h"

#include "platform/vb/number_text.h"

#include <algorithm>
#include <cmath>

namespace options {

namespace {
const char* const kSections[kFontGroups] = {"Display", "DisplayMemo", "ListBox", "Label"};
const char* const kStyleKeys[4] = {"FontBold", "FontItalic", "FontStrikethru", "FontUnderline"};

int kept(int index, int count) {
    return std::clamp(index, 0, count - 1);
}
} // namespace

const char* fontSection(int group) {
    return kSections[std::clamp(group, 0, kFontGroups - 1)];
}

bool fontSectionShown(const QString& iniPath, int group) {
    if (group == DisplayGroup) return true;
    bool number = false;
    const double v =
        iniRead(iniPath, QLatin1String(fontSection(group)), QStringLiteral("Visible"), QStringLiteral("0"))
            .trimmed()
            .toDouble(&number);
    return number && v == 1;
}

int fontSizeIndex(double points) {
    // NaN would pass through the clamp, and its cast to int is undefined; as 0 it ends at the
    // first entry.
    if (!std::isfinite(points)) points = 0;
    // The clamp keeps the cast within int. The half is rounded after subtracting 1: 11.5 becomes
    // 10.5, then 10, the entry "11".
    const double index = vb::roundHalfEven(std::clamp(points, -1e6, 1e6) - 1, 0);
    return kept(static_cast<int>(index), kFontSizeMax);
}

int tapeWidthIndex(int width) {
    return kept(width - 1, kTapeWidthMax);
}

QList<IniValue> fontKeyValues(int group, const FontChange& change) {
    const QString section = QLatin1String(fontSection(group));
    QList<IniValue> values;
    if (change.size) values.append({section, QStringLiteral("FontSize"), QString::number(*change.size)});
    // A style switched off holds false and writes "0"; an untouched one holds nullopt and writes
    // nothing.
    for (int s = 0; s < 4; ++s)
        if (change.style[s])
            values.append({section, QLatin1String(kStyleKeys[s]),
                           *change.style[s] ? QStringLiteral("1") : QStringLiteral("0")});
    return values;
}

IniValue tapeWidthValue(int width) {
    return {QStringLiteral("ListBox"), QStringLiteral("Space"), QStringLiteral(" ") + QString::number(width)};
}

} // namespace options
