// Vemt over 100,000 fixed amounts of every magnitude, English and Russian:
//   Direct   the dual interface's table, as an early-bound caller calls it;
//   ByName   the late-bound call by the member name "Vemt", all nine arguments by reference;
//   Tallimo  VemtObject::Vemt with the settings record, the program's own path;
//   Naive    the same words built the plain way (a string joined per piece, the letter case
//            per character), written here once and left alone: a fixed point that makes
//            the component's figures comparable between machines and runs.
// Before timing, the naive words are checked to be the component's, amount by amount.
// The summary prints each figure (the median over --benchmark_repetitions) beside its goal:
// direct at most 150 ns a call, by name at most 1.5 times direct. The ratio's goal line reads
// paired rounds: blocks of direct and by-name calls timed by turns, so that a busier or quieter
// stretch of a shared machine touches both alike, and the median of the blocks' ratios.
// The goals are printed, not enforced.
#include "DLL/numvox_interface.h"
#include "core/app_settings.h"
#include "core/vemt_object.h"
#include "platform/automation/dispatch_object.h"
#include "platform/automation/registrar.h"

#include "bench_figures.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// ---- the naive words ----------------------------------------------------------------
namespace naive {

using S = std::u16string;

const S enOnes[] = {u"",      u"one ", u"two ",   u"three ", u"four ",
                    u"five ", u"six ", u"seven ", u"eight ", u"nine "};
const S enTeens[] = {u"ten ",     u"eleven ",  u"twelve ",    u"thirteen ", u"fourteen ",
                     u"fifteen ", u"sixteen ", u"seventeen ", u"eighteen ", u"nineteen "};
const S enTens[] = {u"",       u"",       u"twenty ",  u"thirty ", u"forty ",
                    u"fifty ", u"sixty ", u"seventy ", u"eighty ", u"ninety "};
const S ruOnes[2][10] = {
    {u"", u"один ", u"два ", u"три ", u"четыре ", u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "},
    {u"", u"одна ", u"две ", u"три ", u"четыре ", u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "}};
const S ruTeens[] = {u"десять ",     u"одиннадцать ", u"двенадцать ", u"тринадцать ",   u"четырнадцать ",
                     u"пятнадцать ", u"шестнадцать ", u"семнадцать ", u"восемнадцать ", u"девятнадцать "};
const S ruTens[] = {u"",
                    u"",
                    u"двадцать ",
                    u"тридцать ",
                    u"сорок ",
                    u"пятьдесят ",
                    u"шестьдесят ",
                    u"семьдесят ",
                    u"восемьдесят ",
                    u"девяносто "};
const S ruHundreds[] = {u"",         u"сто ",      u"двести ",  u"триста ",    u"четыреста ",
                        u"пятьсот ", u"шестьсот ", u"семьсот ", u"восемьсот ", u"девятьсот "};
const S ruGroups[4][3] = {{u"миллиард ", u"миллиарда ", u"миллиардов "},
                          {u"миллион ", u"миллиона ", u"миллионов "},
                          {u"тысяча ", u"тысячи ", u"тысяч "},
                          {u"рубль ", u"рубля ", u"рублей "}};
const S ruKopecks[] = {u"копейка", u"копейки", u"копеек"};
const S enGroups[] = {u"milliard ", u"million ", u"thousand "};

int form(int n) {
    if (n % 100 / 10 == 1) return 2;
    if (n % 10 == 1) return 0;
    return n % 10 >= 2 && n % 10 <= 4 ? 1 : 2;
}

// Below a thousand; `feminine` for the Russian thousands and kopecks.
S hundreds(int n, bool russian, bool feminine) {
    const int h = n / 100, t = n / 10 % 10, o = n % 10;
    if (russian) return ruHundreds[h] + ruTens[t] + (t == 1 ? ruTeens[o] : ruOnes[feminine][o]);
    return (h ? enOnes[h] + u"hundred " : S()) + enTens[t] + (t == 1 ? enTeens[o] : enOnes[o]);
}

char16_t lower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if (c >= 0x410 && c <= 0x42F) return char16_t(c + 32);
    return c;
}
char16_t upper(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 32);
    if (c >= 0x430 && c <= 0x44F) return char16_t(c - 32);
    return c;
}

// An amount of cents below a trillion, the letter case "first capital", English with
// "dollars", "dollar", "cents", "cent", "and " and the cents in words.
S words(double amount, bool russian) {
    S text = amount < 0 ? S(russian ? u"минус " : u"minus ") : S();
    const double a = std::fabs(amount);
    const auto whole = static_cast<long long>(a);
    char digits[400];
    const std::string fixed(digits,
                            std::to_chars(digits, digits + sizeof digits, a, std::chars_format::fixed).ptr);
    const std::size_t point = fixed.find('.');
    const std::string after = point == std::string::npos ? "00" : fixed.substr(point + 1) + "00";
    const int cents = (after[0] - '0') * 10 + (after[1] - '0');

    const int groups[4] = {int(whole / 1000000000), int(whole / 1000000 % 1000), int(whole / 1000 % 1000),
                           int(whole % 1000)};
    for (int g = 0; g < 4; ++g) {
        text += hundreds(groups[g], russian, g == 2);
        if (g < 3 && groups[g] != 0) text += russian ? ruGroups[g][form(groups[g])] : enGroups[g];
    }
    if (russian) {
        text += whole == 0 ? S(u"ноль рублей ") : ruGroups[3][form(groups[3])];
        text += cents == 0 ? S(u"ноль копеек") : hundreds(cents, true, true) + ruKopecks[form(cents)];
    } else {
        text += whole == 0 ? S(u"zero dollars ") : whole == 1 ? S(u"dollar ") : S(u"dollars ");
        text += u"and ";
        text +=
            cents == 0 ? S(u"zero cents") : hundreds(cents, false, false) + (cents == 1 ? u"cent" : u"cents");
    }
    for (char16_t& c : text)
        c = lower(c);
    text[0] = upper(text[0]);
    return text;
}

} // namespace naive

// The naive words must be the component's before either is timed.
void checkNaiveAgrees() {
    numvox::_Vemt* dual = world().dual;
    for (std::int32_t lng : {0, 1}) {
        Arguments a(lng);
        for (double amount : amounts()) {
            double itog = amount;
            Bstr result = nullptr;
            dual->Vemt(&itog, &a.registr, &a.lng, &a.Bancnots, &a.Bancnot, &a.Melochs, &a.Meloch,
                       &a.decimalPoint, &a.allText, &result);
            const bool same = bstrView(result) == naive::words(amount, lng == 1);
            bstrFree(result);
            if (!same) {
                std::fprintf(stderr, "the naive words differ from the component's for %.17g, lng %d\n",
                             amount, int(lng));
                std::exit(1);
            }
        }
    }
}

[[gnu::always_inline]] inline void callDirect(numvox::_Vemt* dual, Arguments& a, double amount) {
    double itog = amount;
    Bstr result = nullptr;
    dual->Vemt(&itog, &a.registr, &a.lng, &a.Bancnots, &a.Bancnot, &a.Melochs, &a.Meloch, &a.decimalPoint,
               &a.allText, &result);
    benchmark::DoNotOptimize(result);
    bstrFree(result);
}

[[gnu::always_inline]] inline void callByName(DispatchObject& object, Arguments& a, double amount) {
    double itog = amount;
    Variant args[9] = {byRef(itog),       byRef(a.registr),      byRef(a.lng),
                       byRef(a.Bancnots), byRef(a.Bancnot),      byRef(a.Melochs),
                       byRef(a.Meloch),   byRef(a.decimalPoint), byRef(a.allText)};
    Variant result;
    object.call(u"Vemt", args, &result);
    benchmark::DoNotOptimize(result.bstr);
    variantClear(result);
}

void Direct(benchmark::State& state) {
    numvox::_Vemt* dual = world().dual;
    Arguments a(std::int32_t(state.range(0)));
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state)
        callDirect(dual, a, list[i++ % kAmounts]);
}

