/*
 * Drives a VoiceMixer directly, with no engine or host around it. A test adds voices with a
 * waveform and a start time, gives them gain, pitch, looping and pause through Set, then pulls
 * samples or moves the clock with SkipTo. Pulling also advances the mixer's clock, so start times
 * are relative to what was pulled before. The helpers build cosine tones and reduce the output to
 * a peak, a count of zero crossings or the index of the first sound.
 */
#include "Engine/Audio/VoiceMixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using namespace Engine;

namespace {

constexpr int Rate = AudioStream::SampleRate;

/// A cosine, so that its very first sample is loud.
std::shared_ptr<const Waveform> Tone(double frequency, double seconds, double amplitude = 0.5, int rate = Rate) {
    Waveform waveform{rate, std::vector<int16_t>(static_cast<size_t>(std::lround(seconds * rate)))};
    for (size_t i = 0; i < waveform.samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        // Scaling by 32767 lets an amplitude of 1.0 fit; 32768 would overflow a 16-bit sample at
        // the cosine's peak.
        waveform.samples[i] = static_cast<int16_t>(std::lround(amplitude * 32767 * std::cos(phase)));
    }
    return std::make_shared<const Waveform>(std::move(waveform));
}

VoiceMixer::Settings Playing(float gain = 1, float pitch = 1, bool loops = false) {
    return {.gain = gain, .pitch = pitch, .loops = loops, .isPaused = false};
}

/// Pulls samples in device-sized blocks.
std::vector<float> Pull(VoiceMixer& mixer, size_t count) {
    std::vector<float> output(count);
    for (size_t start = 0; start < count; start += 512) {
        // The last block may be shorter: 1000 samples are filled as 512 and 488. The blocks land
        // in one buffer, so a jump where two of them meet would show up in the checks.
        mixer.Fill(std::span(output).subspan(start, std::min<size_t>(512, count - start)));
    }
    return output;
}

int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so a run of negative, zero, positive is one crossing and not
        // two.
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    return crossings;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::ptrdiff_t FirstNonZero(std::span<const float> samples) {
    const auto found = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    // Returns -1 for complete silence, so a caller must know there is sound before using the
    // result as an index.
    return found == samples.end() ? -1 : found - samples.begin();
}

} // namespace

TEST(VoiceMixer, PitchScalesTheFrequencyWhateverTheClipsRate) {
    struct Case {
        float pitch;
        int clipRate;
    };
    for (const Case& c : {Case{1, Rate}, Case{2, Rate}, Case{0.5f, Rate}, Case{1, 22050}, Case{1.5f, 22050}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.clipRate << " Hz");
        VoiceMixer mixer;
        // Four seconds of clip outlast the pulled second even at pitch 2. The clip's own rate must
        // drop out of the result: 22050 Hz at pitch 1.5 still gives 2 * 441 * 1.5 = 1323
        // crossings.
        const VoiceMixer::VoiceId voice = mixer.Add(Tone(441, 4, 0.5, c.clipRate), 0);
        mixer.Set(voice, Playing(1, c.pitch));
        const std::vector<float> second = Pull(mixer, Rate);
        // A tone of f Hz crosses zero 2f times a second.
        EXPECT_NEAR(ZeroCrossings(second), 2 * 441 * c.pitch, 2);
    }
}

TEST(VoiceMixer, AScheduledVoiceStartsOnItsSample) {
    for (const double startTime : {0.0, 0.1, 0.25, 1.0 / 3}) {
        SCOPED_TRACE(startTime);
        VoiceMixer mixer;
        // Moves the clock away from zero, so the voice's start has to be taken against
        // mixer.time() and not against the first sample ever filled.
        const std::vector<float> before = Pull(mixer, 1000);
        const VoiceMixer::VoiceId voice = mixer.Add(Tone(200, 0.5), mixer.time() + startTime);
        mixer.Set(voice, Playing());
        const std::vector<float> output = Pull(mixer, Rate);
        EXPECT_EQ(FirstNonZero(output), std::lround(startTime * Rate));
        // The cosine starts at its peak, so a first sample of 0.5 rules out both a fade-in and a
        // skipped beginning.
        EXPECT_NEAR(output[static_cast<size_t>(FirstNonZero(output))], 0.5f, 1e-3f);
    }
}

TEST(VoiceMixer, AStartInThePastPlaysAtOnce) {
    VoiceMixer mixer;
    Pull(mixer, 4096);
    // The 4096 samples pulled have carried the clock past 0.01 s by the time this voice is added.
    const VoiceMixer::VoiceId voice = mixer.Add(Tone(200, 0.5), 0.01);
    mixer.Set(voice, Playing());
    EXPECT_EQ(FirstNonZero(Pull(mixer, 512)), 0);
}

TEST(VoiceMixer, GainScalesTheAmplitude) {
    for (const float decibels : {0.0f, -6.0f, -20.0f}) {
        SCOPED_TRACE(decibels);
        VoiceMixer mixer;
        const VoiceMixer::VoiceId voice = mixer.Add(Tone(441, 1), 0);
        mixer.Set(voice, Playing(std::pow(10.0f, decibels / 20)));
        const std::vector<float> output = Pull(mixer, Rate / 2);
        // A gain of -6 dB halves the tone's 0.5 to about 0.25, which is -6 - 6.02 = -12.02 dB of
        // full scale.
        EXPECT_NEAR(20 * std::log10(Peak(output)), decibels + 20 * std::log10(0.5f), 0.05f);
    }
}

