#pragma once
// Calc: the calculator window. Data flows one way:
//   picture key / keyboard -> key code -> key_w -> CalcState -> panel, ListBox (tape), text_vemt (words)
// The window owns the widgets and wires events to the widget-free rules in
// calculator/ (engine, tape, memory); its methods are split into files by concern.
#include "calculator/corner_anim.h" // window behaviour
#include "calculator/hot_key.h"     // window behaviour
#include "calculator/picture_key.h"
#include "core/ini_file.h"
#include "platform/ui/picture_list.h"
#include <functional> // window behaviour

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Engine;
class EngineView;
class Tape;
class TapeListWidget;
enum class TapeMarker : std::uint8_t;
struct CalcState;
class QAction;
class QMenu;
class QLabel;
class QListWidget;
class QTimer;
struct AppContext;

class Calc : public QWidget {
    Q_OBJECT
  public:
    explicit Calc(AppContext& ctx, QWidget* parent = nullptr);
    ~Calc() override;

    AppContext& context() { return ctx_; }

    // ---- display, words line and tape (calc_display.cpp, calc_tape.cpp) ----
  private:
    void setupDisplay();
    void setupTape();
    void checkKznMenu();
    void showTapeMenu(const QPoint& globalPos);
    void tapeMouseMoved();
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EngineView> engineView_;
    TapeListWidget* tapeList_ = nullptr;

  public:
    // The engine's state and the tape model; the widgets only show them.
    Engine& engine() { return *engine_; }
    CalcState& calcState();
    Tape& tape();

    // Keypad: set calcState().KeyCode, then key_w(); key_w(code) does both.
    void key_w();
    void key_w(int keyCode);
    void chet_vemta();
    void prov_vemta();
    void okrug();
    void Obnul();
    void OpredPanel();
    void OpredPanelCounter();
    void Panel_Plus_Minus();
    void kpr_Clicked();
    // Callers hand code 13 to key_w first, then call the step.
    void reciprocalStep();
    void squareStep();
    void squareRootStep();
    // Applies AppSettings::DecimalPlaces to the entry, the registers, the display and the words.
    void PicKzn_Clicked();
    // Ticks the entry of DecimalPlaces and pops mnuKzn up at globalPos.
    void showKznMenu(const QPoint& globalPos);
    void UpdateTextVemt();
    void takeNumber(double value);
    // A marker line ("Beginning", "Clear the stack", ...) in the language of UiLanguage.
    void writeMarkerLine(TapeMarker marker);

    // Tape (tapeText is engine().tapeText)
    void OpredVrem();
    void OpredVremWithZnachenie(double& Znachenie);
    void list_left();
    void list_leftWithZnachenie(double& Znachenie);
    void list_left_proc();
    void moveKeyList();
    void moveUndoRedo();
    void alignList();
    void clearList();
    void takeTapeNumber();
    // The selected tape line without blanks when it is a number line, else "".
    QString selectedTapeNumber() const;

    // Decimal places menu (entries in the order of DecimalPlaces 6, 0..5).
    QMenu* mnuKzn = nullptr;
    QAction* mnuFloat = nullptr;
    QAction* mnu0 = nullptr;
    QAction* mnu00 = nullptr;
    QAction* mnu000 = nullptr;
    QAction* mnu0000 = nullptr;
    QAction* mnu00000 = nullptr;
    QAction* mnu000000 = nullptr;

    // The tape's right-button menu. Copy, report and memory entries are wired by their areas.
    QMenu* mnuList = nullptr;
    QAction* mnuListPast = nullptr;
    QAction* mnuListCopy = nullptr;
    QAction* mnuListCopyText = nullptr;
    QAction* mnuListCopyVemt = nullptr;
    QAction* mnuListRep = nullptr;
    QAction* mnuListClear = nullptr;
    QMenu* mnuListMemoOperation = nullptr;

    // ---- clipboard, menus, memory (calc_clipboard.cpp, calc_menus.cpp, calc_memory.cpp) ----
  private:
    void setupMenus();
    void setupMemoryMenus();
    void prepareMemoMenu();
    void memorySelectByMenu(int n);
    // Empties the clipboard, then puts the one text on it.
    static void putOnClipboard(const QString& text);

