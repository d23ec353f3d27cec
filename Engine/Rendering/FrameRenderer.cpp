/*
 * Draws a whole frame: cameras that have textures of their own first, then those of the screen,
 * then debug lines and overlays. RunPhase and CaptureScreen both lead to DrawFrame, which hands
 * each camera to RenderCamera; there the passes of the features are sorted and run before, between
 * and after the opaque and the other renderers. What is drawn is gathered in one DrawList, kept
 * between frames, and reaches the graphics device at Submit. The scratch lists of passes and
 * renderers are shared in the same way, so one camera has to be finished before the next is begun.
 */
#include "Engine/Rendering/FrameRenderer.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/GraphicsSurface.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Viewport.h"
#include "Engine/Rendering/VirtualCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>

namespace Engine {
namespace {

// Drops the entries that have gone empty along with the item, so a list is tidied whenever
// something leaves it. The whole list is searched, which also removes an item that was added
// twice.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == &item; });
}

/// Keeps the order of equals, as std::stable_sort does, without the buffer that it takes from the heap: the lists
/// sorted each frame (cameras, passes, overlays) are short.
template <class T, class Key>
void SortStably(std::vector<T>& items, Key key) {
    // An insertion sort: each item moves forward past those with a strictly greater key. Keys 2,
    // 1, 1 become 1, 1, 2, and the two ones keep their order because an equal key stops the walk.
    // The cost can grow with the square of the length.
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && std::invoke(key, items[j]) < std::invoke(key, items[j - 1]); --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
}

// A renderer without a material counts as transparent, which agrees with GraphicsDevice::Submit,
// where a batch without one is blended by alpha.
bool IsOpaque(const Renderer& renderer) {
    return renderer.material && renderer.material->blend == BlendMode::Opaque;
}

// No tags at all asks for everything. Otherwise one tag in common is enough, and a material whose
// own list is empty stays out of a tagged draw.
bool TakesPart(const Renderer& renderer, std::span<const std::string> passTags) {
    if (passTags.empty()) {
        return true;
    }
    // A renderer without a material takes part in what the default material does.
    static const std::vector<std::string> defaultTags{"DepthOnly"};
    const std::vector<std::string>& tags = renderer.material ? renderer.material->passTags : defaultTags;
    return std::ranges::any_of(passTags,
                               [&](const std::string& tag) { return std::ranges::find(tags, tag) != tags.end(); });
}

} // namespace

/// The passes' view of one camera while it is drawn.
class FrameRenderer::CameraContext final : public RenderContext {
public:
    CameraContext(FrameRenderer& frame, GraphicsDevice& device, Camera& camera, Vector2 targetSize)
        : _frame(frame), _device(device), _camera(camera), _targetSize(targetSize) {}
    // Takes away what the passes did not release. The name is unregistered as well, because the
    // device stores a bare GL name under it, which would outlive the texture once Sweep frees the
    // target of an object that is gone.
    ~CameraContext() override {
        for (const auto& [name, target] : _temporaries) {
            _device.SetGlobalTexture(name, 0);
            Resources::Unload(target);
        }
    }

    const Camera& camera() const override { return _camera; }

    // The first request under a name makes a texture of the size of the camera's target; later
    // ones return the same texture with the filter set anew. A shader with a sampler of that name
    // then reads it, unless its material brings a texture of its own.
    Ref<RenderTexture> GetTemporaryTarget(std::string_view name, FilterMode filter) override {
        Ref<RenderTexture>& target = _temporaries[std::string(name)];
        if (!target) {
            target = RenderTexture::Create(RoundToInt(_targetSize.x), RoundToInt(_targetSize.y));
        }
        target->filterMode = filter;
        _device.SetGlobalTexture(std::string(name), _device.ColorTextureOf(*target));
        return target;
    }

    void ReleaseTemporaryTarget(std::string_view name) override {
        const auto found = _temporaries.find(std::string(name));
        if (found != _temporaries.end()) {
            // Has to come before the erase, since the name passed here lives in the entry. A name
            // that was not asked for before is ignored.
            _device.SetGlobalTexture(found->first, 0);
            Resources::Unload(found->second);
            _temporaries.erase(found);
        }
    }

    // An empty target means the camera's own texture, or the screen when it has none. _target
    // stays empty then, which tells pixels() to use the camera's rectangle instead of the whole of
    // a texture.
    void SetTarget(Ref<RenderTexture> target) override {
        _target = target;
        const RenderTexture* chosen = target ? target.get() : _camera.targetTexture.get();
        _device.BindTarget(chosen, chosen ? Vector2{chosen->width, chosen->height} : _targetSize);
    }

    void Clear(Color color) override { _device.Clear(pixels(), color, true); }

