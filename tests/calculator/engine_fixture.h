/*
 * Turns the characters of a string into key codes and engine calls, so a test can write a
 * calculation as one line and then look at the engine's state or at tape(). The constructor sets
 * the options and the tape width first and then calls freshEntry, which puts the entry, the
 * operators and the first tape line in place. From there keys works through its string from left
 * to right, and code sends a single key. All of them act on the one engine, so calls build on each
 * other until freshEntry is called again.
 */
#pragma once
// A calculator engine without a window: settings, look and a fresh entry with
// "Beginning", driven by a key string ("7+5=") as the keys would drive it.
#include "calculator/engine.h"
#include "core/app_settings.h"
#include "core/vemt_object.h"
#include "skin/skin_look.h"

#include <QStringList>

struct EngineFixture {
    AppSettings settings;
    SkinLook look;
    // Must stay below settings and look: members are built in the order they are declared, and the
    // engine's constructor is given both.
    Engine engine;

    explicit EngineFixture(bool subtotals = true, int places = 2, const VemtObject* vemt = nullptr)
        : engine(settings, look.TapeWidth, vemt) {
        settings.TapeSubtotals = subtotals;
        settings.DecimalPlaces = static_cast<std::uint8_t>(places);
        look.TapeWidth = 24;
        freshEntry();
    }

    // The start-up's fresh entry.
    void freshEntry() {
        // A reference, so the assignments below change the engine's own state.
        CalcState& s = engine.state();
        s.EntryText = QStringLiteral("0");
        engine.Obnul();
        s.PointTyped = false;
        s.EntryState = EntryTyping;
        engine.writeMarker(TapeMarker::Beginning, false);
        s.PendingOp = QStringLiteral("0");
        s.KeyOp = QStringLiteral("0");
        engine.UpdateTextVemt();
    }

    // For keys that have no character in keys.
    void code(int k) { engine.key_w(k); }

    // Digits, "." point, "+-*/" operators, "=" (13), "e" (187), "C" clear entry, "A" clear all,
    // "<" backspace, "%" percent, "~" change of sign, "r" 1/x, "q" x^2, "s" square root.
    void keys(QStringView text) {
        for (QChar c : text) {
            const char ch = static_cast<char>(c.unicode());
            if (ch >= '0' && ch <= '9')
                code(vk::Key0 + (ch - '0'));
            else
                switch (ch) {
                case '.':
                    code(vk::OemPeriod);
                    break;
                case '+':
                    code(vk::Add);
                    break;
                case '-':
                    code(vk::Subtract);
                    break;
                case '*':
                    code(vk::Multiply);
                    break;
                case '/':
                    code(vk::Divide);
                    break;
                case '=':
                    code(vk::Return);
                    break;
                case 'e':
                    code(vk::OemPlus);
                    break;
                case 'C':
                    code(vk::Space);
                    break;
                case 'A':
                    code(vk::Escape);
                    break;
                case '<':
                    code(vk::Back);
                    break;
                case '%':
                    engine.kpr_Clicked();
                    break;
                case '~':
                    engine.Panel_Plus_Minus();
                    break;
                case 'r':
                    // These three characters each send Return before their step, so "4r" is the
                    // digit 4, Return, then reciprocalStep.
                    code(vk::Return);
                    engine.reciprocalStep();
                    break;
                case 'q':
                    code(vk::Return);
                    engine.squareStep();
                    break;
                case 's':
                    code(vk::Return);
                    engine.squareRootStep();
                    break;
                default:
                    // Other characters are skipped, so "7 + 5 =" does the same as "7+5=".
                    break;
                }
        }
    }

    // The tape's lines without their blanks.
    QStringList tape() const {
        QStringList out;
        // Only blanks at the ends of a line go; those inside it stay.
        for (const QString& l : engine.tape().lines())
            out << l.trimmed();
        return out;
    }
};
