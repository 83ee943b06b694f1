// Applying the built-in look: clearSkin, defaultSkin1, defaultSkin2 on the real window.
// The art is drawn once per run (first use), so the loop measures only the look; the
// art cache is timed on its own.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "skin/builtin_art.h"
#include "skin/default_skin.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_DrawBuiltinArtOnce(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(&BuiltinArt::instance());
}
BENCHMARK(BM_DrawBuiltinArtOnce);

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
        ctx.keys.KeyEffectId = -2;
        calc.offAllPicturesEffect();
    }
}
BENCHMARK(BM_ApplyBuiltinLook)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
