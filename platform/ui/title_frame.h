#pragma once
// A frame whose title can be drawn in a colour of its own, while the controls inside keep
// their colours and their type (a style sheet on the frame would take the frame's type
// away from them).
#include <QColor>
#include <QGroupBox>

namespace platform {

class TitleFrame : public QGroupBox {
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;

    // An invalid colour gives the title back the frame's own text colour.
    void setTitleColour(const QColor& colour);
    QColor titleColour() const { return titleColour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor titleColour_;
};

} // namespace platform
