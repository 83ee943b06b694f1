// The context menus of the display, the words line and the memory display, and the
// window menu's close, minimize and restore.
#include "calculator/calc.h"

#include "core/app_context.h"

void Calc::setupMenus() {}
void Calc::setupMemoryMenus() {}
void Calc::prepareMemoMenu() {}
void Calc::panel_MouseUp(Qt::MouseButton, const QPoint&) {}
void Calc::text_vemt_MouseDown(Qt::MouseButton, const QPoint&) {}
void Calc::text_vemt_Click() {}
void Calc::text_vemt_DblClick() {}
void Calc::panelMemo_MouseMove(Qt::MouseButtons) {}
void Calc::panelMemo_MouseUp(Qt::MouseButton, const QPoint&) {}
void Calc::panelMemo_DblClick() {}
void Calc::showPanelMenu(const QPoint&, bool) {}
void Calc::mnuClose_Click() {}
void Calc::mnuMinimized_Click() {}
void Calc::mnuRestore_Click() {}
