#pragma once

#include "Engine/Core/Ref.h"
#include "_KelmaroCommon/Scripts/Storage/ObjectJson.h"
#include "_KelmaroCommon/Scripts/Utils/CipherPrimitives.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Bitmap;
}

namespace Kelmaro::Common {

/// Small functions for features: a scrambler for texts and records, an MD5 digest, screenshots, UTF-8 conversions and
/// digits without allocation.
class Util final {
public:
    Util() = delete;

    /// Each 16-bit character code XOR the key's, the key repeating; applying it twice gives the text back. The key must
    /// not be empty.
    static std::u16string XOREncryptOrDecrypt(std::u16string_view text, std::u16string_view key);

    /// The record's JSON text, scrambled under the caller's key mixed with the default mixing text. Throws when the
    /// record cannot be written or the key is empty.
    template <class T>
    static std::u16string SerializeAndEncrypt(const T& record, std::u16string_view key) {
        const std::optional<std::string> json = ObjectJson::Write(record);
        if (!json) {
            ThrowNotWritable(typeid(T));
        }
        return XOREncryptOrDecrypt(FromBytes(Cipher::BytesOf(*json)), RecordKey(key));
    }

    /// Empty for empty data, an empty key, or data that is not such a record under that key.
    template <class T>
    static std::optional<T> DeserializeAndDecrypt(std::u16string_view data, std::u16string_view key) {
        if (data.empty()) {
            return std::nullopt;
        }
        const std::u16string recordKey = RecordKey(key);
        if (recordKey.empty()) {
            return std::nullopt;
        }
        const std::optional<std::string> json = ToUtf8(XOREncryptOrDecrypt(data, recordKey));
        return json ? ObjectJson::Read<T>(*json) : std::nullopt;
    }

    /// Of the text's UTF-8 bytes, in lowercase hexadecimal: 32 characters.
    static std::string Md5Sum(std::string_view text);

    /// The cameras tagged "MainCamera" and "GUICamera", drawn from the lowest depth up into a new opaque picture of the
    /// screen's size. Free it with Resources::Unload. Throws on a host that cannot draw, or when there is no camera.
    static Engine::Ref<Engine::Bitmap> Screenshot();
    /// The same, as a PNG file in the data folder; a name that leads out of it is an Error. Returns the file.
    static std::filesystem::path SaveScreenshot(std::string_view fileName);

    /// Throws an Error at a lone surrogate.
    static std::vector<uint8_t> ToBytes(std::u16string_view text);
    /// Throws an Error when the bytes are not UTF-8.
    static std::u16string FromBytes(std::span<const uint8_t> bytes);
    static bool IsUtf8(std::string_view bytes);

    /// Writes the decimal digits of the value at the start of a buffer of at least ten characters, and returns how many
    /// there are; the rest of the buffer is cleared. Allocates nothing.
    static int ToCharArray(uint32_t value, std::span<char> buffer);

private:
    static std::u16string RecordKey(std::u16string_view key);
    /// Empty at a lone surrogate.
    static std::optional<std::string> ToUtf8(std::u16string_view text);
    [[noreturn]] static void ThrowNotWritable(const std::type_info& type);
};

} // namespace Kelmaro::Common
