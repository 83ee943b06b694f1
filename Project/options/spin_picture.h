#pragma once
// The About page's picture, without widgets: the picture itself, drawn in code, and one
// frame of its spin about the vertical (or horizontal) axis.
#include <QColor>
#include <QImage>

namespace options {

// The About picture: a small calculator with a paper tape, drawn at `size`.
QImage aboutPicture(QSize size);

// One frame into dest: source stretched to the width 2 * half * cos(angle * 6.28) about
// the middle (mirrored past a quarter turn, one pixel wide when edge-on), the two strips
// beside it filled with clr1 and clr2. spinStyle 1 spins about the vertical axis, any
// other value about the horizontal one.
void SpinPic(QImage& dest, const QImage& source, double angle, QColor clr1, QColor clr2, int spinStyle);

} // namespace options
