/*
 * Looks pictures up by a number counted from 1; the two lookups differ in how they answer a number
 * out of range.
 */
#include "platform/ui/picture_list.h"

#include <stdexcept>
#include <string>

namespace platform {

const QPixmap& PictureList::picture(int index) const {
    if (index < 1 || index > count())
        throw std::out_of_range("picture list has no picture " + std::to_string(index));
    // The reference points into the list, so don't keep it across add or clear.
    return pictures_[index - 1];
}

QPixmap PictureList::pictureOr(int index) const {
    if (index < 1 || index > count()) return QPixmap();
    return pictures_[index - 1];
}

} // namespace platform
