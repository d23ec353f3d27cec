#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/VoiceMixer.h"
#include "Engine/Core/PerApplication.h"

namespace Engine {

class Host;

/// Keeps the mixer's voices in step with the sources that started them, and stands in for a missing device.
class AudioModule final : public Module {
public:
    struct Listener {
        float volume = 1;
        bool isPaused = false;
        Vector3 position;
    };

    AudioModule();
    ~AudioModule() override;

    Listener listener;

    double time() const { return _mixer.time(); }
    void PlayClipOf(AudioSource& source, double startTime);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void StopAllOf(AudioSource& source);
    /// Seconds into the source's clip, not counting its one-shots.
    double TimeOf(const AudioSource& source) const;
    void Seek(const AudioSource& source, double seconds);

    void RunPhase(FramePhase phase) override;

private:
    struct Sound {
        VoiceMixer::VoiceId voice;
        Ref<AudioSource> source;
        float volumeScale;
        bool isOneShot;
    };

    const Sound* ClipSoundOf(const AudioSource& source) const;
    template <class Predicate>
    void EndWhere(Predicate shouldEnd);
    VoiceMixer::Settings SettingsOf(const Sound& sound) const;

    Host& _host;
    VoiceMixer _mixer;
    std::vector<Sound> _sounds;
    double _realTimeAtStart;
    bool _hasDevice;
};

} // namespace Engine
