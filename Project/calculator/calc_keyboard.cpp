// The keyboard map: every key press runs the first row that matches it (calculator/key_map),
// with the picture key that stands for the command lit until the key-release timer fires.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/calc_state.h"
#include "calculator/key_ids.h"
#include "calculator/key_map.h"
#include "calculator/tape.h"
#include "core/shell_services.h"
#include "core/tape_report.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace {
constexpr int VK_F1 = 112;
} // namespace

void Calc::Form_KeyDown(int keyCode, int shift) {
    using keymap::Row;
    KeyEffects& keys = ctx_.keys;
    keys.KeyEffectId = 0;
    offAllPicturesEffect();
    keys.KeyHeld = true;
    calcState().KeyCode = static_cast<std::uint8_t>(keyCode);

    switch (keymap::keyDownRow(keyCode, shift)) {
    case Row::ToggleCash:
        toggleCashWindow();
        break;
    case Row::CopyWords:
        copyPanelWords();
        break;
    case Row::OpenOptions:
        openOptions();
        break;
    case Row::MemorySelect:
        memorySelectByKeyboard(keyCode - '0');
        break;
    case Row::MemoryAdd:
        keys.KeyEffectId = key_ids::picMemoPlus;
        lightKey(key_ids::picMemoPlus, 3);
        memoryAdd(panelNumber());
        break;
    case Row::MemorySubtract:
        keys.KeyEffectId = key_ids::picMemoMinus;
        lightKey(key_ids::picMemoMinus, 3);
        memorySubtract(panelNumber());
        break;
    case Row::MemoryMultiply:
        keys.KeyEffectId = key_ids::picMemoUm;
        lightKey(key_ids::picMemoUm, 3);
        memoryMultiply(panelNumber());
        break;
    case Row::MemoryDivide:
        keys.KeyEffectId = key_ids::picMemoDel;
        lightKey(key_ids::picMemoDel, 3);
        memoryDivide(panelNumber());
        break;
    case Row::MemoryClear:
        lightKey(key_ids::picMemoMC, 3);
        memoryClear();
        break;
    case Row::MemoryRecall:
        lightKey(key_ids::picMemoMR, 3);
        memoryRecall(panelMemoNumber());
        break;
    case Row::SquareRoot:
        lightKey(key_ids::Ksqr, 3);
        key_w(13);
        squareRootStep();
        break;
    case Row::Square:
        lightKey(key_ids::Kx2, 3);
        key_w(13);
        squareStep();
        break;
    case Row::Reciprocal:
        lightKey(key_ids::K1x, 3);
        key_w(13);
        reciprocalStep();
        break;
    case Row::MoveTape:
        moveKeyList();
        break;
    case Row::UndoRedo:
        lightKey(keyCode == 37 ? key_ids::picUndo : key_ids::picRedo, 3);
        moveUndoRedo();
        break;
    case Row::Close:
        close();
        break;
    case Row::WindowMenu:
        mnuMinimized->setEnabled(isVisible());
        mnuRestore->setEnabled(!isVisible());
        mnuForm->popup(mapToGlobal(QPoint(0, 0)));
        break;
    case Row::SkinChooser:
        showSkinChooser();
        break;
    case Row::MinimizeKey:
        lightKey(key_ids::picMinim, 3);
        break; // minimized at the release
    case Row::TakeTapeNumber:
        if (tape().count() > 1) takeTapeNumber();
        break;
    case Row::ClearTape:
        lightKey(key_ids::ClearList, 3);
        clearList();
        break;
    case Row::Report:
        lightKey(key_ids::PicRep, 3);
        reportList(ctx_, this, tape().lines());
        lightKey(key_ids::PicRep, 1);
        break;
    case Row::CopyNumber:
        copyPanelNumber();
        break;
    case Row::Paste:
        pasteNumber();
        break;
    case Row::ToggleView:
        PicCl_Clicked();
        break;
    case Row::DecimalsMenu: {
        lightKey(key_ids::PicKzn, 3);
        const bool keyShown = PicKzn && PicKzn->isVisibleTo(this);
        showKznMenu(keyShown ? PicKzn->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0)));
        break;
    }
    case Row::ToggleOnTop:
        PicTop_Clicked();
        break;
    case Row::ChangeSign:
        Panel_Plus_Minus();
        lightKey(key_ids::PicPlusMin, 3);
        break;
    case Row::Percent:
        lightKey(key_ids::Kpr, 3);
        kpr_Clicked();
        break;
    case Row::Engine:
        lightKey(keymap::engineKeyId(keyCode), 3);
        key_w();
        break;
    case Row::None:
        // F1 has no row of its own: it opens the help, as the window menu's entry does.
        if (keyCode == VK_F1 && shift == 0) showHelp(ctx_);
        break;
    }
}

void Calc::Form_KeyUp(int keyCode, int shift) {
    if (keymap::minimizesOnRelease(keyCode, shift)) minimizeCalc(*this);
    tmrKeySleep->start();
}

void Calc::keyPressEvent(QKeyEvent* event) {
    // Every press runs its row, each automatic repeat too.
    Form_KeyDown(keymap::virtualKey(event->key(), event->modifiers(), event->nativeScanCode()),
                 keymap::modifierState(event->modifiers()));
    event->accept();
}

void Calc::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // A held key repeats its press only; the release counts once, when the key is let go.
    if (event->isAutoRepeat()) return;
    Form_KeyUp(keymap::virtualKey(event->key(), event->modifiers(), event->nativeScanCode()),
               keymap::modifierState(event->modifiers()));
}

bool Calc::focusNextPrevChild(bool) {
    return false;
}
