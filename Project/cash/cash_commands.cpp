/*
 * Turns toolbar clicks and released keys into Command values by scanning constant tables; nothing
 * is remembered between calls. A click arrives as a Key string and is compared with the names the
 * control table gives the buttons' controls. A key arrives as code, modifiers and page, and yields
 * a list of commands in the order they are to run. Running them is left to the caller.
 */
#include "cash/cash_commands.h"

#include "platform/keyboard/virtual_keys.h"

#include <QString>

namespace cash {

namespace {

using C = Command;

using Id = CashId;

constexpr ToolButton kButtons[] = {
    {1, Id::Exit, 1, C::Close},
    {2, Id::None, 0, C::None},
    {3, Id::Calculator, 2, C::ShowCalculator},
    {4, Id::None, 0, C::None},
    {5, Id::Save, 11, C::Save},
    {6, Id::Clear, 3, C::Clear},
    {7, Id::Copy, 4, C::CopyWords},
    {8, Id::Paste, 5, C::PasteTotal},
    {9, Id::None, 0, C::None},
    {10, Id::Copy1, 7, C::CopyStartDate},
    {11, Id::Paste1, 8, C::PasteStartDate},
    {12, Id::None, 0, C::None},
    {13, Id::Copy2, 9, C::CopyEndDate},
    {14, Id::Paste2, 10, C::PasteEndDate},
    {15, Id::None, 0, C::None},
    {16, Id::Preview, 6, C::Preview},
    {17, Id::None, 0, C::None},
    {18, Id::Option, 12, C::Options},
    {19, Id::Help, 13, C::Help},
};

// The order in which a clicked button's Key is compared.
constexpr Id kDispatchOrder[] = {Id::Exit,    Id::Clear,  Id::Calculator, Id::Copy,  Id::Paste,
                                 Id::Preview, Id::Paste1, Id::Paste2,     Id::Copy1, Id::Copy2,
                                 Id::Save,    Id::Option, Id::Help};

// Bits of the modifier state: joined with |, Ctrl and Alt make 6, which matches neither a Ctrl row
// (2) nor an Alt row (4).
constexpr int kCtrl = 2, kAlt = 4;

constexpr KeyRow kKeys[] = {
    {vk::Space, kCtrl, KeyPage::Either, C::ShowCalculator},
    {'Z', kCtrl, KeyPage::Either, C::Minimize},
    {'L', kCtrl, KeyPage::Either, C::Clear},
    {'S', kCtrl, KeyPage::Either, C::Save},
    {'P', kCtrl, KeyPage::Either, C::Preview},
    {'O', kCtrl, KeyPage::Either, C::Options},
    {'C', kCtrl, KeyPage::Count, C::CopyWords},
    {'V', kCtrl, KeyPage::Count, C::PasteTotal},
    {'A', kAlt, KeyPage::Count, C::FocusCashDate},
    {'C', kCtrl | kAlt, KeyPage::Calendar, C::CopyStartDate},
    {'V', kCtrl | kAlt, KeyPage::Calendar, C::PasteStartDate},
    {'D', kCtrl | kAlt, KeyPage::Calendar, C::StartToday},
    {'C', kCtrl, KeyPage::Calendar, C::CopyEndDate},
    {'V', kCtrl, KeyPage::Calendar, C::PasteEndDate},
    {'D', kCtrl, KeyPage::Calendar, C::EndToday},
    // F1, which the Help button's tool tip names.
    {vk::F1, 0, KeyPage::Either, C::Help},
};

} // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const ToolButton> toolButtons() {
    return kButtons;
}

QLatin1String buttonKey(const ToolButton& button) {
    const ControlRow<CashId>* row = cashControl(button.control);
    return row ? QLatin1String(row->name) : QLatin1String();
}

// Separators cannot match: their id, CashId::None, is absent from the dispatch order.
Command buttonCommand(QStringView key) {
    for (Id id : kDispatchOrder) {
        for (const ToolButton& b : kButtons)
            if (b.control == id && key == buttonKey(b)) return b.command;
    }
    return C::None;
}

std::span<const KeyRow> keyRows() {
    return kKeys;
}

// A page other than Count takes the Calendar rows. 'C' with modifiers 2 gives CopyWords on the
// Count page and CopyEndDate on the Calendar page; with 6 it gives CopyStartDate there and an
// empty list on the Count page.
std::vector<Command> keyCommands(int keyCode, int modifiers, Page page) {
    std::vector<Command> out;
    const KeyPage pageRows = page == Page::Count ? KeyPage::Count : KeyPage::Calendar;
    for (KeyPage wanted : {KeyPage::Either, pageRows})
        for (const KeyRow& r : kKeys)
            if (r.page == wanted && r.keyCode == keyCode && r.modifiers == modifiers)
                out.push_back(r.command);
    return out;
}

} // namespace cash
