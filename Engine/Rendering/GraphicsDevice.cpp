/*
 * Turns a DrawList into OpenGL ES draw calls and keeps the textures, programs and render targets
 * that these need. RegionOf and Glyph answer with a place in a texture, rasterising when nothing
 * fitting is held; small sprites and glyphs share the pages of an atlas, so that many draws can
 * use one texture. Submit uploads a list and draws its batches in order. Sweep belongs between
 * frames: it advances the count by which use is dated, frees what dead objects owned and has
 * GatherAtlas repack the pages. GraphicsDevice::current() makes the GL context current, which the
 * rest relies on.
 */
#include "Engine/Rendering/GraphicsDevice.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/GraphicsSurface.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Text/FontLibrary.h"
#include "Engine/Rendering/Viewport.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <map>
#include <tuple>
#include <unordered_map>

namespace Engine {
namespace {

// At four bytes a pixel one page takes 16 MiB of graphics memory. The shaders see positions in a
// page as fractions of this size, and because it is a power of two those fractions are exact.
constexpr int AtlasPageSize = 2048;
/// Pictures larger than this on either side keep a texture of their own rather than crowd the atlas.
constexpr int LargestShared = 512;
// Bounds each side of a rasterised sprite and of a render target, whatever size is asked for.
constexpr int LargestRaster = 4096;
// When more pages than this are in use even after a gathering, GatherAtlas starts over with an
// empty atlas.
constexpr size_t MostAtlasPages = 4;
/// How full the atlas may grow, in pages, before what it shows is gathered afresh.
constexpr float FirstGathering = 0.75f;
/// What the processor keeps of pictures and glyphs once rasterised, so that one dropped from the atlas comes back as
/// an upload rather than a rasterisation, which costs a frame many times over.
constexpr size_t KeptPictureBytes = size_t{32} << 20;
constexpr size_t KeptGlyphBytes = size_t{8} << 20;

// The locations 0 to 3 have to agree with the attribute pointers set in the GraphicsDevice
// constructor. Positions arrive in the world already, so one matrix serves a whole list and draws
// with different transforms can share a batch.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTextureUv;
layout(location = 2) in vec2 aPictureUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vTextureUv;
out vec2 vPictureUv;
out vec4 vColor;
out highp vec3 vWorldPosition;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vWorldPosition = aPosition;
    vTextureUv = aTextureUv;
    vPictureUv = aPictureUv;
    vColor = aColor;
}
)";

// Goes before the source of each shader, which supplies Shade, and FragmentMain follows. The
// version line has to be the very first of the joined text, so nothing may be put before it, not
// even a line break.
constexpr const char* FragmentHead = R"(#version 300 es
precision mediump float;
in vec2 vTextureUv;
in vec2 vPictureUv;
in vec4 vColor;
in highp vec3 vWorldPosition;
uniform sampler2D _MainTex;
out vec4 fragmentColor;
)";

// Shade receives the texture's colour already multiplied by the vertex colour. The second
// coordinate does not depend on where a picture lies in the atlas, so effects that run across a
// picture should use it and not the texture's own.
constexpr const char* FragmentMain = R"(
void main() {
    fragmentColor = Shade(texture(_MainTex, vTextureUv) * vColor, vPictureUv);
}
)";

// Works on premultiplied colours, so fading scales all four channels: (0.5, 0, 0, 0.5) at an
// _Alpha of 0.5 becomes (0.25, 0, 0, 0.25). The tint's own alpha joins that factor and does not
// touch alpha a second time. Other shaders have to return premultiplied colours too, as Submit
// blends on that footing.
constexpr const char* StandardSource = R"(
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Desaturate;
vec4 Shade(vec4 color, vec2 uv) {
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(grey), _Desaturate);
    return color * vec4(_Color.rgb, 1.0) * (_Color.a * _Alpha);
}
)";

struct DeviceHolder {
    std::unique_ptr<GraphicsDevice> device;
    bool hasFailed = false;
};

// The caller owns the shader that is returned. On failure it is deleted here, after its log has
// been read, and the Error opens with `about` to say whose source was at fault.
unsigned Compile(GLenum kind, const std::string& source, const std::string& about) {
    const unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::string log(4096, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
        log.resize(static_cast<size_t>(length));
        glDeleteShader(shader);
        throw Error("{} does not compile: {}", about, log);
    }
    return shader;
}

/// Premultiplies, and turns the rows over when they come top first.
std::vector<uint8_t> PreparePixels(const uint8_t* source, int width, int height, int pitch, bool flip) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    for (int row = 0; row < height; ++row) {
        // A row is `pitch` bytes long in the source, which may be more than its pixels need, while
        // the result is packed tight. With a height of 3 and flip set, row 0 is read from row 2.
        const uint8_t* from = source + (flip ? height - 1 - row : row) * pitch;
        uint8_t* to = pixels.data() + row * width * 4;
        for (int column = 0; column < width; ++column) {
            const unsigned alpha = from[column * 4 + 3];
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value instead of down: 200 at alpha 128 gives
                // (25600 + 127) / 255 = 100. Full alpha leaves a channel as it was, and zero alpha
                // makes it zero.
                to[column * 4 + channel] = static_cast<uint8_t>((from[column * 4 + channel] * alpha + 127) / 255);
            }
            to[column * 4 + 3] = static_cast<uint8_t>(alpha);
        }
    }
    return pixels;
}

