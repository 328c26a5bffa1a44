// Runs every benchmark, then prints each work's time as a multiple of its
// floor's from the same run, so the figures hold on any machine.

#include "floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace floors {

namespace {

// Registry of every work and floor pair, filled by FloorOf constructors while each benchmark
// file's statics initialise. It is a function-local static, so it exists before the first of those
// constructors runs, whatever order the files initialise in.
std::vector<Pair> &pairs()
{
    static std::vector<Pair> list;
    return list;
}

// CPU time rather than wall time: the ratios should not depend on what else
// the machine is doing.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    // Keeps each successful run's adjusted CPU time in seconds under its run name. Plain
    // iterations gather as rounds. A "median" aggregate, present when repetitions are asked for,
    // is stored apart and later takes priority over the rounds.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // The time comes in the run's own unit; dividing by that unit's multiplier gives
            // seconds, so runs in milliseconds and microseconds compare. For example, 2.5 with a
            // multiplier of 1000 gives 0.0025.
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times &times = m_times[run.run_name.str()];
            if (run.run_type == Run::RT_Iteration)
                times.rounds.push_back(seconds);
            else if (run.aggregate_name == "median")
                times.median = seconds;
        }
    }

    // Prints one row per registered pair, in registration order. A pair is skipped if its work or
    // floor has no recorded time, for instance when filtered out, or if the floor's time is zero,
    // which would divide by zero.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::vector<std::string> rows;
        for (const Pair &pair : pairs()) {
            const auto work = median(pair.work);
            const auto floor = median(pair.floor);
            if (!work || !floor || *floor <= 0)
                continue;
            char row[160];
            // The ratio is work over floor: a 12 ms work over a 4 ms floor prints 3.00. Names are
            // padded to 28 columns, and the row is cut at 159 characters.
            std::snprintf(row, sizeof row, "%-28s %-28s %6.2f\n", pair.work, pair.floor, *work / *floor);
            rows.emplace_back(row);
        }
        if (rows.empty())
            return;
        std::ostream &out = GetOutputStream();
        out << "\nWork                         Floor                         Ratio (CPU time, medians)\n";
        for (const std::string &row : rows)
            out << row;
    }

private:
    struct Times
    {
        std::vector<double> rounds;
        std::optional<double> median;
    };

    // Works on a copy of the rounds because the method is const and nth_element reorders. With an
    // even count it takes the upper middle: of four rounds, the one that lands at index 2.
    std::optional<double> median(const char *name) const
    {
        const auto it = m_times.find(name);
        if (it == m_times.end())
            return std::nullopt;
        if (it->second.median)
            return it->second.median;
        std::vector<double> rounds = it->second.rounds;
        if (rounds.empty())
            return std::nullopt;
        std::nth_element(rounds.begin(), rounds.begin() + rounds.size() / 2, rounds.end());
        return rounds[rounds.size() / 2];
    }

    std::map<std::string, Times> m_times;
};

} // namespace

FloorOf::FloorOf(const char *work, const char *floor)
{
    pairs().push_back({work, floor});
}

} // namespace floors

int main(int argc, char **argv)
{
    // Initialize removes the library's own flags from argv; anything left over is unrecognised and
    // ends the program with exit code 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    floors::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
