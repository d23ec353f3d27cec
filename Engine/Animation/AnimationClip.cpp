/*
 * Reads animation clips from content and works out the values they give at a moment.
 * Keyframes::Read builds keys through ReadValue, which reads a value according to the curve's
 * property, so AnimationTrack's constructor has to set that property first. The Validate methods
 * sort sprites and events by time, and SpriteAt relies on that order. Evaluate and SpriteAt then
 * answer for a given time and change nothing.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Content/ContentNode.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {
namespace {

// In the order of AnimatedProperty up to Sprite, because AnimationTrack::Describe pairs
// PropertyNames[i] with curves[i].
constexpr const char* PropertyNames[] = {"position", "rotation", "scale", "color", "alpha", "active"};

// Packs a value into four floats so that all curves share one key type: a color fills all four,
// while a flag becomes 1 or 0 in x and a lone rotation or alpha sits in x.
Vector4 ReadValue(AnimatedProperty property, const ContentNode& node) {
    if (property == AnimatedProperty::Color) {
        const Color color = node.AsColor();
        return {color.r, color.g, color.b, color.a};
    }
    if (node.IsList()) {
        const std::vector<ContentNode> numbers = node.Elements();
        if (numbers.empty() || numbers.size() > 3) {
            node.Expected("one to three numbers");
        }
        Vector4 value;
        for (size_t i = 0; i < numbers.size(); ++i) {
            value[static_cast<int>(i)] = numbers[i].AsFloat();
        }
        return value;
    }
    if (property == AnimatedProperty::Active && !node.IsNumber()) {
        return {node.AsBool() ? 1.0f : 0.0f, 0, 0, 0};
    }
    const float number = node.AsFloat();
    // One number scales every axis alike.
    return property == AnimatedProperty::Scale ? Vector4{number, number, number, 0} : Vector4{number, 0, 0, 0};
}

} // namespace

void Keyframes::Read(const ContentNode& node) {
    keys.clear();
    for (const ContentNode& element : node.Elements()) {
        const std::vector<ContentNode> parts = element.Elements();
        if (parts.size() != 2 && parts.size() != 3) {
            element.Expected("[time, value] or [time, value, easing]");
        }
        Key key{parts[0].AsFloat(), ReadValue(property, parts[1]), std::nullopt};
        // Times must rise strictly: Evaluate searches the sorted keys and divides by the gap
        // between two neighbours, which would be 0 for equal times.
        if (!keys.empty() && key.time <= keys.back().time) {
            parts[0].Expected("a time after the previous key's");
        }
        if (parts.size() == 3) {
            const std::string& name = parts[2].AsString();
            const auto members = EnumMembers<Ease>();
            const auto found = std::ranges::find(members, name, &EnumMember::name);
            if (found == members.end()) {
                parts[2].Expected("the name of an easing, such as OutQuad");
            }
            key.ease = static_cast<Ease>(found->value);
        }
        keys.push_back(key);
    }
}

Vector4 Keyframes::Evaluate(float time, Ease defaultEase) const {
    // Finds the first key later than `time`, so a key exactly at `time` is the one to start from.
    // With keys at 1 s and 3 s, time 1.5 gives the fraction (1.5 - 1) / (3 - 1) = 0.25, shaped by
    // the later key's easing.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) {
        return keys.front().value;
    }
    if (after == keys.end()) {
        return keys.back().value;
    }
    const Key& from = after[-1];
    const float fraction = (time - from.time) / (after->time - from.time);
    return LerpUnclamped(from.value, after->value, Eased(after->ease.value_or(defaultEase), fraction));
}

void SpriteKey::Describe(Fields& fields) {
    fields.Add("time", time).AtLeast(0);
    fields.Add("sprite", sprite);
}

AnimationTrack::AnimationTrack() {
    for (size_t i = 0; i < curves.size(); ++i) {
        curves[i].property = static_cast<AnimatedProperty>(i);
    }
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Add("path", path).Tooltip("From the animator's object; empty for that object; * for its first child");
    fields.Add("ease", ease).Tooltip("Between keys that name no easing of their own");
    for (size_t i = 0; i < curves.size(); ++i) {
        fields.Add(PropertyNames[i], curves[i]);
    }
    fields.Add("sprites", sprites);
}

void AnimationTrack::Validate() {
    // SpriteAt stops at the first later key, so it needs this order. Keys of equal time stay as
    // the content lists them, and the last of them shows.
    std::ranges::stable_sort(sprites, {}, &SpriteKey::time);
}

Ref<Sprite> AnimationTrack::SpriteAt(float time) const {
    Ref<Sprite> shown;
    for (const SpriteKey& key : sprites) {
        if (key.time > time) {
            break;
        }
        shown = key.sprite;
    }
    return shown;
}

void AnimationEvent::Describe(Fields& fields) {
    fields.Add("time", time).AtLeast(0);
    fields.Add("operation", operation).Required();
    fields.Add("path", path);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Add("duration", duration).Above(0);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
    fields.Add("events", events);
}

void AnimationClip::Validate() {
    for (const AnimationEvent& event : events) {
        if (event.time > duration) {
            throw Error("expected events within the clip's {} s, found one at {} s", duration, event.time);
        }
    }
    // Events that fall into one step are sent in list order, so this makes them arrive by time.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

} // namespace Engine
