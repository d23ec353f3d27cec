#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Routines/Routine.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <string_view>
#include <vector>

namespace Kelmaro::Common {

/// Plays through the audio sources of its object at a perceived loudness, cross-fading between looping clips.
/// The first source is the object's own; more are added for cross-fades and overlapping sounds.
class Sound : public Behaviour {
public:
    enum class SoundType { SFX, UI, MUSIC, VO, UI_MENU };

    static constexpr std::string_view VO_TAG = "VO";

    SoundType soundType = SoundType::SFX;

    /// Takes the object's own source and its loudness; later calls do nothing.
    void Initialize();
    /// The current source.
    Ref<AudioSource> Audio();
    const std::vector<Ref<AudioSource>>& AudioList();
    bool IsInitialized() const { return _initialized; }
    /// The loudness that ApplyVolume gives every source.
    float Volume() const { return _currentVolume; }
    void Volume(float loudness) { _currentVolume = loudness; }
    int NextAudioIndex();
    Ref<AudioSource> NextAudio();
    void MoveToNextAudio();

    void ApplyVolume();
    /// A source set up as the current one is, but with no clip.
    void AddAudioSource();
    /// Fades the current source out and `clip`, looping, in on the next, over `time` seconds of game time.
    void CrossFade(Ref<AudioClip> clip, float time);
    /// Seconds of game time.
    void FadeOut(float time);
    void PlayLoop(Ref<AudioClip> clip);
    void PlayLoop(Ref<AudioClip> clip, float volume);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    Task<> CrossFadeRoutine(float time);

    std::vector<Ref<AudioSource>> _audioList;
    int _currentAudioIdx = 0;
    float _initialVolume = 0;
    float _currentVolume = 0;
    float _timeElapsed = 0;
    bool _initialized = false;
    Routine _crossFade;
    float _crossFadeTarget = 0;
};

} // namespace Kelmaro::Common