    void DrawRenderers(const FilteringSettings& filter, std::span<const std::string> passTags,
                       Ref<Material> overrideMaterial) override {
        // The renderers only add to the list; nothing is drawn before Submit, so it is the target
        // bound at that moment that receives all of them.
        DrawList& list = _frame.ListFor(_device);
        list.Begin(_camera.viewProjection(), pixels(), overrideMaterial.get());
        for (const Ref<Renderer>& renderer : _frame.VisibleRenderers(_camera, filter, passTags)) {
            list.ResetState();
            list.SetMaterial(renderer->material);
            // A renderer that throws is cut short alone. The loop goes on, and ResetState undoes
            // what it left set.
            Guarded([&] { renderer->Draw(list); }, renderer.get());
        }
        _device.Submit(list);
    }

private:
    Rect pixels() const {
        if (_target) {
            return {0, 0, static_cast<float>(_target->width), static_cast<float>(_target->height)};
        }
        return _camera.pixelRect();
    }

    FrameRenderer& _frame;
    GraphicsDevice& _device;
    Camera& _camera;
    Vector2 _targetSize;
    Ref<RenderTexture> _target;
    std::map<std::string, Ref<RenderTexture>> _temporaries;
};

FrameRenderer::FrameRenderer() = default;

// Defined here, where DrawList is a complete type. The header only declares it, and a unique_ptr
// needs the full type to delete it.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Remove(Renderer& renderer) {
    RemoveFrom(_renderers, renderer);
}

void FrameRenderer::Remove(Camera& camera) {
    RemoveFrom(_cameras, camera);
}

void FrameRenderer::Remove(RendererConfiguration& configuration) {
    RemoveFrom(_configurations, configuration);
}

void FrameRenderer::AddOverlay(Ref<IOverlay> overlay) {
    if (overlay && std::ranges::find(_overlays, overlay) == _overlays.end()) {
        _overlays.push_back(overlay);
    }
}

void FrameRenderer::RemoveOverlay(Ref<IOverlay> overlay) {
    std::erase_if(_overlays, [&](const Ref<IOverlay>& entry) { return !entry || entry == overlay; });
}

// Taking the camera out first keeps it in the list just once and moves it to the end, the place
// that wins among equal priorities in activeVirtualCamera.
void FrameRenderer::Touch(VirtualCamera& camera) {
    RemoveFrom(_virtualCameras, camera);
    _virtualCameras.emplace_back(&camera);
}

void FrameRenderer::Remove(VirtualCamera& camera) {
    RemoveFrom(_virtualCameras, camera);
}

// Returns a copy, because OrderedCameras hands out a scratch list that its next call overwrites.
std::vector<Ref<Camera>> FrameRenderer::cameras() {
    return OrderedCameras();
}

// Lower depths come first, so that cameras of higher depth paint over them; equal depths keep the
// order in which the cameras were added.
const std::vector<Ref<Camera>>& FrameRenderer::OrderedCameras() {
    std::erase_if(_cameras, [](const Ref<Camera>& camera) { return !camera; });
    _orderedCameras.assign(_cameras.begin(), _cameras.end());
    SortStably(_orderedCameras, [](const Ref<Camera>& camera) { return camera->depth; });
    return _orderedCameras;
}

DrawList& FrameRenderer::ListFor(GraphicsDevice& device) {
    // Kept from frame to frame, so that its buffers are not made again each time.
    if (!_list || &_list->_device != &device) {
        // The constructor is private and open to this class as a friend, but not to
        // std::make_unique.
        _list.reset(new DrawList(device));
    }
    return *_list;
}

Ref<VirtualCamera> FrameRenderer::activeVirtualCamera() {
    Ref<VirtualCamera> best;
    // From the latest touched back, so that among equals the latest wins.
    for (auto entry = _virtualCameras.rbegin(); entry != _virtualCameras.rend(); ++entry) {
        // Only a strictly higher priority replaces what was found. With priorities 5, 10, 10 in
        // order of touching, the last one is met first and the other 10 does not displace it.
        // Without a live camera the result is empty.
        if (*entry && (!best || (*entry)->priority() > best->priority())) {
            best = *entry;
        }
    }
    return best;
}

