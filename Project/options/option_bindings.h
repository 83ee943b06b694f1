#pragma once
// The settings dialog's one table of bound controls: for every control that shows a
// setting, how the opening fills it, what OK stores and what Default puts, by page.
// The window walks it; nothing here knows a widget, so a control is named and its value
// is a number (the index of the selected option or list entry, 0/1 for a check box) or
// a text.
//
//   AppSettings --fill (steps 1..20)--> controls --OK (steps 1..13)--> AppSettings
//                                          ^-- Default (the shown page's rows)
//
// The Default column comes from a default record (defaultsFor), not from a second list
// of values.
#include "options/option_controls.h"

#include <QString>
#include <array>
#include <span>

struct AppSettings;

namespace options {

enum class BoundKind {
    Options, // option buttons, one per value in value order; the value is the selected one's index
    List,    // a drop-down list; the value is its index
    Check,   // a check box; the value is 1 checked, 0 not
    Text,    // a text box
};

enum class DefaultRule {
    Set,         // the control takes the default record's value
    SetAtOnce,   // the same, and the field changes at once (Cancel keeps it)
    DisableOnly, // the controls are disabled; their value stays
    Keep,        // the control keeps what it shows
};

struct Binding {
    int page; // 1 to 7, the tab's position
    BoundKind kind;
    std::array<const char*, 5> controls; // in value order; unused entries are nullptr
    int fillStep;                        // the step of the opening that fills it
    int okStep;                          // the step of OK that stores it; 0 when OK stores nothing
    DefaultRule defaultRule;
    // Field <-> control value. For Options, List and Check: number() gives the value to
    // select (-1: matches none, the controls keep what they show), setNumber() stores one.
    int (*number)(const AppSettings&) = nullptr;
    void (*setNumber)(AppSettings&, int) = nullptr;
    QString (*text)(const AppSettings&) = nullptr;
    void (*setText)(AppSettings&, const QString&) = nullptr;
    // A settings store value of section "Options" outside AppSettings ("Double"), read as
    // a whole number; the window reads and writes it.
    const char* storeKey = nullptr;

    const char* control() const { return controls[0]; }
    int controlCount() const;
};

std::span<const Binding> bindings();

// The row of a control (any of its option buttons); nullptr when none.
const Binding* bindingOf(const char* control);

// The record whose values Default puts: every field at its default, the currency mask
// by the language the dialog shows.
AppSettings defaultsFor(int uiLanguage);

// The number of steps of the opening and of OK.
inline constexpr int kFillSteps = 20;
inline constexpr int kOkSteps = 13;

// ---- pages ----

struct PageInfo {
    std::array<const char*, 8> controls; // the frames and controls the page shows
    bool defaultShown;                   // whether the Default button stands on it
};
// Page 1 to 7.
const PageInfo& pageInfo(int page);

} // namespace options
