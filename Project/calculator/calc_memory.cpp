// The memory registers in the window: the memory display, its tool tip, the operations
// with the display's number, and section Memo of TL.INI.
#include "calculator/calc.h"

#include "core/app_context.h"

void Calc::memoryLoad() {}
void Calc::memorySave() {}
void Calc::memoryShow() {}
void Calc::memoryRecall(double) {}
void Calc::memoryClear() {}
void Calc::memoryAdd(double) {}
void Calc::memorySubtract(double) {}
void Calc::memoryMultiply(double) {}
void Calc::memoryDivide(double) {}
void Calc::memoryCopyNumber() {}
void Calc::memoryCopyCurrency() {}
void Calc::memoryCopyWords() {}
void Calc::memorySelect(int) {}
void Calc::memorySelectByKeyboard(int) {}
void Calc::memorySelectByMenu(int) {}
void Calc::updateMemoTip() {}
