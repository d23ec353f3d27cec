#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// The application's default key material for SimpleAES and the record scrambler of Util. Installing it puts it in
/// force until the application ends; an empty field is a setting that is not set.
class CipherSettings final : public Asset, public IInstaller {
public:
    std::string password;
    std::string salt;
    /// Exactly one AES block (16 bytes of UTF-8) once set.
    std::string initVector;
    std::string mixingText;

    void Describe(Fields& fields) override;
    void Validate() override;
    void InstallBindings(Container& container) override;

    /// Copies the values, so that they stay in force when this asset is unloaded.
    void PutInForce() const;

    /// The values in force. Each throws an Error naming the setting when it is not set.
    static const std::string& DefaultPassword();
    static const std::string& DefaultSalt();
    static const std::string& DefaultInitVector();
    static const std::string& DefaultMixingText();
};

} // namespace Kelmaro::Common
