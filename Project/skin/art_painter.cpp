/*
 * Paints the calculator's skin in code: key caps, register and memory selectors, window keys, the
 * case background and the frames of the animated name. Each public function fills a new opaque
 * image with the colour of the surface it will lie on, paints on it and returns it, keeping
 * nothing between calls. Colours come from the key's family and are shifted by its state; the
 * shared helpers supply fonts, pens, symbols and wells. Most positions are fixed pixels, so the
 * pictures suit particular sizes rather than scaling freely.
 */
#include "skin/art_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace skin_art {
namespace {

// The gradient's two ends, the outline, and the colour of the label or symbol.
struct CapColours {
    QColor top, bottom, border, ink;
};

CapColours familyColours(Family f) {
    switch (f) {
    case Family::Digit:
        return {{252, 252, 250}, {229, 231, 234}, {138, 141, 148}, {38, 43, 52}};
    case Family::Operator:
        return {{104, 116, 138}, {76, 88, 110}, {44, 52, 66}, {255, 255, 255}};
    case Family::Equals:
        return {{66, 126, 188}, {36, 88, 144}, {24, 58, 98}, {255, 255, 255}};
    case Family::Clear:
        return {{226, 110, 86}, {188, 70, 52}, {122, 42, 30}, {255, 255, 255}};
    case Family::Function:
        return {{234, 238, 245}, {206, 213, 225}, {132, 140, 156}, kBlue};
    case Family::Tool:
        return {{92, 99, 113}, {64, 70, 82}, {34, 38, 46}, {222, 227, 234}};
    }
    return {};
}

// A straight blend: t = 0 gives a and t = 1 gives b, so t must stay within that range. Red 104
// blended with white at 0.22 becomes 104 + 151 * 0.22, about 137. The result is opaque even if a
// or b is not.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

const QColor kWhite{255, 255, 255};
const QColor kBlack{0, 0, 0};
const QColor kAmber{255, 186, 64};

// The format has no alpha, so the area around rounded corners keeps the fill. It must match what
// lies under the finished picture.
QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont labelFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    // Sized in pixels rather than points, so labels fit their keys at any screen resolution.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void setup(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QPen inkPen(const QColor& c, double width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A curved arrow; `forward` points it right (redo), else left (undo).
void drawTurnArrow(QPainter& p, const QRectF& r, const QColor& c, bool forward) {
    // The arrow is designed in a 20 unit square around the origin and scaled to the shorter side
    // of r, pen widths included. For 40 by 30 the scale is 1.5 and the 2.2 line becomes 3.3 wide.
    // Undo is the same shape mirrored.
    p.save();
    p.translate(r.center());
    if (!forward) p.scale(-1, 1);
    const double s = std::min(r.width(), r.height()) / 20.0;
    p.scale(s, s);
    QPainterPath arc;
    arc.moveTo(-7, 5);
    arc.cubicTo(-8, -4, 2, -6, 6, -1.5);
    p.setPen(inkPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(9, 1.5);
    head.lineTo(8.2, -6.5);
    head.lineTo(1.2, -2.2);
    head.closeSubpath();
    p.setPen(inkPen(c, 1.0));
    p.setBrush(c);
    p.drawPath(head);
    p.restore();
}

// Apart from the two turn arrows, symbols are drawn in fixed pixels around the centre of r and do
// not grow with it. The flag matters only to Pin and View.
void drawGlyph(QPainter& p, const QRectF& r, Glyph g, const QColor& c, bool on) {
    const QPointF m = r.center();
    p.setBrush(Qt::NoBrush);
    switch (g) {
    // Nothing to draw here: keyCap writes text itself, and windowKey draws its own marks.
    case Glyph::Text:
    case Glyph::Minimize:
    case Glyph::Close:
        break;
    case Glyph::Backspace: {
        QPainterPath body;
        body.moveTo(m.x() - 10, m.y());
        body.lineTo(m.x() - 4, m.y() - 6);
        body.lineTo(m.x() + 9, m.y() - 6);
        body.lineTo(m.x() + 9, m.y() + 6);
        body.lineTo(m.x() - 4, m.y() + 6);
        body.closeSubpath();
        p.setPen(inkPen(c, 1.5));
        p.drawPath(body);
        p.drawLine(QPointF(m.x() - 1, m.y() - 2.8), QPointF(m.x() + 4.6, m.y() + 2.8));
        p.drawLine(QPointF(m.x() - 1, m.y() + 2.8), QPointF(m.x() + 4.6, m.y() - 2.8));
        break;
    }
    case Glyph::Pin: {
        p.save();
        p.translate(m);
        // The pin stands upright when on and leans by 35 degrees when off.
        p.rotate(on ? 0 : 35);
        p.setPen(inkPen(c, 1.4));
        p.setBrush(c);
        QPainterPath head;
        head.addRoundedRect(QRectF(-4, -9, 8, 3), 1, 1);
        p.drawPath(head);
        QPainterPath body;
        body.moveTo(-2.6, -6);
        body.lineTo(2.6, -6);
        body.lineTo(3.5, 0);
        body.lineTo(-3.5, 0);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(-6.5, 0.5), QPointF(6.5, 0.5));
        p.drawLine(QPointF(0, 0.5), QPointF(0, 9));
        p.restore();
        break;
    }
    case Glyph::View: {
        // The calculator with its tape: a chevron shows whether the tape opens or closes.
        QRectF frame(m.x() - 7, m.y() - 9, 14, 18);
        p.setPen(inkPen(c, 1.4));
        p.drawRoundedRect(frame, 2, 2);
        p.drawLine(QPointF(frame.left() + 3, frame.top() + 4), QPointF(frame.right() - 3, frame.top() + 4));
        const double y = m.y() + 3;
        // y grows downwards, so the first pair of lines points up and the second points down.
        if (on) {
            p.drawLine(QPointF(m.x() - 3.5, y + 1.8), QPointF(m.x(), y - 1.8));
            p.drawLine(QPointF(m.x(), y - 1.8), QPointF(m.x() + 3.5, y + 1.8));
        } else {
            p.drawLine(QPointF(m.x() - 3.5, y - 1.8), QPointF(m.x(), y + 1.8));
            p.drawLine(QPointF(m.x(), y + 1.8), QPointF(m.x() + 3.5, y - 1.8));
        }
        break;
    }
    case Glyph::Cash: {
        p.setPen(inkPen(c, 1.3));
        QRectF back(m.x() - 7, m.y() - 7, 16, 10);
        p.drawRoundedRect(back, 1.5, 1.5);
        QRectF note(m.x() - 9, m.y() - 3, 16, 10);
        // The front note is filled so that the outline of the back one does not show through. The
        // colour is the lower end of the Tool gradient and blends in best on a key of that family.
        QColor fill = familyColours(Family::Tool).bottom;
        p.setBrush(fill);
        p.drawRoundedRect(note, 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(note.center(), 2.6, 2.6);
        p.drawPoint(QPointF(note.left() + 2.6, note.center().y()));
        p.drawPoint(QPointF(note.right() - 2.6, note.center().y()));
        break;
    }
    case Glyph::Report:
    case Glyph::ClearTape: {
        QPainterPath doc;
        // A page of 12 by 18 pixels around the centre, with a 4 pixel corner folded at the top
        // right.
        const double l = m.x() - 6, t = m.y() - 9, rr = m.x() + 6, b = m.y() + 9;
        doc.moveTo(l, t);
        doc.lineTo(rr - 4, t);
        doc.lineTo(rr, t + 4);
        doc.lineTo(rr, b);
        doc.lineTo(l, b);
        doc.closeSubpath();
        p.setPen(inkPen(c, 1.3));
        p.drawPath(doc);
        p.drawLine(QPointF(rr - 4, t), QPointF(rr - 4, t + 4));
        p.drawLine(QPointF(rr - 4, t + 4), QPointF(rr, t + 4));
        if (g == Glyph::Report) {
            // The lines lie 7, 9.7, 12.4 and 15.1 below the page's top; the last is 3 shorter,
            // like the end of a paragraph.
            for (int i = 0; i < 4; ++i) {
                const double y = t + 7 + i * 2.7;
                p.drawLine(QPointF(l + 2.5, y), QPointF(rr - 2.5 - (i == 3 ? 3 : 0), y));
            }
        } else {
            p.drawLine(QPointF(l + 2.5, t + 7), QPointF(rr - 2.5, t + 7));
            const QPointF x(m.x() + 1, m.y() + 4.5);
            // The cross has its own red and ignores the ink passed in, so it looks the same in
            // every key state.
            p.setPen(inkPen(QColor(240, 118, 96), 1.8));
            p.drawLine(x + QPointF(-3, -3), x + QPointF(3, 3));
            p.drawLine(x + QPointF(-3, 3), x + QPointF(3, -3));
        }
        break;
    }
    case Glyph::Undo:
        drawTurnArrow(p, r, c, false);
        break;
    case Glyph::Redo:
        drawTurnArrow(p, r, c, true);
        break;
    }
}

} // namespace

// The order of painting matters: shadow, cap, top light, lamp, label, each over the one before.
// The state is read differently for a toggle key, where Pressed means switched on rather than held
// down.
QImage keyCap(int w, int h, const KeyLabel& label, State state, bool toggle) {
    QImage img = canvas(w, h, kFace);
    QPainter p(&img);
    setup(p);
    // From 40 by 40 pixels up a key gets the wider margin and rounder corners.
    const bool big = std::min(w, h) >= 34 && w >= 40 && h >= 40;
    const double inset = big ? 3 : 2.5;
    // The cap's bottom edge always lies at h - 4, which leaves room below for the shadow and for
    // the sinking of a pressed key. A key of 48 by 44 gets a cap of 42 by 37.
    QRectF cap(inset, inset, w - 2 * inset, h - inset - 4);
    const double radius = big ? 6 : 5;
    CapColours col = familyColours(label.family);

    const bool on = toggle && (state == State::Pressed || state == State::OnHover);
    const bool hover = state == State::Hover || state == State::OnHover;
    // A toggle key never counts as pressed, so it keeps its shadow and place and shows its state
    // through lamp and ink.
    const bool pressed = !toggle && state == State::Pressed;

    QColor top = col.top, bottom = col.bottom;
    if (hover) {
        top = mix(top, kWhite, 0.22);
        bottom = mix(bottom, kWhite, 0.16);
    }
    // The gradient is turned over, darker end on top, and the cap moves down. This comes before
    // the gradient and the label rectangle are made, since both take their position from cap.
    if (pressed) {
        top = mix(col.bottom, kBlack, 0.10);
        bottom = mix(col.top, kBlack, 0.06);
        cap.translate(0, 1.5);
    }

    // drop shadow on the case
    if (!pressed) {
        // Two faint layers overlap, so the shadow is darker close to the cap and fades below it.
        // The lower one ends at h - 2.2, still inside the picture.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 38));
        p.drawRoundedRect(cap.translated(0, 1.8), radius, radius);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(cap.translated(0, 0.9), radius, radius);
    }
    QLinearGradient grad(cap.topLeft(), cap.bottomLeft());
    grad.setColorAt(0, top);
    grad.setColorAt(1, bottom);
    p.setBrush(grad);
    p.setPen(QPen(hover ? mix(col.border, kBlue, 0.5) : col.border, 1));
    // Shrunk by half a pixel on each side so that the one pixel outline stays within the cap.
    p.drawRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // a soft top light, or a shade when pressed
    p.setPen(QPen(pressed ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, hover ? 150 : 100), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cap.left() + radius, cap.top() + 1.5), QPointF(cap.right() - radius, cap.top() + 1.5));