// Leaves the new texture bound to the active unit. With null pixels its content is undefined until
// something is drawn or copied into it.
unsigned MakeTexture(int width, int height, const void* pixels, bool isPoint) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // There are no smaller levels of the picture, and GL's default minifying filter would need
    // them, so both filters have to be set for the texture to be usable.
    const GLint filter = isPoint ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Wrapping is a property of the texture, not of a draw, so it is changed only on textures that
// have no other pictures in them. The texture stays bound to the active unit.
void SetWrap(unsigned texture, bool repeats) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The enumerator serves as the index, so the values of CompareFunction have to run from 0 in the
// order of this table.
GLenum DepthFunction(CompareFunction compare) {
    constexpr GLenum Functions[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return Functions[static_cast<int>(compare)];
}

} // namespace

/// Rasterised pixels by key, the least lately used dropped once they pass their budget.
template <class Key>
class PixelStore {
public:
    struct Entry {
        std::vector<uint8_t> pixels;
        int width = 0;
        int height = 0;
        Vector2 offset;
        uint64_t lastUsed = 0;
    };

    explicit PixelStore(size_t budget) : _budget(budget) {}

    // A hit counts as use and puts off the entry's removal. The pointer holds only until the next
    // Keep or EraseIf, either of which may drop the entry.
    const Entry* Find(const Key& key, uint64_t frame) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) {
            return nullptr;
        }
        found->second.lastUsed = frame;
        return &found->second;
    }

    void Keep(const Key& key, Entry entry) {
        // One large entry would push out many small ones, so a quarter of the budget is the limit
        // for each. With a budget of 32 MiB that is 8 MiB; a sprite of 512 by 512 takes 1 MiB.
        if (entry.pixels.size() > _budget / 4) {
            return;
        }
        // Counted before the move below, which empties the entry.
        _bytes += entry.pixels.size();
        // try_emplace leaves its argument alone when the key exists, so the entry can still be
        // moved in afterwards. The size of the pixels it replaces is taken off first, which keeps
        // _bytes equal to the sum over all entries.
        if (const auto [at, isNew] = _entries.try_emplace(key, std::move(entry)); !isNew) {
            _bytes -= at->second.pixels.size();
            at->second = std::move(entry);
        }
        // Each round searches the whole map for the oldest entry, which is affordable because Keep
        // runs only after something was rasterised. Among entries of the same frame the lowest key
        // goes first.
        while (_bytes > _budget && !_entries.empty()) {
            const auto oldest =
                std::ranges::min_element(_entries, {}, [](const auto& pair) { return pair.second.lastUsed; });
            _bytes -= oldest->second.pixels.size();
            _entries.erase(oldest);
        }
    }

    template <class Predicate>
    void EraseIf(Predicate dropped) {
        // The iterator has to come from erase, since the one that pointed at the removed entry is
        // no longer valid.
        for (auto at = _entries.begin(); at != _entries.end();) {
            if (dropped(at->first)) {
                _bytes -= at->second.pixels.size();
                at = _entries.erase(at);
            } else {
                ++at;
            }
        }
    }

private:
    std::map<Key, Entry> _entries;
    size_t _bytes = 0;
    size_t _budget;
};

namespace {

/// A page of the atlas, cleared by the driver rather than from a page of zeros made here.
unsigned MakePage() {
    // Without pixels the driver reserves memory of undefined content. The clear below makes it
    // transparent, which the gaps between pictures rely on: smoothing at the edge of a glyph,
    // which has no border, blends into them.
    const unsigned texture = MakeTexture(AtlasPageSize, AtlasPageSize, nullptr, false);
    // A page may be wanted while a frame is being drawn: what is bound then stays bound.
    GLint drawn = 0;
    GLint read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Scissors and the colour mask both restrict glClear, so they are put aside and restored
    // afterwards, as is the clear colour. Otherwise part of the page could keep undefined pixels.
    GLboolean scissors = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLfloat clearColor[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissors) {
        glEnable(GL_SCISSOR_TEST);
    }
    // Drawing and reading can have different framebuffers bound, as they do in Atlas::Copy, so
    // each is restored separately.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glDeleteFramebuffers(1, &framebuffer);
    return texture;
}

} // namespace

// A linked program with the places of its uniforms, looked up once in ProgramFor. The type is
// stored beside the location because ApplyMaterial has to choose the glUniform call that fits it.
struct GraphicsDevice::Program {
    struct Uniform {
        int location;
        GLenum type;
    };

    Ref<Shader> shader;
    unsigned id = 0;
    int viewProjection = -1;
    std::unordered_map<int, Uniform> uniforms;
    /// Samplers other than the main texture, by name.
    std::vector<std::pair<std::string, int>> samplers;

    // Runs for a program that did not link as well; deleting the name 0 does nothing.
    ~Program() { glDeleteProgram(id); }
};

// What the device holds for one RenderTexture, or for screen captures, which have no owner. The
// size and depth bits are remembered so that TargetFor can tell when it has to be made again.
struct GraphicsDevice::Target {
    ObjectId owner;
    int width = 0;
    int height = 0;
    int depthBits = 0;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;

    // Leaves its own framebuffer bound, so whoever makes a target has to bind what is to be drawn
    // into afterwards.
    Target(int w, int h, int bits) : width(w), height(h), depthBits(bits) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        color = MakeTexture(width, height, nullptr, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        // More than 16 bits gives a 24-bit buffer, 1 to 16 gives a 16-bit one, and zero gives
        // none.
        if (depthBits > 0) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width,
                                  height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        // An incomplete target is reported but kept, so the message comes when the target is made
        // and not at each use.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("A {}x{} render target could not be made.", width, height);
        }
    }
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
};

