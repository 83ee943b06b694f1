/*
 * Paints the toolbar pictures and the window icon on a grid of 16 by 16 units, so the same
 * coordinates serve each pixel size. toolbarPicture checks the number, picture prepares a
 * transparent pixmap and a scaled painter, and draw picks the shapes, sharing sheet, leaf and
 * clipboardBoard between pictures. Those helpers leave their pen and brush set on the painter, so
 * each later shape must set what it needs. QPixmap requires the application object to exist before
 * either entry point is called.
 */
#include "cash/toolbar_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cash_art {

namespace {

const QColor kInk{38, 43, 52};
const QColor kPaper{252, 252, 250};
const QColor kRed{200, 64, 48};
const QColor kGreen{46, 128, 70};
const QColor kGold{226, 170, 52};
const QColor kBlue{39, 87, 139}; // the built-in look's accent
const QColor kLcd{224, 229, 218};

QPen pen(const QColor& c, double w = 1.2) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A sheet of paper with a folded corner at (x, y), 9 by 11 units.
void sheet(QPainter& p, double x, double y) {
    QPainterPath s;
    s.moveTo(x, y);
    s.lineTo(x + 6, y);
    s.lineTo(x + 9, y + 3);
    s.lineTo(x + 9, y + 11);
    s.lineTo(x, y + 11);
    s.closeSubpath();
    p.setPen(pen(kInk));
    p.setBrush(kPaper);
    p.drawPath(s);
    // The path only cuts the corner off; these two strokes, meeting at (x + 6, y + 3), turn the
    // cut into a fold.
    p.drawLine(QPointF(x + 6, y), QPointF(x + 6, y + 3));
    p.drawLine(QPointF(x + 6, y + 3), QPointF(x + 9, y + 3));
}

// A small calendar leaf with a digit, lower right.
void leaf(QPainter& p, const QString& digit) {
    const QRectF r(8.5, 7.5, 7, 8);
    p.setPen(pen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(kRed);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 2));
    QFont f;
    // A pixel size counts in grid units here and scales with the picture; a point size would also
    // depend on the screen's resolution.
    f.setPixelSize(6);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(r.left(), r.top() + 1.5, r.width(), r.height() - 1.5), Qt::AlignCenter, digit);
}

void clipboardBoard(QPainter& p) {
    p.setPen(pen(kInk));
    p.setBrush(QColor(176, 132, 84));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 200, 204));
    p.drawRect(QRectF(4, 1.5, 5, 2.5));
}

// Expects a painter already scaled to the grid; a number without a case draws nothing and leaves
// the pixmap transparent.
void draw(QPainter& p, int picture) {
    switch (picture) {
    case 1: { // Exit: a door with an arrow out
        p.setPen(pen(kInk));
        p.setBrush(QColor(176, 132, 84));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(pen(kRed, 1.6));
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
        break;
    }
    case 2: { // Calculator
        p.setPen(pen(kInk));
        p.setBrush(QColor(104, 116, 138));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        p.setBrush(kLcd);
        p.drawRect(QRectF(4, 2, 8, 3));
        // Without an outline the keys stay 2 units wide on a step of 3, so one unit of the body
        // shows between them; the last column runs from 10 to 12.
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(4 + c * 3, 6.5 + r * 3, 2, 2));
        break;
    }
    case 3: { // Clear: an eraser
        p.save();
        // The origin moves to the grid's centre so that the eraser tilts about its middle: its two
        // parts join at x = 1 and together span -6 to 6.
        p.translate(8, 8);
        p.rotate(-35);
        p.setPen(pen(kInk));
        p.setBrush(QColor(240, 150, 150));
        p.drawRect(QRectF(-6, -3, 7, 6));
        p.setBrush(QColor(90, 110, 190));
        p.drawRect(QRectF(1, -3, 5, 6));
        // Back to the untilted grid, or the line under the eraser would slant too.
        p.restore();
        p.setPen(pen(kInk, 1));
        p.drawLine(QPointF(3, 15), QPointF(14, 15));
        break;
    }
    case 4: // Copy: two sheets
        sheet(p, 1.5, 1.5);
        sheet(p, 5.5, 4.5);
        break;
    case 5: // Paste: a sheet on a clipboard
        clipboardBoard(p);
        sheet(p, 6, 4.5);
        break;
    case 6: { // Preview: a sheet under a magnifier
        sheet(p, 1.5, 1.5);
        p.setPen(pen(kBlue, 1.6));
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QPointF(9.5, 9.5), 3.5, 3.5);
        p.drawLine(QPointF(12, 12), QPointF(15, 15));
        break;
    }
    case 7:
    case 9: // Copy a date: a sheet and a calendar leaf
        sheet(p, 1, 1);
        // 1 marks the start date and 2 the end date, here and in the paste pair.
        leaf(p, picture == 7 ? QStringLiteral("1") : QStringLiteral("2"));
        break;
    case 8:
    case 10: // Paste a date: a clipboard and a calendar leaf
        clipboardBoard(p);
        leaf(p, picture == 8 ? QStringLiteral("1") : QStringLiteral("2"));
        break;
    case 11: { // Save: a diskette
        p.setPen(pen(kInk));
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 204));
        p.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    }
    case 12: { // Option: a gear
        p.setPen(pen(kInk));
        p.setBrush(QColor(160, 166, 176));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            // Eight teeth 45 degrees apart, each reaching from 4.5 to 7.5 units from the centre;
            // the disc of radius 5 drawn afterwards covers their inner ends.
            p.rotate(i * 45);
            p.drawRect(QRectF(-1.5, -7.5, 3, 3));
            p.restore();
        }
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    }
    case 13: { // Help: a question mark in a circle
        p.setPen(pen(kBlue));
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QPointF(8, 8), 7, 7);
        QFont f;
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
}

QPixmap picture(int n, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, n);
    return pm;
}

} // namespace

QIcon toolbarPicture(int n) {
    if (n < 1 || n > kPictures) return QIcon();
    QIcon icon;
    // QIcon shrinks a pixmap but does not enlarge it, so the 32-pixel picture serves larger or
    // high-density buttons.
    for (int size : {16, 32})
        icon.addPixmap(picture(n, size));
    return icon;
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        // A banknote with a coin.
        p.setPen(pen(kInk));
        p.setBrush(QColor(150, 200, 150));
        p.drawRoundedRect(QRectF(0.5, 3.5, 12, 8), 1, 1);
        p.setPen(pen(kGreen));
        p.drawEllipse(QPointF(6.5, 7.5), 2, 2);
        p.setPen(pen(kInk));
        p.setBrush(kGold);
        // Painted last so that the coin, spanning 7.5 to 15.5 both ways, lies over the note's
        // lower right corner at (12.5, 11.5).
        p.drawEllipse(QPointF(11.5, 11.5), 4, 4);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace cash_art
