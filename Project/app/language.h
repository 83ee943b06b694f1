#pragma once
// The language step (module lng): setLanguage writes the fixed texts of the calculator,
// the cash window, the preview and the settings dialog in the language of UiLanguage
// (0 English, 1 Russian; any other value changes nothing) and chooses the help file.
// A window that does not exist yet is created hidden, with its own load steps, first.
// Each window's own table is written by that window's steps (cash/cash_texts.h,
// options/options_texts.h); this step is the root's, because it reaches them all.
struct AppContext;
class Calc;
class QObject;

void setLanguage(AppContext& ctx);

// The calculator's table (core/texts.h) written into the window.
void englishCalc(AppContext& ctx);
void russianCalc(AppContext& ctx);
// The control of Calc that a table row names (nullptr for a name the window lacks).
QObject* calcControl(Calc& calc, const char* name);
