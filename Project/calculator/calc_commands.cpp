// The one dispatch of the calculator's commands: the picture keys (calc_keys.cpp) and the
// keyboard map (calc_keyboard.cpp) both end here; each does its own pictures around it.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/tape.h"
#include "core/shell_services.h"
#include "core/tape_report.h"

#include <QMenu>

// The engine is asked first: when press returns true the command is done, and only what it
// declines reaches the switch. Of the arguments, at matters only to the decimal places menu and
// source only to the register selection, so other callers can leave them at their defaults.
void Calc::runCommand(Command command, int code, const QPoint& at, CommandSource source) {
    if (engine_->press(command, code)) return;
    switch (command) {
    case Command::TakeTapeNumber:
        // A tape of a single line, such as the Beginning marker that freshEntry writes, gives no
        // number to take.
        if (tape().count() > 1) takeTapeNumber();
        return;
    case Command::ClearTape:
        clearList();
        return;
    case Command::Report:
        reportList(ctx_, this, tape().lines());
        return;
    case Command::MemorySelect:
        // code is the digit's character, so '3' (51) minus '0' (48) selects register 3. The
        // keyboard has its own selection method.
        if (source == CommandSource::Keyboard)
            memorySelectByKeyboard(code - '0');
        else
            memorySelect(code - '0');
        return;
    case Command::MemoryAdd:
        memoryAdd(panelNumber());
        return;
    case Command::MemorySubtract:
        memorySubtract(panelNumber());
        return;
    case Command::MemoryMultiply:
        memoryMultiply(panelNumber());
        return;
    case Command::MemoryDivide:
        memoryDivide(panelNumber());
        return;
    case Command::MemoryClear:
        memoryClear();
        return;
    case Command::MemoryRecall:
        // Recall reads the memory panel, whereas the four arithmetic commands above take the
        // number on the main panel.
        memoryRecall(panelMemoNumber());
        return;
    case Command::CopyNumber:
        copyPanelNumber();
        return;
    case Command::CopyWords:
        copyPanelWords();
        return;
    case Command::Paste:
        pasteNumber();
        return;
    case Command::DecimalsMenu:
        showKznMenu(at);
        return;
    case Command::ToggleOnTop:
        PicTop_Clicked();
        return;
    case Command::ToggleView:
        PicCl_Clicked();
        return;
    case Command::ToggleCash:
        toggleCashWindow();
        return;
    case Command::OpenOptions:
        openOptions();
        return;
    case Command::SkinChooser:
        showSkinChooser();
        return;
    case Command::WindowMenu:
        // Set at each opening, because the window may have been hidden since the last one, as
        // shutDown does while the cash window is shown.
        mnuMinimized->setEnabled(isVisible());
        mnuRestore->setEnabled(!isVisible());
        mnuForm->popup(mapToGlobal(QPoint(0, 0)));
        return;
    case Command::Minimize:
        minimizeCalc(*this);
        return;
    case Command::Close:
        close();
        return;
    // A command that neither the engine nor a case above takes is dropped silently.
    default:
        return;
    }
}
