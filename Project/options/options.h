#pragma once
// Options: the settings dialog. One instance (AppForms), created hidden by the first
// language step at start-up, shown not modal by the calculator and the cash window
// (the window hub's openOptionsFromCalc, openOptionsFromCash), hidden again by OK and
// Cancel. It reaches the calculator and the cash window only through the hub.
//
//   AppSettings --Form_Activate (the table of option_bindings.h)--> controls
//   controls --ApplyOptions (OK)--> AppSettings, the calculator's display and words, "Double"
//
// The pages' controls and events are built in one file per page (options_main.cpp,
// options_font.cpp, options_tape.cpp, options_format.cpp, options_textform.cpp,
// options_currency.cpp, options_about.cpp); the examples come from option_examples.h.
#include "options/option_examples.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
struct AppSettings;
struct RunContext;

namespace platform {
class TabRows;
}

namespace options {
struct Binding;
}

class Options : public QDialog {
    Q_OBJECT
  public:
    explicit Options(RunContext& ctx, QWidget* parent = nullptr);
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

    // A bound control by its name; nullptr for a name the dialog lacks.
    QWidget* control(const char* name) const;
    // The value a bound control shows (option index, list index, 0/1) and its text.
    int controlValue(const options::Binding& b) const;
    QString controlText(const options::Binding& b) const;

    // Program-wide in the original: while false the dialog refuses to close.
    bool CloseAllowed = false;
    short kznIndex = 0;
    int r = 128; // the About page's fade level

    // ---- common controls ----
    platform::TabRows* TabStrip = nullptr;
    QPushButton *cmndDefault = nullptr, *cmndOK = nullptr, *cmndCancel = nullptr;

    // ---- Main page (options_main.cpp) ----
    void cmbHotKey_Click();
    void cmdLnk_Click();
    void cmdRemoveLnk_Click();
    QGroupBox *frm4 = nullptr, *frmShow = nullptr, *frm5 = nullptr, *frmKzn = nullptr, *frmHotKey = nullptr;
    QRadioButton *opbA1 = nullptr, *opbA2 = nullptr;
    QRadioButton *opbSh1 = nullptr, *opbSh2 = nullptr, *opbSh3 = nullptr;
    QRadioButton *opbEnglish = nullptr, *opbRuss = nullptr;
    QComboBox* cmbKzn = nullptr;
    QLabel* lblHotKey = nullptr;
    QComboBox* cmbHotKey = nullptr;
    QRadioButton *opbHKdefault = nullptr, *opbHKenabled = nullptr, *opbHKdisabled = nullptr;
    QCheckBox* chkDouble = nullptr;
    QPushButton *cmdLnk = nullptr, *cmdRemoveLnk = nullptr;

    // ---- Font Size page (options_font.cpp) ----
    void fillFontPage();
    void applyFontPage();
    QGroupBox* frmFont = nullptr;
    // One group per text area of the calculator (options::FontGroup), named as
    // frmDisplay, lblDislay, cmbSizeDisplay, chbDisplayBold ... frmTextDisplay.
    struct FontGroupControls {
        QGroupBox* frame = nullptr;
        QLabel* label = nullptr;
        QComboBox* size = nullptr;
        std::array<QCheckBox*, 4> style{}; // bold, italic, strikethru, underline
        // What the filling showed, so that OK writes only what the user changed; -1: the
        // page was not filled for a skin folder.
        int filledIndex = -1;
        std::array<bool, 4> filledStyle{};
    };
    std::array<FontGroupControls, 4> fontGroups;
    QLabel* lblSpace = nullptr;
    QComboBox* cmbSpace = nullptr;

    // ---- Scrollable Tape page (options_tape.cpp) ----
    void showTapeExampleAll();
    void showTapeExampleNoSubtotals();
    QGroupBox* frmScrollTape = nullptr;
    QRadioButton *opbScrollTapeAll = nullptr, *opbScrollTapeNotSubtotal = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* lblScrollTapeExample = nullptr;
    QListWidget* listScrollTape = nullptr;

    // ---- Format page (options_format.cpp) ----
    void opb11_Click();
    void opb12_Click();
    void opb21_Click();
    void opb22_Click();
    void showNumberMaskExample();
    void showCurrencyMaskExample();
    void txtMask1_Change();
    void txtMask_Change();
    void showRoundExample();
    // The last masks that formatted each box's example.
    const QString& lastNumberMask() const { return numberMaskCheck_.lastGood(); }
    const QString& lastCurrencyMask() const { return currencyMaskCheck_.lastGood(); }
    QGroupBox *frm1 = nullptr, *frm2 = nullptr, *frmTextRound = nullptr;
    QRadioButton *opb11 = nullptr, *opb12 = nullptr, *opb21 = nullptr, *opb22 = nullptr;
    QLineEdit *txtPrefix1 = nullptr, *txtMask1 = nullptr, *txtPrefix = nullptr, *txtMask = nullptr;
    QLabel *lbl10 = nullptr, *lblPrimer1 = nullptr, *lbl20 = nullptr, *lblPrimer2 = nullptr;
    QCheckBox* ckbTextRound = nullptr;
    QLabel *lblTextRound = nullptr, *lblNumberTextRound = nullptr, *lblTextRoundVemt = nullptr;