// One rasterised form of a sprite or bitmap. A sprite can have several at once, one for each step
// of fineness and way of sharing, while a bitmap keeps only the one of its latest version. Copying
// is forbidden because the destructor deletes a texture that is not shared.
struct GraphicsDevice::Raster {
    ObjectId owner;
    /// The step of fineness for a sprite, the version for a bitmap.
    int key = 0;
    /// Asked for a place in the atlas; part of the key, so that a picture that failed is not tried every frame.
    bool mayShare = false;
    TextureRegion region;
    /// In a page of the atlas, which owns the texture.
    bool isShared = false;
    uint64_t lastUsed = 0;

    Raster() = default;
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    ~Raster() {
        if (!isShared) {
            glDeleteTextures(1, &region.texture);
        }
    }
};

// Packs small pictures into pages by shelves: each goes to the right of the one before, and a full
// row starts a new shelf above the tallest picture of the last. Only the last page takes more, and
// room is not given back singly; GatherAtlas wins it back by building a new atlas. The pages own
// their textures, so regions that point into them must not outlive this object.
struct GraphicsDevice::Atlas {
    struct Page {
        unsigned texture = 0;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    struct Spot {
        unsigned texture = 0;
        int x = 0;
        int y = 0;
    };
    // An empty glyph is an answer too: there was nothing to draw, or no room for it. Storing that
    // spares another attempt each time the character is asked for.
    struct Glyph {
        std::optional<AtlasGlyph> glyph;
        uint64_t lastUsed = 0;
    };

    // Free pixels to the right of and above each picture, so that smoothing does not reach the
    // neighbour.
    static constexpr int Gap = 1;
    static constexpr auto Size = static_cast<float>(AtlasPageSize);

    std::vector<Page> pages;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::optional<TextureRegion> white;

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() {
        for (const Page& page : pages) {
            glDeleteTextures(1, &page.texture);
        }
    }

    /// Premultiplied pixels, bottom row first. `border` rings of the edge pixels are repeated around the picture, so
    /// that smoothing at its edges samples what a texture of its own would give, not its neighbours.
    std::optional<TextureRegion> Place(const uint8_t* pixels, int width, int height, int border) {
        // The room includes the border on both sides: a picture of 10 by 6 with a border of 1
        // takes 12 by 8. The region that is returned covers the inner 10 by 6 alone.
        const int placedWidth = width + 2 * border;
        const int placedHeight = height + 2 * border;
        const std::optional<Spot> spot = Reserve(placedWidth, placedHeight);
        if (!spot) {
            return std::nullopt;
        }
        std::vector<uint8_t> bordered(static_cast<size_t>(placedWidth * placedHeight * 4));
        for (int row = 0; row < placedHeight; ++row) {
            // Clamping repeats the edge: with a border of 1, placed rows 0 and 1 both come from
            // row 0 of the picture, and the last two both from its last row.
            const int fromRow = std::clamp(row - border, 0, height - 1);
            for (int column = 0; column < placedWidth; ++column) {
                const int fromColumn = std::clamp(column - border, 0, width - 1);
                std::copy_n(pixels + (fromRow * width + fromColumn) * 4, 4,
                            bordered.data() + (row * placedWidth + column) * 4);
            }
        }
        glBindTexture(GL_TEXTURE_2D, spot->texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, placedWidth, placedHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        bordered.data());
        return RegionAt(*spot, width, height, border);
    }

    /// Copies a region of another atlas, with its border, through the two framebuffers given.
    std::optional<TextureRegion> Copy(const TextureRegion& region, int border, const unsigned framebuffers[2]) {
        const int width = RoundToInt(region.pixels.x);
        const int height = RoundToInt(region.pixels.y);
        const std::optional<Spot> spot = Reserve(width + 2 * border, height + 2 * border);
        if (!spot) {
            return std::nullopt;
        }
        // Finds the lower left corner with its border again: a picture placed at 100 with a border
        // of 1 has its region at 101 / 2048, which gives 101 - 1 = 100. The border passed here
        // therefore has to be the one that Place was given.
        const int fromX = RoundToInt(region.uv.x * Size) - border;
        const int fromY = RoundToInt(region.uv.y * Size) - border;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.texture, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, spot->texture, 0);
        glBlitFramebuffer(fromX, fromY, fromX + width + 2 * border, fromY + height + 2 * border, spot->x, spot->y,
                          spot->x + width + 2 * border, spot->y + height + 2 * border, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return RegionAt(*spot, width, height, border);
    }

    std::optional<Spot> Reserve(int width, int height) {
        // Too large even for an empty page. Without this test a new page would be made and the
        // picture would run over its edge.
        if (width + Gap > AtlasPageSize || height + Gap > AtlasPageSize) {
            return std::nullopt;
        }
        if (pages.empty() || !Fits(pages.back(), width, height)) {
            pages.push_back({MakePage()});
        }
        Page& page = pages.back();
        // At shelfX 2000 a width of 60 needs 2061 pixels and exceeds 2048, so a new shelf begins
        // above the tallest picture of this one. Fits has applied the same rule, so the height is
        // known to suffice.
        if (page.shelfX + width + Gap > AtlasPageSize) {
            page.shelfX = 0;
            page.shelfY += page.shelfHeight + Gap;
            page.shelfHeight = 0;
        }
        const Spot spot{page.texture, page.shelfX, page.shelfY};
        page.shelfX += width + Gap;
        page.shelfHeight = std::max(page.shelfHeight, height);
        return spot;
    }