  public:
    // The number the display shows, read by the user's locale.
    double panelNumber() const;
    // The number the memory display shows, read likewise.
    double panelMemoNumber() const;

    // Clipboard: each copy empties the clipboard, then puts one plain text on it.
    void copyPanelNumber();
    void copyPanelCurrency();
    void copyPanelWords();
    void copyTapeNumber();
    void copyTapeCurrency();
    void copyTapeWords();
    // The amount in words in the WordsCopyFormat layout; amount is cut or rounded in place.
    void copyWords(double& amount);
    void pasteNumber();
    // Whether the clipboard holds a number worth offering Paste for.
    bool pasteEnabled() const;

    // Events of the display, the words line and the memory display.
    void panel_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void text_vemt_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void text_vemt_Click();
    void text_vemt_DblClick();
    void panelMemo_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void panelMemo_DblClick();
    // Prepares mnuPanel (memory submenu, register marks, recall captions, Paste) and pops
    // it up; fromWords shows only the three copy entries.
    void showPanelMenu(const QPoint& globalPos, bool fromWords = false);

    // Window menu commands (mnuForm is built and shown with the window behaviour).
    void mnuClose_Click();
    void mnuMinimized_Click();
    void mnuRestore_Click();

    // Memory registers (the bank is context().memory).
    void memoryLoad();
    void memorySave();
    // What memorySave writes, for the shut-down's one write.
    QList<IniValue> memoryIniValues() const;
    void memoryShow();
    void memoryRecall(double value);
    void memoryClear();
    void memoryAdd(double value);
    void memorySubtract(double value);
    void memoryMultiply(double value);
    void memoryDivide(double value);
    void memoryCopyNumber();
    void memoryCopyCurrency();
    void memoryCopyWords();
    // Release on selector n (picM1..picM4): select, repaint every key.
    void memorySelect(int n);
    // Alt+1..Alt+4: selector n shows picture 4, then select.
    void memorySelectByKeyboard(int n);
    // The memory display's tool tip: its number in words (also after the options change).
    void updateMemoTip();

    // The display's menu and its memory submenu.
    QMenu* mnuPanel = nullptr;
    QMenu* mnuPanelMemo = nullptr;
    QAction* mnuSep6 = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuCopyText = nullptr;
    QAction* mnuCopyVemt = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuPast = nullptr;
    QAction* mnuMemoClear = nullptr;
    QMenu* mnuMemoRegistr = nullptr;
    QAction *mnuMemoReg1 = nullptr, *mnuMemoReg2 = nullptr, *mnuMemoReg3 = nullptr, *mnuMemoReg4 = nullptr;
    QMenu* mnuMemoOperation = nullptr;
    QAction *mnuMemoOperationPlus = nullptr, *mnuMemoOperationMinus = nullptr;
    QAction *mnuMemoOperationUmn = nullptr, *mnuMemoOperationDel = nullptr;
    QMenu* mnuMemoTakeNumber = nullptr;
    QAction *mnuMemoRecall1 = nullptr, *mnuMemoRecall2 = nullptr, *mnuMemoRecall3 = nullptr;
    QAction* mnuMemoRecall4 = nullptr;
    // The memory display's menu.
    QMenu* mnuMemo = nullptr;
    QAction *mnuMemoCopyAsNumber = nullptr, *mnuMemoCopyAsCurrency = nullptr, *mnuMemoCopyAsText = nullptr;
    // The tape menu's memory submenu (mnuListMemoOperation) entries.
    QAction *mnuListMemoOperationPlus = nullptr, *mnuListMemoOperationMinus = nullptr;
    QAction *mnuListMemoOperationUm = nullptr, *mnuListMemoOperationDel = nullptr;
    // Entries of the window menu mnuForm.
    QAction *mnuClose = nullptr, *mnuMinimized = nullptr, *mnuRestore = nullptr;

