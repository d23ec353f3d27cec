/*
 * Turns calls on a source into requests to the AudioModule, which keeps the sounds and reads the
 * source's settings. Play and PlayDelayed go through PlayScheduled, so one check of the enabled
 * and active state covers them. The module maintains _soundCount, which lets Stop and the time
 * methods return early for a silent source.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioModule.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

// With minDistance 1, a distance of 4 gives 0.25 in logarithmic mode; nearer than minDistance the
// factor stays 1, and beyond maxDistance it falls no further. The blend then mixes it with 1: at a
// blend of 0.5, 0.25 becomes 0.625.
float SpatialSettings::GainAt(float distance) const {
    const float rolledOff = rolloffMode == AudioRolloffMode::Linear
                                ? 1 - InverseLerp(minDistance, maxDistance, distance)
                                : minDistance / std::max(minDistance, std::min(distance, maxDistance));
    return Lerp(1.0f, rolledOff, spatialBlend);
}

void SpatialSettings::Describe(Fields& fields) {
    fields.Add("spatialBlend", spatialBlend).Range(0, 1);
    fields.Add("rolloffMode", rolloffMode);
    fields.Add("minDistance", minDistance).Above(0);
    fields.Add("maxDistance", maxDistance).Above(0);
    fields.Add("ignoreListenerPause", ignoreListenerPause);
    fields.Add("ignoreListenerVolume", ignoreListenerVolume);
    fields.Add("dopplerLevel", dopplerLevel).Range(0, 5);
    fields.Add("bypassEffects", bypassEffects);
}

void AudioSource::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("clip", clip);
    fields.Add("volume", _volume).Range(0, 1);
    fields.Add("pitch", _pitch).Range(0, HighestPitch);
    fields.Add("loop", loop);
    fields.Add("mute", mute);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("outputAudioMixerGroup", outputAudioMixerGroup);
    fields.Add("spatial", spatial);
}

void AudioSource::Play() {
    // The clock starts at 0 and does not run back, so time 0 means no wait.
    PlayScheduled(0);
}

void AudioSource::PlayDelayed(float seconds) {
    PlayScheduled(PerApplication<AudioModule>().time() + seconds);
}

void AudioSource::PlayScheduled(double time) {
    // Not isActiveAndEnabled: a neighbour that wakes first may already want to play.
    if (enabled() && gameObject()->activeInHierarchy()) {
        PerApplication<AudioModule>().PlayClipOf(*this, time);
    }
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (oneShot && enabled() && gameObject()->activeInHierarchy()) {
        PerApplication<AudioModule>().PlayOneShot(*this, *oneShot, volumeScale);
    }
}

void AudioSource::Stop() {
    if (isPlaying()) {
        PerApplication<AudioModule>().StopAllOf(*this);
    }
}

float AudioSource::time() const {
    return isPlaying() ? static_cast<float>(PerApplication<AudioModule>().TimeOf(*this)) : 0;
}

void AudioSource::time(float seconds) {
    if (isPlaying()) {
        PerApplication<AudioModule>().Seek(*this, seconds);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

// A disabled source gives up its one-shots too, which brings _soundCount back to 0.
void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
