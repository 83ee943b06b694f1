/*
 * Marks a field and its caption by changing their palettes.
 */
#include "cash/field_highlight.h"

#include <QLabel>
#include <QPalette>

namespace cash {

void highlight(QWidget* field, QLabel* caption, bool on) {
    const QColor blue(0, 0, 255);
    for (QWidget* w : {field, static_cast<QWidget*>(caption)}) {
        if (!w) continue;
        if (!on) {
            // An empty palette sets no colours of its own, so the widget inherits them again.
            w->setPalette(QPalette());
            continue;
        }
        QPalette p = w->palette();
        // Text colours input fields, WindowText colours labels.
        p.setColor(QPalette::Text, blue);
        p.setColor(QPalette::WindowText, blue);
        w->setPalette(p);
    }
}

} // namespace cash
