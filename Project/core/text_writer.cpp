/*
 * Writes one text to a control by trying the Qt classes that can carry the given property. The
 * object's real type decides which setter runs, so callers need no casts.
 */
#include "core/text_writer.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

void writeTextRow(QObject* target, TextProperty property, const QString& text) {
    if (!target) return;
    switch (property) {
    case TextProperty::WindowCaption:
        if (auto* w = qobject_cast<QWidget*>(target)) w->setWindowTitle(text);
        break;
    case TextProperty::MenuCaption:
        // QMenu is a widget, not a QAction, so a submenu named by its menu object needs the second
        // cast.
        if (auto* a = qobject_cast<QAction*>(target))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(target))
            m->setTitle(text);
        break;
    case TextProperty::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(target))
            w->setToolTip(text);
        else if (auto* a = qobject_cast<QAction*>(target))
            a->setToolTip(text);
        break;
    case TextProperty::Caption:
        if (auto* l = qobject_cast<QLabel*>(target))
            l->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(target))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(target))
            b->setText(text);
        break;
    }
}
