/*
 * Turns a look's picture into a pixmap, from built-in art if set, else from its own image.
 */
#include "skin/look.h"

namespace skin {

// Stores only the address, so `art` must outlive the picture and its copies.
LookPicture LookPicture::ofArt(const QPixmap& art) {
    LookPicture picture;
    picture.art_ = &art;
    return picture;
}

QPixmap LookPicture::pixmap() const {
    return art_ ? *art_ : QPixmap::fromImage(image_);
}

void LookPicture::appendTo(platform::PictureList& list) const {
    if (art_)
        list.add(*art_);
    else
        list.add(QPixmap::fromImage(image_));
}

} // namespace skin
