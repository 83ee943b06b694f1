#pragma once
// The rows that create a window's controls, one table per window (cash_controls.h,
// preview_controls.h): each control's typed id (and its index in a control array), its kind,
// its object name as designed, the control it sits in, its place in twips and its caption as
// designed. The window builds its controls from its table, in the table's order (which is
// the order of the Tab key), and finds them by id (cash/control_set.h); its text rows, its
// toolbar rows and its menus name the controls by the same ids, never by a string.
#include "core/texts.h"

#include <QString>
#include <cstdint>

namespace cash {

// What a row makes. The window row names the window itself; a tab, a toolbar button, a menu
// item and a separator are items added to their parent (a tab strip, a toolbar, a menu).
enum class ControlKind : std::uint8_t {
    Window,
    ToolBar,       // QToolBar
    ToolButton,    // a QAction of its toolbar
    ToolSeparator, // a separator of its toolbar
    TabStrip,      // QTabBar
    Tab,           // a tab of its tab strip, the n-th by its index
    Frame,         // QGroupBox
    TitleFrame,    // platform::TitleFrame, a frame whose title can take a colour
    Label,         // QLabel
    TextBox,       // QLineEdit
    DatePicker,    // QDateEdit
    MonthView,     // QCalendarWidget
    UpDown,        // platform::UpDown
    ComboBox,      // QComboBox
    Button,        // QPushButton
    ListBox,       // QListWidget
    Menu,          // QMenu: a popup of the window, or a submenu of its parent menu
    MenuItem,      // a QAction of its menu
    MenuSeparator, // a separator of its menu
};

// A control by its id and, in a control array, its index (0 for any other control).
template <class Id> struct ControlRef {
    Id id;
    int index = 0;
    constexpr ControlRef(Id control, int element = 0) : id(control), index(element) {}
    friend constexpr bool operator==(ControlRef, ControlRef) = default;
};

// A place in twips; all zero for a control that a layout places.
struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
    constexpr bool isSet() const { return width != 0 || height != 0; }
};

template <class Id> struct ControlRow {
    ControlRef<Id> control; // Id::None for an unnamed separator
    ControlKind kind;
    const char* name; // the object name as designed (UTF-8); "" for a tab or an unnamed separator
    Id parent;        // Id::None for the window row
    TwipsBox place{};
    const char* caption = nullptr; // as designed (UTF-8); the language step writes the others
};

// A fixed text by control: the property written, in English and in Russian (UTF-8), written
// exactly as listed (trailing blanks and "&" access keys included).
template <class Id> struct ControlText {
    ControlRef<Id> control;
    TextProperty property;
    const char* english;
    const char* russian;
    // Language 0 English, anything else Russian.
    QString text(int language) const {
        return rowText(TextRow{nullptr, property, english, russian}, language);
    }
};

} // namespace cash
