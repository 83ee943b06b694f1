#pragma once
// The controls of one window, made from its table (cash/control_rows.h) in the table's order:
// each named, placed and captioned by its row, and found again by id. A lookup by an id that
// no row has, or of another class than its row makes, is a fault of the program: it stops the
// program at once instead of acting on nothing.
#include "cash/control_rows.h"

#include <QWidget>
#include <cstddef>
#include <span>
#include <vector>

namespace cash {

// What a row of `kind` makes inside `parent`: a new control, or an item added to the toolbar,
// tab strip or menu that `parent` is (a tab: the tab strip itself); the window row names and
// captions `parent`, the window, and gives it back.
QObject* makeControl(ControlKind kind, const char* name, const TwipsBox& place, const char* caption,
                     QObject* parent);
// Whether `object` is of the class that rows of `kind` make.
bool isKind(const QObject* object, ControlKind kind);
// A text row written into its control (a tab: the index-th tab of its strip).
void writeControlText(QObject* target, ControlKind kind, int index, TextProperty property,
                      const QString& text);
[[noreturn]] void missingControl(int id, int index, const char* wanted);

template <class Id> class ControlSet {
  public:
    // The window row names `window`; every other row makes its control inside its parent's.
    void build(std::span<const ControlRow<Id>> rows, QWidget& window) {
        rows_ = rows;
        objects_.assign(rows.size(), nullptr);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ControlRow<Id>& row = rows[i];
            QObject* parent = row.kind == ControlKind::Window ? &window : object(row.parent);
            if (!parent) missingControl(int(row.parent), 0, row.name);
            objects_[i] = makeControl(row.kind, row.name, row.place, row.caption, parent);
        }
    }

    // The row and the control of `ref`; nullptr when no row has it.
    const ControlRow<Id>* row(ControlRef<Id> ref) const {
        const std::size_t i = find(ref);
        return i < rows_.size() ? &rows_[i] : nullptr;
    }
    QObject* object(ControlRef<Id> ref) const {
        const std::size_t i = find(ref);
        return i < rows_.size() ? objects_[i] : nullptr;
    }
    // The control as the class its row makes.
    template <class T> T* get(Id id, int index = 0) const {
        T* control = qobject_cast<T*>(object({id, index}));
        if (!control) missingControl(int(id), index, T::staticMetaObject.className());
        return control;
    }
    void write(const ControlText<Id>& text, int language) const {
        const ControlRow<Id>* r = row(text.control);
        if (!r) missingControl(int(text.control.id), text.control.index, "text row");
        writeControlText(object(text.control), r->kind, text.control.index, text.property,
                         text.text(language));
    }

  private:
    std::size_t find(ControlRef<Id> ref) const {
        if (ref.id == Id::None) return rows_.size();
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].control == ref) return i;
        return rows_.size();
    }

    std::span<const ControlRow<Id>> rows_;
    std::vector<QObject*> objects_;
};

} // namespace cash
