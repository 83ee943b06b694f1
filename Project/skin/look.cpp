#include "skin/look.h"

namespace skin {

bool LookPicture::isNull() const {
    return std::visit([](const auto& p) { return p.isNull(); }, picture_);
}

int LookPicture::width() const {
    return std::visit([](const auto& p) { return p.width(); }, picture_);
}

int LookPicture::height() const {
    return std::visit([](const auto& p) { return p.height(); }, picture_);
}

QPixmap LookPicture::pixmap() const {
    if (const QPixmap* drawn = std::get_if<QPixmap>(&picture_)) return *drawn;
    return QPixmap::fromImage(std::get<QImage>(picture_));
}

} // namespace skin
