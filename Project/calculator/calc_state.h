#pragma once
// CalcState: the keypad engine's state. Built out with the engine.
struct CalcState {
};
