#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace Kelmaro {

/// The interface's and the level end's sounds, and the mixer groups that pooled sounds play through.
class AudioConfig final : public Engine::Asset {
public:
    /// A clip with a level of its own.
    struct Clip {
        Engine::Ref<Engine::AudioClip> audioClip;
        float volume = 1;

        void Describe(Engine::Fields& fields);
    };

    struct Clips {
        Engine::Ref<Engine::AudioClip> buttonClick;
        Engine::Ref<Engine::AudioClip> buttonClickError;
        Engine::Ref<Engine::AudioClip> windowOpened;
        Engine::Ref<Engine::AudioClip> windowClosed;
        Engine::Ref<Engine::AudioClip> playerWin;
        Engine::Ref<Engine::AudioClip> playerLose;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    Clips clips;
    Engine::Ref<Engine::AudioMixerGroup> masterOutput;
    Engine::Ref<Engine::AudioMixerGroup> musicOutput;
    Engine::Ref<Engine::AudioMixerGroup> sfxOutput;
    float localPlayerVolume = 1;
    float remotePlayerVolume = 0.5f;
};

} // namespace Kelmaro
