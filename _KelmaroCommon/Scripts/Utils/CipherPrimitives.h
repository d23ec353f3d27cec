#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The cryptographic building blocks of the framework's ciphers. Bad input throws an Engine::Error whose message never
/// holds key material.
namespace Kelmaro::Common::Cipher {

inline constexpr size_t AesKeySize = 32;
inline constexpr size_t AesBlockSize = 16;

inline std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The standard alphabet with padding, in one line.
std::string Base64Encode(std::span<const uint8_t> bytes);
/// Strict: a length that is a multiple of four, only the standard alphabet, and padding only at the end.
std::vector<uint8_t> Base64Decode(std::string_view text);

/// PBKDF2 with HMAC-SHA1.
std::vector<uint8_t> DeriveKey(std::span<const uint8_t> password, std::span<const uint8_t> salt, int iterations,
                               size_t length);

/// AES-256 in CBC mode with PKCS #7 padding. The key must be 32 bytes and the vector 16.
std::vector<uint8_t> AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> initVector,
                                std::span<const uint8_t> plain);
/// Throws when the text is not whole blocks or its padding is wrong, which is how a wrong key usually shows.
std::vector<uint8_t> AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> initVector,
                                std::span<const uint8_t> cipher);

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes);

/// Lowercase, two digits a byte.
std::string ToHex(std::span<const uint8_t> bytes);

/// Overwrites memory that held a secret, in a way that the compiler does not drop.
void Forget(std::span<uint8_t> secret);

} // namespace Kelmaro::Common::Cipher
