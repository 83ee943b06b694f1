// The keyboard map: every key press runs the first row that matches it (calculator/key_map),
// with the picture key that stands for the command lit until the key-release timer fires;
// the command itself runs through runCommand, as a picture key's does.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/key_map.h"
#include "calculator/key_table.h"
#include "core/shell_services.h"
#include "platform/keyboard/virtual_keys.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// The switches and the register keys show their own state, and closing has no picture.
bool lightsItsKey(Command command) {
    switch (command) {
    case Command::ToggleCash:
    case Command::ToggleView:
    case Command::ToggleOnTop:
    case Command::MemorySelect:
    case Command::Close:
        return false;
    default:
        return true;
    }
}

} // namespace

void Calc::Form_KeyDown(int keyCode, int shift) {
    KeyEffects& keys = ctx_.keys;
    keys.KeyEffectId = 0;
    offAllPicturesEffect();
    keys.KeyHeld = true;

    const Command command = keymap::keyDownCommand(keyCode, shift);
    if (command == Command::None) {
        // F1 has no row of its own: it opens the help, as the window menu's entry does.
        if (keyCode == vk::F1 && shift == 0) showHelp(ctx_);
        return;
    }
    // The key that stands for the command shows its pressed picture until tmrKeySleep runs.
    const std::optional<KeyId> lit = command == Command::Engine     ? engineKey(keyCode)
                                     : command == Command::UndoRedo ? keyForCommand(command, keyCode)
                                                                    : keyForCommand(command);
    PictureKey* litKey = lit && lightsItsKey(command) ? key(*lit) : nullptr;
    switch (command) {
    case Command::MemoryAdd:
    case Command::MemorySubtract:
    case Command::MemoryMultiply:
    case Command::MemoryDivide:
        // lit without resting the others
        keys.KeyEffectId = keyEffectId(*lit);
        break;
    case Command::Minimize:
        litKey->showState(3);
        return; // minimized at the release
    default:
        break;
    }
    if (litKey) litKey->showState(3);

    QPoint menuAt;
    if (command == Command::DecimalsMenu) {
        PictureKey* kzn = key(KeyId::PicKzn);
        menuAt = kzn->isVisibleTo(this) ? kzn->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    }
    runCommand(command, keyCode, menuAt, CommandSource::Keyboard);
    if (command == Command::Report) litKey->showState(1);
}

void Calc::Form_KeyUp(int keyCode, int shift) {
    if (keymap::minimizesOnRelease(keyCode, shift)) runCommand(Command::Minimize);
    tmrKeySleep_->start();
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
