/*
 * Draws the tape's lines at one fixed height, with the row index as the only layout. The tape's
 * selection comes in through the model's lineSelected signal and ends in showSelection; a row
 * chosen in the view leaves through currentRowChanged to the model's select. The syncing_ flag
 * keeps the first path from setting off the second. Scrolling counts in rows: firstRow is the
 * scroll bar's value, updateGeometries sets its range, and the pixel methods multiply or divide by
 * rowHeight.
 */
#include "calculator/tape_view.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TapeView::TapeView(Tape& tape, QWidget* parent) : QListView(parent), model_(tape) {
    // Must come before the connections below: setModel gives the view a new selection model, and a
    // connection to an earlier one would hear nothing.
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // An invalid current index becomes -1, the tape's own value for no selection, so
                // the two can be compared.
                const int row = current.isValid() ? current.row() : -1;
                if (!syncing_ && row != model_.tape().selected()) model_.select(row);
            });
    connect(&model_, &TapeModel::lineSelected, this, [this](int row) { showSelection(row); });
    // A reset leaves the view without a current row, so the tape's selection is put back. Slots
    // run in the order of connection, so the view's own reset handling, connected in setModel,
    // comes first.
    connect(&model_, &QAbstractItemModel::modelReset, this,
            [this] { showSelection(model_.tape().selected()); });
    showSelection(model_.tape().selected());
}

// Sets the view's selection from the tape. syncing_ stays set throughout, since the calls here
// raise currentRowChanged, which would otherwise report the row back as the user's choice.
void TapeView::showSelection(int row) {
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    } else {
        const QModelIndex index = model_.index(row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    syncing_ = false;
}

// The right button only opens the menu; the selection stays.
void TapeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

// The signal follows the base handler and goes out for any button, also when no row lies under the
// pointer.
void TapeView::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TapeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightReleased(event->globalPosition().toPoint());
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void TapeView::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QListView::mouseMoveEvent(event);
}

void TapeView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    emit focusGained();
}

// A drop shows the copy effect and changes nothing.
void TapeView::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Accepted anew on each move, wherever the pointer is, so the copy cursor does not depend on the
// row beneath.
void TapeView::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TapeView::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- rows of one height, placed by their index ----

int TapeView::rowHeight() const {
    return qMax(1, fontMetrics().height());
}
int TapeView::firstRow() const {
    return verticalScrollBar()->value();
}
int TapeView::visibleRows() const {
    return qMax(1, viewport()->height() / rowHeight());
}
// Turns the scroll position from rows into pixels: first row 5 at height 16 gives 80.
int TapeView::verticalOffset() const {
    return firstRow() * rowHeight();
}

// Relative to the viewport: with first row 10 and height 16, row 12 starts at y 32, and row 9 at
// -16, just above the visible part.
QRect TapeView::visualRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    return QRect(0, (index.row() - firstRow()) * rowHeight(), viewport()->width(), rowHeight());
}

QModelIndex TapeView::indexAt(const QPoint& point) const {
    if (point.y() < 0) return {};
    const int row = firstRow() + point.y() / rowHeight();
    // A point below the last line gives the invalid index, which counts as empty area.
    return row < count() ? model_.index(row) : QModelIndex();
}

void TapeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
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
    // Moves as little as possible: a row above becomes the first, one below becomes the last whole
    // row. With 6 rows from row 10, row 16 sets the bar to 11, and row 15 leaves it alone.
    case EnsureVisible:
        if (row < firstRow())
            bar->setValue(row);
        else if (row >= firstRow() + rows)
            bar->setValue(row - rows + 1);
        break;
    }
}

// Calls the abstract view directly, so QListView's layout, which visits the rows one by one, does
// not run.
void TapeView::doItemsLayout() {
    QAbstractItemView::doItemsLayout();
}

void TapeView::updateGeometries() {
    QAbstractItemView::updateGeometries();
    const int rows = viewport()->height() / rowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(qMax(1, rows));
    bar->setRange(0, qMax(0, count() - rows));
}

void TapeView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const QRect r = rect.normalized();
    // A rectangle that begins above the viewport is cut at 0, so rows scrolled out at the top are
    // not picked.
    int top = firstRow() + qMax(0, r.top()) / rowHeight();
    int bottom = firstRow() + qMax(0, r.bottom()) / rowHeight();
    bottom = qMin(bottom, count() - 1);
    if (top > bottom) {
        selectionModel()->select(QItemSelection(), flags);
        return;
    }
    selectionModel()->select(QItemSelection(model_.index(top), model_.index(bottom)), flags);
}

// Cuts each range to the rows on screen, including the partly visible one at the bottom. With
// first row 10 and 6 whole rows, a range 12 to 40 becomes 12 to 16.
QRegion TapeView::visualRegionForSelection(const QItemSelection& selection) const {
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

void TapeView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(event->rect(), pal.brush(QPalette::Base));
    const int h = rowHeight();
    const int first = firstRow();
    const int last = qMin(count() - 1, first + visibleRows());
    const int selected = currentIndex().isValid() ? currentIndex().row() : -1;
    const int margin = 2;
    for (int row = first; row <= last; ++row) {
        const QRect r(0, (row - first) * h, viewport()->width(), h);
        // Rows outside the damaged area are skipped, so a small update draws few lines.
        if (!r.intersects(event->rect())) continue;
        // The highlight needs both states: a row that is current but no longer selected is drawn
        // plain.
        const bool isSelected = row == selected && selectionModel()->isRowSelected(row, QModelIndex());
        if (isSelected) p.fillRect(r, pal.brush(QPalette::Highlight));
        p.setPen(pal.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(r.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   model_.tape().text(row));
    }
}

void TapeView::scrollContentsBy(int, int) {
    viewport()->update();
}

// The list view's own handlers would lay out every row again; rows here need no layout.
void TapeView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // The added lines may lengthen the scroll range; the positions of earlier rows follow from
    // their index and need no work.
    updateGeometries();
    viewport()->update();
}

void TapeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    viewport()->update();
}

void TapeView::changeEvent(QEvent* event) {
    // The base handler goes first, so that the range is reckoned after its own response to the new
    // font.
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometries();
}
