#pragma once
// TapeModel: the tape as a list model, for the ListBox to show. It holds no copy of the
// lines: every row is read from the Tape, and the Tape tells it what changed (an appended
// line, re-padded lines, a new tape, the selection).
#include "calculator/tape.h"

#include <QAbstractListModel>

class TapeModel final : public QAbstractListModel, public TapeObserver {
    Q_OBJECT
  public:
    explicit TapeModel(Tape& tape, QObject* parent = nullptr);
    ~TapeModel() override;

    const Tape& tape() const { return tape_; }
    // The user's choice of a row: the tape's selection follows.
    void select(int row) { tape_.select(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A line dragged out is its text without the padding blanks.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

    void tapeAppended(int index) override;
    void tapeRepadded() override;
    void tapeReset() override;
    void tapeSelected(int index) override;

  signals:
    // The tape's selection changed (-1: none).
    void lineSelected(int row);

  private:
    Tape& tape_;
};
