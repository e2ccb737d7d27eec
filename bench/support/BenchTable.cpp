/*
 * Runs the selected benchmarks and turns their figures into a Markdown table. During the run the
 * library hands finished runs to RecordingReporter, which prints them and keeps the smallest
 * figure per benchmark name and unit. Only afterwards does run walk the rows: line looks up both
 * benchmarks of a row by name, scales their figures and judges the goal, so the order in which
 * they ran does not matter.
 */
#include "support/BenchTable.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace benchtable {

namespace {

// The console output as usual, and each benchmark's figures kept: the real time per
// iteration in milliseconds and the counters, the smallest of any repetitions (the least
// disturbed by the other work on the machine).
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs and aggregates such as a mean leave no figure, so a benchmark that only
            // failed looks later as if it had never run.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            // The library gives the time in the run's own unit: 2500 µs / 1e6 is 0.0025 s, and *
            // 1e3 makes it 2.5 ms.
            keepSmallest(figures_[name]["ms"],
                         run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3);
            for (const auto& [counter, value] : run.counters)
                keepSmallest(figures_[name][counter], value.value);
        }
    }

    std::optional<double> figure(const std::string& benchmark, const std::string& unit) const {
        const auto b = figures_.find(benchmark);
        if (b == figures_.end())
            return std::nullopt;
        const auto f = b->second.find(unit);
        return f == b->second.end() ? std::nullopt : std::optional<double>(f->second);
    }

private:
    static void keepSmallest(std::optional<double>& kept, double value) { kept = kept ? std::min(*kept, value) : value; }

    std::map<std::string, std::map<std::string, std::optional<double>>> figures_;
};

std::string number(double value) {
    char text[32];
    // The decimals shrink as the value grows: 123.4 gives 123, 12.34 gives 12.3, 0.5 gives 0.50
    // and 0.01234 gives 0.0123.
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : value >= 0.1 ? "%.2f" : "%.3g", value);
    return text;
}

std::string line(const Row& row, const RecordingReporter& figures) {
    std::optional<double> program = figures.figure(row.program, row.unit);
    std::optional<double> floor = figures.figure(row.floor, row.unit);
    const std::string unit = std::string(" ") + row.unit;
    const std::string goal = row.goal.kind == Goal::RatioAtMost ? "≤ " + number(row.goal.limit) + "×"
                                                               : "≤ " + number(row.goal.limit) + unit;
    std::string text = std::string("| ") + row.measurement + " | ";
    if (program)
        *program /= row.perIteration;
    if (floor)
        *floor /= row.perIteration;
    text += (program ? number(*program) + unit : "—") + " | " + (floor ? number(*floor) + unit : "—") + " | ";
    text += (program && floor && *floor > 0 ? number(*program / *floor) + "×" : "—") + " | " + goal + " | ";
    // Stays empty when a figure the goal needs is missing, or when a ratio has no floor above
    // zero. The unrounded ratio is judged: 1.504 against a limit of 1.5 prints as 1.50× and is a
    // NO.
    std::optional<bool> met;
    if (row.goal.kind == Goal::RatioAtMost && program && floor && *floor > 0)
        met = *program / *floor <= row.goal.limit;
    if (row.goal.kind == Goal::ProgramAtMost && program)
        met = *program <= row.goal.limit;
    return text + (met ? (*met ? "yes" : "NO") : "not measured") + " |";
}

}  // namespace

const char* heading() {
    return "| measurement | program | floor | ratio | goal | met? |\n"
           "|---|---|---|---|---|---|\n";
}

int run(int argc, char** argv, std::span<const Row> rows) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::string table;
    // Each recorded run has an "ms" figure, so asking for it tells whether a benchmark ran even
    // when the row compares a counter.
    for (const Row& row : rows)
        if (reporter.figure(row.program, "ms") || reporter.figure(row.floor, "ms"))  // selected by the filter
            table += line(row, reporter) + "\n";
    if (table.empty())
        return 0;
    std::printf("\n%s%s", heading(), table.c_str());
    if (const char* file = std::getenv("BENCH_TABLE"); file && *file)
        if (FILE* out = std::fopen(file, "a")) {
            // Where an appending stream starts out is up to the C library, so the seek comes
            // before the position is asked for.
            if (std::fseek(out, 0, SEEK_END) == 0 && std::ftell(out) == 0)  // the first rows of a run
                std::fputs(heading(), out);
            std::fputs(table.c_str(), out);
            std::fclose(out);
        }
    return 0;
}

}  // namespace benchtable
