#pragma once
// PictureKey: an image control that stretches its picture over its own rectangle,
// with no border and no focus. The 44 keys of the calculator are PictureKeys, and so
// are the background, the edge strips and the corner. Mouse events are passed on with
// the position in twips of the key's own coordinates, as the key handlers test it.
#include "platform/ui/picture_list.h"

#include <QPixmap>
#include <QWidget>

class PictureKey : public QWidget {
    Q_OBJECT
  public:
    explicit PictureKey(QWidget* parent = nullptr, int id = 0, platform::PictureList* list = nullptr);

    int id() const { return id_; }
    platform::PictureList* list() const { return list_; }

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // Shows picture `state` of the key's own list (1 resting, 2 hover, 3 pressed or on,
    // 4 hover while on); a list that lacks it leaves the key blank.
    void showState(int state);
    // The state last shown through showState, 0 after setPicture.
    int shownState() const { return shownState_; }

    // 0 <= x <= Width and 0 <= y <= Height, in twips, both edges included.
    bool inside(int xTwips, int yTwips) const;

  signals:
    void mouseDown(Qt::MouseButton button, int xTwips, int yTwips);
    void mouseUp(Qt::MouseButton button, int xTwips, int yTwips);
    // `buttons`: the buttons held during the move.
    void mouseMove(Qt::MouseButtons buttons, int xTwips, int yTwips);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int id_;
    platform::PictureList* list_;
    QPixmap picture_;
    int shownState_ = 0;
    QPixmap stretched_; // picture_ stretched to the key's size
    qint64 stretchedFrom_ = 0;
};
