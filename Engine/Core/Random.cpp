/*
 * Turns a 64-bit state into repeatable numbers. Each draw goes through Next, which moves the state
 * on, so an added or dropped call changes what later calls return.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Host/Application.h"

namespace Engine {
namespace {

struct RandomStreams {
    RandomGenerator game{Application::current().host().randomSeed()};
    // The complement never equals the seed, so the two streams start from different states.
    RandomGenerator cosmetic{~Application::current().host().randomSeed()};
};

} // namespace

uint64_t RandomGenerator::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    _state += 0x9e3779b97f4a7c15;
    uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the distance between two ints can exceed an int.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, value());
}

Vector3 RandomGenerator::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {Rotated({std::sqrt(1 - z * z), 0}, Range(0.0f, 360.0f)), z};
}

Vector2 RandomGenerator::insideUnitCircle() {
    // Without the root, points would crowd towards the centre.
    const float radius = std::sqrt(value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomGenerator& Random::generator() {
    return PerApplication<RandomStreams>().game;
}

RandomGenerator& Random::cosmetic() {
    return PerApplication<RandomStreams>().cosmetic;
}

} // namespace Engine
