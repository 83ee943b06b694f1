#pragma once
// MemoryBank: the four memory registers, the selected one and the work value of the
// arithmetic. Widget-free: the window (calc_memory.cpp) shows the selected register and
// stores the bank in TL.INI section Memo; the rules of the operations live here.
//   operand v -> rounded to the places -> MemoWork (register op operand, rounded)
//   -> within its limit? -> the selected register
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

enum class MemoryOp : std::uint8_t { Add, Subtract, Multiply, Divide };

struct MemoryBank {
    // 1 to 4; every writer keeps it there.
    std::int16_t MemoChoice = 1;
    // Registers 1 to 4 at indexes 0 to 3; each rounded to DecimalPlaces.
    std::array<double, 4> MemoValues{};
    double MemoWork = 0;

    static constexpr int kRegisters = 4;
    // A result at or beyond this magnitude is refused (subtract: only beyond it).
    static constexpr double kLimit = 1e12;

    // The selected register (register 1 if MemoChoice were ever outside 1 to 4).
    double& selected();
    double selected() const;
    // Register n (1 to 4).
    double& value(int n) { return MemoValues[static_cast<std::size_t>(n - 1)]; }
    double value(int n) const { return MemoValues[static_cast<std::size_t>(n - 1)]; }

    // One of the four operations on the selected register with v, rounding to places
    // (FloatPlaces rounds to 6). False when nothing changed: an operand of 0 for add,
    // subtract and divide, or a result beyond the operation's limit. An operand that is
    // not finite counts as 0; a result that is not finite is never stored.
    bool apply(MemoryOp op, double v, int places);

    // Every register rounded half to even to places.
    void roundAll(int places);

    // The stored "Choice": its leading number ("." as the point), rounded half to even to
    // a whole number; 1 to 4 select that register, anything else register 1.
    static std::int16_t choiceFromText(QStringView text);

    // A stored register's value. Registers are written as plain number text with the
    // decimal separator of the locale in force then; a text with one "." or one "," and
    // no grouping is read with that mark as the point whatever the locale is now, so a
    // file written under the other separator keeps its values. Other texts are read by
    // the user's locale (grouping accepted). ok is false when the text is not a number
    // or not a finite one ("1E999"), which a register never holds.
    static double registerFromText(QStringView text, bool* ok = nullptr);
};
