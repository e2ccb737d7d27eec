#pragma once
// The table every bench ends with: each measurement of the program beside its floor (or
// reference) measured in the same run, their ratio and the goal. The machines are shared and
// noisy, so a goal is a ratio wherever a floor of the same content exists.
#include <span>
#include <string>

namespace benchtable {

struct Goal {
    enum Kind {
        RatioAtMost,    // program / floor must not exceed limit
        ProgramAtMost,  // the program's own figure must not exceed limit (no floor of the same content exists)
    };
    Kind kind;
    double limit;
};

struct Row {
    const char* measurement;
    std::string program;  // the benchmark measuring the program
    std::string floor;    // the benchmark measuring the floor or reference
    Goal goal;
    // The figure compared: "ms" is real time per iteration (divided by perIteration, for a
    // benchmark whose iteration does several steps); any other unit names a counter.
    const char* unit = "ms";
    double perIteration = 1;
};

// Runs the benchmarks selected on the command line (JSON output with --benchmark_out), then
// prints the rows' lines of the table, also appending them to the file named by the
// environment variable BENCH_TABLE (the heading first when the file is empty). A row is left
// out when neither of its benchmarks ran (the filter chose others); one that could not run
// shows as not measured.
int run(int argc, char** argv, std::span<const Row> rows);

// The table's heading lines.
const char* heading();

}  // namespace benchtable
