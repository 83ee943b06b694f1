#pragma once
// The calculator window for the skin loader's tests: not shown, scripted dialogs, and the
// two callers' steps around the loading stages (start-up and skin chooser).
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/key_table.h"
#include "skin/default_skin.h"
#include "skin/skin_fixture.h"
#include "skin/skin_loader.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QTimer>
#include <memory>

struct SkinWindow {
    testing_support::TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<Calc> calc;

    explicit SkinWindow(int bigView = 0) {
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        ctx.settings.IniPath = env.programDir() + QStringLiteral("/TL.INI");
        ctx.settings.BigView = static_cast<std::int16_t>(bigView);
        calc = std::make_unique<Calc>(ctx);
        calc->tmrOffAllEffect()->stop(); // the pointer of an offscreen screen is wherever
    }
    ~SkinWindow() {
        calc.reset();
        ctx.forms.destroyWindows();
    }

    QString skinFolder(const QString& name) const {
        return env.programDir() + QStringLiteral("/Skins/") + name;
    }

    QString write(const QString& name, const skin_fixture::SkinIniText& ini,
                  skin_fixture::SkinIniText::Encoding encoding = skin_fixture::SkinIniText::Utf8,
                  int variant = 0) const {
        const QString folder = skinFolder(name);
        skin_fixture::writeSkin(folder, ini, encoding, variant);
        return folder;
    }

    // As the start-up applies the remembered folder: no clearing before.
    void startWith(const QString& folder) {
        ctx.skin.SkinPath = folder;
        loadSkinStages(*calc, ctx.skin.SkinPath);
        finish(key_refresh::AfterStart);
    }
    // As the skin chooser applies a folder: the look cleared first.
    void apply(const QString& folder) {
        clearSkin(*calc);
        ctx.skin.SkinPath = folder;
        loadSkinStages(*calc, folder);
        finish(key_refresh::AfterSkinChooser);
    }
    void applyBuiltin() {
        clearSkin(*calc);
        defaultSkin1(*calc);
        defaultSkin2(*calc);
        finish(key_refresh::AfterSkinChooser);
    }
    void finish(int effectId) {
        calc->transpar();
        ctx.keys.KeyEffectId = effectId;
        calc->offAllPicturesEffect();
    }

    PictureKey* key(KeyId id) const { return calc->key(id); }
};
