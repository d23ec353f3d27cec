#pragma once

#include "Tools/Playtest/Observation.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Engine {
class HeadlessHost;
}

namespace Playtest {

/// Saves a picture of each screen and phase the first time the game shows it, numbered in the order met.
class Shots {
public:
    /// False when this build cannot draw without a display.
    static bool available();
    /// A host that can draw, for a run that takes pictures. Throws an Error saying what is missing.
    static std::unique_ptr<Engine::HeadlessHost> MakeHost(std::filesystem::path dataFolder, uint64_t seed);

    /// Makes the folder when it does not exist.
    explicit Shots(std::filesystem::path folder);

    /// Call after each frame; returns the file saved, if any.
    std::optional<std::filesystem::path> See(const Observation& seen);

private:
    /// A second and a half at sixty frames a second: long enough for the screens' fades to end.
    static constexpr int SettleFrames = 90;

    std::filesystem::path _folder;
    std::map<std::string, std::filesystem::path> _files;
    std::string _phase;
    int _framesInPhase = 0;
};

} // namespace Playtest
