/*
 * Keeps a picture in main memory, filled from raw bytes or from a render target, and read one
 * pixel at a time or saved as PNG. The buffer holds width x height x 4 bytes, and changes raise
 * the version so that a holder of a copy can tell that it is stale.
 */
#include "Engine/Rendering/Bitmap.h"

#include "Engine/Core/Error.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

void Bitmap::Resize(int width, int height) {
    if (width < 0 || height < 0) {
        throw Error("A bitmap cannot be {}x{} pixels.", width, height);
    }
    _width = width;
    _height = height;
    // Overwrites the whole buffer, so nothing of the old picture survives even when the size stays
    // the same.
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    ++_version;
}

void Bitmap::SetPixels(int width, int height, std::span<const uint8_t> pixels) {
    // Signs are tested first because a negative size cast to size_t becomes huge. A 2x3 bitmap
    // needs exactly 24 bytes.
    if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw Error("{} bytes are not the pixels of a {}x{} bitmap, which needs four a pixel.", pixels.size(), width,
                    height);
    }
    _width = width;
    _height = height;
    _pixels.assign(pixels.begin(), pixels.end());
    ++_version;
}

void Bitmap::ReadPixels(const RenderTexture& source, bool keepAlpha) {
    // Sets the size, raises the version and leaves zeros, which the alpha loop turns into opaque
    // black when there is no device.
    Resize(source.width, source.height);
    GraphicsDevice* device = GraphicsDevice::current();
    if (device) {
        _pixels = device->ReadTarget(source);
        _pixels.resize(static_cast<size_t>(_width * _height * 4));
    }
    if (!device || !keepAlpha) {
        for (size_t alpha = 3; alpha < _pixels.size(); alpha += 4) {
            _pixels[alpha] = 255;
        }
    }
}

Color Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Error("({}, {}) is outside the {}x{} bitmap.", x, y, _width, _height);
    }
    // In a bitmap 4 pixels wide, (1, 1) starts at byte (1 * 4 + 1) * 4 = 20.
    const uint8_t* pixel = _pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + x) * 4;
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (_width == 0 || _height == 0) {
        throw Error("An empty bitmap cannot be saved as {}.", file.string());
    }
    // The format names a packed 32-bit value, which a little-endian machine stores as red, green,
    // blue, alpha, the order of `_pixels`.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        throw Error("Could not make room for {}: {}", file.string(), SDL_GetError());
    }
    // PNG rows go from the top down.
    for (int row = 0; row < _height; ++row) {
        // With three rows, surface row 0 takes bitmap row 2. The surface steps by its pitch, which
        // may be more than four bytes a pixel.
        std::copy_n(_pixels.data() + static_cast<size_t>(_height - 1 - row) * _width * 4, _width * 4,
                    static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
    }
    // The surface is freed before the result is tested, so a failed write does not leak it.
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw Error("Could not write {}: {}", file.string(), IMG_GetError());
    }
}

} // namespace Engine
