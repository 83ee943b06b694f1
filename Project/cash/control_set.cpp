/*
 * Turns a described control, given by kind, name, place and caption, into a Qt object under its
 * parent, and later checks objects against a kind and writes their texts. makeControl first tries
 * to add an item to a toolbar, tab strip or menu, and otherwise creates a child widget. A tab has
 * no object of its own, so its strip stands for it throughout and the index tells the tabs apart.
 * Parents must exist before their children, and a control that cannot be made ends the program
 * through missingControl.
 */
#include "cash/control_set.h"

#include "core/text_writer.h"
#include "platform/ui/title_frame.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

namespace cash {

namespace {

QString text(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Returns nullptr for the window and for kinds that are only items of a parent; makeControl treats
// that as a failure.
QWidget* makeWidget(ControlKind kind, QWidget* parent) {
    switch (kind) {
    case ControlKind::ToolBar:
        return new QToolBar(parent);
    case ControlKind::TabStrip:
        return new QTabBar(parent);
    case ControlKind::Frame:
        return new QGroupBox(parent);
    case ControlKind::TitleFrame:
        return new platform::TitleFrame(parent);
    case ControlKind::Label:
        return new QLabel(parent);
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::DatePicker:
        return new QDateEdit(parent);
    case ControlKind::MonthView:
        return new QCalendarWidget(parent);
    case ControlKind::UpDown:
        return new platform::UpDown(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::Button:
        return new QPushButton(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Menu:
        return new QMenu(parent);
    default:
        return nullptr;
    }
}

// The items that a toolbar, a tab strip or a menu holds.
QObject* makeItem(ControlKind kind, const QString& caption, QObject* parent) {
    // At most one of the three casts succeeds. An item whose parent is of the wrong type therefore
    // gives nullptr.
    auto* toolbar = qobject_cast<QToolBar*>(parent);
    auto* menu = qobject_cast<QMenu*>(parent);
    auto* tabs = qobject_cast<QTabBar*>(parent);
    switch (kind) {
    case ControlKind::ToolButton:
        return toolbar ? toolbar->addAction(caption) : nullptr;
    case ControlKind::ToolSeparator:
        return toolbar ? toolbar->addSeparator() : nullptr;
    case ControlKind::Tab:
        if (!tabs) return nullptr;
        tabs->addTab(caption);
        // The strip is returned because Qt has no object for a single tab.
        return tabs;
    case ControlKind::MenuItem:
        return menu ? menu->addAction(caption) : nullptr;
    case ControlKind::MenuSeparator:
        return menu ? menu->addSeparator() : nullptr;
    case ControlKind::Menu:
        // A submenu; a menu of the window is a popup of its own.
        return menu ? menu->addMenu(caption) : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// For the window kind, parent is the window itself: it is named and captioned, not created. Other
// kinds are created below their parent, which owns them.
QObject* makeControl(ControlKind kind, const char* name, const TwipsBox& place, const char* caption,
                     QObject* parent) {
    const QString shown = text(caption);
    if (kind == ControlKind::Window) {
        auto* window = qobject_cast<QWidget*>(parent);
        if (!window) missingControl(-1, 0, name);
        window->setObjectName(text(name));
        if (caption) writeTextRow(window, TextProperty::WindowCaption, shown);
        return window;
    }
    QObject* control = makeItem(kind, shown, parent);
    if (!control) {
        auto* parentWidget = qobject_cast<QWidget*>(parent);
        // Reached by ordinary widgets and by a menu whose parent is no menu, which becomes a popup
        // of the window. An item with the wrong parent also comes here, gets nullptr from
        // makeWidget and stops the program.
        control = parentWidget ? makeWidget(kind, parentWidget) : nullptr;
        if (!control) missingControl(-1, 0, name);
        // Items already received their caption when they were added, so only widgets need it
        // written.
        if (caption) writeTextRow(control, TextProperty::Caption, shown);
    }
    // Naming a tab would rename the whole strip, since the strip is the object returned for it.
    if (kind != ControlKind::Tab && name && *name) control->setObjectName(text(name));
    // A box with neither width nor height leaves the place to a layout. Actions are not widgets
    // and are passed over by the cast.
    if (place.isSet())
        if (auto* widget = qobject_cast<QWidget*>(control))
            platform::placeTwips(widget, place.left, place.top, place.width, place.height);
    return control;
}

// A null object is of no kind, since the casts pass null through and each case then yields false.
bool isKind(const QObject* object, ControlKind kind) {
    const auto* action = qobject_cast<const QAction*>(object);
    switch (kind) {
    case ControlKind::Window:
        return object && object->isWidgetType();
    case ControlKind::ToolButton:
    case ControlKind::MenuItem:
        // Separators and submenu entries are QActions too, so both are excluded here.
        return action && !action->isSeparator() && !action->menu();
    case ControlKind::ToolSeparator:
    case ControlKind::MenuSeparator:
        return action && action->isSeparator();
    case ControlKind::ToolBar:
        return qobject_cast<const QToolBar*>(object);
    case ControlKind::TabStrip:
    case ControlKind::Tab:
        return qobject_cast<const QTabBar*>(object);
    case ControlKind::Frame:
        // The second test keeps a title frame from also passing as a plain frame.
        return qobject_cast<const QGroupBox*>(object) && !qobject_cast<const platform::TitleFrame*>(object);
    case ControlKind::TitleFrame:
        return qobject_cast<const platform::TitleFrame*>(object);
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(object);
    case ControlKind::TextBox:
        return qobject_cast<const QLineEdit*>(object);
    case ControlKind::DatePicker:
        return qobject_cast<const QDateEdit*>(object);
    case ControlKind::MonthView:
        return qobject_cast<const QCalendarWidget*>(object);
    case ControlKind::UpDown:
        return qobject_cast<const platform::UpDown*>(object);
    case ControlKind::ComboBox:
        return qobject_cast<const QComboBox*>(object);
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(object);
    case ControlKind::ListBox:
        return qobject_cast<const QListWidget*>(object);
    case ControlKind::Menu:
        return qobject_cast<const QMenu*>(object);
    }
    return false;
}

// Tab indexes count from 1 in the rows and from 0 in Qt, so index 3 writes tab 2. Other kinds
// ignore the index.
void writeControlText(QObject* target, ControlKind kind, int index, TextProperty property,
                      const QString& text) {
    if (kind == ControlKind::Tab) {
        if (auto* tabs = qobject_cast<QTabBar*>(target)) tabs->setTabText(index - 1, text);
        return;
    }
    writeTextRow(target, property, text);
}

// qFatal does not return, and makeControl relies on that when it uses a pointer right after the
// check. It passes -1 as the id because it knows only the name.
void missingControl(int id, int index, const char* wanted) {
    qFatal("no control %d(%d) for %s", id, index, wanted ? wanted : "?");
}

} // namespace cash
