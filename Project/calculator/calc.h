#pragma once
// Calc: the calculator window. Data flows one way:
//   picture key / keyboard -> key code -> key_w -> CalcState -> panel, ListBox (tape), text_vemt (words)
// The window owns the widgets and wires events to the widget-free rules in
// calculator/ (engine, tape, memory); its methods are split into files by concern.
#include <QWidget>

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
public:


    // ---- clipboard, menus, memory (calc_clipboard.cpp, calc_menus.cpp, calc_memory.cpp) ----
private:
    void setupMenus();
public:


    // ---- picture keys (calc_keys.cpp) ----
private:
    void setupKeys();
public:


    // ---- window behaviour and keyboard (calc_window.cpp, calc_keyboard.cpp) ----
private:
    void setupWindow();
public:


    // ---- start-up and shut-down (calc_load.cpp) ----
private:
    void setupLoad();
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
