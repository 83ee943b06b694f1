/*
 * Paints a picture scaled to the widget and reports mouse positions in twips. The setters only
 * replace picture_ and ask for a repaint; paintEvent draws it directly when the sizes match,
 * otherwise through the cached copy in stretched_. The setters leave that cache alone, and
 * paintEvent itself finds out whether it is stale.
 */
#include "calculator/picture_key.h"

#include "platform/ui/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Rounded after scaling, so fractional pixel positions keep their precision. A drag past the left
// or top edge gives negative twips, which inside refuses.
int toTwips(double pixels) {
    return static_cast<int>(std::lround(pixels * platform::kTwipsPerPixel));
}
} // namespace

PictureKey::PictureKey(QWidget* parent, int id, platform::PictureList* list)
    : QWidget(parent), id_(id), list_(list) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void PictureKey::setPicture(const QPixmap& picture) {
    picture_ = picture;
    shownState_ = 0;
    update();
}

void PictureKey::showState(int state) {
    picture_ = list_ ? list_->pictureOr(state) : QPixmap();
    // Recorded even when the key goes blank, so shownState tells what was asked for, not what is
    // visible.
    shownState_ = state;
    update();
}

bool PictureKey::inside(int xTwips, int yTwips) const {
    return xTwips >= 0 && yTwips >= 0 && xTwips <= width() * platform::kTwipsPerPixel &&
           yTwips <= height() * platform::kTwipsPerPixel;
}

void PictureKey::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (picture_.deviceIndependentSize().toSize() == size()) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    // Stretched once per picture and size: a repaint of a small part (the display over the
    // background) then copies pixels instead of scaling the whole picture again.
    const qreal ratio = devicePixelRatioF();
    if (stretched_.isNull() || stretchedFrom_ != picture_.cacheKey() ||
        stretched_.deviceIndependentSize().toSize() != size() || stretched_.devicePixelRatio() != ratio) {
        // Sized in physical pixels: a 20 by 10 key at ratio 2 gets 40 by 20. The ratio set next
        // lets both painters keep using widget coordinates, and the fill is needed because a new
        // pixmap starts with undefined content.
        stretched_ = QPixmap(size() * ratio);
        stretched_.setDevicePixelRatio(ratio);
        stretched_.fill(Qt::transparent);
        QPainter s(&stretched_);
        s.setRenderHint(QPainter::SmoothPixmapTransform);
        s.drawPixmap(QRect(QPoint(), size()), picture_);
        stretchedFrom_ = picture_.cacheKey();
    }
    p.drawPixmap(QPoint(), stretched_);
}

// The base handler is not called, so the event stays accepted and does not go on to the parent
// widget.
void PictureKey::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), toTwips(event->position().x()), toTwips(event->position().y()));
}

void PictureKey::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), toTwips(event->position().x()), toTwips(event->position().y()));
}

void PictureKey::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), toTwips(event->position().x()), toTwips(event->position().y()));
}

void PictureKey::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is also a second press, as the keypad expects of a fast user.
    emit mouseDown(event->button(), toTwips(event->position().x()), toTwips(event->position().y()));
}