    /// In pages: the filled pages, and the height the last is filled to.
    float fill() const {
        // With two pages, the last filled up to row 512, this is 1 + 512 / 2048 = 1.25.
        // GatherAtlas sets the next threshold 0.2 above what remains, so a fill of 0.9 after a
        // gathering waits until 1.1.
        if (pages.empty()) {
            return 0;
        }
        const Page& last = pages.back();
        return static_cast<float>(pages.size() - 1) + static_cast<float>(last.shelfY + last.shelfHeight) / Size;
    }

    static TextureRegion RegionAt(const Spot& spot, int width, int height, int border) {
        return {spot.texture,
                {static_cast<float>(spot.x + border) / Size, static_cast<float>(spot.y + border) / Size,
                 static_cast<float>(width) / Size, static_cast<float>(height) / Size},
                {width, height}};
    }

    static bool Fits(const Page& page, int width, int height) {
        // Follows the step that Reserve would take: stay on the shelf if the width allows,
        // otherwise measure the height from the start of the next one. The two have to be changed
        // together.
        const bool fitsShelf = page.shelfX + width + Gap <= AtlasPageSize;
        const int top = fitsShelf ? page.shelfY : page.shelfY + page.shelfHeight + Gap;
        return top + height + Gap <= AtlasPageSize;
    }
};

// Lives beside the atlas and not in it, so that it survives when GatherAtlas replaces the pages.
// It holds premultiplied pixels, bottom row first, ready for Place.
struct GraphicsDevice::Kept {
    /// By owner's index and generation, and step of fineness.
    PixelStore<std::tuple<uint32_t, uint32_t, int>> pictures{KeptPictureBytes};
    PixelStore<uint64_t> glyphs{KeptGlyphBytes};
};

GraphicsDevice::GraphicsDevice(GraphicsSurface& surface)
    : _surface(surface), _atlas(std::make_unique<Atlas>()), _kept(std::make_unique<Kept>()) {
    _surface.MakeCurrent();
    glGenVertexArrays(1, &_vertexArray);
    // The vertex array records the attribute layout, the vertex buffer behind each attribute and
    // the index buffer. Both buffers are bound while it is, so Submit needs only to bind it to
    // have the layout back.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    using Packed = DrawList::PackedVertex;
    constexpr auto Stride = static_cast<GLsizei>(sizeof(Packed));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(Packed, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(Packed, textureUv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(Packed, pictureUv)));
    glEnableVertexAttribArray(3);
    // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, reinterpret_cast<void*>(offsetof(Packed, color)));
    constexpr uint8_t White[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, White, true);
}

GraphicsDevice::~GraphicsDevice() {
    // GL names can be deleted only in the context they belong to. The members that own some are
    // emptied here by hand, while that context is current for certain.
    _surface.MakeCurrent();
    _programs.clear();
    _standard.reset();
    _rasters.clear();
    _targets.clear();
    _capture.reset();
    _atlas.reset();
    glDeleteTextures(1, &_white);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Null on a host without a graphics surface. Otherwise the device is made at the first call, and
// the context is made current on each, so a caller may use GL right after it.
GraphicsDevice* GraphicsDevice::current() {
    GraphicsSurface* surface = Application::current().host().graphics();
    if (!surface) {
        return nullptr;
    }
    DeviceHolder& holder = PerApplication<DeviceHolder>();
    if (!holder.device) {
        holder.device = std::make_unique<GraphicsDevice>(*surface);
    }
    surface->MakeCurrent();
    return holder.device.get();
}

GraphicsDevice::Program& GraphicsDevice::ProgramFor(const Shader* shader) {
    // Points at the place where the program is or will be stored: the one for the standard shader,
    // or the entry of this shader, which is added empty when it is new.
    std::unique_ptr<Program>* slot = &_standard;
    if (shader) {
        const auto found =
            std::ranges::find_if(_programs, [&](const auto& program) { return program->shader == shader; });
        slot = found != _programs.end() ? &*found : &_programs.emplace_back();
    }
    if (*slot) {
        return **slot;
    }
    auto program = std::make_unique<Program>();
    program->shader = const_cast<Shader*>(shader);
    const std::string about = shader ? fmt::format("The shader {}", shader->name()) : "The standard shader";
    const unsigned vertex = Compile(GL_VERTEX_SHADER, VertexSource, about);
    unsigned fragment = 0;
    try {
        fragment =
            Compile(GL_FRAGMENT_SHADER,
                    std::string(FragmentHead) + (shader ? shader->source() : StandardSource) + FragmentMain, about);
    } catch (...) {
        glDeleteShader(vertex);
        // Takes out the empty entry added above, since the search reads the shader through each
        // entry. The next batch with this shader then tries to compile it again.
        _programs.erase(std::remove(_programs.begin(), _programs.end(), nullptr), _programs.end());
        throw;
    }
    program->id = glCreateProgram();
    glAttachShader(program->id, vertex);
    glAttachShader(program->id, fragment);
    glLinkProgram(program->id);
    // Attached shaders are only marked by this and go when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = 0;
    glGetProgramiv(program->id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        _programs.erase(std::remove(_programs.begin(), _programs.end(), nullptr), _programs.end());
        throw Error("{} does not link.", about);
    }
    program->viewProjection = glGetUniformLocation(program->id, "uViewProjection");
    GLint count = 0;
    glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
    // glUniform acts on the program in use, so this has to precede the loop that assigns the
    // samplers their units.
    glUseProgram(program->id);
    for (GLint index = 0; index < count; ++index) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->id, static_cast<GLuint>(index), sizeof name, nullptr, &size, &type, name);
        const int location = glGetUniformLocation(program->id, name);
        if (type == GL_SAMPLER_2D) {
            if (std::string_view(name) == "_MainTex") {
                glUniform1i(location, 0);
            } else {
                // Unit 0 belongs to the main texture; the others take 1, 2 and so on in the order
                // of the list. ApplyMaterial binds by the same index, so the order must not change
                // afterwards.
                glUniform1i(location, static_cast<GLint>(program->samplers.size()) + 1);
                program->samplers.emplace_back(name, location);
            }
        } else if (std::string_view(name) != "uViewProjection") {
            program->uniforms.emplace(Shader::PropertyToID(name), Program::Uniform{location, type});
        }
    }
    *slot = std::move(program);
    return **slot;
}

