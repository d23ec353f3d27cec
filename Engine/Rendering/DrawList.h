#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class GraphicsDevice;
class Material;
class Sprite;
class TextLayout;
class Texture;
struct TextureRegion;
enum class TextureWrap;

struct Vertex {
    Vector3 position;
    /// From 0 to 1 across the picture.
    Vector2 uv;
    Color color;
};

/// One point of a strip drawn by DrawList::AddLine.
struct LinePoint {
    Vector3 position;
    float width = 0;
    Color color;
};

/// How laid-out text is painted.
struct TextPaint {
    Color color;
    Color outlineColor = Color::Black();
    /// In the units of the font size.
    float outlineWidth = 0;
    /// Only this many characters are shown; the layout stays that of the whole text.
    int maxVisibleCharacters = std::numeric_limits<int>::max();
};

/// Collects what renderers and overlays draw, in order, into as few draw calls as it can. It exists only while a
/// graphics device draws. Coordinates pass through the current transform into the world (for a renderer) or into
/// screen pixels from the lower left (for an overlay). Colours are not premultiplied.
class DrawList {
public:
    static constexpr Rect Whole{0, 0, 1, 1};

    /// Each renderer and overlay starts with the identity.
    void SetTransform(const Matrix4& transform);
    const Matrix4& transform() const { return _transform; }
    /// Empty for the default material.
    void SetMaterial(Ref<Material> material);
    /// Limits drawing to the screen rectangle around `rect`, within the present limit.
    void PushClip(Rect rect);
    void PopClip();

    void AddRect(Rect rect, Color color);
    /// Stretches the part `uv` of a picture over `rect`. A negative size flips it; beyond 0 to 1 the picture repeats.
    void AddImage(const Texture& texture, Rect rect, Color color = {}, Rect uv = Whole);
    /// Stretches only the middle. `borderScale` is the size of one design pixel of the border; borders that do not fit
    /// shrink. Only the fraction `visible` of the rectangle is drawn, for bars that fill.
    void AddSliced(const Sprite& sprite, Rect rect, Color color = {}, float borderScale = 1, Rect visible = Whole);
    /// Repeats the picture from the lower left corner.
    void AddTiled(const Sprite& sprite, Rect rect, Vector2 tileSize, Color color = {});
    /// Three indices for each triangle. `texture` may be null. `drawnSize` is how large the whole of a sprite
    /// appears, which decides how finely it is rasterised; zero takes its design size.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Texture* texture,
                      Vector2 drawnSize = {});
    /// A smooth-edged strip through the points, in the x-y plane. A sprite is stretched along it.
    void AddLine(std::span<const LinePoint> points, const Sprite* sprite = nullptr, bool roundCaps = false);
    /// `origin` is the lower left corner of the box that the text was laid out in.
    void AddText(const TextLayout& layout, Vector2 origin, const TextPaint& paint);

private:
    friend class GraphicsDevice;
    friend class FrameRenderer;

    struct PackedVertex {
        Vector3 position;
        Vector2 textureUv;
        Vector2 pictureUv;
        uint8_t color[4];
    };
    struct Batch {
        unsigned texture = 0;
        const Material* material = nullptr;
        Rect clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    explicit DrawList(GraphicsDevice& device) : _device(device) {}

    void Begin(const Matrix4& viewProjection, Rect viewport, const Material* overrideMaterial = nullptr);
    /// Undoes whatever the last renderer or overlay left set.
    void ResetState();

    Vector2 ToPixels(Vector3 local) const;
    bool IsOutOfSight(Rect rect) const;
    TextureRegion RegionOf(const Texture& texture, Vector2 drawnSize, TextureWrap wrap);
    /// Makes the last batch one that can take this many more indices; returns the number of the next vertex.
    uint32_t Reserve(unsigned texture, size_t indexCount);
    void PushVertex(const TextureRegion& region, const Vertex& vertex);
    void PushQuad(const TextureRegion& region, Rect rect, Rect uv, Color color);
    void PushGlyphs(const TextLayout& layout, Vector2 origin, int count, float outlineWidth, Color color);

    GraphicsDevice& _device;
    std::vector<PackedVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
    Matrix4 _viewProjection;
    Rect _viewport;
    Matrix4 _transform;
    Matrix4 _localToClip;
    /// Screen pixels in one local unit, along each axis.
    Vector2 _pixelScale{1};
    const Material* _material = nullptr;
    const Material* _overrideMaterial = nullptr;
    bool _isAdditive = false;
};

} // namespace Engine
