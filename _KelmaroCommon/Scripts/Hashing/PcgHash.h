#pragma once

#include "_KelmaroCommon/Scripts/Hashing/HashFunction.h"

namespace Kelmaro::Common {

/// An unseeded mix of two integers; further inputs are ignored.
class PcgHash final : public HashFunction {
public:
    using HashFunction::GetHash;
    /// Throws an Error for an empty array.
    uint32_t GetHash(std::span<const int> data) const override;
    uint32_t GetHash(int i, int j) const override;
};

} // namespace Kelmaro::Common
