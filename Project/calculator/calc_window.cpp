#include "calculator/calc.h"

#include "core/app_context.h"

#include <QEvent>

void Calc::setupWindow() {}
void Calc::wireSurface(PictureKey*, bool) {}
void Calc::surfaceMouseUp(Qt::MouseButton, bool) {}
void Calc::Form_Activate() {}
void Calc::Form_Resize() {}
void Calc::lightKey(int, int) {}
void Calc::apiMoveForm() {}
void Calc::surfaceMouseMove(Qt::MouseButtons, const QPoint&) {}
void Calc::PicCl_Clicked() {}
void Calc::vid_big() {}
void Calc::PicTop_Clicked() {}
void Calc::applyZOrder() {}
void Calc::transpar() {}
int Calc::ScalX(const int& tw) const { return tw * 15; }
int Calc::ScalY(const int& tw) const { return tw * 15; }
void Calc::OpredRect() {}
void Calc::openOptions() {}
void Calc::toggleCashWindow() {}
void Calc::showSkinChooser() {}
void Calc::showWindowMenu() {}
void Calc::hotKeyPoll(int) {}
void Calc::tmrHotKey_Timer() {}
void Calc::tmrAnim_Timer() {}
void Calc::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }
void Calc::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }
void Calc::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }
void Calc::changeEvent(QEvent* e) { QWidget::changeEvent(e); }
