/*
 * Turns one widget's mouse events into signals through a Qt event filter: the constructor installs
 * it, and Qt then hands events to eventFilter before the widget sees them. A left press sets
 * leftDown_, and the next left release reads and clears it to decide on a click.
 */
#include "calculator/label_events.h"

#include <QMouseEvent>
#include <QWidget>

LabelEvents::LabelEvents(QWidget* label) : QObject(label) {
    label->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held, so mouseMove would miss plain
    // hovering.
    label->setMouseTracking(true);
}

bool LabelEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) leftDown_ = true;
        emit mouseDown(e->button(), e->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Settled before leftDown_ is cleared, and sent after mouseUp. A press released outside
        // the rectangle gives mouseUp alone.
        const bool click = e->button() == Qt::LeftButton && leftDown_ &&
                           static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton) leftDown_ = false;
        emit mouseUp(e->button(), e->globalPosition().toPoint());
        if (click) emit clicked();
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // the second press of a double click is no click of its own
            leftDown_ = false;
            emit doubleClicked();
        } else {
            emit mouseDown(e->button(), e->globalPosition().toPoint());
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        emit mouseMove(e->buttons(), e->globalPosition().toPoint());
        return false;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
