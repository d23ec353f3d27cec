/*
 * Gathers text conversion, XOR scrambling, MD5 text, screenshots and digit formatting. The strict
 * UTF-8 decoder and encoder at the top report failure by an empty optional; FromBytes and ToBytes
 * turn that into an error, while IsUtf8 and ToUtf8 pass it on as an answer. Screenshot draws the
 * tagged cameras into a temporary target and reads it back, relying on scope guards to undo its
 * changes, and SaveScreenshot writes the result as a PNG.
 */
#include "_KelmaroCommon/Scripts/Utils/Util.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/DataFiles.h"
#include "_KelmaroCommon/Scripts/Utils/CipherSettings.h"

#include <algorithm>

namespace Kelmaro::Common {
namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Empty when the bytes are not UTF-8: truncated, overlong, a surrogate, or past the last code point.
std::optional<std::u16string> DecodeUtf8(std::span<const uint8_t> bytes) {
    std::u16string text;
    // Enough for any input: sequences of one to three bytes give one unit, and four bytes give
    // two.
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const uint8_t lead = bytes[at];
        // The leading bits tell the length: 0 is one byte, 110 two, 1110 three and 11110 four.
        // Anything else, such as a stray continuation byte, gives 0 and is refused.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // Checking the whole sequence against the end here lets the loop below index without a
        // check of its own.
        if (length == 0 || at + length > bytes.size()) {
            return std::nullopt;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = 1; next < length; ++next) {
            if ((bytes[at + next] & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Six bits are appended per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
            // sign.
            code = (code << 6) | (bytes[at + next] & 0x3F);
        }
        // Indexed by sequence length, the least code that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, so it is refused as overlong.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        at += length;
    }
    return text;
}

/// Empty at a lone surrogate, whose position it gives.
std::optional<std::vector<uint8_t>> EncodeUtf8(std::u16string_view text, size_t& loneSurrogate) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The reverse of the split in DecodeUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i skips the low half, which would otherwise count as
            // lone.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
            // The position counts UTF-16 units, not characters.
            loneSurrogate = i;
            return std::nullopt;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<uint8_t>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<uint8_t>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<uint8_t>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<uint8_t>(0xE0 | (code >> 12)));
            bytes.push_back(static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<uint8_t>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<uint8_t>(0xF0 | (code >> 18)));
            bytes.push_back(static_cast<uint8_t>(0x80 | ((code >> 12) & 0x3F)));
            bytes.push_back(static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<uint8_t>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

/// Runs its action when it goes out of scope, however the scope is left.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F action) : _action(std::move(action)) {}
    // A copy would run the action a second time.
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    F _action;
};

std::vector<Ref<Camera>> ScreenshotCameras() {
    std::vector<Ref<Camera>> cameras;
    if (const Ref<GameObject> main = FindWithTag("MainCamera")) {
        if (const Ref<Camera> camera = main->GetComponent<Camera>()) {
            cameras.push_back(camera);
        }
    }
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
        if (camera->gameObject()->tag() == "GUICamera") {
            cameras.push_back(camera);
        }
    }
    // Cameras are rendered in this order into one target, so a greater depth is drawn later. The
    // sort is stable, which keeps the main camera ahead of GUI cameras of equal depth.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

} // namespace

