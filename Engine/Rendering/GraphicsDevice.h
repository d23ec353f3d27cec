#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Graphics.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class DrawList;
class GraphicsSurface;
class Material;
class RenderTexture;
class Shader;
class Texture;

/// Where a picture lies inside one of the device's textures.
struct TextureRegion {
    unsigned texture = 0;
    Rect uv{0, 0, 1, 1};
    /// The rasterised size, in pixels.
    Vector2 pixels{1};
};

/// How a picture is sampled beyond the edges of its texture coordinates.
enum class TextureWrap {
    /// Coordinates stay within 0 to 1, so the picture may share a texture with others and batch with them.
    Inside,
    /// The edge pixels stretch outwards.
    Clamp,
    Repeat,
};

/// A glyph placed in the atlas, with its offset from the pen on the baseline, in atlas pixels.
struct AtlasGlyph {
    TextureRegion region;
    Vector2 offset;
};

/// The OpenGL ES 3 state of one application: programs, textures, targets and the atlas that glyphs and small pictures
/// share, so that text and pictures drawn in turn still share draw calls. Only the rendering
/// code sees it, and only while its context is current.
class GraphicsDevice final {
public:
    explicit GraphicsDevice(GraphicsSurface& surface);
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// The running application's device, its context made current; null on a host that cannot draw.
    static GraphicsDevice* current();

    GraphicsSurface& surface() const { return _surface; }

    /// The picture rasterised finely enough for `drawnPixels` on screen (zero: its own size).
    TextureRegion RegionOf(const Texture& texture, Vector2 drawnPixels, TextureWrap wrap);
    /// Plain white, in the atlas where it can be.
    TextureRegion WhiteRegion();
    /// Empty when no font has the character.
    std::optional<AtlasGlyph> Glyph(char32_t code, int pixelSize, int outlinePixels);

    /// Null for the window's own framebuffer; the size is that of what is bound.
    void BindTarget(const RenderTexture* target, Vector2 size);
    /// An offscreen colour and depth target of that size, which BindTarget(nullptr) no longer reaches until unbound.
    void BindCaptureTarget(Vector2 size);
    void UnbindCaptureTarget();
    void Clear(Rect pixels, std::optional<Color> color, bool depth);
    /// Bottom row first, four bytes a pixel, from what is bound now.
    std::vector<uint8_t> ReadPixels(int width, int height);
    std::vector<uint8_t> ReadTarget(const RenderTexture& target);

    /// A texture that shaders sample under this name; zero removes it.
    void SetGlobalTexture(const std::string& name, unsigned texture);
    unsigned ColorTextureOf(const RenderTexture& target);

    void Submit(const DrawList& list);

    FrameStatistics statistics;
    /// False makes Submit and Clear only count what they would draw, so that the cost of building a frame can be
    /// measured apart from the driver's.
    bool submitsToDriver = true;
    /// Drops textures whose assets are gone, and gathers what was shown of late onto as few atlas pages as it can
    /// once the atlas has grown. Call it between frames only.
    void Sweep();

private:
    struct Program;
    struct Target;
    struct Raster;
    struct Atlas;
    struct Kept;

    void GatherAtlas();
    Program& ProgramFor(const Shader* shader);
    Target& TargetFor(const RenderTexture& target);
    void ApplyMaterial(const Material* material, Program& program);

    GraphicsSurface& _surface;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _white = 0;
    std::vector<std::unique_ptr<Program>> _programs;
    std::unique_ptr<Program> _standard;
    std::vector<std::unique_ptr<Raster>> _rasters;
    std::vector<std::unique_ptr<Target>> _targets;
    std::unique_ptr<Target> _capture;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Kept> _kept;
    std::unordered_map<std::string, unsigned> _globalTextures;
    Vector2 _boundSize{1};
    bool _isCapturing = false;
    /// Counts sweeps, which come once a frame, to tell what was shown of late.
    uint64_t _frame = 0;
    float _gatherAt = 0.75f;
};

} // namespace Engine
