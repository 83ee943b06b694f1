#pragma once
// AppForms: the one instance of each window. Calc lives for the whole run; CCash,
// Options and Preview are created hidden on first use; Scins only while it is open.
// The forms held here are destroyed with the record (Calc is owned by whoever started it).
#include <QPointer>

class Calc;
class CCash;
class Options;
class Preview;
class Scins;
struct AppContext;

struct AppForms {
    QPointer<Calc> calc;
    QPointer<CCash> cash;
    QPointer<Options> options;
    QPointer<Preview> preview;
    QPointer<Scins> scins;

    AppForms() = default;
    AppForms(const AppForms&) = delete;
    AppForms& operator=(const AppForms&) = delete;
    ~AppForms();
    // Destroys the cash window, the settings dialog and the preview.
    void destroyWindows();
};

// The one instance, created hidden with its own load steps when it does not exist yet.
CCash& cashForm(AppContext& ctx);
Options& optionsForm(AppContext& ctx);
Preview& previewForm(AppContext& ctx);

// The settings dialog's openers: each hides the windows it names, stops the calculator's
// timers and shows the dialog, not modal; its closing step brings back what they hid.
// From the calculator (its options command and Ctrl+O): the calculator, and the cash
// window while it is open.
void openOptionsFromCalc(AppContext& ctx);
// From the cash window (its Option command and Ctrl+O): the cash window, and the
// calculator when it was visible.
void openOptionsFromCash(AppContext& ctx);
