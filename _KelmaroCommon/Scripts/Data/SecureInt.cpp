#include "_KelmaroCommon/Scripts/Data/SecureInt.h"

#include "Engine/Core/Random.h"

namespace Kelmaro::Common {

// The key comes from the cosmetic stream, so that masking a number never changes how a seeded game goes.
SecureInt::SecureInt(int value) : _key(static_cast<int>(Engine::Random::cosmetic().value() * 0x1p31f)) {
    Value(value);
}

} // namespace Kelmaro::Common
