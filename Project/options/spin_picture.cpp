/*
 * Draws the calculator picture of the About page and single frames of its turn. aboutPicture
 * paints into a new image from fractions of the requested size; SpinPic squeezes a source image by
 * the cosine of the angle and paints it into an image the caller owns. Neither keeps state between
 * calls, so the caller advances the angle.
 */
#include "options/spin_picture.h"

#include "platform/vb/number_text.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace options {

// Shapes scale with the size, while pen widths, corner radii and key gaps stay in pixels. At 100
// by 100 the body spans 18 to 60 across and 8 to 92 down.
QImage aboutPicture(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The body.
    const QRectF body(w * 0.18, h * 0.08, w * 0.42, h * 0.84);
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(70, 80, 110));
    p.drawRoundedRect(body, 6, 6);
    // The display.
    const QRectF display(body.left() + body.width() * 0.1, body.top() + body.height() * 0.08,
                         body.width() * 0.8, body.height() * 0.18);
    p.setBrush(QColor(190, 220, 170));
    p.drawRect(display);
    p.setPen(QColor(30, 50, 30));
    p.drawText(display.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("125.00"));
    // The keys, four by four.
    const double keyW = body.width() * 0.8 / 4, keyH = body.height() * 0.6 / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF key(display.left() + col * keyW + 1.5,
                             body.top() + body.height() * 0.32 + row * keyH + 1.5, keyW - 3, keyH - 3);
            p.setPen(Qt::NoPen);
            p.setBrush(col == 3 ? QColor(230, 150, 60) : QColor(225, 225, 230));
            p.drawRoundedRect(key, 2, 2);
        }
    // The paper tape rising beside it.
    QPainterPath tape;
    tape.moveTo(w * 0.64, h * 0.92);
    tape.lineTo(w * 0.64, h * 0.2);
    tape.cubicTo(w * 0.66, h * 0.06, w * 0.8, h * 0.06, w * 0.82, h * 0.16);
    tape.lineTo(w * 0.82, h * 0.92);
    tape.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawPath(tape);
    p.setPen(QColor(60, 60, 200));
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.3 + i * 0.12);
        p.drawLine(QPointF(w * 0.68, y), QPointF(w * 0.79, y));
    }
    return img;
}

void SpinPic(QImage& dest, const QImage& source, double angle, QColor clr1, QColor clr2, int spinStyle) {
    // The angle is counted in turns, 6.28 standing for two pi. For a width of 100, angle 0 gives w
    // = 100 and x = 0; angle 0.5 gives w close to -100 and x = 100, so the mirrored picture
    // reaches back to 0.
    const double c = std::cos(angle * 6.28);
    const bool vertical = spinStyle == 1;
    const double scaleW = dest.width(), scaleH = dest.height();
    // An odd size is halved to a whole number: 101 gives 50.5, which rounds to the even 50.
    const double half = vb::roundHalfEven((vertical ? scaleW : scaleH) / 2, 0);
    double w = 2 * half * c;
    // Near edge-on the picture keeps one pixel for a positive angle and vanishes for zero or a
    // negative one.
    if (std::fabs(w) < 1) w = angle > 0 ? 1 : 0;
    // Whole pixels, and the wiped strips never reach into the edge-on sliver.
    const double x = std::round((1 - c) * half);
    const double blank = std::floor(half * (1 - std::fabs(c)));
    QPainter p(&dest);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (vertical) {
        // A negative width draws the picture mirrored, extending to the left of x.
        p.save();
        p.translate(x, 0);
        p.scale(w < 0 ? -1 : 1, 1);
        p.drawImage(QRectF(0, 0, std::fabs(w), scaleH), source);
        // The strips are measured from the edges of dest, so the shift and mirroring must be
        // undone before they are filled.
        p.restore();
        p.fillRect(QRectF(0, 0, blank, scaleH), clr1);
        p.fillRect(QRectF(scaleW - blank, 0, blank, scaleH), clr2);
    } else {
        // The same steps with the axes exchanged: x is now the distance from the top and w the
        // height.
        p.save();
        p.translate(0, x);
        p.scale(1, w < 0 ? -1 : 1);
        p.drawImage(QRectF(0, 0, scaleW, std::fabs(w)), source);
        p.restore();
        p.fillRect(QRectF(0, 0, scaleW, blank), clr1);
        p.fillRect(QRectF(0, scaleH - blank, scaleW, blank), clr2);
    }
}

} // namespace options
