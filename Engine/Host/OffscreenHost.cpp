/*
 * Joins a headless host to an SDL surface, which is made after its headless part and destroyed
 * before it.
 */
#include "Engine/Host/OffscreenHost.h"

#include "Engine/Host/Sdl/SdlOffscreenSurface.h"

namespace Engine {

OffscreenHost::OffscreenHost(std::filesystem::path dataFolder, uint64_t seed)
    : HeadlessHost(std::move(dataFolder), seed), _surface(std::make_unique<SdlOffscreenSurface>()) {}

OffscreenHost::~OffscreenHost() = default;

} // namespace Engine