    // ---- Text-form page (options_textform.cpp) ----
    void showCaseExample();
    void showCopyExample();
    void letterCaseClick(int wordsCase);
    void layoutClick(int layout);
    void chkTextPrefix_Click();
    QGroupBox *frm3 = nullptr, *frmNew = nullptr, *frmTextPrefix = nullptr;
    QRadioButton *opb31 = nullptr, *opb32 = nullptr, *opb33 = nullptr, *opb34 = nullptr;
    QLabel *lbl30 = nullptr, *lbl31 = nullptr;
    QRadioButton *opbN1 = nullptr, *opbN2 = nullptr, *opbN3 = nullptr, *opbN4 = nullptr, *opbN5 = nullptr;
    QLabel *lblN1 = nullptr, *lblN2 = nullptr;
    QCheckBox* chkTextPrefix = nullptr;
    QLineEdit* txtAddTextPrefix = nullptr;

    // ---- Format of Currency page (options_currency.cpp) ----
    void showCurrencyExamples();
    void opbCurrencyAllText_Click();
    void opbCurrencyTextAndNumber_Click();
    // The currency words page enabled (English) or disabled (Russian) as a whole.
    void enableCurrencyPage(bool on);
    QGroupBox *frmCurrency = nullptr, *frmCurrencyText = nullptr;
    QLineEdit *txtCurrencyBancEd = nullptr, *txtCurrencyBancMn = nullptr, *txtCurrencyDecPoint = nullptr;
    QLineEdit *txtCurrencyMelEd = nullptr, *txtCurrencyMelMn = nullptr;
    QLabel* lblCurrencyDecPoint = nullptr;
    QRadioButton *opbCurrencyAllText = nullptr, *opbCurrencyTextAndNumber = nullptr;
    QLabel *lblCurrencyExample1 = nullptr, *lblCurrencyEx1 = nullptr;
    QLabel *lblCurrencyExample2 = nullptr, *lblCurrencyEx2 = nullptr;

    // ---- About page (options_about.cpp) ----
    void aboutLoad();
    void startAboutTimers();
    void stopAboutTimers();
    // lblLetter: its text with the mail address, shown only when the build names one.
    void setMailCaption();
    // The three labels of an embossed group: the main one with a grey and a white shadow;
    // offset in points, given back in twips.
    void EmbossLabel(QLabel* main, QLabel* shadow1, QLabel* shadow2, const QString& text, int style,
                     const QColor& color, int& offset);
    void tmrPic_Timer();
    void tmr1_Timer();
    void lblHP_Click();
    void lblLetter_Click();
    // The home-page address (the README beside the program) and the mail link's target.
    QString homePage() const;
    QString mailLink() const;
    QGroupBox* frmAbout = nullptr;
    QLabel* PicNew = nullptr;
    QImage PicAuthor; // the source of the spinning picture, never shown itself
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLabel *lblVer1 = nullptr, *lblVer2 = nullptr, *lblVer3 = nullptr;
    QLabel *lblSPB1 = nullptr, *lblSPB2 = nullptr, *lblSPB3 = nullptr;
    QLabel *lblAuthor = nullptr, *lblZev = nullptr, *lblLetter = nullptr, *lblHP = nullptr;
    QTimer *tmrPic = nullptr, *tmr1 = nullptr;
    double spinPhase = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The About page's timers run only while it is seen.
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc: Cancel.
    void reject() override;

  private:
    void buildMainPage();
    void buildFontPage();
    void buildTapePage();
    void buildFormatPage();
    void buildTextFormPage();
    void buildCurrencyPage();
    void buildAboutPage();
    void wireMainPage();
    void wireFormatPage();
    void wireTextFormPage();
    void wireCurrencyPage();

    void fillStep(int step);
    void okStep(int step);
    void fillBinding(const options::Binding& b);
    void storeBinding(const options::Binding& b);
    void setControlValue(const options::Binding& b, int value);
    void setControlText(const options::Binding& b, const QString& text);
    void defaultBinding(const options::Binding& b, const AppSettings& defaults);
    int selectedPage() const;
    // The dialog's unsaved currency words, masks and layout over the live settings: what
    // the examples are made of.
    AppSettings unsavedSettings() const;
    QString exampleWords(double amount) const;
    void runMaskCheck(QLineEdit* box, options::MaskCheck& check, const QString& prefix, QLabel* example);

    RunContext& ctx_;
    QHash<QString, QWidget*> controls_;
    options::MaskCheck numberMaskCheck_;
    options::MaskCheck currencyMaskCheck_;
    int spaceFilledIndex_ = -1;
};

// A text box enabled with the window colour as background, or disabled with the menu colour.
void setBoxEnabled(QLineEdit* box, bool on);
