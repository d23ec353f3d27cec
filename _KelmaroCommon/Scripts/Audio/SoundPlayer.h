#pragma once

#include "_KelmaroCommon/Scripts/Audio/Sound.h"

namespace Kelmaro::Common {

/// Plays clips drawn at random, at a pitch drawn around `pitch`, on a buffer of sources so that sounds may overlap.
/// It can repeat a sound on the exact samples of the audio clock, and close with one of `endSounds`.
class SoundPlayer final : public Sound {
public:
    std::vector<Ref<AudioClip>> sounds;
    std::vector<Ref<AudioClip>> alternativeSounds;
    std::vector<Ref<AudioClip>> endSounds;
    float pitchVariation = 0;
    float pitch = 1;
    bool playOnStart = false;
    /// How many sources the object plays through.
    int bufferSize = 1;

    void Play(bool oneShot = false);
    /// `oneShot` plays the clip on top of whatever the source plays; otherwise it takes the source's place.
    void PlayClip(Ref<AudioClip> clip, bool oneShot);
    void PlayClip(Ref<AudioClip> clip, float volume, bool oneShot);
    void PlayClip(Ref<AudioClip> clip, float volume, float clipPitch, bool oneShot);
    void PlayAlternative();
    void PlayRandomClip(std::span<const Ref<AudioClip>> list, bool oneShot);
    /// Seconds on the audio clock.
    void PlayDelayed(float delay);

    /// Starts a sound every `delay` seconds of the audio clock, the first `startDelay` from now.
    void Repeat(double delay, double startDelay);
    /// Sounds already scheduled still play.
    void StopRepeating();
    /// Once the sound playing now is over, one of `endSounds` follows.
    void End();
    void Stop();
    bool IsPlaying();

    void Describe(Fields& fields) override;

protected:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Without clips to choose from it gives none, which plays nothing.
    static Ref<AudioClip> RandomElement(std::span<const Ref<AudioClip>> list);
    Ref<AudioClip> RandomSound() const { return RandomElement(sounds); }
    float RandomPitch() const;
    void RepetitionStep();

    bool _ending = false;
    float _elapsed = 0;
    float _waitTime = 0;
    bool _isRepeating = false;
    double _nextClipTime = 0;
    double _lastClipTime = 0;
    double _repeatDelay = 0;
};

} // namespace Kelmaro::Common
