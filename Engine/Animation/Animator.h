#pragma once

#include "Engine/Animation/AnimationModule.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class AnimatorController;
class AnimatorPlayback;

/// Plays a controller's state machines on its object and those below it, from the start each time it is enabled.
/// Disabling it leaves the pose as it is and puts the parameters back to their first values.
///
/// The controller alone decides whether a flag clears itself: SetBool on a trigger fires it once, and SetTrigger on a
/// bool holds until ResetTrigger. A parameter that the controller lacks gives a warning and reads as 0.
class Animator final : public Behaviour, public Animated {
public:
    static constexpr int StringToHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    /// A parameter's name, or the hash of it.
    struct ParameterId {
        ParameterId(int nameHash) : hash(nameHash) {}
        ParameterId(const char* text) : hash(StringToHash(text)), name(text) {}
        ParameterId(std::string_view text) : hash(StringToHash(text)), name(text) {}
        ParameterId(const std::string& text) : hash(StringToHash(text)), name(text) {}

        int hash;
        std::string_view name;
    };

    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    void SetFloat(ParameterId id, float value) { Set(id, value); }
    void SetInteger(ParameterId id, int value) { Set(id, value); }
    void SetBool(ParameterId id, bool value) { Set(id, value ? 1 : 0); }
    void SetTrigger(ParameterId id) { Set(id, 1); }
    void ResetTrigger(ParameterId id) { Set(id, 0); }
    float GetFloat(ParameterId id) { return static_cast<float>(Get(id)); }
    int GetInteger(ParameterId id);
    bool GetBool(ParameterId id) { return Get(id) != 0; }

    /// Goes to the named state at the next step, whatever the transitions say.
    void Play(std::string_view state, float fade = 0);
    /// Empty until its first step.
    std::string_view currentState(int layer = 0) const;

    /// Read on first use.
    Ref<AnimatorController> controller;
    float speed = 1;
    bool isRealTime = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Animate() override;

    void Set(ParameterId id, double value);
    double Get(ParameterId id);
    double* FindParameter(ParameterId id);
    /// Null without a controller.
    AnimatorPlayback* playback();

    std::unique_ptr<AnimatorPlayback> _playback;
    /// A playback that was left during its own step, kept until the step is over.
    std::unique_ptr<AnimatorPlayback> _retired;
    bool _isStepping = false;
};

} // namespace Engine
