// The Font Size page: the fonts of the calculator's four text areas and the tape width,
// read from the calculator and written into the active skin's skin.ini on OK.
#include "core/run_context.h"
#include "core/window_hub.h"
#include "options/font_keys.h"
#include "options/options.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using options_ui::named;

namespace {

// Widget names and frame title of one font group. The four style entries stand in the order bold,
// italic, strikethru, underline, the same index that kStyleCaptions, styleOf and setFontStyle use;
// changing the order in one place means changing it in all.
struct GroupNames {
    const char *frame, *caption, *label, *size;
    std::array<const char*, 4> style;
};
// clang-format off
const GroupNames kGroups[options::kFontGroups] = {
    {"frmDisplay", "Display", "lblDislay", "cmbSizeDisplay",
     {"chbDisplayBold", "chbDisplayItalic", "chbDisplayStrikethru", "chbDisplayUnderline"}},
    {"frmMemoryDisplay", "Memory Display", "lblMemoryDisplay", "cmbSizeMemoryDisplay",
     {"chbMemoryDisplayBold", "chbMemoryDisplayItalic", "chbMemoryDisplayStrikethru", "chbMemoryDisplayUnderline"}},
    {"frmListBox", "List Box", "lblListBox", "cmbSizeListBox",
     {"chbListBoxBold", "chbListBoxItalic", "chbListBoxStrikethru", "chbListBoxUnderline"}},
    {"frmTextDisplay", "Text display", "lblTextDisplay", "cmbSizeTextDisplay",
     {"chbTextDisplayBold", "chbTextDisplayItalic", "chbTextDisplayStrikethru", "chbTextDisplayUnderline"}},
};
// clang-format on
const char* const kStyleCaptions[4] = {"Bold", "Italic", "Strikethru", "Underline"};

// Reads one style flag by its index; values other than 0, 1 and 2 are taken as underline, so
// callers must stay within 0 to 3.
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

// Writing counterpart of styleOf with the same numbering; the other three styles of the font are
// left as they are.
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

// Gives the texts "1" up to `last`, so list index i stands for the value i + 1: numbers(3) gives
// "1", "2", "3", and index 2 means 3. A `last` below 1 gives an empty list. The filling and the
// storing rely on this offset.
QStringList numbers(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i)
        items << QString::number(i);
    return items;
}

} // namespace

// Creates the controls only; values and enabled states come from fillFontPage. The array index g
// ties kGroups, fontGroups and calcTextArea together, so all three must keep the same group order.
void Options::buildFontPage() {
    frmFont = named<QGroupBox>(this, "frmFont");
    platform::placeTwips(frmFont, 90, 690, 5235, 3645);
    for (int g = 0; g < options::kFontGroups; ++g) {
        const GroupNames& n = kGroups[g];
        FontGroupControls& c = fontGroups[g];
        c.frame = named<QGroupBox>(frmFont, n.frame);
        c.frame->setTitle(QLatin1String(n.caption));
        // Frames are 855 twips high and start 885 apart, leaving a gap of 30. The last one, g = 3,
        // starts at 2715 and ends at 3570, inside the 3645 of frmFont.
        platform::placeTwips(c.frame, 60, 60 + g * 885, 5115, 855);
        c.label = named<QLabel>(c.frame, n.label);
        c.label->setText(QStringLiteral("Size"));
        platform::placeTwips(c.label, 120, 270, 450, 270);
        c.size = named<QComboBox>(c.frame, n.size);
        c.size->addItems(numbers(options::kFontSizeMax));
        platform::placeTwips(c.size, 600, 240, 855, 315);
        for (int s = 0; s < 4; ++s) {
            c.style[s] = named<QCheckBox>(c.frame, n.style[s]);
            c.style[s]->setText(QLatin1String(kStyleCaptions[s]));
            // Each style box shows its caption in its own style.
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(9.75);
            setFontStyle(f, s, true);
            c.style[s]->setFont(f);
            // Boxes start 1245 twips apart and are 1215 wide: the fourth, s = 3, runs from 3855 to
            // 5070 within the frame's 5115.
            platform::placeTwips(c.style[s], 120 + s * 1245, 570, 1215, 255);
        }
    }
    // The tape width belongs to the list box alone, so its label and combo box go into that
    // group's frame, to the right of the size.
    FontGroupControls& list = fontGroups[options::ListBoxGroup];
    lblSpace = named<QLabel>(list.frame, "lblSpace");
    lblSpace->setText(QStringLiteral("Spacce"));
    platform::placeTwips(lblSpace, 1800, 270, 700, 270);
    cmbSpace = named<QComboBox>(list.frame, "cmbSpace");
    cmbSpace->addItems(numbers(options::kTapeWidthMax));
    platform::placeTwips(cmbSpace, 2520, 240, 855, 315);
}

