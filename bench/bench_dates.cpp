// The date calculator: computePeriod across the whole calendar range (the years and months
// come from a constant number of month moves, not one step per year), the weekday counts,
// the cached re-run with equal dates, and the reader that the clipboard poll calls.
#include "cash/date_calc.h"
#include "cash/date_text.h"

#include <benchmark/benchmark.h>

namespace {

void BM_computePeriodWholeRange(benchmark::State& state) {
    dates::PeriodCalculator calc(Qt::Monday);
    const QDate start = dates::calendarFirst();
    const QDate ends[] = {dates::calendarLast(), dates::calendarLast().addDays(-1)};
    int i = 0;
    for (auto _ : state) {
        // Alternating end dates so that every run recomputes.
        benchmark::DoNotOptimize(calc.computePeriod(start, ends[i ^= 1]));
        benchmark::DoNotOptimize(calc.fields());
    }
}
BENCHMARK(BM_computePeriodWholeRange)->Unit(benchmark::kMicrosecond);

void BM_computePeriodEqualDates(benchmark::State& state) {
    dates::PeriodCalculator calc(Qt::Monday);
    calc.computePeriod(dates::calendarFirst(), dates::calendarLast());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.computePeriod(dates::calendarFirst(), dates::calendarLast()));
}
BENCHMARK(BM_computePeriodEqualDates)->Unit(benchmark::kMicrosecond);

void BM_periodFieldsWholeRangeBackward(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            dates::periodFields(dates::calendarLast(), dates::calendarFirst(), Qt::Sunday));
}
BENCHMARK(BM_periodFieldsWholeRangeBackward)->Unit(benchmark::kMicrosecond);

void BM_dateFromText(benchmark::State& state) {
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    const QString texts[] = {QStringLiteral("31.12.2004"), QStringLiteral("ordinary words in the clipboard")};
    const QString& text = texts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(dates::dateFromText(text, locale));
}
BENCHMARK(BM_dateFromText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
