#pragma once
// Engine: the keypad state machine and the display, words line and tape it writes.
//   key code -> key_w -> CalcState -> display text, words text (through VemtObject), Tape
// The window shows display() in panel and words() in text_vemt (EngineView); the tape
// tells its own view. Everything here runs without widgets, so tests drive it directly.
#include "calculator/calc_state.h"
#include "calculator/command.h"
#include "calculator/tape.h"
#include "platform/keyboard/virtual_keys.h"
#include "platform/vb/number_text.h"

#include <QString>

struct AppSettings;
class VemtObject;

class EngineView {
  public:
    virtual ~EngineView() = default;
    virtual void showDisplay(const QString& text) = 0;
    virtual void showWords(const QString& words) = 0; // the words line and the display's tool tip
};

class Engine {
  public:
    // vemt may be null or not created: the words line is then empty. tapeWidth is the width of
    // a tape line in characters as the current look sets it; it is read at every line.
    Engine(const AppSettings& settings, const int& tapeWidth, const VemtObject* vemt);

    void setView(EngineView* view) { view_ = view; }
    CalcState& state() { return st_; }
    const CalcState& state() const { return st_; }
    Tape& tape() { return tape_; }
    const Tape& tape() const { return tape_; }
    const QString& display() const { return display_; }
    const QString& words() const { return words_; }
    // The user's separators; the decimal one follows CalcState::DecimalSep.
    void setNumberFormat(const vb::NumberFormat& format) { format_ = format; }
    vb::NumberFormat numberFormat() const;

    // The value of a text in the user's format; NaN when it is not a number.
    double valueOf(QStringView text) const;
    QString plain(double v) const;

    // One key press of the keypad, the tape or a unary key, whichever started it. Returns
    // false for a command that is not the engine's (memory, window, clipboard ...).
    bool press(Command command, int keyCode = 0);

    // The keypad: keyCode as the keyboard map gives it (vk).
    void key_w(int keyCode);
    void chet_vemta();
    void prov_vemta();
    void okrug();
    void Obnul();
    void OpredPanel();
    void OpredPanelCounter();
    void Panel_Plus_Minus();
    void kpr_Clicked();
    // The unary steps alone; press() completes a pending operation first, as "=" does.
    void reciprocalStep();
    void squareStep();
    void squareRootStep();
    // The entry's part of applying DecimalPlaces: EntryText rounded to the places.
    void roundEntryToPlaces();
    void UpdateTextVemt();
    // An amount in words as the words line writes it (rounded to 2 places first when
    // RoundTextSum is not 0); the memory display's tool tip makes the same call.
    QString wordsFor(double amount) const;
    // takeNumber in two halves, so that a paste can test the limit in between.
    void showTakenNumber(double value); // display and EntryText
    void finishTakenNumber();           // words line, PointTyped, FractionDigits, EntryState, LastKey
    void takeNumber(double value);
    // The cash window's total as a finished result: display, entry and words line (the words
    // of the total rounded to 2 places with RoundTextSum 1, else of the display's number).
    // Like a pasted number it is the next operand (LastKey 1); the operands, the pending
    // operation and the tape stay as they are.
    void takeCashTotal(double total);
    void writeMarker(TapeMarker marker, bool select);

    // Tape operations.
    QString tapeText;
    void OpredVrem();
    void OpredVremWithZnachenie(const double& Znachenie);
    void list_left();
    void list_leftWithZnachenie(const double& Znachenie);
    void list_left_proc();
    // keyCode: Up, Down, Home, End, Page Up, Page Down; Left (back) or Right (forward).
    void moveKeyList(int keyCode);
    void moveUndoRedo(int keyCode);
    void alignList();
    void clearList();
    void takeTapeNumber();
    // A tape value written as the tape writes numbers.
    QString tapeNumberText(double v) const;
    // The display form of v (as takeNumber shows it).
    QString displayText(double v) const;

  private:
    int places() const; // 0..5, or 6 for FloatPlaces
    bool floatPlaces() const;
    int width() const;
    int language() const;
    void setDisplay(QString text);
    void redraw();
    void operatorLine(QStringView sign);
    void rebuildEntry(double v);
    void unaryEnd();
    void resetAfterDivideByZero();

    const AppSettings& settings_;
    const int& tapeWidth_;
    const VemtObject* vemt_;
    EngineView* view_ = nullptr;
    CalcState st_;
    Tape tape_;
    vb::NumberFormat format_;
    QString display_;
    QString words_;
};
