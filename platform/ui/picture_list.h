#pragma once
// PictureList: an ordered list of pictures counted from 1, as the window's image
// lists are. A look appends its pictures one by one and empties the lists before the
// next look; pictures are implicitly shared, so every list holds its own copy cheaply.
#include <QList>
#include <QPixmap>

namespace platform {

class PictureList {
  public:
    // Appends a copy; it takes the next number.
    void add(const QPixmap& picture) { pictures_.append(picture); }
    // Picture `index` (1 to count()); an index out of range throws std::out_of_range,
    // the failure of a statement that asks a list for a picture it lacks.
    const QPixmap& picture(int index) const;
    // Picture `index`, or an empty picture when the list lacks it.
    QPixmap pictureOr(int index) const;
    int count() const { return static_cast<int>(pictures_.size()); }
    bool isEmpty() const { return pictures_.isEmpty(); }
    void clear() { pictures_.clear(); }

  private:
    QList<QPixmap> pictures_;
};

} // namespace platform
