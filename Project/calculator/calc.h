#pragma once
// Calc: the calculator window. Data flows one way:
//   picture key (key table) / keyboard (key map) -> command and key code -> runCommand
//   -> Engine::press -> CalcState -> panel, ListBox (tape), text_vemt (words)
// The window owns the widgets and wires events to the widget-free rules in
// calculator/ (engine, tape, memory); its methods are split into files by concern.
#include "calculator/corner_anim.h" // window behaviour
#include "calculator/hot_key.h"     // window behaviour
#include "calculator/key_table.h"
#include "calculator/picture_key.h"
#include "calculator/shaped_label.h"
#include "core/ini_file.h"
#include "platform/ui/gated_timer.h"
#include "platform/ui/picture_list.h"
#include "skin/look_wearer.h"
#include <functional> // window behaviour

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Engine;
class EngineView;
class Tape;
class TapeView;
enum class TapeMarker : std::uint8_t;
struct CalcState;
class QAction;
class QMenu;
class QListView;
class QTimer;
struct CalcContext;

// The window the looks are put on (skin/look_wearer.h); it wears one in calc_skin.cpp.
class Calc : public QWidget, public skin::LookWearer {
    Q_OBJECT
  public:
    explicit Calc(CalcContext& ctx, QWidget* parent = nullptr);
    ~Calc() override;

    CalcContext& context() { return ctx_; }

    // ---- display, words line and tape (calc_display.cpp, calc_tape.cpp) ----
  private:
    void setupDisplay();
    void setupTape();
    void checkKznMenu();
    void showTapeMenu(const QPoint& globalPos);
    void tapeMouseMoved();
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EngineView> engineView_;
    TapeView* tapeList_ = nullptr;

  public:
    // The engine's state and the tape model; the widgets only show them.
    Engine& engine() { return *engine_; }
    CalcState& calcState();
    Tape& tape();

    // One command of a picture key or the keyboard map (code: the command's key code; at:
    // where a menu it opens pops up). The keyboard picks its own register choice.
    enum class CommandSource : std::uint8_t { Mouse, Keyboard };
    void runCommand(Command command, int code = 0, const QPoint& at = {},
                    CommandSource source = CommandSource::Mouse);
    void Obnul();
    // Applies AppSettings::DecimalPlaces to the entry, the registers, the display and the words.
    void PicKzn_Clicked();
    // Ticks the entry of DecimalPlaces and pops mnuKzn up at globalPos.
    void showKznMenu(const QPoint& globalPos);
    void UpdateTextVemt();
    void takeNumber(double value);
    // A marker line ("Beginning", "Clear the stack", ...) in the language of UiLanguage.
    void writeMarkerLine(TapeMarker marker);

    // Tape (the engine writes it; these also give the focus back to the window)
    void alignList();
    void clearList();
    void takeTapeNumber();
    // The selected tape line without blanks when it is a number line, else "".
    QString selectedTapeNumber() const;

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

    // ---- picture keys (calc_keys.cpp) ----
  private:
    void setupKeys();
    void wireKey(KeyId id);
    void keyMouseDown(KeyId id, Qt::MouseButton button, int x, int y);
    void keyMouseUp(KeyId id, Qt::MouseButton button, int x, int y);
    void keyMouseMove(KeyId id, Qt::MouseButtons buttons, int x, int y);
    void tmrKeySleep_Timer();
    void tmrOffAllEffect_Timer();
    bool keyIsOn(KeyId id) const;

  public:
    // The built-in look: defaultSkin1, then defaultSkin2.
    void defaultLoadSkin();
    // Rests every key but the lit one, unless KeyEffectId names the key (or 0, none) it
    // handled last; a refresh value (key_refresh) rests them every time.
    void offAllPicturesEffect();
    std::int16_t LastEffectId = 0;

    // The 44 picture keys (calculator/key_table.h) and their state-picture lists.
    PictureKey* key(KeyId id) const { return keys_[static_cast<std::size_t>(id)]; }
    platform::PictureList& keyPictures(KeyId id) { return keyLists_[static_cast<std::size_t>(id)]; }

    // The background, the edge strips and the corner with its animation frames.
    PictureKey* picMain() const { return picMain_; }
    PictureKey* PicNiz() const { return PicNiz_; }
    PictureKey* picPravo() const { return picPravo_; }
    PictureKey* Ugol() const { return Ugol_; }
    platform::PictureList& ImageList3() { return ImageList3_; }

    // ---- the look it wears (calc_skin.cpp; skin/look_wearer.h) ----
    // The look's parts put on the window: its pictures off, the frame, the keys.
    void wear(const skin::Look& look) override;
    // The state sheets the skin's keys are cut from (the hidden sheet buffers).
    skin::StateSheets& stateSheets() override;
    // Stops the animation, hover clean-up, key-release and hot-key timers, returning which
    // ran; resumeTimers starts those again.
    unsigned holdTimers() override;
    void resumeTimers(unsigned held) override;
    // The run the window belongs to, and the record of the look it wears (context().skin).
    RunContext& runContext() override;
    SkinLook& skinLook() override;

  private:
    std::array<PictureKey*, kKeyCount> keys_{};
    std::array<platform::PictureList, kKeyCount> keyLists_;
    std::shared_ptr<skin::StateSheets> stateSheets_;
    PictureKey* picMain_ = nullptr;
    PictureKey* PicNiz_ = nullptr;
    PictureKey* picPravo_ = nullptr;
    PictureKey* Ugol_ = nullptr;
    platform::PictureList ImageList3_;

