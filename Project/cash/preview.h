#pragma once
// Preview: the print preview of the cash and calendar reports. It knows nothing of reports:
// the report commands empty List, add their lines and show the window (through the root);
// cmdPrint sends List's lines, one printed line each, to the run's printer
// (platform/printer/printer.h) in List's font. One instance (AppForms), created hidden on
// first use; its Close button destroys it, and the next use creates it again. Its controls
// come from its table (cash/preview_controls.h).
#include "cash/control_set.h"
#include "cash/preview_controls.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWindow;
struct RunContext;

class Preview : public QWidget {
    Q_OBJECT
  public:
    explicit Preview(RunContext& ctx, QWidget* parent = nullptr);
    ~Preview() override;

    // A control by its id, as the class its row makes (the window itself for
    // PreviewId::Preview); one that is not in the table stops the program.
    template <class T> T* control(cash::PreviewId id) const { return controls_.get<T>(id); }

    // The eleven font sizes of cmbFontSize, in order.
    static const QStringList& fontSizes();

    void Form_Load();
    // The caption and the buttons' texts (0 English, anything else Russian).
    void writeTexts(int language);
    void clearLines();
    void addLines(const QStringList& lines);
    QStringList lines() const;

    void cmbFontSize_Click();
    // cmdPrint enabled when the default printer takes a font size of 10.
    void checkPrinter();
    void cmdPrint_Click();
    void cmdClose_Click();
    // The controls placed for the window's size, which never goes below 4800 x 2925 twips.
    void Form_Resize();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool printLines();
    void printerError();
    // The window itself, or a box or popup that belongs to it.
    bool ownsWindow(const QWindow* window) const;

    RunContext& ctx_;
    cash::ControlSet<cash::PreviewId> controls_;
    // One item a report line, in the order added; a fixed-pitch font, so columns align.
    QListWidget* List = nullptr;
    // "6" to "20"; choosing one sets List's font size.
    QComboBox* cmbFontSize = nullptr;
    // "Font Size" in both languages.
    QLabel* Metka1 = nullptr;
    // Default (Enter) and cancel (Esc) buttons.
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    // Set until the first activation, and again whenever another window of the program takes
    // the focus.
    bool activatedFromOtherWindow_ = true;
};
