#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/RenderPass.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class GraphicsDevice;
class Renderer;
class VirtualCamera;

/// Keeps what is drawn (cameras, renderers, overlays, passes) and draws it all once a frame.
class FrameRenderer final : public Module {
public:
    FrameRenderer();
    ~FrameRenderer() override;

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

    struct SortEntry {
        Ref<Renderer> renderer;
        bool isOpaque;
        int order;
        float distance;
        int made;
    };

    /// Valid until the next call.
    std::span<const Ref<Renderer>> VisibleRenderers(const Camera& camera, const FilteringSettings& filter,
                                                    std::span<const std::string> passTags);
    const std::vector<Ref<Camera>>& OrderedCameras();
    DrawList& ListFor(GraphicsDevice& device);
    void DrawOverlays(GraphicsDevice& device, Vector2 screenSize);
    void DrawDebugLines(GraphicsDevice& device, Vector2 screenSize);

    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<IOverlay>> _overlays;
    std::vector<Ref<RendererConfiguration>> _configurations;
    /// The latest touched last.
    std::vector<Ref<VirtualCamera>> _virtualCameras;
    // What each frame fills afresh, kept so that a settled frame allocates nothing.
    std::vector<Ref<Camera>> _orderedCameras;
    std::vector<Ref<Camera>> _drawnCameras;
    std::vector<Ref<IOverlay>> _orderedOverlays;
    std::vector<RenderPass*> _passes;
    std::vector<SortEntry> _sortEntries;
    std::vector<Ref<Renderer>> _visible;
    std::unique_ptr<DrawList> _list;
};

} // namespace Engine
