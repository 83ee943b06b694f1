#pragma once
// The cash window's keys as its key table reads them: the window sees each key before the
// control with the focus; a press is remembered with its modifiers, and a release gives the
// key's Windows code with the modifiers held with it, at its press or at its release (a
// chord let go all at once may lift its modifiers a moment before its key).
#include <optional>

class QKeyEvent;

namespace cash {

class KeyChords {
  public:
    struct Key {
        int keyCode = 0;
        int modifiers = 0; // Shift 1, Ctrl 2, Alt 4
    };
    void pressed(const QKeyEvent* event);
    // nullopt for an auto-repeated release.
    std::optional<Key> released(const QKeyEvent* event);
    // A key pressed here and let go in another window is no chord of this one.
    void forget() { lastPress_ = {}; }

  private:
    Key lastPress_;
};

} // namespace cash
