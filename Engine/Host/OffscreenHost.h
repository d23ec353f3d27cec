#pragma once

#include "Engine/Host/GraphicsSurface.h"
#include "Engine/Host/HeadlessHost.h"

#include <memory>

namespace Engine {

/// A headless host that can draw, with no display. It draws only when asked to (Graphics::CaptureScreen).
class OffscreenHost final : public HeadlessHost {
public:
    /// Throws an Error saying what is missing when there is no OpenGL ES 3.
    explicit OffscreenHost(std::filesystem::path dataFolder, uint64_t seed = 1);
    ~OffscreenHost() override;

    GraphicsSurface* graphics() override { return _surface.get(); }

private:
    std::unique_ptr<GraphicsSurface> _surface;
};

} // namespace Engine
