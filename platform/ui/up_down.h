#pragma once
// The up-down control: two small arrow buttons that step the number shown in a buddy text
// box and write the new value into the box as text. It takes no focus, so clicking it
// leaves the focus (and its buddy) where they are; without a buddy it neither shows nor
// changes anything.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int min, int max);
    int maximum() const { return max_; }
    // Attaches to a box (nullptr detaches); the value is read from the box at each step.
    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }
    // What the box's text counts as; by default its leading whole number.
    void setReader(int (*reader)(const QString&)) { reader_ = reader; }

    // One arrow click: +1 or -1, kept within the range.
    void step(int delta);

  signals:
    // After the box got its new text.
    void changed();

  private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QLineEdit* buddy_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int (*reader_)(const QString&) = nullptr;
};

} // namespace platform
