#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic, Linear };

/// How a source stands towards the listener. The defaults give a sound that is equally loud everywhere.
struct SpatialSettings {
    /// From 0, where distance does not matter, to 1.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    /// Kept so that copies of a source match it; sources here do not move fast enough for the mix to shift pitch.
    float dopplerLevel = 1;
    /// Kept so that copies of a source match it; the mixer applies no effects to bypass.
    bool bypassEffects = false;

    float GainAt(float distance) const;
    void Describe(Fields& fields);
    bool operator==(const SpatialSettings&) const = default;
};

/// Plays its clip, and any number of one-shots on top, while it is active and enabled.
/// What a frame changes reaches the device together at that frame's end, so settings may follow Play.
class AudioSource final : public Behaviour {
public:
    static constexpr float HighestPitch = 8;

    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    /// Without one it plays straight to the listener.
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    SpatialSettings spatial;

    /// Linear, kept within 0 and 1.
    float volume() const { return _volume; }
    void volume(float value) { _volume = Clamp01(value); }
    /// The speed of playback: 2 is an octave up and half as long.
    float pitch() const { return _pitch; }
    void pitch(float value) { _pitch = std::clamp(value, 0.0f, HighestPitch); }

    /// Starts `clip` from its beginning, in place of the one it was playing. Without a clip it plays nothing.
    void Play();
    void PlayDelayed(float seconds);
    /// Starts on the very sample at which Audio::dspTime reaches `time`.
    void PlayScheduled(double time);
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// True from a start, scheduled or not, until the last sound has ended.
    bool isPlaying() const { return _soundCount > 0; }
    /// Seconds into `clip` at pitch 1; 0 while the clip is not playing or waits for its scheduled start.
    float time() const;
    /// Moves the playing clip to that point, kept within its length. Without a playing clip it does nothing.
    void time(float seconds);

    void Describe(Fields& fields) override;

private:
    friend class AudioModule;

    void OnEnable() override;
    void OnDisable() override;

    float _volume = 1;
    float _pitch = 1;
    int _soundCount = 0;
};

} // namespace Engine
