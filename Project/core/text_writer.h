#pragma once
// One text row (core/texts.h) written into the control it names: the window caption, a menu
// entry's caption, a tool tip (of a widget or a toolbar action) or the caption of a label,
// frame or button. Every window's language step writes its table through it.
#include "core/texts.h"

class QObject;
class QString;

// A missing control, or one the property does not fit, is skipped.
void writeTextRow(QObject* target, TextProperty property, const QString& text);
