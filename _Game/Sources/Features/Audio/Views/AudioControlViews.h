#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Menu/StoredToggleButton.h"

#include <string>

class Contexts;

namespace Engine {
class Button;
class Slider;
} // namespace Engine

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

class AudioService;

/// Plays a sound when the button on its object is clicked: its own clip, or the configured click.
class ButtonSoundBehaviour final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioClip> audioToPlay;
    bool playAudio = true;

    void OnButtonClick();
    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<AudioService> _audioService{this};
    Engine::Ref<Engine::Button> _button;
};

/// One button that switches music and effects on or off together, coloured by whether music is on.
class SFXOptionsToggle final : public StoredToggleButton {
public:
    SFXOptionsToggle() : StoredToggleButton("sound") {}

    std::string musicPersistentName = "kel.music";
    std::string sfxPersistentName = "kel.sfx";

    void Describe(Engine::Fields& fields) override;

private:
    bool ShowsOn() override;
    bool Flip() override;
};

/// Which group a volume slider sets.
enum class MixerType {
    Sound = 0,
    Music = 1,
};

/// A slider for one group's level; at its minimum it switches the group off.
class VolumeSlider final : public Engine::Behaviour {
public:
    MixerType mixerType = MixerType::Sound;

    void ValueChanged(float newValue);
    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::Slider> _slider;
    float _value = 0;
};

} // namespace Kelmaro
