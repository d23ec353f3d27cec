#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelmaro::Common {

/// Encrypts texts with AES-256 under a key derived from a password. The forms without key material use the defaults
/// of CipherSettings; an empty salt or vector also stands for its default.
class SimpleAES final {
public:
    SimpleAES() = delete;

    static constexpr int KeyIterations = 1000;

    /// Base64 text.
    static std::string Encrypt(std::string_view plainText);
    static std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                               std::string_view initialVector);
    static std::vector<uint8_t> EncryptToBytes(std::string_view plainText, std::string_view password,
                                               std::string_view salt, std::string_view initialVector);
    static std::vector<uint8_t> EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                                               std::string_view salt, std::string_view initialVector);

    /// Takes Base64 text whose plus signs may have become spaces on the way; drops trailing NUL characters.
    static std::string Decrypt(std::string_view cipherText);
    static std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                               std::string_view initialVector);
    /// Throws an Error when the bytes are not a cipher text under this key material, or do not decrypt to UTF-8.
    static std::string Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                               std::string_view salt, std::string_view initialVector);
};

} // namespace Kelmaro::Common
