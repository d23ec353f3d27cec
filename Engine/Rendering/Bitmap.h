#pragma once

#include "Engine/Rendering/Texture.h"

#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

class RenderTexture;

/// A picture held as pixels: four bytes each (red, green, blue, opacity; not premultiplied), the bottom row first.
class Bitmap final : public Texture {
public:
    /// Makes it that size and transparent.
    void Resize(int width, int height);
    /// Throws an Error unless there are four bytes for each pixel.
    void SetPixels(int width, int height, std::span<const uint8_t> pixels);
    /// Becomes an opaque copy of the target; black without a graphics device. A target that holds numbers rather than
    /// colours, such as depths, keeps its alpha as it was written.
    void ReadPixels(const RenderTexture& source, bool keepAlpha = false);

    int width() const { return _width; }
    int height() const { return _height; }
    Vector2 size() const override { return {_width, _height}; }
    std::span<const uint8_t> pixels() const { return _pixels; }
    Color GetPixel(int x, int y) const;
    /// Changes whenever the pixels do.
    int version() const { return _version; }

    /// Throws an Error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::vector<uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    int _version = 0;
};

} // namespace Engine
