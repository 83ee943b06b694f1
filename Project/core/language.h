#pragma once
// The language step (module lng): setLanguage writes the fixed texts of the calculator,
// the cash window, the preview and the settings dialog in the language of UiLanguage
// (0 English, 1 Russian; any other value changes nothing) and chooses the help file.
// A window that does not exist yet is created hidden, with its own load steps, first.
#include "core/texts.h"

struct AppContext;
class Calc;
class QObject;
class QString;

void setLanguage(AppContext& ctx);

// Writes one text row's property into a control: a window caption, a menu entry's caption, a
// tool tip (of a widget or a toolbar action) or the caption of a label, frame or button.
// A missing control is skipped.
void writeTextRow(QObject* target, TextProperty property, const QString& text);

// The calculator's table (core/texts.h) written into the window.
void englishCalc(AppContext& ctx);
void russianCalc(AppContext& ctx);
// The control of Calc that a table row names (nullptr for a name the window lacks).
QObject* calcControl(Calc& calc, const char* name);

// The other windows' tables (their texts come with those windows).
void englishOptions(AppContext& ctx);
void russianOptions(AppContext& ctx);
void englishCash(AppContext& ctx);
void russianCash(AppContext& ctx);
void englishPreview(AppContext& ctx);
void russianPreview(AppContext& ctx);
void cashDollarLabels(AppContext& ctx);
void cashPoundLabels(AppContext& ctx);
