#pragma once

#include "_KelmaroCommon/Scripts/Hashing/HashFunction.h"

namespace Kelmaro::Common {

/// A repeatable stream of random numbers.
class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    virtual uint32_t Next() = 0;

    float Value() { return Range(0.0f, 1.0f); }
    /// In [min, max). Throws an Error when the two are equal.
    int Range(int min, int max) { return HashFunction::ToRange(min, max, Next()); }
    float Range(float min, float max) { return HashFunction::ToRange(min, max, Next()); }
};

/// The 32-bit xorshift generator. A seed of 0 gives only zeros.
class XorShift final : public RandomNumberGenerator {
public:
    explicit XorShift(uint32_t seed) : _state(seed) {}

    uint32_t Next() override {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

private:
    uint32_t _state;
};

} // namespace Kelmaro::Common