void GraphicsDevice::ApplyMaterial(const Material* material, Program& program) {
    static constexpr int ColorId = Shader::PropertyToID("_Color");
    static constexpr int AlphaId = Shader::PropertyToID("_Alpha");
    // Every uniform is set for each batch, because a program keeps the values of the material that
    // used it last. The program has to be in use already.
    for (const auto& [id, uniform] : program.uniforms) {
        const Vector4 value =
            material ? material->GetVector(id) : Vector4{id == ColorId || id == AlphaId ? 1.0f : 0.0f};
        switch (uniform.type) {
        case GL_FLOAT:
            glUniform1f(uniform.location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
            break;
        case GL_INT:
            glUniform1i(uniform.location, RoundToInt(value.x));
            break;
        default:
            break;
        }
    }
    for (size_t index = 0; index < program.samplers.size(); ++index) {
        const auto& [name, location] = program.samplers[index];
        // The fallback when neither the material nor a global texture answers to the sampler's
        // name; the material comes first of the two.
        unsigned texture = _white;
        if (const Ref<Texture> own = material ? material->GetTexture(Shader::PropertyToID(name)) : nullptr) {
            // Repeat keeps a sprite out of the atlas, so that coordinates from 0 to 1 cover the
            // picture and not a whole page.
            texture = RegionOf(*own, {}, TextureWrap::Repeat).texture;
        } else if (const auto global = _globalTextures.find(name); global != _globalTextures.end()) {
            texture = global->second;
        }
        glActiveTexture(GL_TEXTURE1 + static_cast<GLenum>(index));
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glActiveTexture(GL_TEXTURE0);
}

TextureRegion GraphicsDevice::WhiteRegion() {
    // Lies in the atlas so that plain shapes can share a batch with sprites and text. Each new
    // atlas starts without it, and it is placed again at the next request. If there is no room,
    // the separate white texture stands in.
    if (!_atlas->white) {
        constexpr int Side = 2;
        const std::vector<uint8_t> white(Side * Side * 4, 255);
        _atlas->white = _atlas->Place(white.data(), Side, Side, 1);
        statistics.atlasPages = static_cast<int>(_atlas->pages.size());
    }
    return _atlas->white.value_or(TextureRegion{_white, {0, 0, 1, 1}, {1, 1}});
}

TextureRegion GraphicsDevice::RegionOf(const Texture& texture, Vector2 drawnPixels, TextureWrap wrap) {
    const ObjectId owner = texture.objectId();
    const bool isPoint = texture.filterMode == FilterMode::Point;
    const bool repeats = wrap == TextureWrap::Repeat;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        const Target& made = TargetFor(*target);
        // A render target has a texture to itself, so its wrapping can follow the request. The
        // region is the whole of it, at the size it was really made.
        SetWrap(made.color, repeats);
        return {made.color, {0, 0, 1, 1}, {made.width, made.height}};
    }
    const auto* bitmap = dynamic_cast<const Bitmap*>(&texture);
    const auto* sprite = dynamic_cast<const Sprite*>(&texture);
    int key = 0;
    Vector2 rasterSize{1};
    if (bitmap) {
        key = bitmap->version();
    } else if (sprite) {
        Vector2 wanted = glm::abs(drawnPixels);
        // No drawn size was given, so the design size at the density of the screen is taken. A
        // flipped picture has a negative size, which glm::abs has already undone.
        if (wanted.x <= 0 && wanted.y <= 0) {
            wanted = sprite->size() * Viewport::density();
        }
        const Vector2 size = glm::max(sprite->size(), Vector2{1});
        // The axis that is stretched more decides for both, which keeps the proportions. The lower
        // bound keeps the logarithm finite when the picture is drawn at almost no size.
        const float scale = std::max({wanted.x / size.x, wanted.y / size.y, 0.01f});
        // Quarter steps of doubling: never more than a fifth too coarse, and few rasters of one picture.
        key = CeilToInt(std::log2(scale) * 4);
        // A sprite of 100 by 50 drawn at 150 by 75 has a scale of 1.5; log2 of that times 4 is
        // 2.34, so the step is 3. Two to the power of 3/4 is 1.68, which gives a raster of 169 by
        // 85.
        rasterSize = glm::clamp(glm::ceil(sprite->size() * std::exp2(static_cast<float>(key) / 4)), Vector2{1},
                                Vector2{LargestRaster});
    } else {
        return WhiteRegion();
    }
    // Bitmaps change under their owners, and sharp pixels would need a page of their own.
    const bool shares = sprite && wrap == TextureWrap::Inside && !isPoint && rasterSize.x <= LargestShared &&
                        rasterSize.y <= LargestShared;
    for (const auto& raster : _rasters) {
        if (raster->owner == owner && raster->key == key && raster->mayShare == shares) {
            raster->lastUsed = _frame;
            if (!raster->isShared) {
                // Only for a texture of its own. The pages of the atlas stay clamped, as their
                // wrapping would concern every picture in them.
                SetWrap(raster->region.texture, repeats);
            }
            return raster->region;
        }
    }
    auto raster = std::make_unique<Raster>();
    raster->owner = owner;
    raster->key = key;
    raster->mayShare = shares;
    raster->lastUsed = _frame;
    std::optional<TextureRegion> placed;
    if (bitmap) {
        std::erase_if(_rasters, [&](const auto& old) { return old->owner == owner; });
        const int width = std::max(bitmap->width(), 1);
        const int height = std::max(bitmap->height(), 1);
        // A bitmap without pixels becomes a single transparent one, since a texture needs at least
        // one.
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 0);
        if (bitmap->width() > 0 && bitmap->height() > 0) {
            pixels = PreparePixels(bitmap->pixels().data(), width, height, width * 4, false);
        }
        raster->region = {MakeTexture(width, height, pixels.data(), isPoint), {0, 0, 1, 1}, {width, height}};
    } else if (const auto* kept = shares ? _kept->pictures.Find({owner.index, owner.generation, key}, _frame) : nullptr;
               kept && (placed = _atlas->Place(kept->pixels.data(), kept->width, kept->height, 1))) {
        // The kept pixels were premultiplied and turned over when they were first rasterised, so
        // they are uploaded as they are. Should they not fit, the branch below rasterises again
        // and makes a separate texture.
        raster->isShared = true;
        raster->region = *placed;
        statistics.atlasPages = static_cast<int>(_atlas->pages.size());
    } else {
        // Reads straight from the sprite's own bytes without copying them, so the source has to
        // stay unchanged until the picture is loaded.
        SDL_RWops* source = SDL_RWFromConstMem(sprite->source().data(), static_cast<int>(sprite->source().size()));
        SDL_Surface* loaded =
            IMG_LoadSizedSVG_RW(source, static_cast<int>(rasterSize.x), static_cast<int>(rasterSize.y));
        SDL_RWclose(source);
        // On a little-endian machine this format lies in memory as red, green, blue, alpha, the
        // order that GL_RGBA with bytes expects.
        SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (converted) {
            std::vector<uint8_t> pixels = PreparePixels(static_cast<const uint8_t*>(converted->pixels), converted->w,
                                                        converted->h, converted->pitch, true);
            if (shares) {
                placed = _atlas->Place(pixels.data(), converted->w, converted->h, 1);
                statistics.atlasPages = static_cast<int>(_atlas->pages.size());
            }
            // A picture that found no place gets its own texture. mayShare still says that it
            // asked for one, so the next lookup finds this raster instead of trying again.
            raster->isShared = placed.has_value();
            raster->region = placed ? *placed
                                    : TextureRegion{MakeTexture(converted->w, converted->h, pixels.data(), isPoint),
                                                    {0, 0, 1, 1},
                                                    {converted->w, converted->h}};
            // Only now may the pixels be moved away, as both kinds of upload read them. Pictures
            // with a texture of their own are not kept, since a gathering does not drop them.
            if (placed) {
                _kept->pictures.Keep({owner.index, owner.generation, key},
                                     {std::move(pixels), converted->w, converted->h, {}, _frame});
            }
        } else {
            Log::Error("The picture {} cannot be drawn: {}", sprite->name(), IMG_GetError());
            constexpr uint8_t Clear[4] = {0, 0, 0, 0};
            // The failure is stored as a raster like any other, so the same size of the picture is
            // neither tried nor reported again in each frame.
            raster->region.texture = MakeTexture(1, 1, Clear, true);
        }
        SDL_FreeSurface(converted);
        SDL_FreeSurface(loaded);
    }
    if (!raster->isShared) {
        SetWrap(raster->region.texture, repeats);
    }
    // Copied first, because the raster is moved into the list on the next line.
    const TextureRegion region = raster->region;
    _rasters.push_back(std::move(raster));
    return region;
}

