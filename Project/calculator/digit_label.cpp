/*
 * Draws one piece of text from a prepared static layout, so that painting only places glyphs
 * already laid out. A change of text, alignment, wrapping, font or size goes through layout(),
 * which leaves the prepared text and its top left corner for paintEvent. The setters repaint just
 * the area the text covered before and covers now.
 */
#include "calculator/digit_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

DigitLabel::DigitLabel(QWidget* parent) : QFrame(parent) {
    // Plain text keeps a character such as "<" from being read as markup.
    prepared_.setTextFormat(Qt::PlainText);
    prepared_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void DigitLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void DigitLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    relayout();
}

void DigitLabel::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    relayout();
}

QSize DigitLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(text_) + m.left() + m.right(), fm.height() + m.top() + m.bottom());
}

void DigitLabel::layout() {
    const QRect area = contentsRect();
    prepared_.setText(text_);
    QTextOption option(alignment_ & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    prepared_.setTextWidth(-1);
    // Wrapping is turned on only for text too wide for the area; text that fits stays unbounded
    // and is placed by hand below.
    if (wordWrap_ && QFontMetricsF(font()).horizontalAdvance(text_) > area.width()) {
        option.setWrapMode(QTextOption::WordWrap);
        prepared_.setTextWidth(area.width());
    }
    prepared_.setTextOption(option);
    // Preparing with the widget's own font must come before size() is read, since the measured
    // size depends on that font.
    prepared_.prepare(QTransform(), font());

    const QSizeF size = prepared_.size();
    // Wrapped text fills the area's width and is aligned inside it by the text option, so x stays
    // at the left edge; shifting it too would align it twice.
    const bool wrapped = prepared_.textWidth() >= 0;
    qreal x = area.left();
    if (!wrapped) {
        const Qt::Alignment h =
            QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight)
            x = area.right() + 1 - size.width();
        else if (h & Qt::AlignHCenter)
            x = area.left() + (area.width() - size.width()) / 2;
    }
    qreal y = area.top();
    if (alignment_ & Qt::AlignBottom)
        y = area.bottom() + 1 - size.height();
    else if (alignment_ & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    // Whole pixels, as a label places its text, so that the glyphs keep their sharp edges.
    at_ = QPointF(std::round(x), std::round(y));
}

QRect DigitLabel::textBox() const {
    if (text_.isEmpty()) return {};
    // A glyph may reach a little past its advance (italic, bold): one pixel of slack each side.
    return QRectF(at_, prepared_.size()).toAlignedRect().adjusted(-2, -1, 2, 1);
}

void DigitLabel::relayout() {
    // The old box has to be taken before layout() overwrites the position, or the remains of a
    // longer previous text would stay on screen.
    const QRect before = textBox();
    layout();
    update(before.united(textBox()));
}

void DigitLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (frameShape() != QFrame::NoFrame) drawFrame(&p);
    if (text_.isEmpty() || !event->rect().intersects(textBox())) return;
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawStaticText(at_, prepared_);
}

void DigitLabel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        layout();
        update();
        break;
    default:
        break;
    }
}

void DigitLabel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layout();
}
