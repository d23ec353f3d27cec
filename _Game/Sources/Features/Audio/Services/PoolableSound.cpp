/*
 * Wraps one pooled audio source from Play to its return to the pool. Play starts from default
 * settings and returns the sound, so setters are chained after it; Update notices when the clip
 * has ended and calls Stop, which gives the object back and runs the stop callback.
 */
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"

namespace Kelmaro {

void PoolableSound::Awake() {
    _audioSource = RequireComponent<Engine::AudioSource>();
}

// The reset comes first because it also clears the clip. Settings made before Play are lost, so
// they must follow it.
PoolableSound& PoolableSound::Play(Engine::Ref<Engine::AudioClip> clip) {
    ResetSettings();
    _audioSource->clip = clip;
    _audioSource->Play();
    _started = true;
    return *this;
}

void PoolableSound::Update() {
    // The _started flag keeps a sound that has not been played, or has already been stopped, from
    // being returned to the pool on each update.
    if (_started && !_audioSource->isPlaying()) {
        Stop();
    }
}

void PoolableSound::Stop() {
    if (_audioSource->isPlaying()) {
        _audioSource->Stop();
    }
    _audioPoolService->Destroy(gameObject());
    _started = false;
    _fade.Kill();
    // Taken first, so that a callback that plays this sound again keeps the settings it gives.
    const Engine::Callback<> onStop = std::exchange(_onStop, {});
    ResetSettings();
    onStop();
}

bool PoolableSound::IsPlaying() const {
    return _audioSource->isPlaying();
}

// Every type other than Music goes to the effects group.
PoolableSound& PoolableSound::SetType(SoundType type) {
    _audioSource->outputAudioMixerGroup =
        type == SoundType::Music ? _audioConfig->musicOutput : _audioConfig->sfxOutput;
    return *this;
}

PoolableSound& PoolableSound::SetVolume(float volume) {
    _audioSource->volume(volume);
    return *this;
}

PoolableSound& PoolableSound::SetLooping(bool isLooping) {
    _audioSource->loop = isLooping;
    return *this;
}

PoolableSound& PoolableSound::SetPitch(float value) {
    _audioSource->pitch(value);
    return *this;
}

PoolableSound& PoolableSound::SetPitch(float randomMin, float randomMax) {
    return SetPitch(Engine::Random::cosmetic().Range(randomMin, randomMax));
}

PoolableSound& PoolableSound::Fade(float endValue, float duration) {
    _fade.Start(_audioSource, endValue, duration);
    return *this;
}

// Holds one callback: a second call replaces the first, and both Play and Stop clear it.
PoolableSound& PoolableSound::OnStop(Engine::Callback<> action) {
    _onStop = std::move(action);
    return *this;
}

// Ends through Stop, so a faded sound returns to the pool and runs its callback like any other.
void PoolableSound::StopWithFadeOut(float duration) {
    _fade.Start(_audioSource, 0, duration, [this] { Stop(); });
}

void PoolableSound::DescribeOperations(Engine::Operations& operations) {
    operations.Add("DestroyPooled", [this] { _onStop(); });
}

// Puts back everything a previous user may have changed, so a looping music sound, once reused,
// plays once at normal pitch and full volume through the effects group.
void PoolableSound::ResetSettings() {
    _onStop = {};
    _audioSource->clip = nullptr;
    _audioSource->pitch(1);
    _audioSource->loop = false;
    _audioSource->volume(1);
    _audioSource->outputAudioMixerGroup = _audioConfig->sfxOutput;
}

} // namespace Kelmaro