    QColor ink = col.ink;
    if (on) ink = kAmber;
    if (toggle) {
        // a small lamp on the switch keys
        QRectF lamp(cap.center().x() - 4, cap.top() + 3, 8, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? kAmber : QColor(112, 119, 133));
        p.drawRoundedRect(lamp, 1, 1);
    }
    // On a toggle key the label is centred in the space below the lamp, not in the whole cap.
    QRectF inner = cap.adjusted(0, toggle ? 3 : 0, 0, 0);
    if (label.glyph == Glyph::Text) {
        // Only a single character on a digit key is set in normal weight; longer digit labels and
        // the other families are bold.
        p.setFont(labelFont(label.pixelSize, label.family != Family::Digit || label.text.size() > 1));
        p.setPen(ink);
        p.drawText(inner, Qt::AlignCenter, label.text);
    } else {
        drawGlyph(p, inner, label.glyph, ink, on);
    }
    return img;
}

namespace {
// Roman numerals in crisp strokes: fits the 8 pixel high selectors.
void drawRoman(QPainter& p, double cx, double top, double height, int number, const QColor& c) {
    static const char* const kNumerals[] = {"", "I", "II", "III", "IV"};
    // Numbers above 4 show as IV, and 0 or less gives an empty numeral that draws nothing.
    const char* s = kNumerals[std::clamp(number, 0, 4)];
    const double iw = 1.0, vw = 4.0, gap = 1.0;
    // The width is summed first so that the numeral can be centred. III takes 3 + 2 gaps = 5, and
    // IV takes 1 + 1 + 4 = 6.
    double total = 0;
    for (const char* q = s; *q; ++q)
        total += (*q == 'I' ? iw : vw) + (q[1] ? gap : 0);
    // Rounded down to a whole pixel to keep the upright strokes sharp: III centred on 10 starts at
    // 7, not 7.5.
    double x = std::floor(cx - total / 2);
    // Upright strokes are drawn without smoothing and only the slanted ones of V with it. The
    // painter is left with smoothing off, so this should be the last thing drawn.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(c);
    for (const char* q = s; *q; ++q) {
        if (*q == 'I') {
            p.drawLine(QPointF(x, top), QPointF(x, top + height - 1));
            x += iw + gap;
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(c, 1.1));
            p.drawLine(QPointF(x + 0.3, top), QPointF(x + vw / 2, top + height - 0.5));
            p.drawLine(QPointF(x + vw / 2, top + height - 0.5), QPointF(x + vw - 0.3, top));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(c);
            x += vw + gap;
        }
    }
}
} // namespace

