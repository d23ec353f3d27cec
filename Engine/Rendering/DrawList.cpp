/*
 * Turns rectangles, pictures, lines and text into shared vertex and index buffers, cut into
 * batches of one texture, material and clip rectangle. Begin must come first, as it empties the
 * buffers and sets the view; shapes then use the transform, material and clip in force when they
 * are added. Positions are transformed here on the CPU, so a new transform does not end a batch.
 * Reserve must precede a shape's vertices, because it picks the batch and returns the index of the
 * first one. The pixel scale kept by SetTransform chooses the resolution of pictures and glyphs
 * and the width of soft line edges.
 */
#include "Engine/Rendering/DrawList.h"

#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Text/TextLayout.h"

namespace Engine {
namespace {

// Wedges in the half circle of a round line end; each costs nine indices.
constexpr int CapSegments = 10;
// Bounds the quads of one AddTiled call, so that tiny tiles on a large area cannot flood the
// buffers. Tiles past the limit are not drawn.
constexpr int MostTiles = 4096;

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give x 20, width 0.
Rect Intersect(Rect a, Rect b) {
    const Vector2 low = glm::max(a.min(), b.min());
    const Vector2 high = glm::min(a.max(), b.max());
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

// Covers the same area with positive sizes: x 10 with width -4 becomes x 6 with width 4.
Rect Normalised(Rect rect) {
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

/// Text larger than this is rasterised at one of a few sizes and scaled, so that text growing or shrinking in an
/// animation reuses the glyphs of a handful of sizes instead of rasterising anew at every pixel it passes through.
constexpr int LargestExactGlyph = 32;

/// The size to rasterise glyphs at for text drawn `wanted` pixels high: itself when small, else the next eighth
/// step of doubling, never more than a tenth too large.
int GlyphPixelSize(int wanted) {
    if (wanted <= LargestExactGlyph) {
        return wanted;
    }
    // For 50 pixels, log2(50 / 32) * 8 is about 5.15, which rounds up to step 6 and gives 54.
    // Subtracting 0.01 keeps an exact step such as 64 from slipping to the next through float
    // error, and the final maximum ensures that glyphs are never rasterised smaller than wanted.
    const float steps = std::ceil(std::log2(static_cast<float>(wanted) / LargestExactGlyph) * 8 - 0.01f);
    return std::max(RoundToInt(LargestExactGlyph * std::exp2(steps / 8)), wanted);
}

bool IsBlankCharacter(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n' || code == 0x3000;
}

// A quarter turn to the left where y points up: (1, 0) becomes (0, 1).
Vector2 Perpendicular(Vector2 direction) {
    return {-direction.y, direction.x};
}

} // namespace

void DrawList::Begin(const Matrix4& viewProjection, Rect viewport, const Material* overrideMaterial) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _viewProjection = viewProjection;
    _viewport = viewport;
    _overrideMaterial = overrideMaterial;
    // Must follow the matrix and viewport above, since SetTransform computes from both.
    ResetState();
}

// Leaves the view, the override material and the geometry gathered so far as they are.
void DrawList::ResetState() {
    _clips.clear();
    _material = nullptr;
    _isAdditive = false;
    SetTransform(Matrix4{1});
}

void DrawList::SetTransform(const Matrix4& transform) {
    _transform = transform;
    _localToClip = _viewProjection * transform;
    const Vector2 origin = ToPixels({0, 0, 0});
    // Screen pixels per local unit along each axis. A view of 9.6 units on 960 pixels gives 100
    // under an identity transform, and 200 when the transform doubles the size.
    _pixelScale = {glm::length(ToPixels({1, 0, 0}) - origin), glm::length(ToPixels({0, 1, 0}) - origin)};
}

void DrawList::SetMaterial(Ref<Material> material) {
    const Material* chosen = material.get();
    _isAdditive = chosen && chosen->blend == BlendMode::Additive;
    // Plain materials differ only in how they blend, which the vertex colours carry, so they share draw calls.
    _material = chosen && !chosen->isPlain() ? chosen : nullptr;
}

// All four corners are projected because a rotation can make any of them the outermost. The clip
// is their upright bounding box, so a rotated rectangle lets through more than its own area.
// Intersecting with the enclosing clip means that a nested one can only shrink it.
void DrawList::PushClip(Rect rect) {
    Rect pixels;
    const Vector2 corners[] = {rect.min(), rect.max(), {rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y}};
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector2& corner : corners) {
        const Vector2 point = ToPixels({corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    pixels = {low.x, low.y, high.x - low.x, high.y - low.y};
    _clips.push_back(Intersect(pixels, _clips.empty() ? _viewport : _clips.back()));
}

// A pop without a push is ignored; an empty stack means clipping to the viewport.
void DrawList::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

Vector2 DrawList::ToPixels(Vector3 local) const {
    const Vector4 clip = _localToClip * Vector4{local, 1};
    const Vector2 device = clip.w != 0 ? Vector2{clip} / clip.w : Vector2{clip};
    // Maps -1..1 to the viewport: 0 in one that starts at x 100 and is 800 wide gives pixel 500.
    return _viewport.min() + (device * 0.5f + 0.5f) * _viewport.size();
}

bool DrawList::IsOutOfSight(Rect rect) const {
    rect = Normalised(rect);
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector2& corner :
         {rect.min(), rect.max(), Vector2{rect.x, rect.y + rect.height}, Vector2{rect.x + rect.width, rect.y}}) {
        const Vector2 point = ToPixels({corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Rect clip = _clips.empty() ? _viewport : _clips.back();
    // Compares bounding boxes, so a rotated shape near a corner may be kept though nothing of it
    // shows. Shapes that just touch the edge are kept too.
    return high.x < clip.x || high.y < clip.y || low.x > clip.x + clip.width || low.y > clip.y + clip.height;
}

TextureRegion DrawList::RegionOf(const Texture& texture, Vector2 drawnSize, TextureWrap wrap) {
    return _device.RegionOf(texture, drawnSize, wrap);
}

uint32_t DrawList::Reserve(unsigned texture, size_t indexCount) {
    const Material* material = _overrideMaterial ? _overrideMaterial : _material;
    const Rect clip = _clips.empty() ? _viewport : _clips.back();
    // Only the last batch can be extended, which preserves drawing order: textures A, B, A make
    // three batches, not two.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().material != material ||
        _batches.back().clip != clip) {
        _batches.push_back({texture, material, clip, _indices.size(), 0});
    }
    // The count is booked before the indices exist. The caller must push exactly that many before
    // the next Reserve, or this batch's range no longer matches its shapes.
    _batches.back().indexCount += indexCount;
    return static_cast<uint32_t>(_vertices.size());
}

void DrawList::PushVertex(const TextureRegion& region, const Vertex& vertex) {
    PackedVertex& packed = _vertices.emplace_back();
    packed.position = Vector3{_transform * Vector4{vertex.position, 1}};
    // Moves the picture's own coordinates into its region of the texture: u 0.5 in a region that
    // starts at 0.25 and is 0.5 wide stays 0.5, while u 1 becomes 0.75. `pictureUv` keeps the
    // coordinates as they were given.
    packed.textureUv = region.uv.min() + vertex.uv * region.uv.size();
    packed.pictureUv = vertex.uv;
    const Color color = vertex.color;
    const float alpha = Clamp01(color.a);
    const auto byte = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    // Colours are premultiplied: red with alpha 0.2 is stored as 51, 0, 0, 51. Additive drawing
    // stores alpha 0 instead, so premultiplied blending adds the colour without dimming what lies
    // behind, and both kinds can share a batch.
    packed.color[0] = byte(color.r * alpha);
    packed.color[1] = byte(color.g * alpha);
    packed.color[2] = byte(color.b * alpha);
    packed.color[3] = _isAdditive ? 0 : byte(alpha);
}

void DrawList::PushQuad(const TextureRegion& region, Rect rect, Rect uv, Color color) {
    const uint32_t first = Reserve(region.texture, 6);
    PushVertex(region, {{rect.x, rect.y, 0}, {uv.x, uv.y}, color});
    PushVertex(region, {{rect.x + rect.width, rect.y, 0}, {uv.x + uv.width, uv.y}, color});
    PushVertex(region, {{rect.x + rect.width, rect.y + rect.height, 0}, {uv.x + uv.width, uv.y + uv.height}, color});
    PushVertex(region, {{rect.x, rect.y + rect.height, 0}, {uv.x, uv.y + uv.height}, color});
    // Corners run from the lower left around to the upper left; the two triangles share the
    // diagonal from corner 0 to corner 2.
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _indices.push_back(first + corner);
    }
}

void DrawList::AddRect(Rect rect, Color color) {
    if (!IsOutOfSight(rect)) {
        PushQuad(_device.WhiteRegion(), rect, Whole, color);
    }
}

void DrawList::AddImage(const Texture& texture, Rect rect, Color color, Rect uv) {
    // An empty `uv` would divide by zero in the size computed below.
    if (IsOutOfSight(rect) || uv.width == 0 || uv.height == 0) {
        return;
    }
    const bool repeats = uv.x < 0 || uv.y < 0 || uv.x + uv.width > 1 || uv.y + uv.height > 1;
    // The size on screen that the full picture would have: 100 pixels showing half its width make
    // 200. The absolute value allows for mirrored rectangles and coordinates.
    const Vector2 whole = glm::abs(rect.size() * _pixelScale / uv.size());
    PushQuad(RegionOf(texture, whole, repeats ? TextureWrap::Repeat : TextureWrap::Inside), rect, uv, color);
}

void DrawList::AddSliced(const Sprite& sprite, Rect rect, Color color, float borderScale, Rect visible) {
    rect = Normalised(rect);
    if (IsOutOfSight(rect)) {
        return;
    }
    const Vector2 size = glm::max(sprite.size(), Vector2{1});
    const Vector4 border = sprite.border();
    Vector4 edges = border * borderScale;
    // Borders that do not fit shrink together, keeping their proportions.
    if (edges.x + edges.z > rect.width) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5. The second is taken as the
        // remainder, so the two fill the width exactly and the middle column is empty.
        edges.x *= rect.width / (edges.x + edges.z);
        edges.z = rect.width - edges.x;
    }
    if (edges.y + edges.w > rect.height) {
        edges.y *= rect.height / (edges.y + edges.w);
        edges.w = rect.height - edges.y;
    }
    // Four cuts each way make nine cells. Positions use the scaled and perhaps shrunken borders,
    // texture coordinates the sprite's original ones, so corners keep their part of the picture
    // while the middle stretches.
    const float xs[] = {rect.x, rect.x + edges.x, rect.x + rect.width - edges.z, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + edges.y, rect.y + rect.height - edges.w, rect.y + rect.height};
    const float us[] = {0, border.x / size.x, 1 - border.z / size.x, 1};
    const float vs[] = {0, border.y / size.y, 1 - border.w / size.y, 1};
    // `visible` is in fractions of the rectangle. A width of 0.5 from x 0 cuts the finished
    // picture at its middle rather than squeezing it into half the space.
    const Rect shown{rect.x + visible.x * rect.width, rect.y + visible.y * rect.height, visible.width * rect.width,
                     visible.height * rect.height};
    const TextureRegion region = RegionOf(sprite, size * borderScale * _pixelScale, TextureWrap::Inside);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect part = Intersect(cell, shown);
            // Skipping empty cells also keeps the divisions by cell size below from dividing by
            // zero.
            if (part.width <= 0 || part.height <= 0 || cell.width <= 0 || cell.height <= 0) {
                continue;
            }
            const auto u = [&](float x) { return Lerp(us[column], us[column + 1], (x - cell.x) / cell.width); };
            const auto v = [&](float y) { return Lerp(vs[row], vs[row + 1], (y - cell.y) / cell.height); };
            const Rect uv{u(part.x), v(part.y), u(part.x + part.width) - u(part.x),
                          v(part.y + part.height) - v(part.y)};
            PushQuad(region, part, uv, color);
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, Rect rect, Vector2 tileSize, Color color) {
    rect = Normalised(rect);
    if (IsOutOfSight(rect) || tileSize.x <= 0 || tileSize.y <= 0) {
        return;
    }
    const TextureRegion region = RegionOf(sprite, tileSize * _pixelScale, TextureWrap::Inside);
    int placed = 0;
    // Tiles start at the lower left, and those at the far edges are cut, not squeezed: tiles of 10
    // in a width of 25 are 10, 10 and 5 wide, the last with half the picture.
    for (float y = rect.y; y < rect.y + rect.height && placed < MostTiles; y += tileSize.y) {
        const float height = std::min(tileSize.y, rect.y + rect.height - y);
        for (float x = rect.x; x < rect.x + rect.width && placed < MostTiles; x += tileSize.x, ++placed) {
            const float width = std::min(tileSize.x, rect.x + rect.width - x);
            PushQuad(region, {x, y, width, height}, {0, 0, width / tileSize.x, height / tileSize.y}, color);
        }
    }
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Texture* texture,
                            Vector2 drawnSize) {
    if (indices.empty() || vertices.empty()) {
        return;
    }
    // Coordinates beyond the picture have always met its stretched edges; those within it may share the atlas.
    const bool isInside = std::ranges::all_of(vertices, [](const Vertex& vertex) {
        return vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1;
    });
    const TextureRegion region =
        texture ? RegionOf(*texture, drawnSize * _pixelScale, isInside ? TextureWrap::Inside : TextureWrap::Clamp)
                : _device.WhiteRegion();
    const uint32_t first = Reserve(region.texture, indices.size());
    for (const Vertex& vertex : vertices) {
        PushVertex(region, vertex);
    }
    for (const uint16_t index : indices) {
        // Indices count from this call's first vertex, so `first` is added. One beyond the
        // vertices is pulled back to the last, so it cannot reach another shape's; the early
        // return for no vertices keeps `size() - 1` from wrapping.
        _indices.push_back(first + std::min<uint32_t>(index, static_cast<uint32_t>(vertices.size() - 1)));
    }
}

void DrawList::AddLine(std::span<const LinePoint> input, const Sprite* sprite, bool roundCaps) {
    std::vector<LinePoint> points;
    for (const LinePoint& point : input) {
        // Points that coincide in x and y have no direction between them, so only the first of
        // such a run is kept, with its width and colour.
        if (points.empty() || glm::distance(Vector2{points.back().position}, Vector2{point.position}) > 1e-6f) {
            points.push_back(point);
        }
    }
    if (points.size() < 2) {
        return;
    }
    std::vector<float> distances{0};
    for (size_t index = 1; index < points.size(); ++index) {
        distances.push_back(distances.back() +
                            glm::distance(Vector2{points[index - 1].position}, Vector2{points[index].position}));
    }
    const float length = distances.back();
    // One screen pixel of fading on each side gives a smooth edge without multisampling.
    const float feather = 1 / std::max(std::max(_pixelScale.x, _pixelScale.y), 1e-6f);
    const TextureRegion region =
        sprite ? RegionOf(*sprite, Vector2{length, points.front().width} * _pixelScale, TextureWrap::Inside)
               : _device.WhiteRegion();

    const size_t count = points.size();
    // Each segment has three lanes side by side, a solid one between two fading ones, with two
    // triangles each: 3 * 6 = 18 indices.
    const uint32_t first = Reserve(region.texture, (count - 1) * 18);
    for (size_t index = 0; index < count; ++index) {
        const Vector2 here{points[index].position};
        const Vector2 previous{points[index > 0 ? index - 1 : index].position};
        const Vector2 next{points[index + 1 < count ? index + 1 : index].position};
        const Vector2 incoming = index > 0 ? Normalized(here - previous) : Normalized(next - here);
        const Vector2 outgoing = index + 1 < count ? Normalized(next - here) : incoming;
        // The mean of both segments' normals lets neighbours share the vertices at a joint. Where
        // the line turns straight back the two cancel out, so the incoming one is used.
        Vector2 normal = Normalized(Perpendicular(incoming) + Perpendicular(outgoing));
        if (normal == Vector2{}) {
            normal = Perpendicular(incoming);
        }
        // A sharp corner keeps the strip's width, up to a limit beyond which it is flattened.
        const float miter = 1 / std::max(glm::dot(normal, Perpendicular(incoming)), 0.25f);
        const float half = std::max(points[index].width / 2, 0.0f);
        // The fade is centred on the true edge, half a pixel to either side. A line thinner than a
        // pixel has no solid lane left, only the two fades.
        const float inner = std::max(half - feather / 2, 0.0f) * miter;
        const float outer = (half + feather / 2) * miter;
        const float u = length > 0 ? distances[index] / length : 0;
        const Color solid = points[index].color;
        const Color faded = solid.WithAlpha(0);
        const float z = points[index].position.z;
        PushVertex(region, {{here - normal * outer, z}, {u, 0}, faded});
        PushVertex(region, {{here - normal * inner, z}, {u, 0}, solid});
        PushVertex(region, {{here + normal * inner, z}, {u, 1}, solid});
        PushVertex(region, {{here + normal * outer, z}, {u, 1}, faded});
    }
    for (uint32_t segment = 0; segment + 1 < count; ++segment) {
        for (uint32_t lane = 0; lane < 3; ++lane) {
            // Each point has four vertices across the line, so the same lane at the next point is
            // four further on. Segment 1, lane 2 joins vertices 6 and 7 to 10 and 11, counted from
            // `first`.
            const uint32_t a = first + segment * 4 + lane;
            const uint32_t b = a + 4;
            for (const uint32_t corner : {a, a + 1, b + 1, a, b + 1, b}) {
                _indices.push_back(corner);
            }
        }
    }
    if (!roundCaps) {
        return;
    }
    for (const bool atEnd : {false, true}) {
        const LinePoint& tip = atEnd ? points.back() : points.front();
        const Vector2 centre{tip.position};
        // Points outward from the line at either end, so one sweep builds both caps.
        const Vector2 along = atEnd ? Normalized(centre - Vector2{points[count - 2].position})
                                    : Normalized(centre - Vector2{points[1].position});
        const float half = std::max(tip.width / 2, 0.0f);
        const float inner = std::max(half - feather / 2, 0.0f);
        const float outer = half + feather / 2;
        const float u = atEnd ? 1.0f : 0.0f;
        // Each wedge needs one solid triangle from the centre and two for the fading rim, nine
        // indices in all.
        const uint32_t cap = Reserve(region.texture, CapSegments * 9);
        PushVertex(region, {{centre, tip.position.z}, {u, 0.5f}, tip.color});
        for (int step = 0; step <= CapSegments; ++step) {
            const float angle = Pi * static_cast<float>(step) / CapSegments;
            // Sweeps from one side of the line at angle 0, through the tip at a quarter turn, to
            // the other side at Pi.
            const Vector2 direction = Perpendicular(along) * std::cos(angle) + along * std::sin(angle);
            PushVertex(region, {{centre + direction * inner, tip.position.z}, {u, 0.5f}, tip.color});
            PushVertex(region, {{centre + direction * outer, tip.position.z}, {u, 0.5f}, tip.color.WithAlpha(0)});
        }
        for (uint32_t step = 0; step < CapSegments; ++step) {
            // After the centre vertex come pairs of inner and outer rim points, so `a` is the
            // inner point of this step and `b` that of the next.
            const uint32_t a = cap + 1 + step * 2;
            const uint32_t b = a + 2;
            for (const uint32_t corner : {cap, a, b, a, a + 1, b + 1, a, b + 1, b}) {
                _indices.push_back(corner);
            }
        }
    }
}

void DrawList::AddText(const TextLayout& layout, Vector2 origin, const TextPaint& paint) {
    // A negative limit draws nothing, and one beyond the text draws all of it.
    const int count = std::clamp(paint.maxVisibleCharacters, 0, layout.characterCount());
    if (count == 0) {
        return;
    }
    // The outline's alpha is multiplied by the text's, so both fade together: 0.5 and 0.5 give
    // 0.25.
    if (paint.outlineWidth > 0) {
        // Every outline goes under every letter, so that a thick one never covers the letter beside it.
        PushGlyphs(layout, origin, count, paint.outlineWidth,
                   paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a));
    }
    PushGlyphs(layout, origin, count, 0, paint.color);
}

void DrawList::PushGlyphs(const TextLayout& layout, Vector2 origin, int count, float outlineWidth, Color color) {
    const int pixelSize = GlyphPixelSize(RoundToInt(layout.fontSize() * _pixelScale.y));
    if (pixelSize < 1) {
        return;
    }
    // Scales rasterised pixels back to local units, so the rounding in GlyphPixelSize changes
    // sharpness but not the size drawn. A font size of 0.5 at 100 pixels a unit wants 50 pixels,
    // is rasterised at 54, and is still drawn at 0.5.
    const float unitsPerPixel = layout.fontSize() / static_cast<float>(pixelSize);
    // The width is a fraction of the font size: 0.05 at 54 pixels rounds to 3. Any width above
    // zero gets at least one pixel, so thin outlines do not vanish on small text.
    const int outline = outlineWidth > 0 ? std::max(RoundToInt(outlineWidth * static_cast<float>(pixelSize)), 1) : 0;
    for (const TextLayout::Character& character : layout.characters().first(static_cast<size_t>(count))) {
        if (IsBlankCharacter(character.code)) {
            continue;
        }
        const std::optional<AtlasGlyph> glyph = _device.Glyph(character.code, pixelSize, outline);
        // A character without a glyph leaves a gap; the others stay in place because their
        // positions come from the layout.
        if (!glyph) {
            continue;
        }
        const Vector2 corner = origin + character.position + glyph->offset * unitsPerPixel;
        const Vector2 size = glyph->region.pixels * unitsPerPixel;
        PushQuad(glyph->region, {corner.x, corner.y, size.x, size.y}, Whole, color);
    }
}

} // namespace Engine
