#pragma once
// The real calculator window, offscreen, with the real Numvox, scripted dialogs and a
// TL.INI in the test's program folder; the clipboard is the platform's own.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/engine.h"
#include "calculator/tape.h"
#include "platform/automation/registrar.h"
#include "platform/ui/dialogs.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

struct CalcWindowFixture {
    std::unique_ptr<testing_support::TestEnv> env;
    std::unique_ptr<AppContext> ctx;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<Calc> calc;

    // Once per test program: the folders, then Numvox registered into them.
    bool setUp() {
        env = std::make_unique<testing_support::TestEnv>();
        QDir().mkpath(env->programDir());
        const auto r = automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        return env->isValid() && !automation::failed(r.result);
    }

    QString iniPath() const { return env->programDir() + QStringLiteral("/TL.INI"); }

    // A window as the start-up leaves it: the registers loaded, a fresh entry.
    void open(int places = 2) {
        ctx = std::make_unique<AppContext>();
        ctx->dialogs = &dialogs;
        ctx->programDir = env->programDir();
        ctx->settings.IniPath = iniPath();
        ctx->settings.DecimalPlaces = static_cast<std::uint8_t>(places);
        QVERIFY(ctx->vemt.create());
        calc = std::make_unique<Calc>(*ctx);
        calc->memoryLoad();
        calc->freshEntry();
        calc->UpdateTextVemt();
        calc->show();
        QVERIFY(QTest::qWaitForWindowExposed(calc.get()));
    }

    void close() {
        calc.reset();
        if (ctx) ctx->vemt.release();
        ctx.reset();
        dialogs.messages.clear();
    }

    void press(std::initializer_list<int> codes) {
        for (int k : codes)
            calc->engine().key_w(k);
    }

    static QString clip() { return QGuiApplication::clipboard()->text(); }
    static void setClip(const QString& t) { QGuiApplication::clipboard()->setText(t); }
};
