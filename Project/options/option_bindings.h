#pragma once
// The settings dialog's one table of bound controls: for every control that shows a
// setting, how the opening fills it, what OK stores and what Default puts. The window walks
// it; nothing here knows a widget, so a control is named by its OptionsId and its value is a
// number (the index of the selected option or list entry, 0/1 for a check box) or a text.
// The kind of value follows from the kind of the control (option buttons, a list, a check
// box, a text box).
//
//   AppSettings --fillSteps()--> controls --okSteps()--> AppSettings
//                                   ^-- Default (the shown page's rows, in table order)
//
// The opening and OK walk their own list of steps in the order they run: a bound row, or a
// step of the dialog's own (an example drawn, the controls a value enables). The Default
// column comes from a default record (defaultsFor), not from a second list of values.
#include "options/option_controls.h"

#include <QString>
#include <span>

struct AppSettings;

namespace options {

enum class DefaultRule {
    Set,         // the control takes the default record's value
    SetAtOnce,   // the same, and the field changes at once (Cancel keeps it)
    DisableOnly, // the controls are disabled; their value stays
    Keep,        // the control keeps what it shows
};

struct Binding {
    ControlList controls; // option buttons in value order; otherwise the one control
    DefaultRule defaultRule;
    // Field <-> control value. For option buttons, lists and check boxes: number() gives the
    // value to select (-1: matches none, the controls keep what they show), setNumber() stores
    // one.
    int (*number)(const AppSettings&) = nullptr;
    void (*setNumber)(AppSettings&, int) = nullptr;
    QString (*text)(const AppSettings&) = nullptr;
    void (*setText)(AppSettings&, const QString&) = nullptr;
    // A settings store value of section "Options" outside AppSettings ("Double"), read as
    // a whole number; the window reads and writes it.
    const char* storeKey = nullptr;

    OptionsId control() const { return controls[0]; }
    ControlKind kind() const { return controlRow(control()).kind; }
    Page page() const { return controlRow(control()).page; }
};

std::span<const Binding> bindings();

// The row of a control (any of its option buttons); nullptr when none.
const Binding* bindingOf(OptionsId control);

// The record whose values Default puts: every field at its default, the currency mask
// by the language the dialog shows.
AppSettings defaultsFor(int uiLanguage);

// ---- the opening's filling and OK, step by step ----

enum class Fill : std::uint8_t {
    Bound,             // the row of `row` filled from AppSettings or the store
    TapeExample,       // the example of the selected tape style drawn
    WordsPrefixBox,    // the words prefix box enabled while its check box is checked
    LightOptions,      // the light options enabled while a hot key is chosen
    CloseRefused,      // CloseAllowed := false
    FontPage,          // fillFontPage
    FadeLevel,         // r := 128
    CurrencyMaskFrame, // the currency mask frame brought in line with its option
    NumberMaskFrame,   // the number mask frame likewise
    CurrencyExamples,  // the currency words page's examples
    ShowPage,          // showPage for the selected tab
};
struct FillStep {
    Fill does;
    OptionsId row = OptionsId::Options;
};

enum class Ok : std::uint8_t {
    Bound,             // the row of `row` stored into AppSettings or the store
    FontPage,          // applyFontPage
    CalcDecimalPlaces, // the calculator takes the decimal places
    CalcWords,         // the calculator's words line and tool tips anew
};
struct OkStep {
    Ok does;
    OptionsId row = OptionsId::Options;
};

// In the order they run.
std::span<const FillStep> fillSteps();
std::span<const OkStep> okSteps();

// ---- pages ----

struct PageInfo {
    ControlList shown; // the frames and controls the page shows
    bool defaultShown; // whether the Default button stands on it
};
// Page 1 to 7.
const PageInfo& pageInfo(int page);

} // namespace options
