#include "calculator/key_table.h"

#include "platform/keyboard/virtual_keys.h"

namespace {

// Every row stands at the index of its KeyId.
constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (static_cast<std::size_t>(kKeyTable[i].key) != i) return false;
    return true;
}
static_assert(rowsInIdOrder());

// The engine's code of the key that stands for `keyCode` on the keypad.
int padToMainCode(int keyCode) {
    if (keyCode >= vk::Numpad0 && keyCode <= vk::Numpad0 + 9) return vk::Key0 + (keyCode - vk::Numpad0);
    switch (keyCode) {
    case vk::Delete:
        return vk::Back;
    case vk::OemPlus:
        return vk::Return;
    case vk::OemMinus:
        return vk::Subtract;
    case vk::Decimal:
        return vk::OemPeriod;
    case vk::Oem2:
    case vk::Oem5:
        return vk::Divide;
    default:
        return keyCode;
    }
}

} // namespace

std::optional<KeyId> keyWithId(int id) {
    if (id <= 0) return std::nullopt;
    for (const KeyRow& row : kKeyTable)
        if (row.id == id) return row.key;
    return std::nullopt;
}

std::optional<KeyId> keyForCommand(Command command, int code) {
    for (const KeyRow& row : kKeyTable)
        if (row.command == command && (row.code == code || code == 0)) return row.key;
    return std::nullopt;
}

std::optional<KeyId> engineKey(int keyCode) {
    const int code = padToMainCode(keyCode);
    if (code <= 0) return std::nullopt;
    for (const KeyRow& row : kKeyTable)
        if (row.command == Command::Engine && row.code == code) return row.key;
    return std::nullopt;
}