void ByName(benchmark::State& state) {
    DispatchObject& object = world().object;
    Arguments a(std::int32_t(state.range(0)));
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state)
        callByName(object, a, list[i++ % kAmounts]);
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

void Naive(benchmark::State& state) {
    const bool russian = state.range(0) == 1;
    const auto& list = amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::u16string words = naive::words(list[i++ % kAmounts], russian);
        benchmark::DoNotOptimize(words);
    }
}

BENCHMARK(Direct)->ArgName("lng")->Arg(0)->Arg(1);
BENCHMARK(ByName)->ArgName("lng")->Arg(0)->Arg(1);
BENCHMARK(Tallimo)->ArgName("lng")->Arg(0)->Arg(1);
BENCHMARK(Naive)->ArgName("lng")->Arg(0)->Arg(1);

// Paired rounds: in each, one block of direct calls and one of by-name calls over the same
// amounts, the order turned every round; nanoseconds a call are the medians over the rounds.
struct Paired {
    double direct = 0, byName = 0, ratio = 0;
    int rounds = 0;
};

Paired pairedRounds(std::int32_t lng, int rounds, std::size_t calls) {
    using Clock = std::chrono::steady_clock;
    numvox::_Vemt* dual = world().dual;
    DispatchObject& object = world().object;
    Arguments a(lng);
    const auto& list = amounts();
    auto block = [&](bool byName, std::size_t first) {
        const auto t0 = Clock::now();
        for (std::size_t i = first; i < first + calls; ++i) {
            if (byName)
                callByName(object, a, list[i % kAmounts]);
            else
                callDirect(dual, a, list[i % kAmounts]);
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / double(calls);
    };
    std::vector<double> direct, byName, ratio;
    for (int r = 0; r < rounds; ++r) {
        const std::size_t first = std::size_t(r) * calls;
        double d = 0, n = 0;
        if (r % 2) {
            n = block(true, first);
            d = block(false, first);
        } else {
            d = block(false, first);
            n = block(true, first);
        }
        direct.push_back(d);
        byName.push_back(n);
        ratio.push_back(n / d);
    }
    return {bench::median(direct), bench::median(byName), bench::median(ratio), rounds};
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    World w;
    gWorld = &w;
    checkNaiveAgrees();
    bench::FigureCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    constexpr double kDirectGoal = 150; // ns a call
    constexpr double kByNameGoal = 1.5; // times direct
    constexpr int kRounds = 31;
    constexpr std::size_t kCalls = 20000;
    auto figure = [&](const std::string& name) { return collector.seconds(name).value_or(0) * 1e9; };
    std::printf("\n");
    for (const char* lng : {"0", "1"}) {
        const std::string suffix = std::string("/lng:") + lng;
        const double direct = figure("Direct" + suffix), byName = figure("ByName" + suffix),
                     tallimo = figure("Tallimo" + suffix), plain = figure("Naive" + suffix);
        const char* language = *lng == '0' ? "English" : "Russian";
        if (direct != 0) {
            std::printf("%s: direct %.0f ns a call (median of %zu), goal <= %.0f ns: %s", language, direct,
                        collector.runs("Direct" + suffix), kDirectGoal,
                        bench::verdict(direct <= kDirectGoal));
            // Ratios of figures timed one after the other swing with the machine's load: the
            // by-name ratio comes from the paired rounds below.
            if (byName != 0) std::printf("; by name %.0f ns", byName);
            if (tallimo != 0) std::printf("; Tallimo's call %.0f ns", tallimo);
            if (plain != 0)
                std::printf("; naive %.0f ns, direct takes %.2f of its time", plain, direct / plain);
            std::printf("\n");
        }
        // The ratio's goal line, from paired rounds whatever the filter ran.
        const Paired p = pairedRounds(std::int32_t(*lng - '0'), kRounds, kCalls);
        std::printf("%s: by name %.2fx direct (paired, median of %d rounds of %zu calls: direct %.0f ns, by "
                    "name %.0f ns), goal <= %.1fx: %s\n",
                    language, p.ratio, p.rounds, kCalls, p.direct, p.byName, kByNameGoal,
                    bench::verdict(p.ratio <= kByNameGoal));
    }
    return 0;
}