// XOR undoes itself, so the same call scrambles and restores: 0x61 under 0x6B gives 0x0A, and 0x0A
// under 0x6B gives 0x61. The key repeats when it is shorter than the text. The result may hold
// lone surrogates, which ToBytes refuses.
std::u16string Util::XOREncryptOrDecrypt(std::u16string_view text, std::u16string_view key) {
    if (key.empty()) {
        throw Error("A text cannot be scrambled under an empty key.");
    }
    std::u16string result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char16_t>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

std::u16string Util::RecordKey(std::u16string_view key) {
    const std::string& mixing = CipherSettings::DefaultMixingText();
    // The result is as long as the key, with the mixing text repeated or cut to fit. Changing the
    // mixing text therefore changes the key of every record.
    return XOREncryptOrDecrypt(key, FromBytes(Cipher::BytesOf(mixing)));
}

void Util::ThrowNotWritable(const std::type_info& type) {
    throw Error("A {} cannot be written as JSON, so it cannot be scrambled.", TypeName(type));
}

std::string Util::Md5Sum(std::string_view text) {
    return Cipher::ToHex(Cipher::Md5(Cipher::BytesOf(text)));
}

Ref<Bitmap> Util::Screenshot() {
    if (!Graphics::hasDevice()) {
        throw Error("A screenshot cannot be taken on a host that cannot draw.");
    }
    const std::vector<Ref<Camera>> cameras = ScreenshotCameras();
    if (cameras.empty()) {
        throw Error("A screenshot needs a camera tagged MainCamera or GUICamera; there is none.");
    }
    const Ref<RenderTexture> target = RenderTexture::Create(Screen::width(), Screen::height(), 24);
    // Declared before the loop, so the target outlives the cameras' use of it and is freed even if
    // a render throws.
    const ScopeExit freeTarget([&] { Resources::Unload(target); });
    for (const Ref<Camera>& camera : cameras) {
        // The captures read the camera's own target and enabled state before the lines below
        // change them. The guard runs at the end of each round, and skips a camera that no longer
        // exists.
        const ScopeExit restore([camera, ownTarget = camera->targetTexture, wasEnabled = camera->enabled()] {
            if (camera) {
                camera->enabled(wasEnabled);
                camera->targetTexture = ownTarget;
            }
        });
        camera->targetTexture = target;
        camera->enabled(true);
        camera->Render();
    }
    const Ref<Bitmap> picture = Resources::Create<Bitmap>();
    // The pixels are copied out while the target still exists; it is unloaded on return. The
    // bitmap is left to the caller to unload, as SaveScreenshot does.
    picture->ReadPixels(*target);
    return picture;
}

std::filesystem::path Util::SaveScreenshot(std::string_view fileName) {
    std::filesystem::path file = DataFiles::PathOf(fileName);
    const Ref<Bitmap> picture = Screenshot();
    // Frees the bitmap even when creating the folder or writing the file fails.
    const ScopeExit freePicture([&] { Resources::Unload(picture); });
    std::filesystem::create_directories(file.parent_path());
    picture->SavePng(file);
    return file;
}

std::vector<uint8_t> Util::ToBytes(std::u16string_view text) {
    size_t loneSurrogate = 0;
    std::optional<std::vector<uint8_t>> bytes = EncodeUtf8(text, loneSurrogate);
    if (!bytes) {
        throw Error("The text has a lone surrogate at position {}, which UTF-8 cannot hold.", loneSurrogate);
    }
    // Moved explicitly, because returning the optional's content by name would copy it.
    return std::move(*bytes);
}

std::u16string Util::FromBytes(std::span<const uint8_t> bytes) {
    std::optional<std::u16string> text = DecodeUtf8(bytes);
    if (!text) {
        throw Error("The {} bytes are not UTF-8 text.", bytes.size());
    }
    return std::move(*text);
}

// Decodes the whole text and discards the result; an empty text counts as valid.
bool Util::IsUtf8(std::string_view bytes) {
    return DecodeUtf8(Cipher::BytesOf(bytes)).has_value();
}

std::optional<std::string> Util::ToUtf8(std::u16string_view text) {
    size_t loneSurrogate = 0;
    const std::optional<std::vector<uint8_t>> bytes = EncodeUtf8(text, loneSurrogate);
    return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
}

int Util::ToCharArray(uint32_t value, std::span<char> buffer) {
    // The largest value, 4294967295, has ten digits. The full size is demanded even for small
    // values.
    constexpr size_t mostDigits = 10;
    if (buffer.size() < mostDigits) {
        throw Error("Digits of an unsigned integer need a buffer of {} characters, not {}.", mostDigits, buffer.size());
    }
    // Clears what the digits leave unused. Ten digits in a buffer of ten leave no NUL at the end,
    // so callers should go by the returned count.
    std::ranges::fill(buffer, '\0');
    int count = 0;
    // The test for a count of 0 makes the value 0 come out as one digit instead of none.
    for (uint32_t rest = value; rest > 0 || count == 0; rest /= 10) {
        ++count;
    }
    // Digits come off the low end, so they are written backwards: 305 puts 5 at index 2, 0 at 1
    // and 3 at 0.
    for (int at = count - 1; at >= 0; --at, value /= 10) {
        buffer[static_cast<size_t>(at)] = static_cast<char>('0' + value % 10);
    }
    return count;
}

} // namespace Kelmaro::Common
