/*
 * Evaluates animation curves and colour gradients, and reads both from content. Evaluation picks
 * the two keys around a time by binary search, so it needs keys in ascending time. Read reports
 * any time that is not later than the previous one; code that fills the public lists itself has to
 * keep that order.
 */
#include "Engine/Core/Curves.h"

#include "Engine/Content/ContentNode.h"

namespace Engine {
namespace {

/// The keys on either side of `time`; both are the end key beyond the ends.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
    // A time that falls exactly on a key makes it the left one. The list must not be empty, so
    // both callers test for that first.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {after == keys.begin() ? *after : after[-1], after == keys.end() ? keys.back() : *after};
}

template <class Key, class Value>
Value BlendKeys(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) {
        return Key{}.*value;
    }
    const auto [from, to] = KeysAround(keys, time);
    return Lerp(from.*value, to.*value, InverseLerp(from.time, to.time, time));
}

template <class Key>
float ReadKeyTime(const ContentNode& node, const std::vector<Key>& earlier) {
    const float time = node.AsFloat();
    if (!earlier.empty() && time <= earlier.back().time) {
        node.Expected("a time after the previous key's");
    }
    return time;
}

} // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto [from, to] = KeysAround(keys, time);
    const float span = to.time - from.time;
    const float t = InverseLerp(from.time, to.time, time);
    const float rest = 1 - t;
    // Cubic Hermite blend: a smoothstep between the values plus the pull of the tangents. On
    // Linear(0, 0, 2, 4) at time 0.5, t is 0.25 and the parts are 0.625 + 0.375 = 1, a straight
    // line. Beyond the ends `span` is 0, which drops the tangents.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

void AnimationCurve::Read(const ContentNode& node) {
    keys.clear();
    std::vector<size_t> withoutTangents;
    for (const ContentNode& element : node.Elements()) {
        const std::vector<ContentNode> numbers = element.Elements();
        if (numbers.size() != 2 && numbers.size() != 4) {
            element.Expected("[time, value] or [time, value, inTangent, outTangent]");
        }
        Key key{ReadKeyTime(numbers[0], keys), numbers[1].AsFloat()};
        if (numbers.size() == 4) {
            key.inTangent = numbers[2].AsFloat();
            key.outTangent = numbers[3].AsFloat();
        } else {
            withoutTangents.push_back(keys.size());
        }
        keys.push_back(key);
    }
    // Slopes wait for this second pass because they need the key that follows. Keys (0, 0), (1,
    // 1), (3, 2) give the middle one 2 / 3. An end key takes the slope to its one neighbour, and a
    // lone key stays at 0.
    for (const size_t i : withoutTangents) {
        const Key& before = keys[i == 0 ? i : i - 1];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        // Level at a peak or a plateau, so that the curve does not swing past the values that were written.
        const bool isInner = i > 0 && i + 1 < keys.size();
        const bool isTurn = isInner && (keys[i].value - before.value) * (after.value - keys[i].value) <= 0;
        if (!isTurn && after.time > before.time) {
            keys[i].inTangent = keys[i].outTangent = (after.value - before.value) / (after.time - before.time);
        }
    }
}

Color Gradient::Evaluate(float time) const {
    return BlendKeys(colorKeys, &ColorKey::color, time).WithAlpha(BlendKeys(alphaKeys, &AlphaKey::alpha, time));
}

void Gradient::Read(const ContentNode& node) {
    *this = {};
    for (const ContentNode& element : node.Elements()) {
        const std::vector<ContentNode> pair = element.Elements();
        if (pair.size() != 2) {
            element.Expected("[time, colour]");
        }
        // Checking against the colour keys is enough, as both lists receive the same times.
        const float time = ReadKeyTime(pair[0], colorKeys);
        const Color color = pair[1].AsColor();
        colorKeys.push_back({color.WithAlpha(1), time});
        alphaKeys.push_back({color.a, time});
    }
}

} // namespace Engine
