// The built-in look's costs at start-up, each on its own:
//   BM_DrawBuiltinArt    drawing every picture of the built-in art from nothing (a first start)
//   BM_LoadArtCache      reading and checking the art cache instead (every later start)
//   BM_ApplyBuiltinLook  clearSkin, defaultSkin1, defaultSkin2 on the real window, art at hand
//   BM_LoadFixtureSkin   clearSkin, then a drawn skin folder's three loading stages (skin.ini
//                        read anew for every value, four sheets and eleven frames decoded, 44
//                        keys cut), as the skin chooser applies a skin; printed beside the above
#include "app/app_context.h"
#include "calculator/calc.h"
#include "skin/builtin_art.h"
#include "skin/default_skin.h"
#include "skin/skin_fixture.h"
#include "skin/skin_loader.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_DrawBuiltinArt(benchmark::State& state) {
    for (auto _ : state) {
        const ArtImages art = drawBuiltinArt();
        benchmark::DoNotOptimize(art.data());
    }
}
BENCHMARK(BM_DrawBuiltinArt)->Unit(benchmark::kMillisecond);

// A start with a current cache: the whole file read and checked (shape, checksum, end).
static void BM_LoadArtCache(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/art.bin");
    saveArtCache(path, "key", drawBuiltinArt());
    const ArtShape shape = builtinArtShape();
    for (auto _ : state) {
        const ArtImages images = loadArtCache(path, "key", shape);
        if (images.empty()) state.SkipWithError("the cache did not load");
        benchmark::DoNotOptimize(images.data());
    }
}
BENCHMARK(BM_LoadArtCache)->Unit(benchmark::kMillisecond);

static void BM_ApplyBuiltinLook(benchmark::State& state) {
    AppContext ctx; // no dialogs: a box the look might raise is not shown
    Calc calc(ctx);
    for (auto _ : state) {
        clearSkin(calc);
        defaultSkin1(calc);
        defaultSkin2(calc);
        ctx.keys.KeyEffectId = key_refresh::AfterSkinChooser;
        calc.LastEffectId = 0;
        calc.offAllPicturesEffect();
    }
}
BENCHMARK(BM_ApplyBuiltinLook)->Unit(benchmark::kMicrosecond);

static void BM_LoadFixtureSkin(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Skins/Fixture");
    if (!skin_fixture::writeSkin(folder, skin_fixture::fixtureIni())) {
        state.SkipWithError("the fixture skin could not be written");
        return;
    }
    AppContext ctx; // no dialogs: a failing skin shows no box, it only empties SkinPath
    Calc calc(ctx);
    for (auto _ : state) {
        clearSkin(calc);
        ctx.skin.SkinPath = folder;
        loadSkinStages(calc, folder);
        ctx.keys.KeyEffectId = key_refresh::AfterSkinChooser;
        calc.LastEffectId = 0;
        calc.offAllPicturesEffect();
    }
    if (ctx.skin.SkinPath != folder) state.SkipWithError("the fixture skin failed");
}
BENCHMARK(BM_LoadFixtureSkin)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home: the art cache of the look's first use goes there, not to the user's.
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, home.filePath(QString::fromLatin1(var)).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
