#include "calculator/tape_list_widget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

TapeListWidget::TapeListWidget(Tape& tape, QWidget* parent) : QListWidget(parent), tape_(tape)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_ && row != tape_.selected()) tape_.select(row);
    });
    tape_.setObserver(this);
    tapeReset();
}

TapeListWidget::~TapeListWidget() { tape_.setObserver(nullptr); }

void TapeListWidget::tapeAppended(int index) { insertItem(index, tape_.text(index)); }

void TapeListWidget::tapeReset()
{
    syncing_ = true;
    setUpdatesEnabled(false);
    clear();
    addItems(tape_.lines());
    setUpdatesEnabled(true);
    syncing_ = false;
}

void TapeListWidget::tapeSelected(int index)
{
    syncing_ = true;
    if (index < 0) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(index);
        scrollToItem(item(index));
    }
    syncing_ = false;
}

QMimeData* TapeListWidget::mimeData(const QList<QListWidgetItem*>& items) const
{
    auto* data = new QMimeData;
    if (!items.isEmpty()) data->setText(items.front()->text().trimmed());
    return data;
}

// The right button only opens the menu; the selection stays.
void TapeListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TapeListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TapeListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightReleased(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TapeListWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QListWidget::mouseMoveEvent(event);
}

void TapeListWidget::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit focusGained();
}

// A drop shows the copy effect and changes nothing.
void TapeListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TapeListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TapeListWidget::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
