/*
 * Creates render features on first use and registers their configuration with the application's
 * FrameRenderer while enabled.
 */
#include "Engine/Rendering/RenderPass.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/FrameRenderer.h"

namespace Engine {

void RenderFeature::Prepare() {
    // The flag is set before Create runs, so a nested Prepare does not repeat it.
    if (!std::exchange(_isCreated, true)) {
        Create();
    }
}

void RendererConfiguration::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("features", features);
}

void RendererConfiguration::OnEnable() {
    PerApplication<FrameRenderer>().Add(*this);
}

void RendererConfiguration::OnDisable() {
    PerApplication<FrameRenderer>().Remove(*this);
}

} // namespace Engine
