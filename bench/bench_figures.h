#pragma once
// The figures of a Google Benchmark run that a goal line reads: each benchmark's median.
// With --benchmark_repetitions=N that is the "median" aggregate (also when only aggregates
// are reported); without repetitions, the one run. The table itself prints as usual.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class FigureCollector : public benchmark::ConsoleReporter {
  public:
    FigureCollector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            Figures& f = figures_[r.run_name.str()];
            if (r.run_type == Run::RT_Iteration) {
                f.seconds.push_back(seconds(r));
                for (const auto& [name, c] : r.counters)
                    f.counters[name].push_back(c.value);
            } else if (r.aggregate_name == "median") {
                f.medianSeconds = seconds(r);
                f.repetitions = std::size_t(r.repetitions);
                for (const auto& [name, c] : r.counters)
                    f.medianCounters[name] = c.value;
            }
        }
    }

    // Real time a iteration in seconds, the median; nothing when the benchmark did not run.
    std::optional<double> seconds(const std::string& name) const {
        const auto it = figures_.find(name);
        if (it == figures_.end()) return std::nullopt;
        if (it->second.medianSeconds) return it->second.medianSeconds;
        if (it->second.seconds.empty()) return std::nullopt;
        return median(it->second.seconds);
    }
    std::optional<double> counter(const std::string& name, const std::string& counter) const {
        const auto it = figures_.find(name);
        if (it == figures_.end()) return std::nullopt;
        if (const auto m = it->second.medianCounters.find(counter); m != it->second.medianCounters.end())
            return m->second;
        const auto c = it->second.counters.find(counter);
        if (c == it->second.counters.end() || c->second.empty()) return std::nullopt;
        return median(c->second);
    }
    // How many runs each figure is the median of (1 without repetitions).
    std::size_t runs(const std::string& name) const {
        const auto it = figures_.find(name);
        if (it == figures_.end()) return 0;
        return it->second.medianSeconds ? it->second.repetitions : it->second.seconds.size();
    }

  private:
    struct Figures {
        std::vector<double> seconds;
        std::optional<double> medianSeconds;
        std::size_t repetitions = 0;
        std::map<std::string, std::vector<double>> counters;
        std::map<std::string, double> medianCounters;
    };
    static double seconds(const Run& r) {
        return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::map<std::string, Figures> figures_;
};

inline const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

} // namespace bench
