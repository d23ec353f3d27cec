#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Audio/Services/VolumeFade.h"

namespace Kelmaro {

class AudioConfig;
class AudioPoolService;

/// The mixer group that a pooled sound plays through.
enum class SoundType {
    Music = 0,
    Sfx = 1,
};

/// One pooled sound object: plays a clip with its own settings and goes back to its pool when the clip ends.
/// Settings last until it stops; the next Play starts from the defaults again.
class PoolableSound final : public Engine::Behaviour {
public:
    PoolableSound& Play(Engine::Ref<Engine::AudioClip> clip);
    void Stop();
    bool IsPlaying() const;

    PoolableSound& SetType(SoundType type);
    PoolableSound& SetVolume(float volume);
    PoolableSound& SetLooping(bool isLooping);
    PoolableSound& SetPitch(float value);
    /// A pitch drawn uniformly from the range.
    PoolableSound& SetPitch(float randomMin, float randomMax);
    /// Moves the volume to `endValue` over `duration` seconds of game time, in place of any fade under way.
    PoolableSound& Fade(float endValue, float duration);
    /// Called once when the sound stops, however it stops.
    PoolableSound& OnStop(Engine::Callback<> action);
    void StopWithFadeOut(float duration);

    Engine::Ref<Engine::AudioSource> audioSource() const { return _audioSource; }

private:
    void Awake() override;
    void Update() override;
    void DescribeOperations(Engine::Operations& operations) override;
    void ResetSettings();

    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _started = false;
    Engine::Callback<> _onStop;
    VolumeFade _fade;
    Engine::Injected<AudioPoolService> _audioPoolService{this};
    Engine::Injected<AudioConfig> _audioConfig{this};
};

} // namespace Kelmaro
