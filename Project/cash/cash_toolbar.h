#pragma once
// The cash window's toolbar: its 19 buttons by index (cash_commands.h) with their pictures,
// the flat look and which buttons are enabled. A click is `clicked` with the button's Key.
#include "cash/cash_controls.h"
#include "cash/control_set.h"

#include <QObject>
#include <array>

class QAction;
class QToolBar;

class CashToolbar : public QObject {
    Q_OBJECT
  public:
    explicit CashToolbar(const cash::ControlSet<cash::CashId>& controls);

    // SetTBar97's look: the buttons are auto-raised, drawn only under the pointer.
    void flatLook();
    // Button 1 to 19; a separator or another number is left alone.
    void setEnabled(int index, bool enabled);
    // Across the top of the window.
    void place(double windowWidth);

  signals:
    void clicked(const QString& key);

  private:
    QToolBar* Toolbar = nullptr;
    std::array<QAction*, 20> buttons_{}; // index 1 to 19, nullptr for a separator
};
