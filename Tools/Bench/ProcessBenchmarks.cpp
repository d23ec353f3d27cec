#include "Engine/Core/PerApplication.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Tools/Bench/Figures.h"
#include "Tools/Bench/GameDriver.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Figures of a whole process: each is measured in a child of its own, so that nothing the other benchmarks loaded
// counts towards its memory or its start.

namespace Bench {
namespace {

constexpr std::string_view ChildFlag = "--child";

struct ChildResult {
    std::string output;
    int exitCode = -1;
};

ChildResult RunSelf(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"/proc/self/exe", std::string(ChildFlag)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw Engine::Error("no pipe for a child process");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        throw Engine::Error("the benchmark could not start itself again: error {}", failed);
    }
    ChildResult result;
    std::array<char, 4096> buffer{};
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        result.output.append(buffer.data(), static_cast<size_t>(read));
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// The numbers on the child's last line.
std::vector<double> NumbersOf(const ChildResult& child) {
    if (child.exitCode != 0) {
        throw Engine::Error("a child process failed with exit code {}", child.exitCode);
    }
    std::string_view text = child.output;
    while (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    text = text.substr(text.rfind('\n') + 1);
    std::vector<double> numbers;
    while (!text.empty()) {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) {
            throw Engine::Error("a child process ended with \"{}\", not numbers", text);
        }
        numbers.push_back(number);
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
    }
    return numbers;
}

void Guard(benchmark::State& state, const std::function<void()>& measure) {
    try {
        measure();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void MeasureBoot(benchmark::State& state) {
    for (auto _ : state) {
        Guard(state, [&] {
            const double started = MonotonicSeconds();
            const std::vector<double> drawn = NumbersOf(RunSelf({"boot"}));
            figures()["boot_ms"] = 1000 * (drawn.at(0) - started);
            state.counters["frames"] = drawn.at(1);
        });
    }
}

void MeasureSimulationSpeed(benchmark::State& state) {
    for (auto _ : state) {
        Guard(state, [&] {
            const std::vector<double> run = NumbersOf(RunSelf({"levels", std::to_string(sizes().speedLevels)}));
            // The game's frames only: the scripted player's judging is not the game's work.
            figures()["sim_speed"] = run.at(0) / run.at(1);
            state.counters["play_s"] = run.at(0);
            state.counters["with_player"] = run.at(0) / run.at(2);
        });
    }
}

void MeasurePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Guard(state, [&] {
            const std::vector<double> run = NumbersOf(RunSelf({"levels", std::to_string(sizes().memoryLevels)}));
            figures()["peak_rss_mb"] = run.at(3) / 1024;
        });
    }
}

/// Boots as the window does, a frame each sixtieth of a second, each frame drawn; prints the monotonic time once the
/// menu's first frame has been drawn, and the frames it took.
int BootChild() {
    GameDriver driver(true);
    constexpr double Period = 1.0 / 60;
    double frameStart = MonotonicSeconds();
    for (int frame = 1; frame < 60 * 60; ++frame) {
        driver.RunFrame();
        if (GameDriver::IsInMenu(driver.seen())) {
            // Reading the picture back waits for it to be finished.
            Engine::Bitmap picture;
            Engine::Graphics::CaptureScreen(picture);
            fmt::print("{:.6f} {}\n", MonotonicSeconds(), frame);
            return EXIT_SUCCESS;
        }
        // The window draws every frame; this host only when asked.
        Engine::PerApplication<Engine::FrameRenderer>().DrawFrame(*Engine::GraphicsDevice::current(),
                                                                  Engine::Screen::size());
        const double next = frameStart + Period;
        if (const double now = MonotonicSeconds(); now < next) {
            std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
        }
        const double now = MonotonicSeconds();
        driver.host().frameSeconds = now - frameStart;
        frameStart = now;
    }
    fmt::print(stderr, "bench: the menu did not appear within a minute\n");
    return EXIT_FAILURE;
}

/// The most resident memory this process has held, in kilobytes. The child reads it of itself: the kernel's figure for
/// a waited-for child also counts what the parent held when it started the child.
long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    throw Engine::Error("/proc/self/status has no VmHWM line");
}

/// Plays levels headless with the scripted player; prints the seconds of play, the CPU seconds of the game's frames,
/// those of the whole process, the player's judging included, and the peak resident memory in kilobytes.
int LevelsChild(int levels) {
    const double start = ProcessSeconds();
    GameDriver driver;
    double frameSeconds = 0;
    int64_t frames = 0;
    // An hour of play for each level is a stall, not a slow level.
    const int64_t frameLimit = int64_t{60 * 60 * 60} * levels;
    while (driver.levelsEnded() < levels) {
        if (frames >= frameLimit) {
            fmt::print(stderr, "bench: {} levels did not end in {} frames\n", levels, frameLimit);
            return EXIT_FAILURE;
        }
        driver.PlayFrame();
        frameSeconds += driver.lastFrameSeconds();
        ++frames;
    }
    if (driver.errors() > 0) {
        fmt::print(stderr, "bench: the game logged {} errors\n", driver.errors());
        return EXIT_FAILURE;
    }
    fmt::print("{:.6f} {:.6f} {:.6f} {}\n", static_cast<double>(frames) * driver.host().frameSeconds, frameSeconds,
               ProcessSeconds() - start, PeakResidentKilobytes());
    return EXIT_SUCCESS;
}

} // namespace

int RunChild(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[1] == "boot") {
            return BootChild();
        }
        if (arguments.size() == 3 && arguments[1] == "levels") {
            return LevelsChild(std::stoi(std::string(arguments[2])));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    fmt::print(stderr, "bench: {} takes \"boot\" or \"levels N\"\n", ChildFlag);
    return EXIT_FAILURE;
}

bool IsChild(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == ChildFlag;
}

void RegisterProcessBenchmarks() {
    benchmark::RegisterBenchmark("Boot", MeasureBoot)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SimulationSpeed", MeasureSimulationSpeed)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PeakMemory", MeasurePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace Bench