  public:
    // ---- window behaviour and keyboard (calc_window.cpp, calc_keyboard.cpp) ----
  private:
    void setupWindow();
    void wireSurface(PictureKey* surface, bool menuOnlyInside);
    void surfaceMouseUp(Qt::MouseButton button, bool inside);
    void Form_Activate();
    void Form_Resize();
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
    void OpredRect() override;
    // Commands: the settings dialog, the cash window, the skin chooser, the window menu.
    void openOptions();
    void toggleCashWindow();
    // The cash key and its tool tip at rest, after the cash window hid itself.
    void cashKeyAtRest();
    void showSkinChooser();
    void showWindowMenu();
    // One poll of the hot key (144 Num Lock, 145 Scroll Lock).
    void hotKeyPoll(int key);
    void tmrHotKey_Timer();
    void tmrAnim_Timer();
    // The two hot-key readings and the corner animation's frame counter (the start-up resets them).
    HotKeyReadings hotKeyReadings;
    CornerAnimation cornerAnimation;
    // Focus sink: a control out of sight that holds the focus so that keys reach the map.
    QWidget* opb() const { return opb_; }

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
    // ---- what the cash window asks of the calculator (calc_cash.cpp) ----
    // The cash key's tool tip.
    void setCashKeyTip(const QString& tip);
    // The cash total taken as a finished result; nothing is written to the tape.
    void takeCashTotal(double total);
    // Shown, restored from minimized and focused, its close key at rest, with the lock-key
    // light of a shown calculator.
    void showFromOtherWindow();
    // Stops tmrOffAllEffect, tmrAnim and tmrHotKey, as before the settings dialog opens.
    void stopTimers();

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
    // The first paint: then, not before the window shows, the drawn built-in art is cached.
    void paintEvent(QPaintEvent* event) override;

  private:
    bool shutDownRunning_ = false;
    bool shutDownDone_ = false;
    bool painted_ = false;

  public:
    // ---- what the looks and the other windows reach ----
    // The text areas: the looks set their fonts, colours, alignment and places; the cash
    // window and the settings dialog read and write the texts and fonts.
    ShapedLabel* panel() const { return panel_; }
    ShapedLabel* panelMemo() const { return panelMemo_; }
    QListView* ListBox() const { return ListBox_; }
    ShapedLabel* text_vemt() const { return text_vemt_; }
    // The timers: the looks set the intervals of the first two; the windows that hide the
    // calculator stop and start the others. Switched on, tmrAnim ticks only while AnimationOn
    // is set and tmrOffAllEffect only while a key is lit, so the window at rest sleeps.
    QTimer* tmrKeySleep() const { return tmrKeySleep_; }
    platform::GatedTimer* tmrAnim() const { return tmrAnim_; }
    platform::GatedTimer* tmrOffAllEffect() const { return tmrOffAllEffect_; }
    QTimer* tmrHotKey() const { return tmrHotKey_; }
    // A control by its name: "Calc" (the window), a key (key_table.h), "ListBox", or a menu
    // or menu entry ("mnuPast"); null for any other name. The language step writes the
    // captions and tips through it.
    QObject* control(QLatin1StringView name) const;
    template <class T> T* control(const char* name) const {
        return qobject_cast<T*>(control(QLatin1StringView(name)));
    }

  private:
    ShapedLabel* panel_ = nullptr;
    ShapedLabel* panelMemo_ = nullptr;
    QListView* ListBox_ = nullptr;
    ShapedLabel* text_vemt_ = nullptr;
    QTimer* tmrKeySleep_ = nullptr;
    platform::GatedTimer* tmrAnim_ = nullptr;
    platform::GatedTimer* tmrOffAllEffect_ = nullptr;
    QTimer* tmrHotKey_ = nullptr;
    QWidget* opb_ = nullptr;

    // The menus, each entry named as the language step names it.
    QMenu* mnuKzn = nullptr;
    QAction* mnuFloat = nullptr;
    QAction* mnu0 = nullptr;
    QAction* mnu00 = nullptr;
    QAction* mnu000 = nullptr;
    QAction* mnu0000 = nullptr;
    QAction* mnu00000 = nullptr;
    QAction* mnu000000 = nullptr;
    QMenu* mnuList = nullptr;
    QAction* mnuListPast = nullptr;
    QAction* mnuListCopy = nullptr;
    QAction* mnuListCopyText = nullptr;
    QAction* mnuListCopyVemt = nullptr;
    QAction* mnuListRep = nullptr;
    QAction* mnuListClear = nullptr;
    QMenu* mnuListMemoOperation = nullptr;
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
    QMenu* mnuMemo = nullptr;
    QAction *mnuMemoCopyAsNumber = nullptr, *mnuMemoCopyAsCurrency = nullptr, *mnuMemoCopyAsText = nullptr;
    QAction *mnuListMemoOperationPlus = nullptr, *mnuListMemoOperationMinus = nullptr;
    QAction *mnuListMemoOperationUm = nullptr, *mnuListMemoOperationDel = nullptr;
    QAction *mnuClose = nullptr, *mnuMinimized = nullptr, *mnuRestore = nullptr;
    QMenu* mnuForm = nullptr;
    QAction *mnuHelp = nullptr, *mnuScins = nullptr, *mnuOption = nullptr, *mnuTools = nullptr;
    QAction *mnuSep010 = nullptr, *mnuSep5 = nullptr, *mnuSep4 = nullptr;

  private:
    CalcContext& ctx_;
};

// Minimizes the calculator (its minimize key shows picture 1); brings it back with the focus.
void minimizeCalc(Calc& calc);
void restoreCalc(Calc& calc);
