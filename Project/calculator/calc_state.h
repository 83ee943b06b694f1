#pragma once
// CalcState: the keypad engine's whole state. One instance per calculator window;
// written by the engine, by takeNumber (the tape, paste, memory recall, cash window)
// and by the start-up's fresh entry. Never stored.
#include <QString>
#include <cstdint>

enum EntryStateKind : std::uint8_t {
    EntryTyping = 0,        // a number is being typed
    EntryAfterOperator = 1, // an operator key was just pressed
    EntryResult = 3,        // a result or a taken number is shown
};

struct CalcState {
    QString EntryText = QStringLiteral("0");
    std::uint8_t EntryState = EntryTyping;
    double Operand = 0;     // second operand; after an operation its result
    double Accumulator = 0; // first operand
    std::uint8_t LastKey = 0;
    QString KeyOp = QStringLiteral("0");     // "+", "-", "*", "/" or "0" for none
    QString PendingOp = QStringLiteral("0"); // waits for its second operand
    QString DecimalSep = QStringLiteral(".");
    bool PointTyped = false;
    std::uint8_t FractionDigits = 0;
};
