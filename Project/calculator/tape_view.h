#pragma once
// TapeView: the ListBox that shows a Tape through its TapeModel. It follows the tape's
// selection, reports the user's row choice back, and drags a line out as plain text.
// Its rows all have one height, so it places and paints them itself: the list view's
// own layout walks every row on each insert, which a long tape cannot afford.
#include "calculator/tape_model.h"

#include <QListView>

class TapeView final : public QListView {
    Q_OBJECT
  public:
    explicit TapeView(Tape& tape, QWidget* parent = nullptr);

  signals:
    void doubleClicked();
    void rightReleased(const QPoint& globalPos);
    void pointerMoved();
    void focusGained();

  public:
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  protected:
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    int rowHeight() const;
    int firstRow() const;
    int visibleRows() const;
    int count() const { return model_.rowCount(); }
    void showSelection(int row);

    TapeModel model_;
    bool syncing_ = false;
};