std::optional<AtlasGlyph> GraphicsDevice::Glyph(char32_t code, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outlinePixels = std::clamp(outlinePixels, 0, 64);
    // The clamps above keep the parts apart: the outline needs 7 bits of the lowest 8, and the
    // size 10 of the next 16. The character 65 at size 32 with an outline of 2 gives 65 * 16777216
    // + 32 * 256 + 2 = 1090527234.
    const uint64_t key = (static_cast<uint64_t>(code) << 24) | (static_cast<uint64_t>(pixelSize) << 8) |
                         static_cast<uint64_t>(outlinePixels);
    if (const auto found = _atlas->glyphs.find(key); found != _atlas->glyphs.end()) {
        found->second.lastUsed = _frame;
        return found->second.glyph;
    }
    std::optional<AtlasGlyph> glyph;
    if (const auto* kept = _kept->glyphs.Find(key, _frame)) {
        // No border is needed, unlike for pictures: past the edge of a glyph lies the transparent
        // gap, and fading into it is what is wanted.
        if (const std::optional<TextureRegion> region =
                _atlas->Place(kept->pixels.data(), kept->width, kept->height, 0)) {
            glyph = AtlasGlyph{*region, kept->offset};
        }
    } else if (const std::optional<GlyphImage> image =
                   PerApplication<FontLibrary>().Render(code, pixelSize, outlinePixels)) {
        std::vector<uint8_t> pixels =
            PreparePixels(image->pixels.data(), image->width, image->height, image->width * 4, true);
        if (const std::optional<TextureRegion> region = _atlas->Place(pixels.data(), image->width, image->height, 0)) {
            glyph = AtlasGlyph{*region, image->offset};
        }
        // Comes after Place, which reads the pixels that are moved here. They are kept even if the
        // atlas had no room.
        _kept->glyphs.Keep(key, {std::move(pixels), image->width, image->height, image->offset, _frame});
    }
    _atlas->glyphs.emplace(key, Atlas::Glyph{glyph, _frame});
    statistics.atlasPages = static_cast<int>(_atlas->pages.size());
    return glyph;
}

