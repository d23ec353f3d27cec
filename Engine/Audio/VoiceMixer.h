#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Host/AudioStream.h"

#include <mutex>

namespace Engine {

/// Sums waveforms into the device's stream, never beyond full scale. Any thread may call it.
class VoiceMixer final : public AudioStream {
public:
    using VoiceId = uint64_t;

    struct Settings {
        float gain = 0;
        float pitch = 1;
        bool loops = false;
        bool isPaused = true;
    };

    /// The voice waits for its first settings, and for the clock to reach `startTime`.
    VoiceId Add(std::shared_ptr<const Waveform> waveform, double startTime);
    void Set(VoiceId id, const Settings& settings);
    /// The voice dies away over a few milliseconds, since a cut would click.
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    /// Seconds into the voice's waveform; 0 for a voice that has not started or has ended.
    double PositionOf(VoiceId id) const;
    /// Kept within the waveform, so that a voice that is not looping cannot be made to end by a seek.
    void Seek(VoiceId id, double seconds);
    double time() const;

    void Fill(std::span<float> output) override;
    /// Moves the clock and the voices as Fill would, without computing a sample.
    void SkipTo(double time);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Waveform> waveform;
        int64_t startSample;
        Settings settings;
        /// In the waveform's samples.
        double position = 0;
        /// Glides towards the gain of the settings.
        float gain = 0;
        bool isStopping = false;

        double step() const;
        bool hasEnded() const;
        void AddTo(std::span<float> output);
        void Skip(int64_t samples);
    };

    void Limit(std::span<float> output);
    void Advance(int64_t samples);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
    int64_t _clock = 0;
    float _limiterGain = 1;
};

} // namespace Engine
