#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

/// A stream of random numbers that depends on its seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// Uniform in [0, 1). A chance of 1 therefore always succeeds under `value() < chance`.
    float value();
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();

private:
    uint64_t _state;
};

/// The application's generator, seeded by the host.
namespace Random {

RandomGenerator& generator();
/// A separate stream for looks and sounds, so that editing an effect does not change how a seeded game goes.
RandomGenerator& cosmetic();

inline float value() {
    return generator().value();
}
inline int Range(int min, int max) {
    return generator().Range(min, max);
}
inline float Range(float min, float max) {
    return generator().Range(min, max);
}
inline Vector3 onUnitSphere() {
    return generator().onUnitSphere();
}

} // namespace Random
} // namespace Engine
