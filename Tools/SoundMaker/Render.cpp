/*
 * Renders one described sound to samples. The tracks are read first, since the longest sets the
 * length of a loop; then every note is played and added to a single mix. Echo, wrapping,
 * normalising and trimming follow in that order, each working on the mix that the step before it
 * left.
 */
#include "Tools/SoundMaker/Render.h"

#include "Tools/SoundMaker/Track.h"

namespace SoundMaker {
namespace {

using Samples = std::vector<float>;

size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

// Adds to what is already there; the mix grows with silence when the samples reach past its end,
// and never shrinks.
void MixInto(Samples& mix, std::span<const float> samples, size_t start, float volume) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        mix[start + i] += samples[i] * volume;
    }
}

void AddEcho(Samples& mix, double delay, float level) {
    constexpr int Repeats = 3;
    // Each repeat comes from this copy, not from the growing mix, so echoes are not echoed again:
    // a level of 0.5 gives repeats at 0.5, 0.25 and 0.125.
    const Samples dry = mix;
    for (int repeat = 1; repeat <= Repeats; ++repeat) {
        MixInto(mix, dry, SampleAt(delay * repeat), std::pow(level, static_cast<float>(repeat)));
    }
}

// Folds what rings on past the loop's end back onto its start: with a length of 100 and 130
// samples, samples 100 to 129 are added to 0 to 29. A shorter mix is padded with silence.
void WrapAround(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) {
        mix[i % length] += mix[i];
    }
    mix.resize(length);
}

void Normalise(Samples& mix, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Scales by the larger swing to either side: from -0.5 to 0.25 with a peak of 0.8, the factor
    // is 1.6. The tiny floor avoids dividing by zero when the mix is silent.
    const float scale = peak / std::max({-lowest, highest, 1e-6f});
    for (float& sample : mix) {
        sample *= scale;
    }
}

void TrimSilentEnd(Samples& mix) {
    constexpr float Inaudible = 0.0005f;
    while (mix.size() > 1 && std::abs(mix.back()) < Inaudible) {
        mix.pop_back();
    }
}

} // namespace

Samples Render(const Engine::ContentNode& sound, const Instruments& instruments) {
    sound.AllowOnly({"step", "peak", "loop", "echo", "tracks"});
    const double step = sound.Require("step").AsFloat();
    const float peak = sound.Require("peak").AsFloat();
    const bool loops = sound.Find("loop") && sound.Require("loop").AsBool();

    std::vector<Track> tracks;
    int stepCount = 0;
    for (const Engine::ContentNode& node : sound.Require("tracks").Elements()) {
        stepCount = std::max(stepCount, tracks.emplace_back(node).stepCount);
    }
    if (tracks.empty() || step < 0.001 || peak <= 0 || peak > 1) {
        sound.Fail("expected tracks, a step of at least 0.001 and a peak above 0 and at most 1");
    }

    Samples mix;
    // The fixed seed starts every render from the same random state, and all notes share the one
    // generator in turn.
    Engine::RandomGenerator random(1);
    for (const Track& track : tracks) {
        const auto instrument = instruments.find(track.instrument.AsString());
        if (instrument == instruments.end()) {
            track.instrument.Expected("the name of an instrument");
        }
        // A shorter track repeats to fill the loop, so it must fit a whole number of times: 4
        // steps in 16 play at offsets 0, 4, 8 and 12, but 6 steps would be cut off.
        if (loops && stepCount % track.stepCount != 0) {
            track.instrument.Fail(fmt::format("its {} steps do not divide the loop's {}", track.stepCount, stepCount));
        }
        for (int offset = 0; offset < (loops ? stepCount : 1); offset += track.stepCount) {
            for (const Track::Note& note : track.notes) {
                MixInto(mix, instrument->second.Play(note.frequency, note.length * step, random),
                        SampleAt((offset + note.start) * step), track.volume);
            }
        }
    }

    if (const auto echo = sound.Find("echo")) {
        AddEcho(mix, std::abs(echo->AsVector2().x), echo->AsVector2().y);
    }
    // Comes after the echo, so that its tail wraps too, and before normalising, because the
    // overlap can raise the peak. A loop is not trimmed, as that would change its length.
    if (loops) {
        WrapAround(mix, SampleAt(stepCount * step));
    }
    Normalise(mix, peak);
    if (!loops) {
        TrimSilentEnd(mix);
    }
    return mix;
}

} // namespace SoundMaker
