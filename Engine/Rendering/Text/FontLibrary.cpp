#include "Engine/Rendering/Text/FontLibrary.h"

#include "Engine/Core/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace Engine {
namespace {

// The game's own bold face first; the others cover what it lacks in the same weight where they can: Cyrillic and
// Greek, then Chinese, Japanese and Korean.
constexpr const char* FontPatterns[] = {"Quicksand:style=Bold", "Noto Sans:style=Bold", "WenQuanYi Micro Hei"};

std::vector<std::string> FindFontFiles() {
    std::vector<std::string> files;
    if (!FcInit()) {
        return files;
    }
    for (const char* name : FontPatterns) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        const std::string wanted = std::string(name).substr(0, std::string(name).find(':'));
        // fontconfig offers some other face for a family that is missing; only the named one will do.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            wanted == reinterpret_cast<const char*>(family)) {
            files.emplace_back(reinterpret_cast<const char*>(file));
        }
        if (match) {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // Only the file names are kept, so fontconfig's tables can go.
    FcFini();
    return files;
}

} // namespace

struct FontLibrary::Face {
    TTF_Font* font = nullptr;
    int size = 0;
    int outline = 0;

    ~Face() {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    void Set(int pixelSize, int outlinePixels) {
        if (size != pixelSize) {
            TTF_SetFontSize(font, pixelSize);
            size = pixelSize;
        }
        if (outline != outlinePixels) {
            TTF_SetFontOutline(font, outlinePixels);
            outline = outlinePixels;
        }
    }
};

FontLibrary::FontLibrary() : _files(FindFontFiles()) {
    // Counted, so that each library's TTF_Quit leaves the others' fonts working.
    _isRunning = TTF_Init() == 0;
    if (!_isRunning) {
        Log::Warning("Text cannot be drawn: {}", TTF_GetError());
        return;
    }
    for (const std::string& file : _files) {
        auto face = std::make_unique<Face>();
        face->font = TTF_OpenFont(file.c_str(), ReferenceSize);
        if (face->font) {
            face->size = ReferenceSize;
            _faces.push_back(std::move(face));
        }
    }
    if (_faces.empty()) {
        Log::Warning("None of the game's fonts is installed (Quicksand, Noto Sans, WenQuanYi Micro Hei).");
        return;
    }
    TTF_Font* main = _faces.front()->font;
    _ascent = static_cast<float>(TTF_FontAscent(main)) / ReferenceSize;
    _lineHeight = static_cast<float>(TTF_FontLineSkip(main)) / ReferenceSize;
}

FontLibrary::~FontLibrary() {
    _faces.clear();
    if (_isRunning) {
        TTF_Quit();
    }
}

std::optional<int> FontLibrary::FontFor(char32_t code) {
    for (size_t index = 0; index < _faces.size(); ++index) {
        if (TTF_GlyphIsProvided32(_faces[index]->font, code)) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

bool FontLibrary::HasGlyph(char32_t code) {
    if (const auto known = _provided.find(code); known != _provided.end()) {
        return known->second;
    }
    return _provided.emplace(code, FontFor(code).has_value()).first->second;
}

float FontLibrary::Advance(char32_t code) {
    if (const auto known = _advances.find(code); known != _advances.end()) {
        return known->second;
    }
    float advance = 0;
    if (code == '\t') {
        advance = 4 * Advance(' ');
    } else if (const std::optional<int> font = FontFor(code)) {
        Face& face = *_faces[static_cast<size_t>(*font)];
        face.Set(ReferenceSize, 0);
        int pixels = 0;
        TTF_GlyphMetrics32(face.font, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        advance = static_cast<float>(pixels) / ReferenceSize;
    } else if (code >= ' ') {
        // Shown as a blank the width of a space rather than lost, so that the rest keeps its place.
        advance = Advance(' ');
    }
    _advances.emplace(code, advance);
    return advance;
}

std::optional<GlyphImage> FontLibrary::Render(char32_t code, int pixelSize, int outlinePixels) {
    const std::optional<int> font = FontFor(code);
    if (!font) {
        return std::nullopt;
    }
    Face& face = *_faces[static_cast<size_t>(*font)];
    face.Set(pixelSize, outlinePixels);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, code, SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) {
        return std::nullopt;
    }
    GlyphImage image;
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(static_cast<size_t>(surface->w * surface->h * 4));
    for (int row = 0; row < surface->h; ++row) {
        const auto* source = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
        std::copy_n(source, surface->w * 4, image.pixels.begin() + row * surface->w * 4);
    }
    // The surface spans the font's whole height, its top at the ascent above the baseline. An outline widens it on
    // every side, and the ascent that the font then reports counts the outline twice.
    const float ascent = static_cast<float>(TTF_FontAscent(face.font));
    const auto outline = static_cast<float>(outlinePixels);
    image.offset = {-outline, ascent - outline - static_cast<float>(image.height)};
    SDL_FreeSurface(surface);
    return image;
}

} // namespace Engine
