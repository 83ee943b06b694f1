/*
 * Shows a tape as list items, one for each line, and draws them itself at a single row height.
 * Tape changes arrive through the observer calls and are copied into the items; a row the user
 * picks goes the other way, through currentRowChanged to tape_.select. While syncing_ is set, a
 * row change is taken as an echo of the tape and is not sent back. The scroll bar's value is the
 * index of the first visible row, and placing, hit testing and painting reckon from it.
 */
#include "calculator/tape_list_widget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TapeListWidget::TapeListWidget(Tape& tape, QWidget* parent) : QListWidget(parent), tape_(tape) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Without tracking, Qt sends moves only while a button is held, and pointerMoved would miss
    // plain hovering.
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Copy rather than move: after a move drag Qt removes the dragged row from the list.
    setDefaultDropAction(Qt::CopyAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_ && row != tape_.selected()) tape_.select(row);
    });
    tape_.setObserver(this);
    tapeReset();
}

// The tape keeps a bare pointer to its observer, so it is taken back here; the tape must outlive
// the widget.
TapeListWidget::~TapeListWidget() {
    tape_.setObserver(nullptr);
}

void TapeListWidget::tapeAppended(int index) {
    insertItem(index, tape_.text(index));
}

void TapeListWidget::tapeReset() {
    // Clearing moves the current row to -1; unguarded, that would reach tape_.select and drop the
    // tape's own selection.
    syncing_ = true;
    setUpdatesEnabled(false);
    clear();
    addItems(tape_.lines());
    setUpdatesEnabled(true);
    syncing_ = false;
}

// The current row and the selected items are separate states in Qt, so -1 drops both. Other
// indexes must name an existing item.
void TapeListWidget::tapeSelected(int index) {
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

// The caller owns the result. With no items it is an empty object, not null; in single selection
// the first item is the whole choice.
QMimeData* TapeListWidget::mimeData(const QList<QListWidgetItem*>& items) const {
    auto* data = new QMimeData;
    if (!items.isEmpty()) data->setText(items.front()->text().trimmed());
    return data;
}

// The right button only opens the menu; the selection stays.
void TapeListWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TapeListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// The right release stops here and is reported in screen coordinates, the form a popup menu needs
// for its place.
void TapeListWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightReleased(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TapeListWidget::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QListWidget::mouseMoveEvent(event);
}

void TapeListWidget::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    emit focusGained();
}

// A drop shows the copy effect and changes nothing.
void TapeListWidget::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TapeListWidget::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The base handler is left out because it would offer the data to the model as new rows, and the
// list would no longer match the tape.
void TapeListWidget::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- rows of one height, placed by their index ----

int TapeListWidget::rowHeight() const {
    return qMax(1, fontMetrics().height());
}
int TapeListWidget::firstRow() const {
    return verticalScrollBar()->value();
}
// Counts whole rows only: 100 pixels at height 16 give 6, with a strip of 4 left over.
int TapeListWidget::visibleRows() const {
    return qMax(1, viewport()->height() / rowHeight());
}
int TapeListWidget::verticalOffset() const {
    return firstRow() * rowHeight();
}

QRect TapeListWidget::visualRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    return QRect(0, (index.row() - firstRow()) * rowHeight(), viewport()->width(), rowHeight());
}

// The inverse of visualRect for y; x plays no part. A negative y is refused first, because -5 / 16
// truncates to 0 and would hit the first row.
QModelIndex TapeListWidget::indexAt(const QPoint& point) const {
    if (point.y() < 0) return {};
    const int row = firstRow() + point.y() / rowHeight();
    return row < count() ? model()->index(row, 0) : QModelIndex();
}

void TapeListWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    // The scroll bar clamps its value, so the range must take in the latest rows before a new
    // value is set.
    updateGeometries();
    const int row = index.row();
    const int rows = visibleRows();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        bar->setValue(row - rows + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - rows / 2);
        break;
    case EnsureVisible:
        if (row < firstRow())
            bar->setValue(row);
        else if (row >= firstRow() + rows)
            bar->setValue(row - rows + 1);
        break;
    }
}

void TapeListWidget::doItemsLayout() {
    QAbstractItemView::doItemsLayout();
}

// Passes over QListView's version, which sets the range from its own layout. The range ends where
// the last row meets the bottom: 30 rows with 6 fitting give a maximum of 24.
void TapeListWidget::updateGeometries() {
    QAbstractItemView::updateGeometries();
    const int rows = viewport()->height() / rowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(qMax(1, rows));
    bar->setRange(0, qMax(0, count() - rows));
}

void TapeListWidget::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const QRect r = rect.normalized();
    int top = firstRow() + qMax(0, r.top()) / rowHeight();
    int bottom = firstRow() + qMax(0, r.bottom()) / rowHeight();
    bottom = qMin(bottom, count() - 1);
    // Below the last row nothing is hit: with 3 rows of height 16, y 60 gives top 3 and bottom 2.
    // The empty selection still goes out, so that flags that clear take effect.
    if (top > bottom) {
        selectionModel()->select(QItemSelection(), flags);
        return;
    }
    selectionModel()->select(QItemSelection(model()->index(top, 0), model()->index(bottom, 0)), flags);
}

QRegion TapeListWidget::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstRow();
    const int last = first + visibleRows();
    for (const QItemSelectionRange& range : selection) {
        const int top = qMax(range.top(), first);
        const int bottom = qMin(range.bottom(), last);
        if (top <= bottom)
            region +=
                QRect(0, (top - first) * rowHeight(), viewport()->width(), (bottom - top + 1) * rowHeight());
    }
    return region;
}

void TapeListWidget::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(event->rect(), pal.brush(QPalette::Base));
    const int h = rowHeight();
    const int first = firstRow();
    // One row past the whole ones, so that the strip at the bottom shows the start of the next
    // line.
    const int last = qMin(count() - 1, first + visibleRows());
    const int selected = currentRow();
    const int margin = 2;
    for (int row = first; row <= last; ++row) {
        const QRect r(0, (row - first) * h, viewport()->width(), h);
        if (!r.intersects(event->rect())) continue;
        const bool isSelected = row == selected && selectionModel()->isRowSelected(row, QModelIndex());
        if (isSelected) p.fillRect(r, pal.brush(QPalette::Highlight));
        p.setPen(pal.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(r.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   item(row)->text());
    }
}

// The distances come in scroll bar units, here rows and not pixels, so the viewport is repainted
// whole instead of being shifted.
void TapeListWidget::scrollContentsBy(int, int) {
    viewport()->update();
}

// The list view's own handlers would lay out every row again; rows here need no layout.
void TapeListWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

// The rows are still present at this point; update() only queues the repaint, which runs after
// they have gone.
void TapeListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    viewport()->update();
}

void TapeListWidget::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    // Row height comes from the font, so a new font changes how many rows fit and with that the
    // scroll range.
    if (event->type() == QEvent::FontChange) updateGeometries();
}