TEST(VoiceMixer, TheLimiterKeepsLoudMixesBelowFullScaleAndLeavesQuietOnesAlone) {
    VoiceMixer mixer;
    for (int i = 0; i < 8; ++i) {
        // Eight cosines from 110 to 495 Hz all start at their peak, so the first sample alone adds
        // up to 8 * 4 = 32 times full scale. The limiter must hold from that sample on, with no
        // time to settle.
        mixer.Set(mixer.Add(Tone(110 + 55 * i, 1, 1.0), 0), Playing(4));
    }
    const std::vector<float> loud = Pull(mixer, Rate);
    EXPECT_LT(Peak(loud), 1.0f);
    // Still loud, not ducked into silence.
    EXPECT_GT(Peak(std::span(loud).last(Rate / 10)), 0.9f);

    VoiceMixer quiet;
    quiet.Set(quiet.Add(Tone(441, 1, 0.4), 0), Playing());
    quiet.Set(quiet.Add(Tone(441, 1, 0.4), 0), Playing());
    EXPECT_NEAR(Peak(Pull(quiet, Rate / 2)), 0.8f, 1e-3f);
}

TEST(VoiceMixer, AClipEndsAfterItsLengthUnlessItLoops) {
    VoiceMixer mixer;
    // At 400 Hz, 0.1 s is exactly 40 periods, so the loop joins without a step and both voices
    // stay in phase: 0.4 + 0.4 = 0.8 while they overlap.
    const VoiceMixer::VoiceId once = mixer.Add(Tone(400, 0.1, 0.4), 0);
    const VoiceMixer::VoiceId looped = mixer.Add(Tone(400, 0.1, 0.4), 0);
    mixer.Set(once, Playing());
    mixer.Set(looped, Playing(1, 1, true));
    const std::vector<float> output = Pull(mixer, Rate / 2);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    // The loop alone sounds after the first tenth of a second: half the level of both together.
    EXPECT_NEAR(Peak(std::span(output).first(Rate / 20)), 0.8f, 1e-3f);
    EXPECT_NEAR(Peak(std::span(output).subspan(Rate / 5, Rate / 5)), 0.4f, 1e-3f);
}

TEST(VoiceMixer, AStoppedVoiceDiesAwayWithinMillisecondsWithoutAJump) {
    VoiceMixer mixer;
    // A frequency of 0 makes a constant 0.5, so a change between neighbouring samples can come
    // from the fade alone.
    const VoiceMixer::VoiceId voice = mixer.Add(Tone(0, 1), 0);
    mixer.Set(voice, Playing());
    Pull(mixer, 512);
    mixer.Stop(voice);
    const std::vector<float> output = Pull(mixer, 1024);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(output.back(), 0.0f);
    float largestStep = 0;
    for (size_t i = 1; i < output.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(output[i] - output[i - 1]));
    }
    // Falling from 0.5 in steps below 0.01 takes more than 50 samples, while the next check wants
    // silence from 6 ms on. Together they bound the length of the fade from both sides.
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_EQ(FirstNonZero(std::span(output).subspan(static_cast<size_t>(0.006 * Rate))), -1);
}

TEST(VoiceMixer, SkippingMovesVoicesAsPlayingWould) {
    VoiceMixer mixer;
    const VoiceMixer::VoiceId normal = mixer.Add(Tone(441, 1), 0);
    const VoiceMixer::VoiceId fast = mixer.Add(Tone(441, 1), 0);
    const VoiceMixer::VoiceId later = mixer.Add(Tone(441, 1), 0.75);
    const VoiceMixer::VoiceId paused = mixer.Add(Tone(441, 1), 0);
    mixer.Set(normal, Playing());
    mixer.Set(fast, Playing(1, 2));
    mixer.Set(later, Playing());
    mixer.Set(paused, {.gain = 1, .isPaused = true});

    // SkipTo takes a time on the mixer's clock, not a distance. At 0.49 the fast voice is at 0.98
    // of its one-second clip; at 0.51 it would be at 1.02 and has ended.
    mixer.SkipTo(0.49);
    EXPECT_TRUE(mixer.IsPlaying(fast));
    EXPECT_NEAR(mixer.PositionOf(normal), 0.49, 1e-4);
    mixer.SkipTo(0.51);
    EXPECT_FALSE(mixer.IsPlaying(fast));
    mixer.SkipTo(1.2);
    EXPECT_FALSE(mixer.IsPlaying(normal));
    // This voice began at 0.75, so at 1.2 it has played 0.45 s. The paused one stays at 0 however
    // far the clock moves.
    EXPECT_NEAR(mixer.PositionOf(later), 0.45, 1e-4);
    EXPECT_EQ(mixer.PositionOf(paused), 0);
    EXPECT_NEAR(mixer.time(), 1.2, 1e-4);
}
