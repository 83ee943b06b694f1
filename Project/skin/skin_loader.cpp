/*
 * Runs each skin stage behind one shared failure path. A stage opens the skin.ini, reads its part
 * into a Look and hands that to wear as its last step, so whatever is thrown while reading comes
 * before the window changes. runStage turns the exception into a number and a description, and
 * failStage then either ends the program or goes back to the built-in look.
 */
#include "skin/skin_loader.h"

#include "core/ini_file.h"
#include "core/run_context.h"
#include "platform/vb/vb_error.h"
#include "skin/default_skin.h"
#include "skin/guarded_step.h"
#include "skin/look_wearer.h"
#include "skin/skin_error.h"
#include "skin/skin_look.h"
#include "skin/skin_stages.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

struct Failure {
    int number = 0;
    QString description;
};

// The failure path; nothing in it may fail, so no skin can stop the start-up.
void failStage(skin::LookWearer& calc, short restoreDefault, const Failure& failure) noexcept {
    RunContext& ctx = calc.runContext();
    SkinLook& look = calc.skinLook();
    // The timers wait while the message is up and the look is half applied.
    unsigned held = 0;
    skin::guarded([&] { held = calc.holdTimers(); });
    skin::guarded([&] { skinError(ctx, failure.number, failure.description); });
    if (restoreDefault == 0) {
        skin::guarded([&] {
            look.SkinPath.clear();
            iniWrite(ctx.settings.IniPath, QStringLiteral("Skin"), QStringLiteral("Path"), QString());
        });
        // The settings must be written before this call, since _Exit runs no destructors and no
        // exit handlers.
        std::_Exit(0); // at once: no window's closing and no shut-down step runs
    }
    clearSkin(calc);
    skin::guarded([&] { defaultSkin1(calc); });
    skin::guarded([&] { defaultSkin2(calc); });
    // Emptied here as well, so the result does not depend on how far the built-in stages came.
    look.SkinPath.clear();
    skin::guarded([&] { calc.resumeTimers(held); });
}

// Runs a stage's steps; any failure, of whatever kind, takes the failure path.
template <class Steps> bool runStage(skin::LookWearer& calc, short restoreDefault, Steps&& steps) {
    Failure failure;
    try {
        steps();
        return true;
    } catch (const vb::VbError& e) {
        // A VbError brings its own number; the other kinds are given one by type, and whatever is
        // unknown becomes an invalid property value.
        failure = {e.number(), QString::fromUtf8(e.description())};
    } catch (const std::bad_alloc&) {
        failure = {vb::ErrOutOfMemory,
                   QString::fromStdString(vb::VbError::standardDescription(vb::ErrOutOfMemory))};
    } catch (const std::out_of_range&) {
        failure = {vb::ErrSubscript,
                   QString::fromStdString(vb::VbError::standardDescription(vb::ErrSubscript))};
    } catch (...) {
        failure = {vb::ErrInvalidPropertyValue,
                   QString::fromStdString(vb::VbError::standardDescription(vb::ErrInvalidPropertyValue))};
    }
    // Called once the handlers are left, so the message box does not run inside a catch block.
    failStage(calc, restoreDefault, failure);
    return false;
}

bool loadKeys(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault, int stage) {
    return runStage(calc, restoreDefault, [&] {
        // Built inside the steps, so that a constructor that throws also takes the failure path.
        const skin::SkinIni ini(skinFolder);
        // Keys are cut from the sheets the calculator already holds and are charged to the budget
        // kept with them, so stage 1 has to be worn first.
        calc.wear(skin::readKeyStage(ini, calc.stateSheets(), stage));
    });
}

} // namespace

bool loadSkin1(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault) {
    // The frame is measured before a failure can take the stage's failure path.
    calc.OpredRect();
    return runStage(calc, restoreDefault, [&] {
        const SkinLook& look = calc.skinLook();
        const skin::SkinIni ini(skinFolder);
        skin::StageInput input;
        input.frameWidth = look.FrameWidth;
        input.frameHeight = look.FrameHeight;
        input.bigView = calc.runContext().settings.BigView;
        input.tapeWidth = look.TapeWidth;
        calc.wear(skin::readStageOne(ini, input));
    });
}

bool loadSkin2(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault) {
    return loadKeys(calc, skinFolder, restoreDefault, 2);
}

bool loadSkin3(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault) {
    return loadKeys(calc, skinFolder, restoreDefault, 3);
}

void loadSkinStages(skin::LookWearer& calc, QString skinFolder) {
    if (loadSkin1(calc, skinFolder, 1) && loadSkin2(calc, skinFolder, 1)) loadSkin3(calc, skinFolder, 1);
}
