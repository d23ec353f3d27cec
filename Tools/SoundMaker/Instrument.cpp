/*
 * Synthesises a note sample by sample from settings read out of a content node. Play sums decaying
 * sine partials and noise filtered around the note's pitch, then scales the sum by Envelope.
 * Semitones moves the pitch over time, and both the partials and the filter follow it.
 */
#include "Tools/SoundMaker/Instrument.h"

#include <numbers>

namespace SoundMaker {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestFrequency = 0.42 * SampleRate;
constexpr double VibratoRate = 5.5;

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double Filter(double input, double centre) {
        constexpr double Damping = 0.7;
        // The tangent grows without bound towards half the sample rate, so the centre is capped at
        // 0.42 of it, where g is about 3.9.
        const double g = std::tan(std::numbers::pi * std::min(centre, HighestFrequency) / SampleRate);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + Damping));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band;
    }

private:
    double _band = 0;
    double _low = 0;
};

double SmoothRise(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

} // namespace

float NumberOr(const Engine::ContentNode& node, std::string_view key, float fallback) {
    const auto found = node.Find(key);
    return found ? found->AsFloat() : fallback;
}

Instrument::Instrument(const Engine::ContentNode& node)
    : _noise(NumberOr(node, "noise", 0)),
      _attack(NumberOr(node, "attack", 0.003f)),
      _decay(NumberOr(node, "decay", 0)),
      _release(NumberOr(node, "release", 0.05f)),
      _bend(NumberOr(node, "bend", 0)),
      _bendTime(NumberOr(node, "bendTime", 0.05f)),
      _vibrato(NumberOr(node, "vibrato", 0)) {
    // A key read above must also be listed here, or content that uses it is refused.
    node.AllowOnly({"partials", "noise", "attack", "decay", "release", "bend", "bendTime", "vibrato"});
    // These three are divisors in Envelope and Semitones.
    if (_attack <= 0 || _release <= 0 || _bendTime <= 0) {
        node.Fail("expected attack, release and bendTime above 0");
    }
    if (const auto partials = node.Find("partials")) {
        for (const Engine::ContentNode& partial : partials->Elements()) {
            const Engine::Vector3 values = partial.AsVector3();
            _partials.push_back({values.x, values.y, values.z});
        }
    }
}

std::vector<float> Instrument::Play(double frequency, double seconds, Engine::RandomGenerator& random) const {
    // The release follows the held time: half a second with the default release makes 0.55
    // seconds.
    std::vector<float> samples(static_cast<size_t>((seconds + _release) * SampleRate));
    BandPass filter;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Twelve semitones double the frequency: a bend of -12 starts a 440 Hz note at 220 Hz.
        const double current = frequency * std::exp2(Semitones(time) / 12);
        double sum = _noise * filter.Filter(random.Range(-1.0f, 1.0f), current);
        for (const Partial& partial : _partials) {
            // Checked at every sample because the pitch moves; partials above the limit would fold
            // back as false tones.
            if (current * partial.ratio < HighestFrequency) {
                sum += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
            }
        }
        samples[i] = static_cast<float>(sum * Envelope(time, seconds));
        // Summing the phase keeps the wave unbroken while the pitch changes. It is not wrapped at
        // a full turn, which would make partials with fractional ratios jump.
        phase += Turn * current / SampleRate;
    }
    return samples;
}

double Instrument::Envelope(double time, double held) const {
    // Until `held` the last factor is 1, since the clamp turns negative fractions into 0; it
    // reaches 0 one release later.
    return SmoothRise(time / _attack) * std::exp(-_decay * time) * (1 - SmoothRise((time - held) / _release));
}

double Instrument::Semitones(double time) const {
    constexpr double VibratoOnset = 0.3;
    // The vibrato fades in, reaching half its depth at 0.15 seconds.
    const double vibrato = _vibrato * SmoothRise(time / VibratoOnset) * std::sin(Turn * VibratoRate * time);
    return _bend * std::exp(-time / _bendTime) + vibrato;
}

} // namespace SoundMaker
