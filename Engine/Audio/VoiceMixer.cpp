/*
 * Mixes voices into one stream of floats and keeps the sample clock that times them. Fill renders
 * a block, limits it and moves the clock; SkipTo moves voices and clock without sound. Both end in
 * Advance, which removes finished voices, and a voice counts as playing for as long as it is
 * listed. A mutex guards this state; the methods of Voice, Limit and Advance take no lock and run
 * under their caller's.
 */
#include "Engine/Audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float FullScale = 32768;
/// A change of gain from 0 to 1 takes 5 ms.
constexpr float GainChangePerSample = 1 / (0.005f * AudioStream::SampleRate);
constexpr float LimiterCeiling = 0.98f;
/// The limiter lets go over about 150 ms: slowly enough not to follow single waves.
constexpr float LimiterReleasePerSample = 1 / (0.15f * AudioStream::SampleRate);

int64_t ToSamples(double seconds) {
    return std::llround(seconds * AudioStream::SampleRate);
}

} // namespace

// Waveform samples per output sample: with output at 44100 Hz, a 22050 Hz sound advances by 0.5 at
// pitch 1 and by 1 at pitch 2.
double VoiceMixer::Voice::step() const {
    return static_cast<double>(settings.pitch) * waveform->sampleRate / SampleRate;
}

// A stopping voice can go once nothing of it is heard: it has faded out, is paused or has not
// begun. A looping voice wraps before its end, so it takes a stop to end it.
bool VoiceMixer::Voice::hasEnded() const {
    const bool isSilent = gain == 0 || settings.isPaused || position == 0;
    return position >= static_cast<double>(waveform->samples.size()) || (isStopping && isSilent);
}

void VoiceMixer::Voice::AddTo(std::span<float> output) {
    if (gain == 0 && settings.gain == 0) {
        Skip(std::ssize(output));
        return;
    }
    const std::vector<int16_t>& samples = waveform->samples;
    const auto length = static_cast<double>(samples.size());
    // What the last sample blends into: the first one for a seamless loop, else silence.
    const float afterLast = settings.loops ? samples.front() : 0;
    const double advance = step();
    for (float& sum : output) {
        if (position >= length) {
            break;
        }
        const auto index = static_cast<size_t>(position);
        const float current = samples[index];
        const float next = index + 1 < samples.size() ? samples[index + 1] : afterLast;
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // Moves towards the target by at most one step per sample, as a jump in gain would click.
        gain = std::clamp(settings.gain, gain - GainChangePerSample, gain + GainChangePerSample);
        sum += (current + (next - current) * fraction) * gain / FullScale;
        position += advance;
        if (settings.loops && position >= length) {
            // The remainder, not one subtraction, because a high pitch can pass a very short loop
            // more than once in a step.
            position = std::fmod(position, length);
        }
    }
}

void VoiceMixer::Voice::Skip(int64_t samples) {
    gain = settings.gain;
    position += step() * static_cast<double>(samples);
    if (settings.loops) {
        position = std::fmod(position, static_cast<double>(waveform->samples.size()));
    }
}

VoiceMixer::VoiceId VoiceMixer::Add(std::shared_ptr<const Waveform> waveform, double startTime) {
    const std::scoped_lock lock(_mutex);
    _voices.push_back({.id = _nextId, .waveform = std::move(waveform), .startSample = ToSamples(startTime)});
    return _nextId++;
}

void VoiceMixer::Set(VoiceId id, const Settings& settings) {
    const std::scoped_lock lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) {
        voice->settings = settings;
        if (voice->position == 0) {
            // Gliding in would blunt the sound's attack.
            voice->gain = settings.gain;
        }
    }
}

void VoiceMixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) {
        // The voice stays listed until its gain has glided to 0. A later Set would replace that
        // target, so a caller must drop the id after Stop, as EndWhere does.
        voice->isStopping = true;
        voice->settings.gain = 0;
        if (voice->hasEnded()) {
            _voices.erase(voice);
        }
    }
}

bool VoiceMixer::IsPlaying(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_voices, id, &Voice::id) != _voices.end();
}

double VoiceMixer::PositionOf(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    return voice == _voices.end() ? 0 : voice->position / voice->waveform->sampleRate;
}

void VoiceMixer::Seek(VoiceId id, double seconds) {
    const std::scoped_lock lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end() && !voice->isStopping) {
        // The last sample, not the end, so that seeking too far still leaves the voice something
        // to play.
        const auto last = static_cast<double>(voice->waveform->samples.size() - 1);
        voice->position = std::clamp(seconds * voice->waveform->sampleRate, 0.0, last);
    }
}

double VoiceMixer::time() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<double>(_clock) / SampleRate;
}

void VoiceMixer::Fill(std::span<float> output) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(output, 0.0f);
    for (Voice& voice : _voices) {
        // With the clock at 1000 and a start at 1200, the voice leaves the first 200 samples of a
        // block of 512 alone and adds to the other 312.
        const int64_t wait = std::max<int64_t>(voice.startSample - _clock, 0);
        if (!voice.settings.isPaused && wait < std::ssize(output)) {
            voice.AddTo(output.subspan(static_cast<size_t>(wait)));
        }
    }
    Limit(output);
    // Comes last, because the waits above count from the clock at the block's start.
    Advance(std::ssize(output));
}

void VoiceMixer::SkipTo(double time) {
    const std::scoped_lock lock(_mutex);
    const int64_t end = std::max(ToSamples(time), _clock);
    for (Voice& voice : _voices) {
        if (!voice.settings.isPaused && voice.startSample < end) {
            // When the clock goes from 1000 to 1500, a voice due at 1200 skips 300 samples.
            voice.Skip(end - std::max(voice.startSample, _clock));
        }
    }
    Advance(end - _clock);
}

// The gain recovers a little at each sample, then drops at once for a peak: a sample of 1.96 at
// gain 1 sets it to 0.5 and comes out as 0.98. It carries over to the next block, so recovery does
// not restart there.
void VoiceMixer::Limit(std::span<float> output) {
    for (float& sample : output) {
        _limiterGain += (1 - _limiterGain) * LimiterReleasePerSample;
        if (std::abs(sample) * _limiterGain > LimiterCeiling) {
            _limiterGain = LimiterCeiling / std::abs(sample);
        }
        sample *= _limiterGain;
    }
}

void VoiceMixer::Advance(int64_t samples) {
    _clock += samples;
    std::erase_if(_voices, [](const Voice& voice) { return voice.hasEnded(); });
}

} // namespace Engine
