#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweens/Ease.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class ContentNode;
class Sprite;

/// What a clip can change. Position and rotation are added to the object's rest pose and scale multiplies it, so one
/// clip suits many objects; the others replace the rest value.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Active, Sprite };

/// One property over time. In content: a list of `[time, value]` or `[time, value, easing towards this key]`.
struct Keyframes {
    struct Key {
        float time = 0;
        Vector4 value;
        std::optional<Ease> ease;
    };

    void Read(const ContentNode& node);
    /// Level before the first key and after the last. There must be a key.
    Vector4 Evaluate(float time, Ease defaultEase) const;

    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Key> keys;
};

/// The picture shown from a moment on.
struct SpriteKey {
    void Describe(Fields& fields);

    float time = 0;
    Ref<Sprite> sprite;
};

/// What a clip does to one object.
struct AnimationTrack {
    AnimationTrack();
    void Describe(Fields& fields);
    void Validate();

    Ref<Sprite> SpriteAt(float time) const;

    /// Names of children from the animator's object down, split by "/"; empty for that object itself. A "*" stands
    /// for whichever child comes first, such as a look that is put on and taken off while the game runs.
    std::string path;
    Ease ease = Ease::InOutSine;
    /// Indexed by AnimatedProperty; sprites have their own list.
    std::array<Keyframes, static_cast<size_t>(AnimatedProperty::Sprite)> curves;
    std::vector<SpriteKey> sprites;
};

/// Calls a named operation when the clip passes a moment.
struct AnimationEvent {
    void Describe(Fields& fields);

    float time = 0;
    std::string operation;
    /// The receiver, from the animator's object; empty for that object itself.
    std::string path;
};

/// A movement that an animator's state plays.
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    float duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

} // namespace Engine
