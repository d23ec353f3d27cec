#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine {

/// A rasterised glyph: four bytes a pixel (white, with the coverage as opacity), the top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the image's lower left corner, in pixels.
    Vector2 offset;
    std::vector<uint8_t> pixels;
};

/// The game's font and its fallbacks, found through fontconfig. Measures text without a graphics device.
class FontLibrary {
public:
    /// The size at which metrics are read; other sizes scale them.
    static constexpr int ReferenceSize = 64;

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The first font that has the character; empty when none has it.
    std::optional<int> FontFor(char32_t code);
    /// Whether any font has the character. Cheap after the first question.
    bool HasGlyph(char32_t code);
    /// In units of the font size.
    float Advance(char32_t code);
    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }
    /// The files in the order they are tried.
    const std::vector<std::string>& files() const { return _files; }

    std::optional<GlyphImage> Render(char32_t code, int pixelSize, int outlinePixels);

private:
    struct Face;

    std::vector<std::string> _files;
    std::vector<std::unique_ptr<Face>> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, bool> _provided;
    float _ascent = 0.8f;
    float _lineHeight = 1.2f;
    bool _isRunning = false;
};

} // namespace Engine
