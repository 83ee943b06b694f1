#pragma once
// Scins: the skin chooser. It lists the built-in look ("<<DEFAULT>>") and every skin
// folder whose skin.ini names the program (skin/scins_list.h), previews the selected
// entry with its author, and applies it to the hidden calculator through the root
// (skin/scins_hub.h).
//   open: load step (hot-key poll held, list filled) -> shown -> activation step (the
//   other timers held, the entry in use selected and previewed)
//   OK / Enter / double click / Open: applySkin, close; Cancel / Esc / Close: close
//   close: timers and lock-key light back, the calculator and the cash window shown,
//   the window destroyed (the next opening builds and fills it anew).
#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
struct RunContext;
class ScinsHub;

class Scins : public QDialog {
    Q_OBJECT
  public:
    // `hub`: the calculator and the cash window as the chooser reaches them.
    Scins(RunContext& ctx, ScinsHub& hub, QWidget* parent = nullptr);
    ~Scins() override;

    // The load step: the window is filled while hidden, then shown and activated.
    void Form_Load();

    void fillSkinList();
    void showPreview();
    void applySkin();
    // Empties the list, fills it anew and selects the entry in use.
    void refresh();
    void openHomePage();
    void openMailLink();

    // The home-page address (the README beside the program) and the mail address (empty
    // when the build names none: the mail link is not offered then).
    QString homePage() const;
    static QString mailAddress();

    // Key release of the window (Windows key code; Shift 1, Ctrl 2, Alt 4), seen before
    // its controls see it.
    void Form_KeyUp(int keyCode, int shift);
    // The link underlines for a pointer moving over `control`.
    void linkHover(QObject* control);

    // The controls, by their names.
    QFrame* frmMain = nullptr;
    QListWidget* ListBoxScins = nullptr;
    QFrame* frm = nullptr;
    QLabel* picScins = nullptr;
    QLabel* picDDD = nullptr;
    QFrame* frm2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblGetMeMoreSkins = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblSendSkin = nullptr;
    QLabel* lblEMail = nullptr;
    QMenu* popupmenuRefresh = nullptr;
    QAction *mnuRefresh = nullptr, *mnuOpen = nullptr, *mnuGetMoreSkins = nullptr;
    QAction *mnuSendYourSkin = nullptr, *mnuClose = nullptr;

    // What the list holds beside its entries, and the preview area's size in twips.
    const QStringList& skinFolders() const { return SkinFolders; }
    const QStringList& skinAuthors() const { return SkinAuthors; }
    int currentSkinIndex() const { return CurrentSkinIndex; }
    int previewMaxWidth() const { return PreviewMaxWidth; }
    int previewMaxHeight() const { return PreviewMaxHeight; }

  public slots:
    void reject() override; // Esc and Cancel close the window

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void setupControls();
    void setupMenu();
    void Form_Activate();
    void closingStep();
    void showPopup();
    // The picture of picDDD fitted on the preview area and shown in picScins.
    void fitPreview();

    RunContext& ctx_;
    ScinsHub& hub_;
    QStringList SkinFolders; // entry k (from 1) is SkinFolders[k - 1]
    QStringList SkinAuthors;
    int CurrentSkinIndex = 0;
    short PreviewMaxWidth = 0;
    short PreviewMaxHeight = 0;
    bool activated_ = false;
    bool closed_ = false;
};
