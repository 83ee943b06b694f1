#pragma once
// TapeListWidget: the ListBox that shows a Tape. It mirrors the model's lines and
// selection, reports the user's row choice back, and drags a line out as plain text.
#include "calculator/tape.h"

#include <QListWidget>

class TapeListWidget final : public QListWidget, public TapeObserver {
    Q_OBJECT
public:
    explicit TapeListWidget(Tape& tape, QWidget* parent = nullptr);
    ~TapeListWidget() override;

    void tapeAppended(int index) override;
    void tapeReset() override;
    void tapeSelected(int index) override;

signals:
    void doubleClicked();
    void rightReleased(const QPoint& globalPos);
    void pointerMoved();
    void focusGained();

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Tape& tape_;
    bool syncing_ = false;
};
