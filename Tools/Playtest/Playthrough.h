#pragma once

#include "Engine/Core/Ref.h"
#include "Tools/Playtest/PlaytestOptions.h"
#include "Tools/Playtest/Summary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Application;
class HeadlessHost;
} // namespace Engine

namespace Playtest {

/// One run of the scripted player: boots the shipped game on the headless host, plays it as the options say, and
/// watches for errors and stalls.
class Playthrough {
public:
    explicit Playthrough(PlaytestOptions options);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// Everything that went wrong is also printed to the error stream as it happens.
    Summary Run();

    /// What went wrong besides logged errors and stalls, one line each.
    const std::vector<std::string>& failures() const { return _failures; }
    /// The first few logged errors.
    const std::vector<std::string>& errorLines() const { return _errorLines; }

private:
    void Boot();
    /// False when the game did not start, which is a failure.
    bool TryBoot();
    void ShutDown();
    void Fail(std::string message);
    void RunFrame();
    /// Keeps the progress that the game had loaded, and when the first perk and level-up came.
    void NoteProgress();
    /// Notes what the process holds now, at the menu after that many levels.
    void TakeSample(int levels);
    static int LiveEntities();

    PlaytestOptions _options;
    uint64_t _seed;
    std::filesystem::path _dataFolder;
    bool _ownsDataFolder = false;
    std::unique_ptr<Engine::HeadlessHost> _host;
    std::unique_ptr<Engine::Application> _application;
    Engine::Lifetime _listener;
    int _boots = 0;
    Summary _summary;
    std::vector<std::string> _failures;
    std::vector<std::string> _errorLines;
};

} // namespace Playtest
