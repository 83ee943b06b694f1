/*
 * Ties the toolbar's ready-made actions to one signal carrying the button's key, and keeps them by
 * number so that CCash can enable or disable them as the page and clipboard change.
 */
#include "cash/cash_toolbar.h"

#include "cash/cash_commands.h"
#include "cash/toolbar_art.h"
#include "platform/ui/twips_place.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr double kToolbarHeight = 420;

} // namespace

CashToolbar::CashToolbar(const cash::ControlSet<cash::CashId>& controls)
    : Toolbar(controls.get<QToolBar>(cash::CashId::Toolbar)) {
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(16, 16));
    for (const cash::ToolButton& b : cash::toolButtons()) {
        if (b.control == cash::CashId::None) continue;
        auto* a = controls.get<QAction>(b.control);
        const QString key = QString(cash::buttonKey(b));
        a->setIcon(cash_art::toolbarPicture(b.picture));
        a->setData(key);
        // The key is captured by value, since the local is gone by the time of a click.
        connect(a, &QAction::triggered, this, [this, key] { emit clicked(key); });
        buttons_[b.index] = a;
    }
    // The window opens on the count page, where these stay off; on the Calendar page 11 and 14
    // also need a date on the clipboard.
    for (int i : {10, 11, 13, 14})
        setEnabled(i, false);
}

void CashToolbar::flatLook() {
    const auto buttons = Toolbar->findChildren<QToolButton*>();
    for (QToolButton* b : buttons)
        b->setAutoRaise(true);
}

void CashToolbar::setEnabled(int index, bool enabled) {
    // Slot 0 stays empty, so button numbers index the array directly.
    if (index < 1 || index > 19) return;
    if (QAction* a = buttons_[index]) a->setEnabled(enabled);
}

void CashToolbar::place(double windowWidth) {
    platform::placeTwips(Toolbar, 0, 0, windowWidth, kToolbarHeight);
}
