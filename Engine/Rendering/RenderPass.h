#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class Camera;

enum class RenderQueueRange { All, Opaque, Transparent };

/// Which of a camera's renderers a pass draws.
struct FilteringSettings {
    RenderQueueRange queue = RenderQueueRange::All;
    LayerMask layers = LayerMask::Everything();
};

/// What a pass can do while one camera is drawn. It starts on the camera's own target.
class RenderContext {
public:
    virtual ~RenderContext() = default;

    virtual const Camera& camera() const = 0;
    /// A target like the camera's, which shaders sample under that name until it is released.
    virtual Ref<RenderTexture> GetTemporaryTarget(std::string_view name, FilterMode filter) = 0;
    virtual void ReleaseTemporaryTarget(std::string_view name) = 0;
    /// Empty for the camera's own.
    virtual void SetTarget(Ref<RenderTexture> target) = 0;
    /// Colour and depth.
    virtual void Clear(Color color) = 0;
    /// Draws, in the camera's order, the renderers that pass the filter and whose material has one of the tags (any
    /// renderer, when there are none).
    virtual void DrawRenderers(const FilteringSettings& filter, std::span<const std::string> passTags,
                               Ref<Material> overrideMaterial = {}) = 0;
};

/// An extra step in drawing a camera.
class RenderPass {
public:
    static constexpr int AfterPrePasses = 200;
    static constexpr int BeforeOpaques = 250;
    static constexpr int BeforeTransparents = 450;
    static constexpr int AfterEverything = 1000;

    virtual ~RenderPass() = default;

    /// Chooses and clears the target.
    virtual void Configure(RenderContext&) {}
    virtual void Execute(RenderContext& context) = 0;
    /// Called when the camera is done.
    virtual void FrameCleanup(RenderContext&) {}

    /// When it runs: passes go in ascending order, around the camera's own drawing.
    int passEvent = AfterEverything;
};

/// An asset that adds passes of its own to every camera.
class RenderFeature : public Asset {
public:
    /// Calls Create unless that has been done.
    void Prepare();
    virtual void AddRenderPasses(std::vector<RenderPass*>& queue, const Camera& camera) = 0;

protected:
    virtual void Create() {}

private:
    bool _isCreated = false;
};

/// Lists the render features that are in force while it is enabled.
class RendererConfiguration final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<RenderFeature>> features;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
