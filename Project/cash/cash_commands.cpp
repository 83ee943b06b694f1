#include "cash/cash_commands.h"

#include "platform/keyboard/virtual_keys.h"

#include <QString>

namespace cash {

namespace {

using C = Command;

constexpr ToolButton kButtons[] = {
    {1, "Exit", 1, C::Close},
    {2, nullptr, 0, C::None},
    {3, "Calculator", 2, C::ShowCalculator},
    {4, nullptr, 0, C::None},
    {5, "Save", 11, C::Save},
    {6, "Clear", 3, C::Clear},
    {7, "Copy", 4, C::CopyWords},
    {8, "Paste", 5, C::PasteTotal},
    {9, nullptr, 0, C::None},
    {10, "Copy1", 7, C::CopyStartDate},
    {11, "Paste1", 8, C::PasteStartDate},
    {12, nullptr, 0, C::None},
    {13, "Copy2", 9, C::CopyEndDate},
    {14, "Paste2", 10, C::PasteEndDate},
    {15, nullptr, 0, C::None},
    {16, "Preview", 6, C::Preview},
    {17, nullptr, 0, C::None},
    {18, "Option", 12, C::Options},
    {19, "Help", 13, C::Help},
};

// The order in which a clicked button's Key is compared.
constexpr const char* kDispatchOrder[] = {"Exit",    "Clear",  "Calculator", "Copy",  "Paste",
                                          "Preview", "Paste1", "Paste2",     "Copy1", "Copy2",
                                          "Save",    "Option", "Help"};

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

std::span<const ToolButton> toolButtons() {
    return kButtons;
}

Command buttonCommand(QStringView key) {
    for (const char* k : kDispatchOrder) {
        if (key != QLatin1String(k)) continue;
        for (const ToolButton& b : kButtons)
            if (b.key && qstrcmp(b.key, k) == 0) return b.command;
    }
    return C::None;
}

std::span<const KeyRow> keyRows() {
    return kKeys;
}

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