    // ---- picture keys (calc_keys.cpp) ----
  private:
    void setupKeys();
    void wireKey(PictureKey* key);
    void keyMouseDown(PictureKey* key, Qt::MouseButton button, int x, int y);
    void keyMouseUp(PictureKey* key, Qt::MouseButton button, int x, int y);
    void keyMouseMove(PictureKey* key, Qt::MouseButtons buttons, int x, int y);
    void tmrKeySleep_Timer();
    void tmrOffAllEffect_Timer();
    bool keyIsOn(const PictureKey* key);

  public:
    // The built-in look: defaultSkin1, then defaultSkin2.
    void defaultLoadSkin();
    // Rests every key but the lit one, unless KeyEffectId is what it handled last.
    void offAllPicturesEffect();
    // The keys in the order offAllPicturesEffect walks them.
    const std::vector<PictureKey*>& pictureKeys() const { return keyWalk_; }
    std::int16_t LastEffectId = 0;

    // the background, the edge strips and the corner with its animation frames
    PictureKey* picMain = nullptr;
    PictureKey* PicNiz = nullptr;
    PictureKey* picPravo = nullptr;
    PictureKey* Ugol = nullptr;
    platform::PictureList ImageList3;

    // the 44 picture keys and their state-picture lists
    PictureKey *picMinim = nullptr, *PicCl = nullptr, *picExit = nullptr;
    PictureKey *picM1 = nullptr, *picM2 = nullptr, *picM3 = nullptr, *picM4 = nullptr;
    PictureKey *picMemoPlus = nullptr, *picMemoMinus = nullptr, *picMemoUm = nullptr, *picMemoDel = nullptr;
    PictureKey *picMemoMC = nullptr, *picMemoMR = nullptr;
    PictureKey *k0 = nullptr, *K1 = nullptr, *K2 = nullptr, *k3 = nullptr, *k4 = nullptr, *k5 = nullptr;
    PictureKey *k6 = nullptr, *k7 = nullptr, *k8 = nullptr, *k9 = nullptr;
    PictureKey *PicPlusMin = nullptr, *Kzap = nullptr, *krav = nullptr, *kplus = nullptr, *kmin = nullptr;
    PictureKey *kum = nullptr, *kdel = nullptr, *kc = nullptr, *kce = nullptr;
    PictureKey *PicTop = nullptr, *PicCash = nullptr, *PicKzn = nullptr, *PicRep = nullptr,
               *ClearList = nullptr;
    PictureKey *Kpr = nullptr, *Kud = nullptr, *Ksqr = nullptr, *Kx2 = nullptr, *K1x = nullptr;
    PictureKey *picUndo = nullptr, *picRedo = nullptr;
    platform::PictureList imgMinim, imgPicCl, imgExit, imgMemoM1, imgMemoM2, imgMemoM3, imgMemoM4;
    platform::PictureList imgMemoPlus, imgMemoMinus, imgMemoUm, imgMemoDel, imgMemoMC, imgMemoMR;
    platform::PictureList imgK0, imgK1, imgK2, imgK3, imgK4, imgK5, imgK6, imgK7, imgK8, imgK9;
    platform::PictureList imgPicPlusMin, imgKzap, imgKrav, imgKplus, imgKmin, imgKum, imgKdel, imgKc, imgKce;
    platform::PictureList imgPicTop, imgPicCash, imgPicKzn, imgKRl, imgKCl, imgKpr, imgKud, imgKsqr, imgKx2;
    platform::PictureList imgK1x, imgPicUndo, imgPicRedo;

  private:
    std::vector<PictureKey*> keyWalk_;

  public:
    // ---- window behaviour and keyboard (calc_window.cpp, calc_keyboard.cpp) ----
  private:
    void setupWindow();
    void wireSurface(PictureKey* surface, bool menuOnlyInside);
    void surfaceMouseUp(Qt::MouseButton button, bool inside);
    void Form_Activate();
    void Form_Resize();
    void lightKey(int keyId, int state);
    bool dragging_ = false;
    QPoint dragAnchor_;
    std::optional<QPoint> dragPress_; // a left press that may become a drag, screen pixels
    void armDrag(const QPoint& globalPos);
    // True, and the drag's anchor set, once the pointer is the drag distance from the press.
    bool dragDistanceReached(const QPoint& globalPos);
    void startDrag(const QPoint& globalPos);
    QPoint pointerPos_;        // the pointer position, screen pixels
    QRect clientRect_;         // as OpredRect measured it
    double measuredWidth_ = 0; // the window's size in pixels as last measured
    double measuredHeight_ = 0;

