#pragma once
// Options: the settings dialog. One instance (AppForms), created hidden by the first
// language step at start-up, shown not modal by the calculator and the cash window, hidden
// again by OK and Cancel. It reaches the other windows only through its hub (options_hub.h).
//
//   AppSettings --Form_Activate (the steps and rows of option_bindings.h)--> controls
//   controls --ApplyOptions (OK)--> AppSettings, the calculator's display and words, "Double"
//
// The dialog is a composition: the control table (option_controls.h) creates every control,
// each page (options_main.h, options_font.h, options_tape.h, options_format.h,
// options_textform.h, options_currency.h, options_about.h) dresses its own and handles their
// events, and this class coordinates them: the tab strip, the three command buttons, the
// filling, OK, Cancel, Default, the language buttons and the closing.
#include "options/options_widgets.h"

#include <QDialog>
#include <array>
#include <memory>

class AboutPage;
class CurrencyPage;
class FontPage;
class FormatPage;
class MainPage;
class OptionsHub;
class OptionsPage;
class QPushButton;
class TapePage;
class TextFormPage;
struct RunContext;

namespace platform {
class TabRows;
}

namespace options {
struct Binding;
struct FillStep;
struct OkStep;
} // namespace options

class Options : public QDialog {
    Q_OBJECT
  public:
    Options(RunContext& ctx, std::unique_ptr<OptionsHub> hub, QWidget* parent = nullptr);
    ~Options() override;

    // The load steps, once, when the dialog is created.
    void Form_Load();
    // The filling at every opening (run when the dialog is shown).
    void Form_Activate();
    void showPage();
    void ApplyOptions();
    void restoreWindows();
    void addFloatItem();
    void cmndOK_Click();
    void cmndCancel_Click();
    void cmndDefault_Click();
    // The language buttons: UiLanguage := language, then every window's texts.
    void languageClick(int language);
    // The language step's part for this dialog (englishOptions / russianOptions).
    void applyLanguageTexts(int language);

    // A control by its id, as the class its kind is made of (QWidget, QRadioButton, QTimer ...).
    template <class T = QWidget> T* control(OptionsId id) const {
        return qobject_cast<T*>(controls_.object(id));
    }
    // The Format page's last masks that formatted, the About page's home-page address and
    // one step of its fade.
    const QString& lastNumberMask() const;
    const QString& lastCurrencyMask() const;
    QString homePage() const;
    void tmr1_Timer();

    // While false the dialog refuses to close; every opening sets it false, OK and Cancel true.
    bool CloseAllowed = false;
    int r = 128; // the About page's fade level

  protected:
    void showEvent(QShowEvent* event) override;
    // The About page's timers run only while it is seen.
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc: Cancel.
    void reject() override;

  private:
    void fill(const options::FillStep& step);
    void store(const options::OkStep& step);
    void fillBinding(const options::Binding& b);
    void storeBinding(const options::Binding& b);
    void defaultBinding(const options::Binding& b, const AppSettings& defaults);
    int selectedPage() const;
    OptionsPage& page(int page) const;

    RunContext& ctx_;
    std::unique_ptr<OptionsHub> hub_;
    OptionsControls controls_;
    platform::TabRows* TabStrip = nullptr;
    QPushButton *cmndDefault = nullptr, *cmndOK = nullptr, *cmndCancel = nullptr;
    std::unique_ptr<MainPage> main_;
    std::unique_ptr<FontPage> font_;
    std::unique_ptr<TapePage> tape_;
    std::unique_ptr<FormatPage> format_;
    std::unique_ptr<TextFormPage> textForm_;
    std::unique_ptr<CurrencyPage> currency_;
    std::unique_ptr<AboutPage> about_;
    std::array<OptionsPage*, options::kPageCount> pages_{}; // by the tab's position
    short kznIndex = 0; // cmbKzn's index carried across a rebuild of the list
};