// A renderer has to pass the camera's culling mask, the filter's layers and queue, and the pass
// tags. A queue that is neither Opaque nor Transparent lets both kinds through.
std::span<const Ref<Renderer>> FrameRenderer::VisibleRenderers(const Camera& camera, const FilteringSettings& filter,
                                                               std::span<const std::string> passTags) {
    std::erase_if(_renderers, [](const Ref<Renderer>& renderer) { return !renderer; });
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    std::vector<SortEntry>& entries = _sortEntries;
    entries.clear();
    for (const Ref<Renderer>& renderer : _renderers) {
        const int layer = renderer->gameObject()->layer();
        const bool isOpaque = IsOpaque(*renderer);
        if (!camera.cullingMask.Contains(layer) || !filter.layers.Contains(layer) ||
            (filter.queue == RenderQueueRange::Opaque && !isOpaque) ||
            (filter.queue == RenderQueueRange::Transparent && isOpaque) || !TakesPart(*renderer, passTags)) {
            continue;
        }
        // The distance runs along the view direction, not straight to the eye, so renderers in one
        // plane parallel to the picture count as equally far wherever they stand in it.
        entries.push_back({renderer, isOpaque, renderer->effectiveSortingOrder(),
                           glm::dot(renderer->transform()->position() - eye, forward), renderer->GetInstanceID()});
    }
    // Opaque ones come first, then lower sorting orders, then the farther before the nearer, so
    // that blending lays near things over far ones: of two transparent renderers of order 0 at
    // distances 12 and 5, the one at 12 is drawn first. The instance ID settles ties, since this
    // sort does not keep the order of equals.
    std::ranges::sort(entries, [](const SortEntry& a, const SortEntry& b) {
        if (a.isOpaque != b.isOpaque) {
            return a.isOpaque;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.made < b.made;
    });
    _visible.clear();
    for (const SortEntry& entry : entries) {
        _visible.push_back(entry.renderer);
    }
    return _visible;
}

void FrameRenderer::RenderCamera(GraphicsDevice& device, Camera& camera, Vector2 screenSize) {
    const RenderTexture* target = camera.targetTexture.get();
    const Vector2 targetSize = target ? Vector2{target->width, target->height} : screenSize;
    device.BindTarget(target, targetSize);
    const Rect pixels = camera.pixelRect();
    // Depth is cleared even when the background is kept, so that a camera drawing over an earlier
    // one is not hidden by the depth which that one left.
    device.Clear(pixels, camera.clearsBackground ? std::optional(camera.backgroundColor) : std::nullopt, true);

    // A camera's passes run before the next camera's, so one list serves them all.
    std::vector<RenderPass*>& passes = _passes;
    passes.clear();
    std::erase_if(_configurations, [](const auto& configuration) { return !configuration; });
    for (const Ref<RendererConfiguration>& configuration : _configurations) {
        for (const Ref<RenderFeature>& feature : configuration->features) {
            if (feature) {
                Guarded(
                    [&] {
                        feature->Prepare();
                        feature->AddRenderPasses(passes, camera);
                    },
                    feature.get());
            }
        }
    }
    // Nulls have to go before the sort, which reads passEvent through each pointer.
    std::erase(passes, nullptr);
    SortStably(passes, [](const RenderPass* pass) { return pass->passEvent; });

    CameraContext context(*this, device, camera, targetSize);
    auto next = passes.begin();
    // Carries on where the last call stopped, so each pass runs once. The limit itself is
    // included: a pass at BeforeTransparents runs after the opaque draw and before the transparent
    // one.
    const auto runPassesUpTo = [&](int passEvent) {
        for (; next != passes.end() && (*next)->passEvent <= passEvent; ++next) {
            RenderPass& pass = **next;
            Guarded([&] {
                pass.Configure(context);
                pass.Execute(context);
            });
            // Stands outside the guard, so that the camera's target is bound again even after a
            // pass that threw halfway.
            context.SetTarget({});
        }
    };
    runPassesUpTo(RenderPass::BeforeOpaques);
    context.DrawRenderers({.queue = RenderQueueRange::Opaque}, {}, {});
    runPassesUpTo(RenderPass::BeforeTransparents);
    context.DrawRenderers({.queue = RenderQueueRange::Transparent}, {}, {});
    runPassesUpTo(std::numeric_limits<int>::max());
    // Cleanup waits until all passes have run, since a later pass may read what an earlier one
    // drew. Temporary targets that are still left go with the context at the end of this method.
    for (RenderPass* pass : passes) {
        Guarded([&] { pass->FrameCleanup(context); });
    }
}

void FrameRenderer::DrawFrame(GraphicsDevice& device, Vector2 screenSize) {
    device.statistics = {};
    // Copied, since drawing a camera may add or remove others.
    std::vector<Ref<Camera>>& ordered = _drawnCameras;
    ordered = OrderedCameras();
    // Textures come first, so that the cameras of the screen can show what was drawn into them in
    // this same frame.
    for (const Ref<Camera>& camera : ordered) {
        if (camera->targetTexture) {
            RenderCamera(device, *camera, screenSize);
        }
    }
    device.BindTarget(nullptr, screenSize);
    // Cameras may cover only part of the screen or keep their background, so the rest has to start
    // from black and not from an older picture.
    device.Clear({0, 0, screenSize.x, screenSize.y}, Color::Black(), true);
    for (const Ref<Camera>& camera : ordered) {
        if (camera && !camera->targetTexture) {
            RenderCamera(device, *camera, screenSize);
        }
    }
    device.BindTarget(nullptr, screenSize);
    DrawDebugLines(device, screenSize);
    DrawOverlays(device, screenSize);
    statistics = device.statistics;
}

void FrameRenderer::DrawDebugLines(GraphicsDevice& device, Vector2 screenSize) {
    DebugLines& debug = PerApplication<DebugLines>();
    const Ref<Camera> camera = Camera::main();
    if (!debug.isShown || !camera || camera->targetTexture) {
        return;
    }
    DrawList& list = ListFor(device);
    list.Begin(camera->viewProjection(), camera->pixelRect());
    // Two screen pixels wide, whatever the zoom.
    const float width = 2 * camera->viewSize().y / std::max(camera->pixelRect().height, 1.0f);
    // The width is in world units: a view 10 units high over 500 pixels gives 2 * 10 / 500 = 0.04.
    for (const DebugLines::Line& line : debug.lines()) {
        const LinePoint points[] = {{line.from, width, line.color}, {line.to, width, line.color}};
        list.AddLine(points);
    }
    // Only depth is cleared, so that the scene stays but cannot hide the lines.
    device.Clear({0, 0, screenSize.x, screenSize.y}, std::nullopt, true);
    device.Submit(list);
}

void FrameRenderer::DrawOverlays(GraphicsDevice& device, Vector2 screenSize) {
    std::erase_if(_overlays, [](const Ref<IOverlay>& overlay) { return !overlay; });
    std::vector<Ref<IOverlay>>& ordered = _orderedOverlays;
    ordered.assign(_overlays.begin(), _overlays.end());
    SortStably(ordered, [](const Ref<IOverlay>& overlay) { return overlay->overlayOrder(); });
    if (ordered.empty()) {
        return;
    }
    DrawList& list = ListFor(device);
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    // One unit is one pixel, counted from the lower left corner. The deep range keeps an overlay
    // visible when its transform moves it off the plane z = 0, up to 1000 either way.
    list.Begin(glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y, -1000.0f, 1000.0f), screen);
    for (const Ref<IOverlay>& overlay : ordered) {
        list.ResetState();
        if (!overlay->coversWholeWindow()) {
            // Needs no PopClip, as ResetState undoes it before the next overlay.
            list.PushClip(Viewport::column());
        }
        Guarded([&] { overlay->DrawOverlay(list); }, dynamic_cast<const Object*>(overlay.get()));
    }
    device.Clear(screen, std::nullopt, true);
    device.Submit(list);
}

