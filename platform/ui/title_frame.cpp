#include "platform/ui/title_frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace platform {

void TitleFrame::setTitleColour(const QColor& colour) {
    if (colour == titleColour_) return;
    titleColour_ = colour;
    update();
}

void TitleFrame::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    if (titleColour_.isValid()) {
        // Styles draw the title in the option's text colour or in its window text.
        o.textColor = titleColour_;
        o.palette.setColor(QPalette::WindowText, titleColour_);
    }
    p.drawComplexControl(QStyle::CC_GroupBox, o);
}

} // namespace platform
