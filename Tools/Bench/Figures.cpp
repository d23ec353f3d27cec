/*
 * Holds the chosen sizes and the found figures in function-local statics, made on first use and
 * shared by the whole process, and reads system clocks.
 */
#include "Tools/Bench/Figures.h"

#include <ctime>

namespace Bench {
namespace {

// Two seconds and 500,000,000 nanoseconds give 2.5.
double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

Sizes& sizes() {
    static Sizes chosen;
    return chosen;
}

std::map<std::string, double>& figures() {
    static std::map<std::string, double> found;
    return found;
}

double ThreadSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double MonotonicSeconds() {
    return Read(CLOCK_MONOTONIC);
}

} // namespace Bench
