#pragma once

#include "Engine/Rendering/Texture.h"

#include <memory>

namespace Engine {

/// A vector picture from an .svg file, rasterised when first drawn, as finely as the screen shows it.
class Sprite final : public Texture {
public:
    static std::unique_ptr<Object> Import(const std::string& path, std::string bytes);

    /// In design pixels: the root element's `width` and `height`.
    Vector2 size() const override { return _size; }
    /// The rim that nine-slicing does not stretch, in design pixels: `data-border="left bottom right top"`.
    Vector4 border() const { return _border; }
    /// The point that sits on its object, as fractions from the lower left: `data-pivot="x y"`; the centre without it.
    Vector2 pivot() const { return _pivot; }
    /// In world units, around the pivot.
    Rect bounds() const;

    const std::string& source() const { return _source; }

private:
    std::string _source;
    Vector2 _size{1};
    Vector4 _border;
    Vector2 _pivot{0.5f};
};

} // namespace Engine
