/*
 * Answers a view's queries straight from the tape and turns the tape's notices into Qt model
 * signals, so a view only has to read again.
 */
#include "calculator/tape_model.h"

#include <QMimeData>

TapeModel::TapeModel(Tape& tape, QObject* parent) : QAbstractListModel(parent), tape_(tape) {
    tape_.setObserver(this);
}

TapeModel::~TapeModel() {
    tape_.setObserver(nullptr);
}

int TapeModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows exist only under the invalid root index, and a line has no children.
    return parent.isValid() ? 0 : tape_.count();
}

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= tape_.count()) return {};
    return tape_.text(index.row());
}

Qt::ItemFlags TapeModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the empty area; lines themselves are no drop targets.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QMimeData* TapeModel::mimeData(const QModelIndexList& indexes) const {
    auto* data = new QMimeData;
    if (!indexes.isEmpty() && indexes.front().row() < tape_.count())
        data->setText(tape_.text(indexes.front().row()).trimmed());
    return data;
}

void TapeModel::tapeAppended(int index) {
    // The line is already on the tape; nothing else moves, so the insertion is announced whole.
    beginInsertRows({}, index, index);
    endInsertRows();
}

void TapeModel::tapeRepadded() {
    // On an empty tape the last index would be row -1, so nothing is sent.
    if (tape_.count() > 0) emit dataChanged(index(0), index(tape_.count() - 1), {Qt::DisplayRole});
}

void TapeModel::tapeReset() {
    beginResetModel();
    endResetModel();
}

void TapeModel::tapeSelected(int index) {
    emit lineSelected(index);
}
