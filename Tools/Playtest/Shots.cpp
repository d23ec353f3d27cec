#include "Tools/Playtest/Shots.h"

#include "Engine/Core/Error.h"
#include "Engine/Host/HeadlessHost.h"

#include <fmt/core.h>

#if PLAYTEST_CAN_DRAW
#include "Engine/Host/OffscreenHost.h"
#include "Engine/Rendering/Graphics.h"
#endif

namespace Playtest {

bool Shots::available() {
    return PLAYTEST_CAN_DRAW != 0;
}

std::unique_ptr<Engine::HeadlessHost> Shots::MakeHost(std::filesystem::path dataFolder, uint64_t seed) {
#if PLAYTEST_CAN_DRAW
    return std::make_unique<Engine::OffscreenHost>(std::move(dataFolder), seed);
#else
    (void)dataFolder;
    (void)seed;
    throw Engine::Error("drawing is not available: this build of the engine cannot draw without a display");
#endif
}

Shots::Shots(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

std::optional<std::filesystem::path> Shots::See(const Observation& seen) {
    const std::string phase = seen.phaseName();
    if (phase != _phase) {
        _phase = phase;
        _framesInPhase = 0;
    }
    ++_framesInPhase;
    auto [place, isNew] = _files.try_emplace(phase);
    if (isNew) {
        place->second = _folder / fmt::format("{:02}-{}.png", _files.size(), phase);
    }
    // The first frame of a phase may still show the fade that led into it, so a phase that lasts is pictured again,
    // over the same file, once it has settled.
    if (!(isNew || _framesInPhase == SettleFrames)) {
        return std::nullopt;
    }
#if PLAYTEST_CAN_DRAW
    Engine::Graphics::SaveScreenshot(place->second);
#endif
    return place->second;
}

} // namespace Playtest
