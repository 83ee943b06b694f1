// Copy and paste through the clipboard, as plain text.
#include "calculator/calc.h"

#include "core/app_context.h"

double Calc::panelNumber() const { return 0; }
double Calc::panelMemoNumber() const { return 0; }
void Calc::copyPanelNumber() {}
void Calc::copyPanelCurrency() {}
void Calc::copyPanelWords() {}
void Calc::copyTapeNumber() {}
void Calc::copyTapeCurrency() {}
void Calc::copyTapeWords() {}
void Calc::copyWords(double&) {}
void Calc::pasteNumber() {}
bool Calc::pasteEnabled() const { return false; }