void FrameRenderer::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Render) {
        return;
    }
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        return;
    }
    // Comes before the test for a shown surface, so that a hidden window still frees what belonged
    // to objects that are gone.
    device->Sweep();
    if (!device->surface().isShown()) {
        return;
    }
    const Vector2 size = Screen::size();
    DrawFrame(*device, size);
    device->surface().Present();
}

void FrameRenderer::ReleaseUnusedAssets() {
    if (GraphicsDevice* device = GraphicsDevice::current()) {
        device->Sweep();
    }
}

namespace Graphics {

bool hasDevice() {
    return GraphicsDevice::current() != nullptr;
}

void AddOverlay(Ref<IOverlay> overlay) {
    PerApplication<FrameRenderer>().AddOverlay(overlay);
}

void RemoveOverlay(Ref<IOverlay> overlay) {
    PerApplication<FrameRenderer>().RemoveOverlay(overlay);
}

void CaptureScreen(Bitmap& into) {
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        throw Error("The screen cannot be captured on a host that cannot draw.");
    }
    const Vector2 size = Screen::size();
    // From here until UnbindCaptureTarget, binding no target means the capture target, so
    // DrawFrame works as it does for the screen. The pixels have to be read before that ends.
    device->BindCaptureTarget(size);
    PerApplication<FrameRenderer>().DrawFrame(*device, size);
    device->BindTarget(nullptr, size);
    std::vector<uint8_t> pixels = device->ReadPixels(Screen::width(), Screen::height());
    device->UnbindCaptureTarget();
    // Alpha is each fourth byte, from index 3 on. Blending and clearing leave varied values there,
    // while the captured picture is to be opaque.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255;
    }
    into.SetPixels(Screen::width(), Screen::height(), pixels);
}

void SaveScreenshot(const std::filesystem::path& pngFile) {
    Bitmap picture;
    CaptureScreen(picture);
    picture.SavePng(pngFile);
}

FrameStatistics statistics() {
    return PerApplication<FrameRenderer>().statistics;
}

} // namespace Graphics

} // namespace Engine
