#pragma once
// What the cash window needs of the other windows: the calculator (shown, given the cash total,
// its cash key, closed at the program's end), the settings dialog and the print preview. The
// application root implements it (app/cash_links.h), so the window names no other window.
class QString;

namespace cash {

class PreviewSink;

class CashHub {
  public:
    virtual ~CashHub() = default;

    // The calculator as the close finds it; a minimized calculator counts as visible.
    enum class Calculator { Absent, Visible, Hidden };
    virtual Calculator calculator() = 0;
    // The calculator's cash key and its tool tip back at rest: the cash window was hidden.
    virtual void cashHidden() = 0;
    // The cash key's tool tip as the language step writes it.
    virtual void setCashKeyTip(const QString& tip) = 0;
    // The calculator shown, restored and focused, its close key at rest, with the lock-key
    // light of a shown calculator.
    virtual void showCalculator() = 0;
    // The cash total taken into the calculator as a finished result, then the calculator shown.
    virtual void takeCashTotal(double total) = 0;
    // The settings dialog opened from the cash window: the cash window hidden, and the
    // calculator when it was visible; the calculator's timers stopped; the dialog shown.
    virtual void openOptionsFromCash() = 0;
    // The end of the program from the cash window's close: the preview closed when it exists,
    // then the calculator's close.
    virtual void closePreview() = 0;
    virtual void closeCalculator() = 0;
    // Where the report commands put their lines.
    virtual PreviewSink& reportPreview() = 0;
};

} // namespace cash