  public:
    // Starts moving the window with the pointer until the left button is released.
    void apiMoveForm();
    // A pointer move over a surface that is not a key: rests every key; with the left
    // button held, drags the window. globalPos in screen pixels.
    void surfaceMouseMove(Qt::MouseButtons buttons, const QPoint& globalPos);
    // Small and big view.
    void PicCl_Clicked();
    void vid_big();
    // Always on top: -1 on, -2 off, 0 never switched.
    void PicTop_Clicked();
    // The window's z-order as AlwaysOnTop names it (-1 above all, -2 not, else top of the normal windows).
    void applyZOrder();
    // The rounded window region.
    void transpar();
    // Pixels to twips, horizontally and vertically; beyond 32 bits throws vb::VbError (6).
    int ScalX(const int& tw) const;
    int ScalY(const int& tw) const;
    // Measures the frame into FrameWidth and FrameHeight.
    void OpredRect();
    // Commands: the settings dialog, the cash window, the skin chooser, the window menu.
    void openOptions();
    void toggleCashWindow();
    void showSkinChooser();
    void showWindowMenu();
    // One poll of the hot key (144 Num Lock, 145 Scroll Lock).
    void hotKeyPoll(int key);
    void tmrHotKey_Timer();
    void tmrAnim_Timer();
    // The two hot-key readings and the corner animation's frame counter (the start-up resets them).
    HotKeyReadings hotKeyReadings;
    CornerAnimation cornerAnimation;
    // Creates and shows the skin chooser (Scins); set by the skin area. While it is unset the
    // skin chooser command does nothing.
    std::function<void()> openSkinChooser;
    // Shows the settings dialog; set by the settings area. While it is unset the options
    // command (menu and Ctrl+O) does nothing.
    std::function<void()> openSettingsDialog;
    // Focus sink: a control out of sight that holds the focus so that keys reach the map.
    QWidget* opb = nullptr;
    // The window menu (mnuRestore, mnuMinimized and mnuClose are declared with the menus).
    QMenu* mnuForm = nullptr;
    QAction *mnuHelp = nullptr, *mnuScins = nullptr, *mnuOption = nullptr, *mnuTools = nullptr;
    QAction *mnuSep010 = nullptr, *mnuSep5 = nullptr, *mnuSep4 = nullptr;

    // Keyboard map: key code (Windows virtual key) and modifier state (Shift 1, Ctrl 2, Alt 4).
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp(int keyCode, int shift);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab moves no focus: the focus stays in opb and Tab reaches the keyboard map.
    bool focusNextPrevChild(bool next) override;

  public:
    // ---- start-up and shut-down (calc_load.cpp) ----
  private:
    void setupLoad();

  public:
    // The load event: loadTwo, then the first show with the lock-key light and the hot-key poll.
    void Form_Load();
    void loadTwo();
    // The start-up's fresh entry: a zero entry, no pending operation, the "Beginning" line.
    void freshEntry();
    // The close (unload) event. Only hides while the cash window is shown; otherwise writes
    // every setting, closes the other windows and ends the program (programEnded).
    void shutDown(bool& cancel);
    // Logout or SIGTERM: the same shut-down, with the writes even while the cash window is shown.
    void endSession();
    bool isShuttingDown() const { return shutDownRunning_ || shutDownDone_; }
  signals:
    void programEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool shutDownRunning_ = false;
    bool shutDownDone_ = false;

  public:
    // ---- text areas ----
    QLabel* panel = nullptr;
    QLabel* panelMemo = nullptr;
    QListWidget* ListBox = nullptr;
    QLabel* text_vemt = nullptr;

    // ---- timers ----
    QTimer* tmrKeySleep = nullptr;
    QTimer* tmrAnim = nullptr;
    QTimer* tmrOffAllEffect = nullptr;
    QTimer* tmrHotKey = nullptr;

  private:
    AppContext& ctx_;
};
