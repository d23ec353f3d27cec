#pragma once

#include "Engine/Core/Ref.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/LevelStrategy.h"
#include "Tools/Playtest/Observation.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Application;
class HeadlessHost;
} // namespace Engine

namespace Bench {

/// The shipped game booted on a host of the caller's choosing, in a fresh data folder, with the scripted player at
/// hand to take it wherever a benchmark needs it.
class GameDriver {
public:
    /// `drawing` boots on a host that can draw, without a display.
    explicit GameDriver(bool drawing = false, uint64_t seed = 1);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    Engine::HeadlessHost& host() { return *_host; }
    Playtest::Hand& hand() { return _hand; }
    const Playtest::Observation& seen() const { return _seen; }
    int levelsEnded() const { return _levelsEnded; }
    int errors() const { return _errors; }
    /// The CPU seconds of the latest frame, without the player's part.
    double lastFrameSeconds() const { return _lastFrameSeconds; }
    /// Heap allocations of the game's last frame, without those of watching it.
    uint64_t lastFrameAllocations() const { return _lastFrameAllocations; }

    /// One frame of the game, and nothing of the player.
    void RunFrame();
    /// The scripted player's move for this frame, if its hand is free; then the frame.
    void PlayFrame();
    /// Plays until `done` holds; throws an Error naming `goal` when it does not within `frameLimit` frames.
    void PlayUntil(const std::function<bool(const Playtest::Observation&)>& done, int frameLimit,
                   std::string_view goal);

    /// In a level, with the sling waiting for a pull and no tutorial in the way.
    static bool IsAiming(const Playtest::Observation& seen);
    static bool IsInMenu(const Playtest::Observation& seen);

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<Engine::HeadlessHost> _host;
    std::unique_ptr<Engine::Application> _application;
    Playtest::Hand _hand;
    std::unique_ptr<Playtest::LevelStrategy> _strategy;
    Engine::Lifetime _listener;
    Playtest::Observation _seen;
    int _boots = 0;
    int _levelsEnded = 0;
    int _errors = 0;
    double _lastFrameSeconds = 0;
    uint64_t _lastFrameAllocations = 0;
};

} // namespace Bench
