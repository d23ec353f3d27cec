#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class ContentNode;

/// A smooth function through keys, level beyond its ends.
/// In content: a list of `[time, value]` (slopes follow the neighbours) or `[time, value, inTangent, outTangent]`.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    void Read(const ContentNode& node);

    std::vector<Key> keys;
};

/// Colour and opacity over the range 0 to 1, blended linearly between keys; white without keys.
/// In content: a list of `[time, colour]`, each giving one colour key and one alpha key.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Color Evaluate(float time) const;
    void Read(const ContentNode& node);

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

} // namespace Engine
