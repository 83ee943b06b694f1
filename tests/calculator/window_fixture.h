/*
 * Builds a Calc window on a context wired to test doubles and takes it down again. The constructor
 * points the context at the fixture's own dialogs, shell and keyboard before it creates the
 * window, then loads the skin and, unless told not to, shows the window and waits for it.
 */
#pragma once
// The calculator window with the built-in look, shown offscreen, with a fake keyboard.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/key_table.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "support/fake_keyboard.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QtTest>
#include <memory>

struct WindowFixture {
    testing_support::TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    testing_support::RecordingShell shell;
    testing_support::FakeKeyboard keyboard;
    std::unique_ptr<Calc> calc;
    bool exposed = false;

    explicit WindowFixture(bool shown = true) {
        ctx.dialogs = &dialogs;
        ctx.shell = &shell;
        ctx.keyboard = &keyboard;
        ctx.programDir = env.programDir();
        ctx.settings.IniPath = env.programDir() + QStringLiteral("/TL.INI");
        calc = std::make_unique<Calc>(ctx);
        calc->tmrOffAllEffect()->stop(); // the pointer of an offscreen screen is wherever
        calc->defaultLoadSkin();
        calc->transpar();
        ctx.keys.KeyEffectId = key_refresh::AfterStart;
        calc->offAllPicturesEffect();
        calc->unsetCursor();
        // Without showing, exposed stays false, and the test shows the window itself.
        if (!shown) return;
        calc->show();
        exposed = QTest::qWaitForWindowExposed(calc.get());
    }
    // The calculator goes first, while the context and the doubles it was built on still exist.
    ~WindowFixture() {
        calc.reset();
        ctx.forms.destroyWindows();
    }
};
