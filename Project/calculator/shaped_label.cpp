#include "calculator/shaped_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

ShapedLabel::ShapedLabel(QWidget* parent) : QFrame(parent) {
    prepared_.setTextFormat(Qt::PlainText);
    prepared_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void ShapedLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void ShapedLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    relayout();
}

void ShapedLabel::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    relayout();
}

QSize ShapedLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(text_) + m.left() + m.right(), fm.height() + m.top() + m.bottom());
}

void ShapedLabel::layout() {
    const QRect area = contentsRect();
    prepared_.setText(text_);
    // As one line while the texts fit; once one is broken into lines (the words line), the
    // next are laid out broken at once, which shows a short text alike and shapes it once.
    auto shape = [&](bool wrap) {
        QTextOption option(alignment_ & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        prepared_.setTextOption(option);
        prepared_.setTextWidth(wrap ? area.width() : -1);
        prepared_.prepare(QTransform(), font());
    };
    wrapped_ = wrapped_ && wordWrap_;
    shape(wrapped_);
    if (!wrapped_ && wordWrap_ && prepared_.size().width() > area.width()) {
        wrapped_ = true;
        shape(true);
    }

    const QSizeF size = prepared_.size();
    qreal x = area.left();
    if (!wrapped_) {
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

QRect ShapedLabel::textBox() const {
    if (text_.isEmpty()) return {};
    // A glyph may reach a little past its advance (italic, bold): one pixel of slack each side.
    QSizeF size = prepared_.size();
    if (wrapped_) size.setWidth(std::max<qreal>(size.width(), contentsRect().width()));
    return QRectF(at_, size).toAlignedRect().adjusted(-2, -1, 2, 1);
}

void ShapedLabel::relayout() {
    const QRect before = textBox();
    layout();
    update(before.united(textBox()));
}

void ShapedLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (frameShape() != QFrame::NoFrame) drawFrame(&p);
    if (text_.isEmpty() || !event->rect().intersects(textBox())) return;
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawStaticText(at_, prepared_);
}

void ShapedLabel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        wrapped_ = false;
        layout();
        update();
        break;
    default:
        break;
    }
}

void ShapedLabel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    wrapped_ = false;
    layout();
}