// Takes the values from the calculator's live widgets and records each one beside its control.
// applyFontPage compares against these records, so this must run before it.
void Options::fillFontPage() {
    WindowHub* windows = ctx_.windows;
    // Without a window hub the folder name stays empty, which makes `active` false; the && below
    // then stops before the null pointer is used.
    const QString skin = windows ? windows->skinFolder() : QString();
    // The page belongs to a skin folder: the built-in look has no file to write.
    const bool active = !skin.isEmpty() && windows->calcTextArea(options::DisplayGroup);
    frmFont->setEnabled(active);
    if (!active) {
        for (FontGroupControls& c : fontGroups) {
            c.frame->setEnabled(false);
            // An index of -1 tells applyFontPage to pass over this group, so values left in
            // disabled controls are not stored.
            c.filledIndex = -1;
        }
        spaceFilledIndex_ = -1;
        return;
    }
    const QString ini = windows->skinIniFile();
    for (int g = 0; g < options::kFontGroups; ++g) {
        FontGroupControls& c = fontGroups[g];
        QWidget* area = windows->calcTextArea(g);
        // Only the display area was checked above; another area may still be missing, and a
        // default font then stands in for it.
        const QFont font = area ? area->font() : QFont();
        c.filledIndex = options::fontSizeIndex(font.pointSizeF());
        c.size->setCurrentIndex(c.filledIndex);
        if (g == options::ListBoxGroup) {
            spaceFilledIndex_ = options::tapeWidthIndex(windows->tapeWidth());
            cmbSpace->setCurrentIndex(spaceFilledIndex_);
        }
        // A group is filled even when its section is not shown; it is merely disabled, and
        // applyFontPage makes the same test before it collects the group's values for the file.
        const bool shown = options::fontSectionShown(ini, g);
        c.frame->setEnabled(shown);
        for (int s = 0; s < 4; ++s) {
            c.filledStyle[s] = styleOf(font, s);
            c.style[s]->setChecked(c.filledStyle[s]);
        }
    }
}

// Compares each control with what fillFontPage recorded, changes the live fonts group by group,
// collects the matching file values and writes them in one go. With no hub or no skin folder
// nothing happens.
void Options::applyFontPage() {
    WindowHub* windows = ctx_.windows;
    const QString skin = windows ? windows->skinFolder() : QString();
    if (skin.isEmpty()) return;
    const QString ini = windows->skinIniFile();
    // Only what the user changed reaches the calculator and the file: a size or style left
    // as the filling showed it stays as the skin has it (9.75 points, "True", " 12 ").
    QList<IniValue> values;
    for (int g = 0; g < options::kFontGroups; ++g) {
        const FontGroupControls& c = fontGroups[g];
        if (c.filledIndex < 0) continue;
        options::FontChange change;
        // Converts the list index back to points, as the entries start at 1: index 11 means size
        // 12. When the index is unchanged, change.size stays empty, so a font of 9.75 points is
        // not rounded to a list entry.
        if (c.size->currentIndex() != c.filledIndex) change.size = c.size->currentIndex() + 1;
        for (int s = 0; s < 4; ++s)
            if (c.style[s]->isChecked() != c.filledStyle[s]) change.style[s] = c.style[s]->isChecked();
        if (QWidget* area = windows->calcTextArea(g)) {
            // Starts from a copy of the area's current font, so family and other attributes
            // outside this page survive.
            QFont font = area->font();
            if (change.size) font.setPointSizeF(*change.size);
            for (int s = 0; s < 4; ++s)
                if (change.style[s]) setFontStyle(font, s, *change.style[s]);
            // Compared first so that an area whose font comes out the same gets no setFont call.
            if (font != area->font()) area->setFont(font);
        }
        if (options::fontSectionShown(ini, g)) values += options::fontKeyValues(g, change);
    }
    const int width = cmbSpace->currentIndex() + 1;
    // Three conditions must hold: the page was filled for a skin, the user picked another entry,
    // and that entry differs from the calculator's present width. Index 4, for example, means
    // width 5.
    const bool newWidth = spaceFilledIndex_ >= 0 && cmbSpace->currentIndex() != spaceFilledIndex_ &&
                          width != windows->tapeWidth();
    if (newWidth) values.append(options::tapeWidthValue(width));
    // With no change collected the skin's file is not touched at all.
    if (!values.isEmpty()) iniWriteAll(ini, values);
    if (newWidth) windows->setTapeWidth(width);
}
