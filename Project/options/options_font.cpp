// The Font Size page: the fonts of the calculator's four text areas and the tape width,
// read from the calculator and written into the active skin's skin.ini on OK.
#include "options/options_font.h"

#include "options/options_hub.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using Id = OptionsId;
using options::CalcTextArea;

namespace {

const char* const kStyleCaptions[4] = {"Bold", "Italic", "Strikethru", "Underline"};

bool styleOf(const QFont& f, int style) {
    switch (style) {
    case 0:
        return f.bold();
    case 1:
        return f.italic();
    case 2:
        return f.strikeOut();
    default:
        return f.underline();
    }
}

void setFontStyle(QFont& f, int style, bool on) {
    switch (style) {
    case 0:
        f.setBold(on);
        break;
    case 1:
        f.setItalic(on);
        break;
    case 2:
        f.setStrikeOut(on);
        break;
    default:
        f.setUnderline(on);
        break;
    }
}

QStringList numbers(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i)
        items << QString::number(i);
    return items;
}

} // namespace

FontPage::FontPage(OptionsHub& hub, const OptionsControls& controls)
    : OptionsPage(controls, options::FontPage), hub_(hub), frmFont(controls.get<QGroupBox>(Id::frmFont)),
      cmbSpace(controls.get<QComboBox>(Id::cmbSpace)) {
    for (int g = 0; g < options::kFontGroups; ++g) {
        const options::FontGroupRow& row = options::fontGroupRow(g);
        Group& c = groups_[g];
        c.frame = controls.get<QGroupBox>(row.frame);
        c.frame->setTitle(QLatin1String(row.caption));
        controls.get<QLabel>(row.label)->setText(QStringLiteral("Size"));
        c.size = controls.get<QComboBox>(row.size);
        c.size->addItems(numbers(options::kFontSizeMax));
        for (int s = 0; s < 4; ++s) {
            c.style[s] = controls.get<QCheckBox>(row.style[s]);
            c.style[s]->setText(QLatin1String(kStyleCaptions[s]));
            // Each style box shows its caption in its own style.
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(9.75);
            setFontStyle(f, s, true);
            c.style[s]->setFont(f);
        }
    }
    controls.get<QLabel>(Id::lblSpace)->setText(QStringLiteral("Spacce"));
    cmbSpace->addItems(numbers(options::kTapeWidthMax));
}

void FontPage::fillFontPage() {
    const QString skin = hub_.skinFolder();
    // The page belongs to a skin folder: the built-in look has no file to write.
    const bool active = !skin.isEmpty() && hub_.calcFont(CalcTextArea::panel);
    frmFont->setEnabled(active);
    if (!active) {
        for (Group& c : groups_) {
            c.frame->setEnabled(false);
            c.filledIndex = -1;
        }
        spaceFilledIndex_ = -1;
        return;
    }
    const QString ini = hub_.skinIniFile();
    for (int g = 0; g < options::kFontGroups; ++g) {
        Group& c = groups_[g];
        const QFont font = hub_.calcFont(options::fontGroupRow(g).area).value_or(QFont());
        c.filledIndex = options::fontSizeIndex(font.pointSizeF());
        c.size->setCurrentIndex(c.filledIndex);
        if (g == options::ListBoxGroup) {
            spaceFilledIndex_ = options::tapeWidthIndex(hub_.tapeWidth());
            cmbSpace->setCurrentIndex(spaceFilledIndex_);
        }
        const bool shown = options::fontSectionShown(ini, g);
        c.frame->setEnabled(shown);
        for (int s = 0; s < 4; ++s) {
            c.filledStyle[s] = styleOf(font, s);
            c.style[s]->setChecked(c.filledStyle[s]);
        }
    }
}

void FontPage::applyFontPage() {
    const QString skin = hub_.skinFolder();
    if (skin.isEmpty()) return;
    const QString ini = hub_.skinIniFile();
    // Only what the user changed reaches the calculator and the file: a size or style left
    // as the filling showed it stays as the skin has it (9.75 points, "True", " 12 ").
    QList<IniValue> values;
    for (int g = 0; g < options::kFontGroups; ++g) {
        const Group& c = groups_[g];
        if (c.filledIndex < 0) continue;
        options::FontChange change;
        if (c.size->currentIndex() != c.filledIndex) change.size = c.size->currentIndex() + 1;
        for (int s = 0; s < 4; ++s)
            if (c.style[s]->isChecked() != c.filledStyle[s]) change.style[s] = c.style[s]->isChecked();
        const CalcTextArea area = options::fontGroupRow(g).area;
        if (const std::optional<QFont> shown = hub_.calcFont(area)) {
            QFont font = *shown;
            if (change.size) font.setPointSizeF(*change.size);
            for (int s = 0; s < 4; ++s)
                if (change.style[s]) setFontStyle(font, s, *change.style[s]);
            if (font != *shown) hub_.setCalcFont(area, font);
        }
        if (options::fontSectionShown(ini, g)) values += options::fontKeyValues(g, change);
    }
    const int width = cmbSpace->currentIndex() + 1;
    const bool newWidth =
        spaceFilledIndex_ >= 0 && cmbSpace->currentIndex() != spaceFilledIndex_ && width != hub_.tapeWidth();
    if (newWidth) values.append(options::tapeWidthValue(width));
    if (!values.isEmpty()) iniWriteAll(ini, values);
    if (newWidth) hub_.setTapeWidth(width);
}
