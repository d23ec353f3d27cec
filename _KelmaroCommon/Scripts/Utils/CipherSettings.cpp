/*
 * Keeps the default key material in a per-application record, apart from the asset it comes from.
 * Installing the asset binds it and copies its four strings into that record, and the static
 * getters read them from there. A getter called before any installation finds an empty string and
 * throws.
 */
#include "_KelmaroCommon/Scripts/Utils/CipherSettings.h"

#include "Engine/Core/PerApplication.h"
#include "_KelmaroCommon/Scripts/Utils/CipherPrimitives.h"

namespace Kelmaro::Common {
namespace {

struct CipherDefaults {
    std::string password;
    std::string salt;
    std::string initVector;
    std::string mixingText;
};

// Hands back a reference to the stored string, not a copy, so a later PutInForce changes what a
// held reference shows. The error names the setting and never its value.
const std::string& Required(const std::string& value, std::string_view setting) {
    if (value.empty()) {
        throw Error("No default {} is set for the ciphers: install a CipherSettings asset whose \"{}\" is filled in.",
                    setting, setting);
    }
    return value;
}

} // namespace

void CipherSettings::Describe(Fields& fields) {
    fields.Add("password", password).Tooltip("The default password of SimpleAES.");
    fields.Add("salt", salt).Tooltip("The default salt of the key derivation.");
    fields.Add("initVector", initVector).Tooltip("The default initialisation vector: sixteen bytes.");
    fields.Add("mixingText", mixingText).Tooltip("Mixed into the keys of scrambled records.");
}

void CipherSettings::Validate() {
    // Lengths only: the values are secrets.
    if (!initVector.empty() && initVector.size() != Cipher::AesBlockSize) {
        throw Error("expected an initVector of {} bytes, found {}", Cipher::AesBlockSize, initVector.size());
    }
}

void CipherSettings::InstallBindings(Container& container) {
    container.BindInstance(*this);
    PutInForce();
}

void CipherSettings::PutInForce() const {
    CipherDefaults& defaults = PerApplication<CipherDefaults>();
    // All four are overwritten, empty ones included, so installing a second asset with no salt
    // unsets the salt of the first.
    defaults.password = password;
    defaults.salt = salt;
    defaults.initVector = initVector;
    defaults.mixingText = mixingText;
}

const std::string& CipherSettings::DefaultPassword() {
    return Required(PerApplication<CipherDefaults>().password, "password");
}

const std::string& CipherSettings::DefaultSalt() {
    return Required(PerApplication<CipherDefaults>().salt, "salt");
}

const std::string& CipherSettings::DefaultInitVector() {
    return Required(PerApplication<CipherDefaults>().initVector, "initVector");
}

const std::string& CipherSettings::DefaultMixingText() {
    return Required(PerApplication<CipherDefaults>().mixingText, "mixingText");
}

} // namespace Kelmaro::Common
