#include "skin/skin_loader.h"

#include "calculator/calc.h"
#include "calculator/calc_context.h"
#include "core/ini_file.h"
#include "platform/vb/vb_error.h"
#include "skin/default_skin.h"
#include "skin/guarded_step.h"
#include "skin/skin_error.h"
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
void failStage(Calc& calc, short restoreDefault, const Failure& failure) noexcept {
    CalcContext& ctx = calc.context();
    // The timers wait while the message is up and the look is half applied.
    unsigned held = 0;
    skin::guarded([&] { held = calc.holdTimers(); });
    skin::guarded([&] { skinError(ctx, failure.number, failure.description); });
    if (restoreDefault == 0) {
        skin::guarded([&] {
            ctx.skin.SkinPath.clear();
            iniWrite(ctx.settings.IniPath, QStringLiteral("Skin"), QStringLiteral("Path"), QString());
        });
        std::_Exit(0); // at once: no window's closing and no shut-down step runs
    }
    clearSkin(calc);
    skin::guarded([&] { defaultSkin1(calc); });
    skin::guarded([&] { defaultSkin2(calc); });
    ctx.skin.SkinPath.clear();
    skin::guarded([&] { calc.resumeTimers(held); });
}

// Runs a stage's steps; any failure, of whatever kind, takes the failure path.
template <class Steps> bool runStage(Calc& calc, short restoreDefault, Steps&& steps) {
    Failure failure;
    try {
        steps();
        return true;
    } catch (const vb::VbError& e) {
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
    failStage(calc, restoreDefault, failure);
    return false;
}

bool loadKeys(Calc& calc, const QString& skinFolder, short restoreDefault, int stage) {
    return runStage(calc, restoreDefault, [&] {
        const skin::SkinIni ini(skinFolder);
        const QList<skin::KeyLook> keys = skin::readKeys(ini, calc.stateSheets(), skin::stageKeys(stage));
        calc.applySkinKeys(keys);
    });
}

} // namespace

bool loadSkin1(Calc& calc, const QString& skinFolder, short restoreDefault) {
    // The frame is measured before a failure can take the stage's failure path.
    calc.OpredRect();
    return runStage(calc, restoreDefault, [&] {
        const CalcContext& ctx = calc.context();
        const skin::SkinIni ini(skinFolder);
        skin::StageInput input;
        input.frameWidth = ctx.skin.FrameWidth;
        input.frameHeight = ctx.skin.FrameHeight;
        input.bigView = ctx.settings.BigView;
        input.tapeWidth = ctx.skin.TapeWidth;
        skin::FrameLook frame = skin::readFrame(ini, input);
        const QList<skin::KeyLook> keys = skin::readKeys(ini, frame.sheets, skin::stageKeys(1));
        calc.applySkinFrame(frame);
        calc.applySkinKeys(keys);
    });
}

bool loadSkin2(Calc& calc, const QString& skinFolder, short restoreDefault) {
    return loadKeys(calc, skinFolder, restoreDefault, 2);
}

bool loadSkin3(Calc& calc, const QString& skinFolder, short restoreDefault) {
    return loadKeys(calc, skinFolder, restoreDefault, 3);
}

void loadSkinStages(Calc& calc, QString skinFolder) {
    if (loadSkin1(calc, skinFolder, 1) && loadSkin2(calc, skinFolder, 1)) loadSkin3(calc, skinFolder, 1);
}
