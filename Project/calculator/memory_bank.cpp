#include "calculator/memory_bank.h"

double& MemoryBank::selected() { return MemoValues[0]; }
double MemoryBank::selected() const { return MemoValues[0]; }
bool MemoryBank::apply(MemoryOp, double, int) { return false; }
void MemoryBank::roundAll(int) {}
std::int16_t MemoryBank::choiceFromText(QStringView) { return 1; }
double MemoryBank::registerFromText(QStringView, bool* ok)
{
    if (ok)
        *ok = false;
    return 0;
}
