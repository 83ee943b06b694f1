#pragma once
// MemoryBank: the four memory registers and the selected one. Built out with the memory.
struct MemoryBank {
    int MemoChoice = 1;
};
