#include "calculator/calc.h"

#include "core/app_context.h"

#include <QKeyEvent>

void Calc::Form_KeyDown(int, int) {}
void Calc::Form_KeyUp(int, int) {}
void Calc::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }
void Calc::keyReleaseEvent(QKeyEvent* e) { QWidget::keyReleaseEvent(e); }
