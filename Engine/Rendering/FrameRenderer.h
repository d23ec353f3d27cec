#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/RenderPass.h"

#include <vector>

namespace Engine {

class Camera;
class GraphicsDevice;
class Renderer;
class VirtualCamera;

/// Keeps what is drawn (cameras, renderers, overlays, passes) and draws it all once a frame.
class FrameRenderer final : public Module {
public:
    void RunPhase(FramePhase phase) override;
    void ReleaseUnusedAssets() override;

    void Add(Renderer& renderer) { _renderers.emplace_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.emplace_back(&camera); }
    void Remove(Camera& camera);
    void AddOverlay(Ref<IOverlay> overlay);
    void RemoveOverlay(Ref<IOverlay> overlay);
    void Add(RendererConfiguration& configuration) { _configurations.emplace_back(&configuration); }
    void Remove(RendererConfiguration& configuration);
    /// Enabling, or a change of priority, counts as the latest.
    void Touch(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    std::vector<Ref<Camera>> cameras();
    Ref<VirtualCamera> activeVirtualCamera();

    /// Everything into whatever is bound: the targets of cameras, then the screen's cameras and overlays.
    void DrawFrame(GraphicsDevice& device, Vector2 screenSize);
    /// One camera into its target, or into the bound screen when it has none.
    void RenderCamera(GraphicsDevice& device, Camera& camera, Vector2 screenSize);

    FrameStatistics statistics;

private:
    class CameraContext;

    std::vector<Ref<Renderer>> VisibleRenderers(const Camera& camera, const FilteringSettings& filter,
                                                std::span<const std::string> passTags);
    void DrawOverlays(GraphicsDevice& device, Vector2 screenSize);
    void DrawDebugLines(GraphicsDevice& device, Vector2 screenSize);

    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<IOverlay>> _overlays;
    std::vector<Ref<RendererConfiguration>> _configurations;
    /// The latest touched last.
    std::vector<Ref<VirtualCamera>> _virtualCameras;
};

} // namespace Engine
