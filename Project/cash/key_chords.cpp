#include "cash/key_chords.h"

#include "platform/keyboard/key_codes.h"

#include <QKeyEvent>

namespace cash {

void KeyChords::pressed(const QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    lastPress_ = {platform::virtualKey(event->key(), event->modifiers(), event->nativeScanCode()),
                  platform::modifierState(event->modifiers())};
}

std::optional<KeyChords::Key> KeyChords::released(const QKeyEvent* event) {
    if (event->isAutoRepeat()) return std::nullopt;
    Key key{platform::virtualKey(event->key(), event->modifiers(), event->nativeScanCode()),
            platform::modifierState(event->modifiers())};
    // The modifiers held at the key's press count too, so Shift held at either end still counts.
    if (key.keyCode != 0 && key.keyCode == lastPress_.keyCode) {
        key.modifiers |= lastPress_.modifiers;
        lastPress_ = {};
    }
    return key;
}

} // namespace cash
