/*
 * Links sources to the mixer's voices. Each sound is an entry in _sounds, and a source's
 * _soundCount must match the number of its entries: adding one raises it and EndWhere lowers it.
 * In a frame, the Input phase drops sounds whose voices have ended, and Layout sends current
 * settings to the voices that remain.
 */
#include "Engine/Audio/AudioModule.h"

#include "Engine/Host/Application.h"

namespace Engine {

// Members are set up in declaration order, so _mixer exists before StartAudio receives it.
AudioModule::AudioModule()
    : _host(Application::current().host()), _realTimeAtStart(_host.realTime()), _hasDevice(_host.StartAudio(_mixer)) {}

// Stops the device while _mixer is still alive, as members are destroyed after this body.
AudioModule::~AudioModule() {
    if (_hasDevice) {
        _host.StopAudio();
    }
}

template <class Predicate>
void AudioModule::EndWhere(Predicate shouldEnd) {
    std::erase_if(_sounds, [&](const Sound& sound) {
        if (!shouldEnd(sound)) {
            return false;
        }
        // Does nothing for a voice that has already ended, so finished and interrupted sounds can
        // share this path.
        _mixer.Stop(sound.voice);
        if (sound.source) {
            --sound.source->_soundCount;
        }
        return true;
    });
}

void AudioModule::PlayClipOf(AudioSource& source, double startTime) {
    // Runs even when the source has no clip: Play then just ends the old one.
    EndWhere([&](const Sound& sound) { return sound.source == &source && !sound.isOneShot; });
    if (source.clip) {
        _sounds.push_back({_mixer.Add(source.clip->waveform(), startTime), source, 1, false});
        ++source._soundCount;
    }
}

void AudioModule::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    _sounds.push_back({_mixer.Add(clip.waveform(), 0), source, volumeScale, true});
    ++source._soundCount;
}

void AudioModule::StopAllOf(AudioSource& source) {
    EndWhere([&](const Sound& sound) { return sound.source == &source; });
}

const AudioModule::Sound* AudioModule::ClipSoundOf(const AudioSource& source) const {
    const auto sound = std::ranges::find_if(
        _sounds, [&](const Sound& candidate) { return candidate.source == &source && !candidate.isOneShot; });
    return sound == _sounds.end() ? nullptr : &*sound;
}

double AudioModule::TimeOf(const AudioSource& source) const {
    const Sound* sound = ClipSoundOf(source);
    return sound ? _mixer.PositionOf(sound->voice) : 0;
}

void AudioModule::Seek(const AudioSource& source, double seconds) {
    if (const Sound* sound = ClipSoundOf(source)) {
        _mixer.Seek(sound->voice, seconds);
    }
}

void AudioModule::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        if (!_hasDevice) {
            // Real time drives the clock instead, counted from the module's start, so that sounds
            // still move on and end.
            _mixer.SkipTo(_host.realTime() - _realTimeAtStart);
        }
        EndWhere([this](const Sound& sound) { return !_mixer.IsPlaying(sound.voice); });
    } else if (phase == FramePhase::Layout) {
        // Must come before the loop, as SettingsOf dereferences the source.
        EndWhere([](const Sound& sound) { return !sound.source; });
        for (const Sound& sound : _sounds) {
            _mixer.Set(sound.voice, SettingsOf(sound));
        }
    }
}

// Factors multiply: volume 0.5, a one-shot's scale of 0.5 and a group at 0.1 give 0.025 at full
// listener volume, before distance counts.
VoiceMixer::Settings AudioModule::SettingsOf(const Sound& sound) const {
    const AudioSource& source = *sound.source;
    float gain = source.mute ? 0 : source.volume() * sound.volumeScale;
    if (source.outputAudioMixerGroup) {
        gain *= source.outputAudioMixerGroup->gain();
    }
    if (!source.spatial.ignoreListenerVolume) {
        gain *= listener.volume;
    }
    if (source.spatial.spatialBlend > 0) {
        gain *= source.spatial.GainAt(glm::distance(source.transform()->position(), listener.position));
    }
    // A one-shot does not take over the source's looping, as it would then not end by itself.
    return {.gain = gain,
            .pitch = source.pitch(),
            .loops = source.loop && !sound.isOneShot,
            .isPaused = listener.isPaused && !source.spatial.ignoreListenerPause};
}

} // namespace Engine