QImage registerSelector(int w, int h, int number, State state) {
    QImage img = canvas(w, h, kLcd);
    QPainter p(&img);
    setup(p);
    QRectF pill(0.5, 0.5, w - 1, h - 1);
    QColor ink(120, 130, 118);
    switch (state) {
    // At rest there is no plate, and the numeral stands directly on the display colour.
    case State::Rest:
        break;
    case State::Hover:
        p.setPen(QColor(120, 134, 150));
        p.setBrush(QColor(206, 214, 204));
        p.drawRoundedRect(pill, 3, 3);
        ink = kBlue;
        break;
    case State::Pressed:
    case State::OnHover:
        p.setPen(Qt::NoPen);
        // Both states share the solid plate with a white numeral; hovering only lightens the blue
        // by a fifth.
        p.setBrush(state == State::Pressed ? kBlue : mix(kBlue, kWhite, 0.2));
        p.drawRoundedRect(pill, 3, 3);
        ink = kWhite;
        break;
    }
    drawRoman(p, w / 2.0, 1.5, h - 3, number, ink);
    return img;
}

QImage memoryKey(int w, int h, const QString& text, State state) {
    QImage img = canvas(w, h, kLcd);
    QPainter p(&img);
    setup(p);
    QRectF pill(0.5, 0.5, w - 1, h - 1);
    QColor ink(70, 80, 92);
    QRectF textRect(0, 0, w, h);
    // Rest and OnHover look the same here, because only Hover and Pressed have a plate.
    if (state == State::Hover) {
        p.setPen(QColor(150, 160, 168));
        p.setBrush(QColor(208, 216, 206));
        p.drawRoundedRect(pill, 3, 3);
        ink = kBlue;
    } else if (state == State::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(178, 190, 178));
        p.drawRoundedRect(pill, 3, 3);
        ink = mix(kBlue, kBlack, 0.3);
        textRect.translate(0, 1);
    }
    // The text follows the key's height but never falls below 8 pixels: a height of 14 gives 11, a
    // height of 9 gives 8.
    p.setFont(labelFont(std::max(8, h - 3), true));
    p.setPen(ink);
    p.drawText(textRect, Qt::AlignCenter, text);
    return img;
}