GraphicsDevice::Target& GraphicsDevice::TargetFor(const RenderTexture& target) {
    // The comparison below uses the clamped size. With the size as asked, a target beyond the
    // limit would never match and would be made anew at each call.
    const int width = std::clamp(target.width, 1, LargestRaster);
    const int height = std::clamp(target.height, 1, LargestRaster);
    for (auto& made : _targets) {
        if (made->owner == target.objectId()) {
            if (made->width == width && made->height == height && made->depthBits == target.depthBits) {
                return *made;
            }
            // The size or depth has changed. The old target is freed before the new one is made,
            // and its empty entry is removed after the loop, so that the list is not altered while
            // it is walked.
            made.reset();
        }
    }
    std::erase(_targets, nullptr);
    auto made = std::make_unique<Target>(width, height, target.depthBits);
    made->owner = target.objectId();
    return *_targets.emplace_back(std::move(made));
}

unsigned GraphicsDevice::ColorTextureOf(const RenderTexture& target) {
    return TargetFor(target).color;
}

void GraphicsDevice::BindTarget(const RenderTexture* target, Vector2 size) {
    unsigned framebuffer = _isCapturing ? _capture->framebuffer : 0;
    if (target) {
        // Looked up before the bind below, because TargetFor may make the target and so leave a
        // different framebuffer bound.
        framebuffer = TargetFor(*target).framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _boundSize = size;
}

void GraphicsDevice::BindCaptureTarget(Vector2 size) {
    const int width = std::clamp(RoundToInt(size.x), 1, 8192);
    const int height = std::clamp(RoundToInt(size.y), 1, 8192);
    if (!_capture || _capture->width != width || _capture->height != height) {
        _capture = std::make_unique<Target>(width, height, 24);
    }
    // Set before BindTarget, which reads it to choose the capture framebuffer over the window's.
    _isCapturing = true;
    BindTarget(nullptr, size);
}

void GraphicsDevice::UnbindCaptureTarget() {
    // The target is kept, since the next capture is usually of the same size.
    _isCapturing = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsDevice::Clear(Rect pixels, std::optional<Color> color, bool depth) {
    if (!submitsToDriver) {
        return;
    }
    // glClear ignores the viewport but obeys the scissors, so they confine it to the rectangle.
    // The test is left on afterwards.
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width), RoundToInt(pixels.height));
    GLbitfield bits = 0;
    if (color) {
        // Premultiplied like everything else that is drawn: half transparent red is stored as
        // (0.5, 0, 0, 0.5).
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // A clear writes depth only where the depth mask allows it, and a batch that is not opaque
        // turns that mask off.
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(bits);
}

std::vector<uint8_t> GraphicsDevice::ReadPixels(int width, int height) {
    // Reads from the framebuffer that is bound, in rows from the bottom up, four bytes to a pixel.
    // A negative size gives an empty buffer.
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0) * std::max(height, 0) * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<uint8_t> GraphicsDevice::ReadTarget(const RenderTexture& target) {
    const Target& made = TargetFor(target);
    // The framebuffer bound before is not restored; the window's is bound at the end, so drawing
    // on afterwards needs a call of BindTarget.
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    std::vector<uint8_t> pixels = ReadPixels(made.width, made.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

void GraphicsDevice::SetGlobalTexture(const std::string& name, unsigned texture) {
    // Zero takes the name out, so that a sampler falls back to white instead of keeping a texture
    // that may be deleted.
    if (texture == 0) {
        _globalTextures.erase(name);
    } else {
        _globalTextures[name] = texture;
    }
}

void GraphicsDevice::Submit(const DrawList& list) {
    if (list._indices.empty()) {
        return;
    }
    // Without the driver the batches are only counted, under the same conditions as below, so the
    // numbers stay comparable.
    if (!submitsToDriver) {
        for (const DrawList::Batch& batch : list._batches) {
            if (batch.indexCount > 0 && batch.clip.width > 0 && batch.clip.height > 0) {
                ++statistics.drawCalls;
                statistics.triangles += static_cast<int>(batch.indexCount / 3);
            }
        }
        return;
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The whole list is uploaded once and each batch draws its own range of the indices. Fresh
    // storage each time spares the driver from waiting for draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list._vertices.size() * sizeof(DrawList::PackedVertex)),
                 list._vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list._indices.size() * sizeof(uint32_t)),
                 list._indices.data(), GL_STREAM_DRAW);
    const Rect view = list._viewport;
    glViewport(RoundToInt(view.x), RoundToInt(view.y), RoundToInt(view.width), RoundToInt(view.height));
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);

    for (const DrawList::Batch& batch : list._batches) {
        if (batch.indexCount == 0 || batch.clip.width <= 0 || batch.clip.height <= 0) {
            continue;
        }
        const Material* material = batch.material;
        Program* program = nullptr;
        // A shader that does not compile or link costs only its own batches; the rest of the list
        // is still drawn.
        if (!Guarded([&] { program = &ProgramFor(material ? material->shader.get() : nullptr); })) {
            continue;
        }
        glUseProgram(program->id);
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, &list._viewProjection[0][0]);
        ApplyMaterial(material, *program);
        // Has to follow ApplyMaterial, which may bind other textures to unit 0 while it looks up
        // the material's own.
        glBindTexture(GL_TEXTURE_2D, batch.texture);

        const BlendMode blend = material ? material->blend : BlendMode::Alpha;
        if (blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Colours are premultiplied, so additive light is simply what carries no opacity.
            glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthFunc(DepthFunction(material ? material->depthTest : CompareFunction::LessEqual));
        // Only opaque batches write depth. Blended ones are tested against it but leave it alone,
        // so that one seen through another is not cut out.
        glDepthMask(blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
        glScissor(FloorToInt(batch.clip.x), FloorToInt(batch.clip.y), CeilToInt(batch.clip.width),
                  CeilToInt(batch.clip.height));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Sweep() {
    // The clock for lastUsed. It advances with each sweep, not with each drawing, so a capture
    // between two sweeps counts as the same frame.
    ++_frame;
    if (std::erase_if(_rasters, [](const auto& raster) { return !raster->owner.IsAlive(); }) > 0) {
        _kept->pictures.EraseIf([](const auto& key) {
            return !ObjectId{std::get<0>(key), std::get<1>(key)}.IsAlive();
        });
    }
    std::erase_if(_targets, [](const auto& target) { return !target->owner.IsAlive(); });
    // The program of the standard shader has no shader object either, but it is stored apart and
    // so is not taken for one whose shader has gone.
    std::erase_if(_programs, [](const auto& program) { return !program->shader; });
    // Before the page is full, so that a frame seldom spreads over two.
    if (_atlas->fill() > _gatherAt) {
        GatherAtlas();
    }
}

void GraphicsDevice::GatherAtlas() {
    // Pictures of scenes gone, and sizes an animation passed through, leave the pages full of what is no longer
    // shown, while what is shown lies scattered over them and breaks batch after batch. What was shown of late moves
    // to fresh pages; the rest is dropped, to be rasterised again should it return.
    constexpr uint64_t Recent = 30;
    // At frame 100 a picture last used at 70 is still moved, while one from 69 is dropped.
    const auto isRecent = [&](uint64_t lastUsed) { return _frame - lastUsed <= Recent; };
    auto fresh = std::make_unique<Atlas>();
    unsigned framebuffers[2] = {};
    glGenFramebuffers(2, framebuffers);
    // Scissors also restrict glBlitFramebuffer, and would cut off part of what is copied.
    glDisable(GL_SCISSOR_TEST);
    // Tallest first, so that the shelves waste little.
    struct Move {
        TextureRegion* region;
        int border;
    };
    std::vector<Move> moves;
    // The moves hold pointers to the regions, so that each is updated where it lies. For that
    // reason no raster may be added or removed until the copying is done.
    for (const auto& raster : _rasters) {
        if (raster->isShared && isRecent(raster->lastUsed)) {
            moves.push_back({&raster->region, 1});
        }
    }
    for (auto& [key, entry] : _atlas->glyphs) {
        // The glyphs are copied to the new atlas first and their regions corrected there. Those
        // without an image come along too, though they take no room, so that they are not tried
        // again.
        if (isRecent(entry.lastUsed)) {
            fresh->glyphs.emplace(key, entry);
        }
    }
    for (auto& [key, entry] : fresh->glyphs) {
        if (entry.glyph) {
            moves.push_back({&entry.glyph->region, 0});
        }
    }
    std::ranges::stable_sort(moves, std::greater{}, [](const Move& move) { return move.region->pixels.y; });
    std::vector<TextureRegion*> lost;
    for (const Move& move : moves) {
        const std::optional<TextureRegion> moved = fresh->Copy(*move.region, move.border, framebuffers);
        if (moved) {
            *move.region = *moved;
        } else {
            lost.push_back(move.region);
        }
    }
    // These regions still point into the old pages, which are about to be deleted. Rasters with
    // textures of their own stay, however long ago they were used.
    std::erase_if(_rasters, [&](const auto& raster) {
        return raster->isShared &&
               (!isRecent(raster->lastUsed) || std::ranges::find(lost, &raster->region) != lost.end());
    });
    std::erase_if(fresh->glyphs, [&](const auto& entry) {
        return entry.second.glyph && std::ranges::find(lost, &entry.second.glyph->region) != lost.end();
    });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, framebuffers);
    // Deletes the old pages, and so has to wait until the copying from them is over.
    _atlas = std::move(fresh);
    // Text shown at ever new sizes (a label that grows, say) could still fill page after page.
    if (_atlas->pages.size() > MostAtlasPages) {
        // Shared rasters must go together with the pages they lie in; the glyphs vanish with the
        // atlas that holds them. Both come back at the next request, from the kept pixels where
        // these are still there.
        std::erase_if(_rasters, [](const auto& raster) { return raster->isShared; });
        _atlas = std::make_unique<Atlas>();
    }
    // Much of what was gathered is shown still; the next gathering waits until more has come.
    _gatherAt = std::max(FirstGathering, _atlas->fill() + 0.2f);
    statistics.atlasPages = static_cast<int>(_atlas->pages.size());
}

} // namespace Engine
