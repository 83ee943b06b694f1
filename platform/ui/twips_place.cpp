/*
 * Keeps a widget's exact twips in a dynamic property beside the rounded pixels it is moved to.
 * Reading gives the stored values back only while they still round to the widget's present
 * geometry; otherwise the pixels are converted.
 */
#include "platform/ui/twips_place.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
constexpr const char* kPlace = "tallimoTwips";
}

void placeTwips(QWidget* w, double left, double top, double width, double height) {
    if (!w) return;
    // Stored before the move, so that code run by the resize already finds the new place.
    w->setProperty(kPlace, QRectF(left, top, width, height));
    w->setGeometry(twipsRect(left, top, width, height));
}

TwipsPlace twipsOf(const QWidget* w) {
    // No widget gives a place of all zeros.
    if (!w) return {};
    const QVariant v = w->property(kPlace);
    const QRect px = w->geometry();
    if (v.isValid()) {
        const QRectF r = v.toRectF();
        // A control moved or sized since (by its own sizing) counts by its pixels.
        if (twipsRect(r.left(), r.top(), r.width(), r.height()) == px)
            return {r.left(), r.top(), r.width(), r.height()};
    }
    return {double(pixelsToTwips(px.x())), double(pixelsToTwips(px.y())), double(pixelsToTwips(px.width())),
            double(pixelsToTwips(px.height()))};
}

} // namespace platform