QImage windowKey(int w, int h, Glyph glyph, State state) {
    QImage img = canvas(w, h, kHead);
    QPainter p(&img);
    setup(p);
    const bool close = glyph == Glyph::Close;
    QColor ink(176, 184, 198);
    QRectF plate(1.5, 1.5, w - 3, h - 3);
    QPointF m = plate.center();
    // Each state but Rest gets a plate, red for closing and grey otherwise. When pressed, the
    // plate darkens and only the mark moves down by a pixel.
    if (state != State::Rest) {
        QColor fill = close ? QColor(206, 72, 58) : QColor(86, 95, 112);
        if (state == State::Pressed) {
            fill = fill.darker(125);
            m += QPointF(0, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(plate, 4, 4);
        ink = kWhite;
    }
    p.setPen(inkPen(ink, 1.6));
    // Any glyph other than Close is drawn as the minimize bar.
    if (close) {
        p.drawLine(m + QPointF(-3.5, -3.5), m + QPointF(3.5, 3.5));
        p.drawLine(m + QPointF(-3.5, 3.5), m + QPointF(3.5, -3.5));
    } else {
        p.drawLine(m + QPointF(-4, 3), m + QPointF(4, 3));
    }
    return img;
}

namespace {
// Used for the tape well in both background and bottomStrip, so the two pictures agree where they
// show the same tape.
const QColor kTapePaper{189, 187, 170};
const QColor kWordsPlate{220, 218, 204};

// Three layers from back to front: a light edge showing one pixel below, the dark rim, and the
// inside 3 pixels in. The inner radius is 2 smaller, so the radius given must be larger than 2.
void drawWell(QPainter& p, const QRectF& r, const QColor& inside, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(r.translated(0, 1), radius, radius);
    p.setBrush(kHead);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(inside);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
}
} // namespace

// Only the width of the head follows the size asked for; the display, tape well and words plate
// have fixed places. In a shorter picture the lower parts are simply clipped.
QImage background(int w, int h) {
    QImage img = canvas(w, h, kFace);
    QPainter p(&img);
    setup(p);
    // the head: a dark band that carries the title, the window keys and the display
    QRectF head(4, -12, w - 8 - 2, 82);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRoundedRect(head.translated(0, 1), 9, 9);
    p.setBrush(kHead);
    p.drawRoundedRect(head, 9, 9);
    // the display well
    QRectF lcd(22, 20, 196, 49);
    p.setBrush(QColor(24, 28, 34));
    p.drawRoundedRect(lcd.adjusted(-1, -1, 1, 1), 5, 5);
    p.setBrush(kLcd);
    p.drawRoundedRect(lcd, 4, 4);
    p.setPen(QPen(QColor(190, 198, 186), 1));
    p.drawLine(QPointF(26, 20.5), QPointF(214, 20.5));
    p.setPen(QPen(QColor(204, 210, 198), 1));
    p.drawLine(QPointF(80, 47.5), QPointF(212, 47.5));
    // the tape well and the words plate below the keypad (seen in the big view)
    drawWell(p, QRectF(11, 259, 219, 90), kTapePaper, 6);
    // Starts 4 pixels below the tape well, which ends at 259 + 90 = 349, and has the same left
    // edge and width.
    QRectF words(11, 353, 219, 75);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(words.translated(0, 1), 6, 6);
    p.setBrush(QColor(150, 148, 132));
    p.drawRoundedRect(words, 6, 6);
    p.setBrush(kWordsPlate);
    p.drawRoundedRect(words.adjusted(1, 1, -1, -1), 5, 5);
    return img;
}

QImage bottomStrip(int w, int h) {
    // The lower edge of the small view: the top of the tape well, the tape peeking out.
    QImage img = canvas(w, h, kFace);
    QPainter p(&img);
    setup(p);
    const double y = h - 5;
    // The rim is 20 high but starts 5 above the bottom, so only its top shows: 3 pixels of dark
    // rim and 2 of paper. Left edge and width are those of the tape well in background.
    QRectF rim(11, y, 219, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(kHead);
    p.drawRoundedRect(rim, 6, 6);
    p.setBrush(kTapePaper);
    p.drawRoundedRect(rim.adjusted(3, 3, -3, 0), 4, 4);
    return img;
}

QImage cornerFrame(int w, int h, int frame, int frames) {
    QImage img = canvas(w, h, kHead);
    QPainter p(&img);
    setup(p);
    QFont f = labelFont(10, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    // The name is kept as an outline rather than drawn as text, so the glint can later fill the
    // very same letters.
    QPainterPath text;
    text.addText(QPointF(2, h - 4.5), f, QStringLiteral("TALLIMO"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 162, 180));
    p.drawPath(text);
    // a small dot of the accent beside the name
    p.setBrush(QColor(92, 150, 214));
    // Placed from the measured end of the name, so it follows when another font makes the letters
    // wider.
    p.drawEllipse(QPointF(text.boundingRect().right() + 5, h - 8.5), 1.8, 1.8);
    // Frame 1 and below show the plain name, and the glint runs from frame 2 to the last.
    if (frame > 1) {
        // the animation: a glint that runs once across the name
        const double t = double(frame - 2) / std::max(1, frames - 2);
        // t goes from 0 at frame 2 to 1 at the last; max keeps the division valid when there are
        // only two frames. With 12 frames and a width of 100, frame 7 gives t = 0.5 and x = 50.
        // The glint reaches 10 to each side, so at x = -12 and x = 112 it is out of sight and the
        // run starts and ends on the plain name.
        const double x = -12 + t * (w + 24);
        QLinearGradient glint(x - 10, 0, x + 10, 0);
        glint.setColorAt(0, QColor(255, 255, 255, 0));
        glint.setColorAt(0.5, QColor(255, 255, 255, 235));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glint);
        p.drawPath(text);
    }
    return img;
}

} // namespace skin_art
