/*
 * Wraps OpenSSL's AES, Base64, PBKDF2 and MD5 calls in functions that take spans and return
 * containers. Encryption and decryption share RunAes, which checks the key sizes, sets up a
 * context, feeds the input and finishes the padding. Failures that OpenSSL reports through return
 * values become Engine::Error. Nothing is kept between calls.
 */
#include "_KelmaroCommon/Scripts/Utils/CipherPrimitives.h"

#include "Engine/Core/Error.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace Kelmaro::Common::Cipher {
namespace {

// The padding sign is left out on purpose: Base64Decode counts it separately and rejects it
// anywhere but at the end.
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lets a unique_ptr own the context, so it is freed on the throwing paths of RunAes too.
struct FreeCipherContext {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeCipherContext>;

// OpenSSL receives bare pointers and reads as many bytes as the cipher needs, so a span that is
// too short would be read past its end.
void CheckKeyMaterial(std::span<const uint8_t> key, std::span<const uint8_t> initVector) {
    if (key.size() != AesKeySize) {
        throw Engine::Error("An AES-256 key is {} bytes, not {}.", AesKeySize, key.size());
    }
    if (initVector.size() != AesBlockSize) {
        throw Engine::Error("An AES initialisation vector is {} bytes, not {}.", AesBlockSize, initVector.size());
    }
}

/// Runs the whole text through one direction of the cipher.
std::vector<uint8_t> RunAes(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> initVector,
                            std::span<const uint8_t> input) {
    CheckKeyMaterial(key, initVector);
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), initVector.data(), encrypt) != 1) {
        throw Engine::Error("The AES cipher could not be set up.");
    }
    // One spare block leaves room for the padding: 16 bytes of plain text become 32 of cipher
    // text, since a full block of padding is added.
    std::vector<uint8_t> output(input.size() + AesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw Engine::Error("The AES cipher failed.");
    }
    int last = 0;
    // When decrypting, this step checks and strips the padding. Earlier blocks are already
    // decrypted in the output by then, so it is wiped before the error is thrown.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        Forget(output);
        throw Engine::Error("The cipher text cannot be decrypted under this key material: its padding is wrong.");
    }
    // Encrypting 20 bytes writes 16 in the update and 16 here, 32 in all; decrypting those writes
    // 16 and then 4.
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return output;
}

} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that the library
    // appends. Five bytes need 8 + 1 = 9, and the resize below cuts the NUL off again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    // The library's decoder lets blanks and misplaced padding through, so the text is checked here first.
    if (text.size() % 4 != 0) {
        throw Engine::Error("Base64 text comes in groups of four characters; this one has {}.", text.size());
    }
    size_t padding = 0;
    // Stops at two, so a third padding sign stays in the part searched below and is refused there.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const size_t bad = text.substr(0, text.size() - padding).find_first_not_of(Base64Alphabet);
    if (bad != std::string_view::npos) {
        throw Engine::Error("Base64 text holds a character outside its alphabet at position {}.", bad);
    }
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        throw Engine::Error("The Base64 text cannot be decoded.");
    }
    // The library counts padding as zero bytes: for "TQ==" it reports 3, and taking off the 2
    // padding signs leaves the one real byte.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::vector<uint8_t> DeriveKey(std::span<const uint8_t> password, std::span<const uint8_t> salt, int iterations,
                               size_t length) {
    if (iterations < 1) {
        throw Engine::Error("A key is derived in at least one iteration, not {}.", iterations);
    }
    std::vector<uint8_t> key(length);
    // An empty span may have no address, which the library does not take even for no bytes.
    const uint8_t none = 0;
    const auto* passwordBytes = reinterpret_cast<const char*>(password.empty() ? &none : password.data());
    // The hash, the iteration count and the salt all shape the key, so changing any of them makes
    // texts encrypted earlier undecryptable.
    if (PKCS5_PBKDF2_HMAC(passwordBytes, static_cast<int>(password.size()), salt.empty() ? &none : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1) {
        throw Engine::Error("The key could not be derived.");
    }
    return key;
}

std::vector<uint8_t> AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> initVector,
                                std::span<const uint8_t> plain) {
    return RunAes(true, key, initVector, plain);
}

std::vector<uint8_t> AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> initVector,
                                std::span<const uint8_t> cipher) {
    // Padding gives even an empty plain text one block, so an empty cipher text cannot be genuine.
    // Checking the length here also lets RunAes blame the padding when its final step fails.
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) {
        throw Engine::Error("A cipher text is a whole number of {}-byte blocks, at least one; this one has {} bytes.",
                            AesBlockSize, cipher.size());
    }
    return RunAes(false, key, initVector, cipher);
}

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw Engine::Error("The MD5 digest could not be computed.");
    }
    return digest;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // High half first: 0x3A gives "3" and then "a".
    for (const uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

void Forget(std::span<uint8_t> secret) {
    OPENSSL_cleanse(secret.data(), secret.size());
}

} // namespace Kelmaro::Common::Cipher
