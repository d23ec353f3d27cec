/*
 * Exercises audio sources from their JSON and WAV assets through the mixer's groups down to the
 * samples a device receives. The Sounds fixture writes the assets and loads a scene with one
 * speaker; SoundsOnADevice swaps in a host whose Pull returns the mixed output. There a test sets
 * levels and starts a sound, runs frames, then pulls samples to measure peak, pitch or start.
 * Without a device the same sources are timed by the host's clock. Clip import and haptic pulses
 * are checked at the end.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/ContentNode.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/AudioStream.h"
#include "Engine/Host/Haptics.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ListeningHost.h"

#include <cmath>

using namespace Engine;
using testing::HasSubstr;

namespace {

constexpr int DeviceRate = AudioStream::SampleRate;

} // namespace

class Sounds : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content.Write("Audio/Tone.wav", ToneWav(441, 0.5));
        content.Write("Audio/Short.wav", ToneWav(441, 0.1));
        content.Write("Audio/Mixer.json", R"({"type": "AudioMixer", "groups": [
            {"name": "Master", "volume": -2},
            {"name": "Music", "parent": "Master", "parameter": "MusicVolume"},
            {"name": "Sfx", "parent": "Master", "parameter": "SfxVolume"}]})");
    }

    // The settings are pasted straight after the mixer group's value, so they must be empty or
    // begin with a comma. The doubled braces are fmt's escapes for literal ones.
    Ref<AudioSource> LoadSpeaker(std::string_view settings = "") {
        LoadScene(fmt::format(R"([{{"name": "Speaker", "components": {{"AudioSource": {{
            "clip": "Audio/Tone.wav", "outputAudioMixerGroup": "Audio/Mixer.json#Sfx"{}}}}}}}])",
                              settings));
        return Find<AudioSource>("Speaker");
    }

    // Static, so that lambdas without captures can call it. The tests rely on repeated loads
    // giving the same mixer: a level set through one call is read back through the next.
    static Ref<AudioMixer> mixer() { return Resources::Load<AudioMixer>("Audio/Mixer.json"); }
};

class SoundsOnADevice : public Sounds {
protected:
    std::unique_ptr<HeadlessHost> MakeHost() override { return std::make_unique<ListeningHost>(data.path(), seed); }
    // The cast is unchecked and holds because MakeHost above creates a ListeningHost.
    ListeningHost& device() const { return static_cast<ListeningHost&>(*host); }
};

TEST_F(SoundsOnADevice, MixerGroupsSetTheLevelInDecibels) {
    const Ref<AudioSource> speaker = LoadSpeaker();
    struct Case {
        float sfxVolume;
        float expectedDecibels; // The master's -2 dB, the group's level and the clip's half of full scale.
    };
    // Decibels add up along the chain: for -6 the master makes it -8, and the clip's peak of 0.5
    // adds 20 * log10(0.5) = -6.02, giving -14.02. The loudest case ends at -2.02 dB, still under
    // full scale.
    for (const Case& c : {Case{0, -2 - 6.02f}, Case{-6, -8 - 6.02f}, Case{-20, -22 - 6.02f}, Case{6, 4 - 6.02f}}) {
        SCOPED_TRACE(c.sfxVolume);
        mixer()->SetFloat("SfxVolume", c.sfxVolume);
        EXPECT_EQ(mixer()->GetFloat("SfxVolume"), c.sfxVolume);
        // A case pulls 0.2 s of a 0.5 s clip, so from the second case on this restarts a sound
        // that is still in progress.
        speaker->Play();
        RunFrames();
        // The sound before dies away over the first few milliseconds.
        const std::vector<float> output = device().Pull(DeviceRate / 5);
        EXPECT_NEAR(20 * std::log10(PeakOf(std::span(output).subspan(1000))), c.expectedDecibels, 0.05f);
    }

    // As a plain gain, -80 dB would be 0.0001 and leave a faint tone. The exact zero expected
    // below means this level counts as complete silence.
    mixer()->SetFloat("SfxVolume", -80);
    speaker->Play();
    RunFrames();
    const std::vector<float> silenced = device().Pull(DeviceRate / 5);
    EXPECT_EQ(PeakOf(std::span(silenced).subspan(1000)), 0.0f);
    // The music's group is a sibling: turning it down leaves effects alone.
    mixer()->SetFloat("SfxVolume", 0);
    mixer()->SetFloat("MusicVolume", -80);
    speaker->Play();
    RunFrames();
    // At 0 dB the peak should be 0.794 * 0.5, about 0.4, so 0.3 leaves room while still telling
    // the tone from a muted one.
    EXPECT_GT(PeakOf(device().Pull(DeviceRate / 5)), 0.3f);
}

TEST_F(Sounds, TheMixerNamesWhatIsWrong) {
    EXPECT_THAT([] { mixer()->SetFloat("Voices", 0); },
                ThrowsMessage<Error>(HasSubstr("exposes no parameter \"Voices\"")));
    // A NaN must not get into the parameter, and a level below the floor is raised to it instead
    // of being refused.
    mixer()->SetFloat("MusicVolume", std::nanf(""));
    EXPECT_EQ(mixer()->GetFloat("MusicVolume"), 0);
    mixer()->SetFloat("MusicVolume", -500);
    EXPECT_EQ(mixer()->GetFloat("MusicVolume"), AudioMixer::Silence);

    content.Write("Audio/Orphan.json", R"({"type": "AudioMixer", "groups": [
        {"name": "Music", "parent": "Master"}, {"name": "Master"}]})");
    // A parent has to be listed before its children, which also makes a cycle of groups
    // impossible.
    EXPECT_THAT([] { Resources::Load<AudioMixer>("Audio/Orphan.json"); },
                ThrowsMessage<ContentError>(HasSubstr("expected the group \"Master\" before its child \"Music\"")));
}

TEST_F(SoundsOnADevice, PitchChangesTheSpeed) {
    const Ref<AudioSource> speaker = LoadSpeaker(R"(, "pitch": 2)");
    speaker->Play();
    RunFrames();
    // At pitch 2 the half-second clip lasts 0.25 s, so a pull of 0.2 s holds nothing but tone.
    const std::vector<float> output = device().Pull(DeviceRate / 5);
    int crossings = 0;
    for (size_t i = 1; i < output.size(); ++i) {
        crossings += (output[i - 1] < 0) != (output[i] < 0) ? 1 : 0;
    }
    // 882 Hz for a fifth of a second.
    EXPECT_NEAR(crossings, 2 * 882 / 5, 2);
}

TEST_F(SoundsOnADevice, AScheduledStartFallsOnItsSampleOfTheAudioClock) {
    const Ref<AudioSource> speaker = LoadSpeaker();
    mixer()->SetFloat("SfxVolume", 0);
    speaker->Play();
    RunFrames();
    speaker->Stop();
    RunFrames();
    // Drains what is left of the stopped tone; a remnant in the later pull would be mistaken for
    // the scheduled start.
    device().Pull(3000);

    // No samples are pulled between reading this clock and the pull below, so the output begins at
    // dspTime and the sound must begin 0.125 * DeviceRate samples into it.
    const double start = Engine::Audio::dspTime() + 0.125;
    speaker->PlayScheduled(start);
    RunFrames();
    // A source waiting for its scheduled start already counts as playing, with its position held
    // at 0.
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(speaker->time(), 0);
    const std::vector<float> output = device().Pull(DeviceRate / 2);
    const auto first = std::ranges::find_if(output, [](float sample) { return sample != 0; }) - output.begin();
    EXPECT_EQ(first, std::lround(0.125 * DeviceRate));
    // The very first sample is at full level, 0.794 * 0.5 or about 0.397, so a start has no
    // fade-in.
    EXPECT_NEAR(output[static_cast<size_t>(first)], std::pow(10.0f, -2.0f / 20) * 0.5f, 1e-3f);
}

TEST_F(SoundsOnADevice, TheMasterNeverClipsHoweverManySoundsPlay) {
    content.Write("Audio/Loud.wav", Wav(std::vector<std::vector<double>>(DeviceRate / 2, {1.0}), DeviceRate));
    const Ref<AudioSource> speaker = LoadSpeaker();
    // Together with the master's -2 dB this is 18 dB, a gain of about 7.9. Twelve clips held at
    // full scale would then sum to some 95 times full scale without limiting.
    mixer()->SetFloat("SfxVolume", 20);
    const Ref<AudioClip> loud = Resources::Load<AudioClip>("Audio/Loud.wav");
    for (int i = 0; i < 12; ++i) {
        speaker->PlayOneShot(loud);
    }
    RunFrames();
    EXPECT_LT(PeakOf(device().Pull(DeviceRate / 4)), 1.0f);
}

TEST_F(Sounds, WithoutADeviceClipsEndOnTheHostsClock) {
    const Ref<AudioSource> speaker = LoadSpeaker();
    struct Case {
        float pitch;
        double seconds;
    };
    for (const Case& c : {Case{1, 0.5}, Case{2, 0.25}, Case{0.5f, 1.0}}) {
        SCOPED_TRACE(c.pitch);
        speaker->pitch(c.pitch);
        speaker->Play();
        // A start between frames counts from the next frame.
        RunFrames();
        const double started = host->realTime();
        RunFrames();
        // The position is in seconds of the clip, not of the clock: one frame at pitch 2 moves it
        // by two frames' worth.
        EXPECT_NEAR(speaker->time(), host->frameSeconds * c.pitch, 1e-3);
        ASSERT_TRUE(RunUntil([&] { return !speaker->isPlaying(); }, 3));
        // The end is noticed at a frame, hence a tolerance of one and a half frames.
        EXPECT_NEAR(host->realTime() - started, c.seconds, 1.5 * host->frameSeconds);
    }
}

TEST_F(Sounds, LoopsPlayOnUntilStoppedAndOneShotsLayOnTop) {
    const Ref<AudioSource> speaker = LoadSpeaker(R"(, "loop": true)");
    speaker->Play();
    // Two seconds cover four passes of the clip, so a position below 0.5 shows that it wraps at
    // the loop.
    RunFor(2);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_LT(speaker->time(), 0.5f);
    speaker->Stop();
    RunFrames();
    EXPECT_FALSE(speaker->isPlaying());

    // A one-shot keeps the source playing after its clip is done, and Play does not cut it.
    speaker->loop = false;
    speaker->clip = Resources::Load<AudioClip>("Audio/Short.wav");
    // The one-shot lasts from 0 to 0.5 s. The 0.1 s clip plays at 0 and again at 0.2, so at 0.4
    // the one-shot alone keeps the source playing, while time() follows the source's own clip and
    // reads 0. By 0.55 both are over.
    speaker->PlayOneShot(Resources::Load<AudioClip>("Audio/Tone.wav"));
    speaker->Play();
    RunFor(0.2);
    speaker->Play();
    RunFor(0.2);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(speaker->time(), 0);
    RunFor(0.15);
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(Sounds, ASourceStopsWhenDisabledAndPlaysOnAwakeWhenEnabled) {
    const Ref<AudioSource> speaker = LoadSpeaker(R"(, "playOnAwake": true)");
    EXPECT_TRUE(speaker->isPlaying());
    speaker->gameObject()->SetActive(false);
    EXPECT_FALSE(speaker->isPlaying());
    // Play on an inactive object has no effect, and playOnAwake applies again at a later
    // activation, not just when the scene loads.
    speaker->Play();
    EXPECT_FALSE(speaker->isPlaying());
    speaker->gameObject()->SetActive(true);
    EXPECT_TRUE(speaker->isPlaying());
}

TEST_F(Sounds, ClipsImportWhateverTheirSamplesAndRejectDamagedFiles) {
    // Three frames of two channels: the averages are 0, 0.5 and -1, which become 0, 16384 and
    // -32768 as 16-bit samples. The length counts frames, so it is 3 / 8000 s and not 6 / 8000.
    content.Write("Audio/Stereo.wav", Wav({{0.5, -0.5}, {1.0, 0.0}, {-1.0, -1.0}}, 8000, 8));
    const Ref<AudioClip> stereo = Resources::Load<AudioClip>("Audio/Stereo.wav");
    const Waveform& waveform = *stereo->waveform();
    EXPECT_EQ(waveform.sampleRate, 8000);
    ASSERT_EQ(waveform.samples.size(), 3u);
    // The channels are averaged; 8 bits leave an error of about 1/128 of full scale.
    EXPECT_NEAR(waveform.samples[0], 0, 300);
    EXPECT_NEAR(waveform.samples[1], 16384, 300);
    EXPECT_NEAR(waveform.samples[2], -32768, 300);
    EXPECT_NEAR(stereo->length(), 3.0f / 8000, 1e-6f);

    // Both files begin with the right signature for their format, so the importers have to look
    // beyond the first four bytes to reject them.
    content.Write("Audio/Broken.wav", "RIFF and nothing more");
    content.Write("Audio/Broken.ogg", "OggS and nothing more");
    EXPECT_THAT([] { Resources::Load<AudioClip>("Audio/Broken.wav"); },
                ThrowsMessage<ContentError>(HasSubstr("expected a WAV file")));
    EXPECT_THAT([] { Resources::Load<AudioClip>("Audio/Broken.ogg"); },
                ThrowsMessage<ContentError>(HasSubstr("expected an Ogg Vorbis file")));
}

TEST_F(Sounds, HapticsPulseTheDevicesMotors) {
    // The order matters: the three impacts come last, and the checks below find them as pulses 4,
    // 5 and 6.
    for (const HapticKind kind : {HapticKind::Selection, HapticKind::Success, HapticKind::Warning, HapticKind::Failure,
                                  HapticKind::LightImpact, HapticKind::MediumImpact, HapticKind::HeavyImpact}) {
        Haptics::Play(kind);
    }
    // None adds no pulse, which keeps the count at seven.
    Haptics::Play(HapticKind::None);
    ASSERT_EQ(host->pulses.size(), 7u);
    for (const HeadlessHost::Pulse& pulse : host->pulses) {
        EXPECT_GT(pulse.seconds, 0);
        // One motor may stay off, as long as the other runs.
        EXPECT_GT(std::max(pulse.lowFrequency, pulse.highFrequency), 0);
    }
    // Impacts grow in strength.
    EXPECT_LT(host->pulses[4].lowFrequency, host->pulses[5].lowFrequency);
    EXPECT_LT(host->pulses[5].lowFrequency, host->pulses[6].lowFrequency);
}
