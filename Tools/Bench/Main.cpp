/*
 * Runs the benchmarks and prints the figures they leave in the shared map against their goals;
 * with the child flag it does a child's work instead. A goal without a figure or a benchmark with
 * an error makes the exit code a failure, while a missed goal is only marked in the print.
 */
#include "Tools/Bench/Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <string_view>

namespace {

/// The goal of each figure, in the order printed.
struct Goal {
    std::string_view name;
    // Main compares with "<=" only for that text and with ">=" for any other.
    std::string_view bound;
    double value;
};

constexpr Goal Goals[] = {
    {"step_vs_bare_physics", "<=", 1.25},
    {"step_growth", "<=", 1.3},
    {"sim_speed", ">=", 300},
    {"frame_p99_ms", "<=", 2},
    {"draw_calls", "<=", 25},
    {"idle_allocations", "<=", 0},
    {"boot_ms", "<=", 500},
    {"peak_rss_mb", "<=", 64},
};

/// Google Benchmark's own table goes to the error stream, so that the figures stand alone on the output.
class TableOnErrorStream final : public benchmark::ConsoleReporter {
public:
    TableOnErrorStream() { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Only ever raised, since reports arrive in several calls and one error must last to
            // the end.
            failed |= run.error_occurred;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    // Comes first because the parent reads the child's output as numbers, which a benchmark run
    // would spoil.
    if (Bench::IsChild(argc, argv)) {
        return Bench::RunChild(argc, argv);
    }
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        // Kept from Google Benchmark, which would report it as unrecognised.
        if (std::string_view(argv[i]) == "--tiny") {
            Bench::sizes() = Bench::Sizes::Tiny();
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) {
        fmt::print(stderr, "Options: --tiny runs every benchmark at a tiny size, and Google Benchmark's own.\n");
        return EXIT_FAILURE;
    }
    Bench::RegisterStepBenchmarks();
    Bench::RegisterFrameBenchmarks();
    Bench::RegisterProcessBenchmarks();

    TableOnErrorStream table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();

    bool missing = false;
    for (const Goal& goal : Goals) {
        const auto found = Bench::figures().find(std::string(goal.name));
        if (found == Bench::figures().end()) {
            missing = true;
            continue;
        }
        const double value = found->second;
        const bool met = goal.bound == "<=" ? value <= goal.value : value >= goal.value;
        // Values from 100 up are printed without decimals, smaller ones with two: 312.4 as 312,
        // 1.2 as 1.20.
        fmt::print("{} {:.{}f}  (goal {} {:g}{})\n", goal.name, value, value >= 100 ? 0 : 2, goal.bound, goal.value,
                   met ? "" : ", missed");
    }
    return table.failed || missing ? EXIT_FAILURE : EXIT_SUCCESS;
}
