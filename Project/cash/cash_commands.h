#pragma once
// The cash window's commands as data: the 19 toolbar buttons (index, control, picture,
// command; a button's Key is its control's name) and the key table of shortcuts (key code,
// exact modifiers, page). The window looks a button or a released key up here and runs the
// command it names.
#include "cash/cash_controls.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace cash {

// The selected tab of the window's tab strip.
enum class Page { Count = 1, Calendar = 2 };

enum class Command {
    None,
    Close,
    ShowCalculator,
    Save,
    Clear,
    CopyWords,
    PasteTotal,
    CopyStartDate,
    PasteStartDate,
    CopyEndDate,
    PasteEndDate,
    Preview,
    Options,
    Help,
    Minimize,
    FocusCashDate,
    StartToday,
    EndToday,
};

struct ToolButton {
    int index;      // 1 to 19
    CashId control; // CashId::None for a separator
    int picture;    // 1 to 13 in the window's picture list
    Command command;
};
// The buttons in index order, separators included.
std::span<const ToolButton> toolButtons();
// The button's Key: the name of its control ("" for a separator).
QLatin1String buttonKey(const ToolButton& button);
// The command of a clicked button's Key: compared exactly, letter case included, in the
// dispatch order; None for a Key that matches none.
Command buttonCommand(QStringView key);

enum class KeyPage { Either, Count, Calendar };
// Modifier state: Shift 1, Ctrl 2, Alt 4.
struct KeyRow {
    int keyCode; // Windows virtual-key code
    int modifiers;
    KeyPage page;
    Command command;
};
std::span<const KeyRow> keyRows();
// The commands a released key runs: the rows of either page first, then those of `page`;
// the modifiers must match exactly, so Shift held with any of them matches none.
std::vector<Command> keyCommands(int keyCode, int modifiers, Page page);

} // namespace cash
