// Vemt over 100,000 fixed amounts of every magnitude, English and Russian:
//   Direct   the dual interface's table, as an early-bound caller calls it;
//   ByName   the late-bound call by the member name "Vemt", all nine arguments by reference;
//   Tallimo  VemtObject::Vemt with the settings record, the program's own path.
// The call by name must cost at most twice the direct call; the summary says whether it does.
#include "DLL/numvox_interface.h"
#include "core/app_settings.h"
#include "core/vemt_object.h"
#include "platform/automation/dispatch_object.h"
#include "platform/automation/registrar.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace automation;

namespace {

constexpr std::size_t kAmounts = 100000;

// Cents from 0.01 up to the limit, the decade chosen evenly, a third of them negative.
const std::vector<double>& amounts() {
    static const std::vector<double> list = [] {
        std::mt19937_64 random(20240601);
        std::uniform_real_distribution<double> decade(-2.0, 12.0), sign(0.0, 3.0);
        std::vector<double> v;
        v.reserve(kAmounts);
        while (v.size() < kAmounts) {
            const double a = std::round(std::pow(10.0, decade(random)) * 100) / 100;
            if (a < 1e12) v.push_back(sign(random) < 1.0 ? -a : a);
        }
        return v;
    }();
    return list;
}

struct World {
    std::filesystem::path home;
    DispatchObject object;
    VemtObject tallimo;
    numvox::_Vemt* dual = nullptr;

    World() {
        char pattern[] = "/tmp/bench_words.XXXXXX";
        home = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        const auto r = registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        if (failed(r.result) || failed(object.create(numvox::ProgId)) || !tallimo.create()) {
            std::fprintf(stderr, "cannot create Numvox.vemt: %s\n", r.message.c_str());
            std::exit(1);
        }
        object.get()->QueryInterface(numvox::IID__Vemt, reinterpret_cast<void**>(&dual));
    }
    ~World() {
        dual->Release();
        object.release();
        tallimo.release();
        std::filesystem::remove_all(home);
    }
};

World* gWorld = nullptr; // lives for the run of main
World& world() {
    return *gWorld;
}

struct Arguments {
    std::int32_t registr = 2, lng;
    Bstr Bancnots = bstrAlloc(u"dollars "), Bancnot = bstrAlloc(u"dollar "), Melochs = bstrAlloc(u"cents"),
         Meloch = bstrAlloc(u"cent"), decimalPoint = bstrAlloc(u"and ");
    VariantBool allText = VariantTrue;
    explicit Arguments(std::int32_t language) : lng(language) {}
    ~Arguments() {
        for (Bstr b : {Bancnots, Bancnot, Melochs, Meloch, decimalPoint})
            bstrFree(b);
    }
};

void Direct(benchmark::State& state) {
    numvox::_Vemt* dual = world().dual;
    Arguments a(std::int32_t(state.range(0)));
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        double itog = list[i++ % kAmounts];
        Bstr result = nullptr;
        dual->Vemt(&itog, &a.registr, &a.lng, &a.Bancnots, &a.Bancnot, &a.Melochs, &a.Meloch, &a.decimalPoint,
                   &a.allText, &result);
        benchmark::DoNotOptimize(result);
        bstrFree(result);
    }
}

void ByName(benchmark::State& state) {
    DispatchObject& object = world().object;
    Arguments a(std::int32_t(state.range(0)));
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        double itog = list[i++ % kAmounts];
        Variant args[9] = {byRef(itog),       byRef(a.registr),      byRef(a.lng),
                           byRef(a.Bancnots), byRef(a.Bancnot),      byRef(a.Melochs),
                           byRef(a.Meloch),   byRef(a.decimalPoint), byRef(a.allText)};
        Variant result;
        object.call(u"Vemt", args, &result);
        benchmark::DoNotOptimize(result.bstr);
        variantClear(result);
    }
}

void Tallimo(benchmark::State& state) {
    const VemtObject& vemt = world().tallimo;
    AppSettings s;
    s.UiLanguage = int(state.range(0));
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        QString words = vemt.Vemt(list[i++ % kAmounts], s);
        benchmark::DoNotOptimize(words);
    }
}

BENCHMARK(Direct)->ArgName("lng")->Arg(0)->Arg(1);
BENCHMARK(ByName)->ArgName("lng")->Arg(0)->Arg(1);
BENCHMARK(Tallimo)->ArgName("lng")->Arg(0)->Arg(1);

// Keeps each run's time per call for the summary.
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> nanos;
    Collector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                nanos[r.benchmark_name()] =
                    r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    World w;
    gWorld = &w;
    amounts();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    bool withinLimit = true;
    for (const char* lng : {"0", "1"}) {
        const std::string suffix = std::string("/lng:") + lng;
        const auto direct = collector.nanos.find("Direct" + suffix);
        const auto byName = collector.nanos.find("ByName" + suffix);
        const auto tallimo = collector.nanos.find("Tallimo" + suffix);
        if (direct == collector.nanos.end() || byName == collector.nanos.end()) continue;
        const double ratio = byName->second / direct->second;
        withinLimit = withinLimit && ratio <= 2.0;
        std::printf("%s: direct %.0f ns, by name %.0f ns per call: %.2fx (limit 2x)%s",
                    *lng == '0' ? "English" : "Russian", direct->second, byName->second, ratio,
                    ratio <= 2.0 ? "" : " TOO SLOW");
        if (tallimo != collector.nanos.end())
            std::printf("; Tallimo's call %.0f ns (%.2fx)", tallimo->second,
                        tallimo->second / direct->second);
        std::printf("\n");
    }
    return withinLimit ? 0 : 1;
}
