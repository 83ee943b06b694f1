#pragma once
// LabelEvents: the mouse events of a text area (the display, the words line, the memory
// display) as signals with screen positions, so that the window can handle them by
// name without subclassing the labels that other areas create and style. It only
// watches: the events still go on to the label and from it to the window.
#include <QObject>
#include <QPoint>

class QWidget;

class LabelEvents : public QObject {
    Q_OBJECT
  public:
    // Watches `label`; lives as long as it does.
    explicit LabelEvents(QWidget* label);

  signals:
    void mouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void mouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void mouseMove(Qt::MouseButtons buttons, const QPoint& globalPos);
    // The left button pressed and released over the label.
    void clicked();
    void doubleClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool leftDown_ = false;
};
