#include "platform/keyboard/keyboard.h"

#include "platform/keyboard/x11_keyboard.h"

#include <QGuiApplication>

namespace platform {

std::unique_ptr<Keyboard> systemKeyboard() {
    // Only where the windows are on an X server; Wayland and offscreen get nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return X11Keyboard::open();
}

} // namespace platform
