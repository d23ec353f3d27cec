#pragma once

#include "_KelmaroCommon/Scripts/Hashing/HashFunction.h"

namespace Kelmaro::Common {

/// Folds each input into the seed with one round of Wang's integer mix.
class WangHash : public HashFunction {
public:
    explicit WangHash(int seedValue) : WangHash(seedValue, 1) {}

    using HashFunction::GetHash;
    uint32_t GetHash(std::span<const int> data) const override;

protected:
    WangHash(int seedValue, int rounds) : _rounds(rounds), _seed(Mix(static_cast<uint32_t>(seedValue))) {}

private:
    uint32_t Mix(uint32_t a) const;

    int _rounds;
    uint32_t _seed;
};

/// The same with two rounds.
class WangDoubleHash final : public WangHash {
public:
    explicit WangDoubleHash(int seedValue) : WangHash(seedValue, 2) {}
};

} // namespace Kelmaro::Common
