/*
 * Turns text into Base64 cipher text and back, with the overloads funnelling into one byte-level
 * form for each direction. Those forms fill in an empty salt or vector from CipherSettings, derive
 * the key afresh and wipe it on the way out. The output carries neither salt, vector nor iteration
 * count, so both sides must use the same ones.
 */
#include "_KelmaroCommon/Scripts/Utils/SimpleAES.h"

#include "Engine/Core/Error.h"
#include "_KelmaroCommon/Scripts/Utils/CipherPrimitives.h"
#include "_KelmaroCommon/Scripts/Utils/CipherSettings.h"
#include "_KelmaroCommon/Scripts/Utils/Util.h"

#include <algorithm>

namespace Kelmaro::Common {
namespace {

/// The derived key, wiped when it is no longer needed.
class DerivedKey {
public:
    // Runs the full derivation, so a call to encrypt or decrypt pays for all its iterations.
    DerivedKey(std::string_view password, std::span<const uint8_t> salt)
        : _bytes(Cipher::DeriveKey(Cipher::BytesOf(password), salt, SimpleAES::KeyIterations, Cipher::AesKeySize)) {}
    // Without copies there is a single buffer to wipe, and the destructor wipes it even when the
    // cipher throws.
    DerivedKey(const DerivedKey&) = delete;
    ~DerivedKey() { Cipher::Forget(_bytes); }

    std::span<const uint8_t> bytes() const { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

// The result is a view of the caller's text or of the stored default, so it must not outlive
// either.
std::span<const uint8_t> SaltBytes(std::string_view salt) {
    return Cipher::BytesOf(salt.empty() ? std::string_view(CipherSettings::DefaultSalt()) : salt);
}

std::span<const uint8_t> VectorBytes(std::string_view initialVector) {
    return Cipher::BytesOf(initialVector.empty() ? std::string_view(CipherSettings::DefaultInitVector())
                                                 : initialVector);
}

} // namespace

std::string SimpleAES::Encrypt(std::string_view plainText) {
    // One at a time, so that the first setting missing is the one reported.
    const std::string& password = CipherSettings::DefaultPassword();
    const std::string& salt = CipherSettings::DefaultSalt();
    return Encrypt(plainText, password, salt, CipherSettings::DefaultInitVector());
}

std::string SimpleAES::Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                               std::string_view initialVector) {
    return Cipher::Base64Encode(EncryptToBytes(plainText, password, salt, initialVector));
}

std::vector<uint8_t> SimpleAES::EncryptToBytes(std::string_view plainText, std::string_view password,
                                               std::string_view salt, std::string_view initialVector) {
    return EncryptToBytes(Cipher::BytesOf(plainText), password, salt, initialVector);
}

std::vector<uint8_t> SimpleAES::EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                                               std::string_view salt, std::string_view initialVector) {
    // Resolved before the key, so a missing default vector is reported without the cost of a
    // derivation. An empty password, unlike an empty salt or vector, is used as it stands.
    const std::span<const uint8_t> vector = VectorBytes(initialVector);
    const DerivedKey key(password, SaltBytes(salt));
    return Cipher::AesEncrypt(key.bytes(), vector, plainTextBytes);
}

std::string SimpleAES::Decrypt(std::string_view cipherText) {
    // One at a time, so that the first setting missing is the one reported.
    const std::string& password = CipherSettings::DefaultPassword();
    const std::string& salt = CipherSettings::DefaultSalt();
    return Decrypt(cipherText, password, salt, CipherSettings::DefaultInitVector());
}

std::string SimpleAES::Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                               std::string_view initialVector) {
    // A Base64 text that travelled in an address may have had its plus signs read as spaces.
    std::string base64(cipherText);
    // A space is not in the Base64 alphabet, so this cannot damage a good text; left in, it would
    // make Base64Decode throw.
    std::ranges::replace(base64, ' ', '+');
    std::string plain = Decrypt(Cipher::Base64Decode(base64), password, salt, initialVector);
    // For "ab" followed by two NULs the last other character is at 1, so erasing starts at 2. If
    // there is none, npos + 1 wraps to 0 and the whole text goes. NULs that ended the original
    // text are lost too; the byte overload keeps them.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string SimpleAES::Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                               std::string_view salt, std::string_view initialVector) {
    const std::span<const uint8_t> vector = VectorBytes(initialVector);
    const DerivedKey key(password, SaltBytes(salt));
    std::vector<uint8_t> plain = Cipher::AesDecrypt(key.bytes(), vector, cipherTextBytes);
    std::string text(plain.begin(), plain.end());
    // The decrypted buffer is wiped as soon as it is copied, before the check below can throw.
    Cipher::Forget(plain);
    // A wrong key now and then yields valid padding by chance, for instance when the last byte
    // comes out as 1. The UTF-8 check catches most of those cases.
    if (!Util::IsUtf8(text)) {
        throw Error("The cipher text cannot be decrypted under this key material: it does not give UTF-8 text.");
    }
    return text;
}

} // namespace Kelmaro::Common
