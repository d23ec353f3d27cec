#include "Engine/Core/PerApplication.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Bench/Allocations.h"
#include "Tools/Bench/Figures.h"
#include "Tools/Bench/GameDriver.h"
#include "Tools/Playtest/Touch.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

// What a frame costs the processor, logic and the building of its draw lists, with the driver left out: the device
// only counts what it would have drawn.

namespace Bench {
namespace {

constexpr int FrameLimit = 60 * 60 * 20;

Engine::GraphicsDevice& DryDevice() {
    Engine::GraphicsDevice* device = Engine::GraphicsDevice::current();
    if (!device) {
        throw Engine::Error("no graphics device: the frame benchmarks need a host that can draw");
    }
    device->submitsToDriver = false;
    return *device;
}

/// Builds the frame's draw lists as the window would after the frame; returns the draw calls.
int Draw(Engine::GraphicsDevice& device) {
    Engine::PerApplication<Engine::FrameRenderer>().DrawFrame(device, Engine::Screen::size());
    return device.statistics.drawCalls;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

/// Plays levels with the scripted player. A level's board is as busy as the most objects it held at once; the
/// busiest board's frames give the percentile, and the most draw calls of any screen met are kept.
void MeasureFrames(benchmark::State& state) {
    for (auto _ : state) {
        GameDriver driver(true);
        Engine::GraphicsDevice& device = DryDevice();
        std::vector<double> levelFrames;
        int levelObjects = 0;
        std::vector<double> busiestFrames;
        int busiestObjects = -1;
        int mostDrawCalls = 0;
        const auto endLevel = [&] {
            if (levelObjects > busiestObjects && !levelFrames.empty()) {
                busiestObjects = levelObjects;
                busiestFrames = std::move(levelFrames);
            }
            levelFrames.clear();
            levelObjects = 0;
        };
        const int levels = std::max(sizes().frameLevels, 1);
        for (int frame = 0; frame < FrameLimit && driver.levelsEnded() < levels; ++frame) {
            const int ended = driver.levelsEnded();
            driver.PlayFrame();
            const double start = ThreadSeconds();
            mostDrawCalls = std::max(mostDrawCalls, Draw(device));
            const double drawing = ThreadSeconds() - start;
            if (driver.seen().state == Kelmaro::GameState::Gameplay) {
                levelFrames.push_back(driver.lastFrameSeconds() + drawing);
                levelObjects = std::max(levelObjects, Engine::Scenes::liveObjectCount());
            }
            if (driver.levelsEnded() != ended) {
                endLevel();
            }
            if (sizes().frameLevels == 0 && levelFrames.size() >= 30) {
                break;
            }
        }
        endLevel();
        if (driver.errors() > 0) {
            state.SkipWithError(fmt::format("the game logged {} errors", driver.errors()).c_str());
            return;
        }
        state.counters["frames"] = static_cast<double>(busiestFrames.size());
        state.counters["objects"] = busiestObjects;
        figures()["frame_p99_ms"] = 1000 * Percentile(busiestFrames, 0.99);
        figures()["draw_calls"] = mostDrawCalls;
    }
}

/// Allocations in each of `frames` frames, each drawn, while `act` does what a person does then.
double AllocationsPerFrame(GameDriver& driver, Engine::GraphicsDevice& device, int frames,
                           const std::function<void(int)>& act) {
    uint64_t total = 0;
    for (int frame = 0; frame < frames; ++frame) {
        act(frame);
        // The driver's reading of what the game shows allocates too, but is no part of the game's frame.
        driver.RunFrame();
        const uint64_t before = AllocationCount();
        Draw(device);
        total += driver.lastFrameAllocations() + AllocationCount() - before;
    }
    return static_cast<double>(total) / frames;
}

void MeasureIdleAllocations(benchmark::State& state) {
    for (auto _ : state) {
        GameDriver driver(true);
        Engine::GraphicsDevice& device = DryDevice();
        const int frames = sizes().idleFrames;
        driver.PlayUntil(GameDriver::IsInMenu, FrameLimit, "the main menu");
        // The menu's entrance settles, and every picture on it is rasterised once.
        AllocationsPerFrame(driver, device, 120, [](int) {});
        const double inMenu = AllocationsPerFrame(driver, device, frames, [](int) {});

        driver.PlayUntil(GameDriver::IsAiming, FrameLimit, "a level's sling");
        const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
        const Engine::Vector3 held = *Playtest::HeldShuriken();
        const auto screenAt = [&](Engine::Vector3 world) {
            const Engine::Vector3 point = camera->WorldToScreenPoint(world);
            return Engine::Vector2{point.x, point.y};
        };
        // A pull that sways from side to side and is never let go.
        const auto pull = [&](int frame) {
            const float angle = 0.5f * std::sin(static_cast<float>(frame) * 0.1f);
            driver.host().PointerMove(screenAt(held + Engine::Vector3{std::sin(angle), -std::cos(angle), 0} * 1.5f));
        };
        driver.host().PointerDown(screenAt(held));
        AllocationsPerFrame(driver, device, 60, pull);
        const double aiming = AllocationsPerFrame(driver, device, frames, pull);
        driver.host().PointerUp(screenAt(held));
        driver.RunFrame();

        if (driver.errors() > 0) {
            state.SkipWithError(fmt::format("the game logged {} errors", driver.errors()).c_str());
            return;
        }
        state.counters["menu"] = inMenu;
        state.counters["aiming"] = aiming;
        figures()["idle_allocations"] = std::max(inMenu, aiming);
    }
}

} // namespace

void RegisterFrameBenchmarks() {
    benchmark::RegisterBenchmark("Frames", MeasureFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleAllocations", MeasureIdleAllocations)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace Bench
