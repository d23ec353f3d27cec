#pragma once

#include <map>
#include <string>

namespace Bench {

/// How large the benchmarks run: the full size, or a tiny one that only shows that each runs.
struct Sizes {
    int steps = 150;
    int frameLevels = 5;
    int idleFrames = 120;
    int speedLevels = 5;
    int memoryLevels = 20;

    static Sizes Tiny() { return {.steps = 2, .frameLevels = 0, .idleFrames = 3, .speedLevels = 1, .memoryLevels = 1}; }
};

Sizes& sizes();

/// The figures that the benchmarks found, by name, for the summary printed at the end.
std::map<std::string, double>& figures();

/// The CPU seconds that the calling thread has used.
double ThreadSeconds();
/// The CPU seconds that the whole process has used.
double ProcessSeconds();
/// Seconds on the system's monotonic clock, which every process reads alike.
double MonotonicSeconds();

/// Registers the benchmarks of each file.
void RegisterStepBenchmarks();
void RegisterFrameBenchmarks();
void RegisterProcessBenchmarks();

/// True when the command line is that of a child process that the process benchmarks started.
bool IsChild(int argc, char** argv);
/// The work of a child process that the process benchmarks start; returns its exit code.
int RunChild(int argc, char** argv);

} // namespace Bench
