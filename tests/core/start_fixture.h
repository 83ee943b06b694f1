#pragma once
// A run of the whole program inside the test: a fresh world (TestEnv), scripted dialogs,
// Numvox registered as the build registers it, and startUp as main() calls it.
#include "app/app_context.h"
#include "app/startup.h"
#include "calculator/calc.h"
#include "platform/automation/registrar.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/shell.h"
#include "platform/shell/single_instance.h"
#include "platform/ui/dialogs.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

inline void registerNumvox() {
    const auto r = automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
    QVERIFY2(!automation::failed(r.result), r.message.c_str());
}

inline platform::SettingsStore tallimoStore() {
    return platform::SettingsStore("Tallimo");
}

inline QString optionsValue(const char* key) {
    const auto v = tallimoStore().value("Options", key);
    return v ? QString::fromStdString(*v) : QStringLiteral("<missing>");
}

inline void setOption(const char* key, const QString& value) {
    QVERIFY(tallimoStore().write("Options", key, value.toStdString()));
}

// One program run; the world (env) outlives several runs.
struct Run {
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    testing_support::RecordingShell shell;
    platform::SingleInstance instance{QStringLiteral("Tallimo")};
    StartUpResult started;
    std::unique_ptr<QSignalSpy> ended;

    explicit Run(const testing_support::TestEnv& env) : Run(env.programDir()) {}
    explicit Run(const QString& programDir) {
        ctx.dialogs = &dialogs;
        ctx.shell = &shell;
        ctx.programDir = programDir;
    }
    ~Run() { ctx.forms.destroyWindows(); }

    StartResult start() {
        started = startUp(ctx, instance);
        if (started.calc) ended = std::make_unique<QSignalSpy>(started.calc.get(), &Calc::programEnded);
        return started.result;
    }
    Calc& calc() { return *started.calc; }
    // The user's close: the close key, the window menu, Alt+F4.
    void close() { started.calc->close(); }
};
