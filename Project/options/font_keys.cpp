#include "options/font_keys.h"

#include "core/ini_file.h"
#include "platform/vb/number_text.h"

#include <algorithm>
#include <cmath>

namespace options {

namespace {
const char* const kSections[kFontGroups] = {"Display", "DisplayMemo", "ListBox", "Label"};

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

int kept(int index, int count, bool* outside) {
    const int k = std::clamp(index, 0, count - 1);
    if (outside) *outside = k != index;
    return k;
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

int fontSizeIndex(double points, bool* outside) {
    if (!std::isfinite(points)) points = 0;
    const double whole = vb::roundHalfEven(std::clamp(points, -1e6, 1e6), 0);
    return kept(static_cast<int>(whole) - 1, kFontSizeMax, outside);
}

int tapeWidthIndex(int width, bool* outside) {
    return kept(width - 1, kTapeWidthMax, outside);
}

void writeFontKeys(const QString& iniPath, int group, const FontChoice& font) {
    const QString section = QLatin1String(fontSection(group));
    if (!font.keepSize) iniWrite(iniPath, section, QStringLiteral("FontSize"), QString::number(font.size));
    iniWrite(iniPath, section, QStringLiteral("FontBold"), flag(font.bold));
    iniWrite(iniPath, section, QStringLiteral("FontItalic"), flag(font.italic));
    iniWrite(iniPath, section, QStringLiteral("FontStrikethru"), flag(font.strikethru));
    iniWrite(iniPath, section, QStringLiteral("FontUnderline"), flag(font.underline));
}

void writeTapeWidth(const QString& iniPath, int width) {
    iniWrite(iniPath, QStringLiteral("ListBox"), QStringLiteral("Space"),
             QStringLiteral(" ") + QString::number(width));
}

} // namespace options
