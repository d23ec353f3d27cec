#include "_KelmaroCommon/Scripts/Audio/SoundPlayer.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ListeningHost.h"
#include "_KelmaroCommon/Scripts/Audio/Loudness.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"

#include <cmath>
#include <set>

using namespace Engine;
using namespace Kelmaro::Common;
using testing::HasSubstr;

namespace {

constexpr int Rate = AudioStream::SampleRate;
/// The effects group is 6 dB down.
const float GroupGain = std::pow(10.0f, -6.0f / 20);
/// What a full-scale level in a 16-bit file comes back as.
float Stored(double level) {
    return static_cast<float>(std::lround(level * 32767)) / 32768;
}
float Decibels(float gain) {
    return 20 * std::log10(gain);
}

/// Where the first sound begins, its level there, and for how many samples that level holds.
struct Heard {
    size_t start = 0;
    size_t length = 0;
    float level = 0;
};

/// The clips hold one level, so a sound is a run of equal samples.
Heard FirstSound(std::span<const float> samples) {
    const auto first = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 1e-4f; });
    if (first == samples.end()) {
        return {samples.size(), 0, 0};
    }
    const float level = *first;
    const auto after =
        std::find_if(first, samples.end(), [level](float sample) { return std::abs(sample - level) > 1e-5f; });
    return {static_cast<size_t>(first - samples.begin()), static_cast<size_t>(after - first), level};
}

} // namespace

/// Sound players in a scene loaded from content, heard through a device that keeps pace with the frames.
class SoundPlayerTest : public EngineTest {
protected:
    std::unique_ptr<HeadlessHost> MakeHost() override { return std::make_unique<ListeningHost>(data.path(), seed); }
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        content.Write("Audio/Mixer.json", R"({"type": "AudioMixer", "groups": [
            {"name": "Master"}, {"name": "Sfx", "parent": "Master", "parameter": "SfxVolume", "volume": -6}]})");
        for (const Clip& clip : clips) {
            content.Write(fmt::format("Audio/{}.wav", clip.name), ConstantWav(clip.level, clip.seconds));
        }
        content.Write("Audio/Long.wav", ConstantWav(0.2, 0.5));
        device().Listen();
    }

    ListeningHost& device() const { return static_cast<ListeningHost&>(*host); }

    /// One object with a source at `source` settings and a behaviour of `behaviour` settings.
    template <class T = SoundPlayer>
    Ref<T> LoadSpeaker(std::string_view behaviour, std::string_view source = "",
                       std::string_view type = "SoundPlayer") {
        LoadScene(fmt::format(R"([{{"name": "Speaker", "components": {{
            "AudioSource": {{"outputAudioMixerGroup": "Audio/Mixer.json#Sfx"{}}},
            "{}": {{{}}}}}}}])",
                              source, type, behaviour));
        return Find<T>("Speaker");
    }

    /// Runs until the speaker falls silent, then two frames more, and gives what was heard meanwhile.
    std::vector<float> HearUntilSilent(const Ref<SoundPlayer>& player) {
        device().Listen();
        EXPECT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 3));
        RunFrames(2);
        return device().heard;
    }

    struct Clip {
        std::string name;
        double level;
        double seconds;
    };
    const std::vector<Clip> clips{{"A", 0.2, 0.1}, {"B", 0.4, 0.05}, {"C", 0.6, 0.15}};
};

TEST_F(SoundPlayerTest, LoudnessIsPerceivedVolume) {
    const Ref<AudioSource> source = LoadSpeaker("")->Audio();
    struct Case {
        float loudness;
        float volume;
        float readBack;
    };
    for (const Case& c : {Case{0.5f, 0.316f, 0.5f}, Case{2, 1, 1}, Case{-1, 0, 0}, Case{0.1f, 0.0218f, 0.1f}}) {
        SCOPED_TRACE(c.loudness);
        EXPECT_NEAR(Loudness::SetLoudness(*source, c.loudness), c.volume, 1e-3f);
        EXPECT_NEAR(source->volume(), c.volume, 1e-3f);
        EXPECT_NEAR(Loudness::GetLoudness(*source), c.readBack, 1e-5f);

        Loudness::Listener(c.loudness);
        EXPECT_NEAR(Engine::Audio::listenerVolume(), c.volume, 1e-3f);
        EXPECT_NEAR(Loudness::Listener(), c.readBack, 1e-5f);
    }
    EXPECT_FLOAT_EQ(Loudness::set, 1.660964f);
    EXPECT_FLOAT_EQ(Loudness::get, 0.60206f);
}

TEST_F(SoundPlayerTest, EachSoundIsADrawnClipAtADrawnPitchAndItsLoudnessInDecibels) {
    // A source at volume 0.25 starts the player at a loudness of 0.25^0.60206, which every source then keeps.
    const Ref<SoundPlayer> player =
        LoadSpeaker(R"("sounds": ["Audio/A.wav", "Audio/B.wav", "Audio/C.wav"], "pitch": 1, "pitchVariation": 0.5)",
                    R"(, "volume": 0.25)");
    EXPECT_NEAR(player->Volume(), std::pow(0.25f, 0.60206f), 1e-5f);

    std::set<int> chosen;
    for (int play = 0; play < 8; ++play) {
        SCOPED_TRACE(play);
        RandomGenerator expected = Random::cosmetic();
        const int index = expected.Range(0, 3);
        const float pitch = 1 + 0.5f * (2 * expected.value() - 1);
        chosen.insert(index);

        player->Play(false);
        const Heard heard = FirstSound(HearUntilSilent(player));
        EXPECT_NEAR(Decibels(heard.level),
                    Decibels(Stored(clips[static_cast<size_t>(index)].level) * 0.25f * GroupGain), 0.01f);
        EXPECT_NEAR(static_cast<double>(heard.length), clips[static_cast<size_t>(index)].seconds * Rate / pitch, 2);
        EXPECT_FLOAT_EQ(player->Audio()->pitch(), pitch);
    }
    EXPECT_EQ(chosen.size(), 3u);

    // A sound played louder leaves its source so; a repetition brings it back to the player's loudness, and draws its
    // clip and its pitch in the same way as any other.
    player->PlayClip(Resources::Load<AudioClip>("Audio/C.wav"), 1, 1, true);
    EXPECT_NEAR(Decibels(FirstSound(HearUntilSilent(player)).level), Decibels(Stored(0.6) * GroupGain), 0.01f);
    RandomGenerator expected = Random::cosmetic();
    const Clip& clip = clips[static_cast<size_t>(expected.Range(0, 3))];
    const float pitch = 1 + 0.5f * (2 * expected.value() - 1);
    device().Listen();
    player->Repeat(5, 0);
    ASSERT_TRUE(RunUntil([&] { return PeakOf(device().heard) > 0; }, 12));
    player->StopRepeating();
    RunFor(0.5);
    const Heard repeated = FirstSound(device().heard);
    EXPECT_NEAR(Decibels(repeated.level), Decibels(Stored(clip.level) * 0.25f * GroupGain), 0.01f);
    EXPECT_NEAR(static_cast<double>(repeated.length), clip.seconds * Rate / pitch, 2);

    // The group's level in decibels adds to what is heard.
    Resources::Load<AudioMixer>("Audio/Mixer.json")->SetFloat("SfxVolume", -18);
    player->PlayClip(Resources::Load<AudioClip>("Audio/C.wav"), 1, 1, true);
    EXPECT_NEAR(Decibels(FirstSound(HearUntilSilent(player)).level), Decibels(Stored(0.6)) - 18, 0.01f);
}

TEST_F(SoundPlayerTest, StartsFallOnTheirSampleOfTheAudioClock) {
    const Ref<SoundPlayer> player = LoadSpeaker(R"("sounds": ["Audio/Long.wav"], "bufferSize": 3)");
    ASSERT_EQ(player->AudioList().size(), 3u);
    RunFor(0.5);

    // A delayed start.
    device().Listen();
    const double delayedFrom = Engine::Audio::dspTime();
    player->PlayDelayed(0.25f);
    RunFor(0.9);
    const Heard delayed = FirstSound(device().heard);
    EXPECT_EQ(device().SampleAt(delayed.start), std::llround((delayedFrom + 0.25) * Rate));
    EXPECT_EQ(delayed.length, static_cast<size_t>(Rate / 2));

    // Repetitions every 0.2 s overlap on the three sources in turn, so a clip of 0.5 s is heard up to three times over.
    device().Listen();
    const double repeatFrom = Engine::Audio::dspTime();
    // The starts fall between frames, so that none is scheduled on the very frame where it becomes due.
    player->Repeat(0.2, 0.105);
    std::vector<int> order;
    for (int frame = 0; frame < 84; ++frame) {
        const Ref<AudioSource> current = player->Audio();
        RunFrames();
        if (player->Audio() != current) {
            order.push_back(
                static_cast<int>(std::ranges::find(player->AudioList(), current) - player->AudioList().begin()));
        }
    }
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 0, 1, 2, 0));
    player->StopRepeating();

    // Starting again at once, too soon after the last repetition, waits one more period.
    const double againFrom = Engine::Audio::dspTime();
    player->Repeat(0.2, 0);
    RunFor(0.25);
    EXPECT_EQ(player->Audio(), player->AudioList()[2]);
    player->StopRepeating();
    RunFor(1);

    // Seven starts were scheduled before the stop, half a period ahead of each, and one after; no more follow.
    std::vector<int64_t> starts;
    for (int k = 0; k < 7; ++k) {
        starts.push_back(std::llround((repeatFrom + 0.105 + 0.2 * k) * Rate));
    }
    starts.push_back(std::llround((againFrom + 0.2) * Rate));
    const float one = Stored(0.2) * GroupGain;
    int wrong = 0;
    for (size_t i = 0; i < device().heard.size(); ++i) {
        const int64_t sample = device().SampleAt(i);
        const auto playing = std::ranges::count_if(
            starts, [sample](int64_t start) { return sample >= start && sample < start + Rate / 2; });
        wrong += std::abs(device().heard[i] - one * static_cast<float>(playing)) > 1e-4f ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(PeakOf(device().heard), 2.5f * one);
}

TEST_F(SoundPlayerTest, LoopsCrossFadeAndFadeOut) {
    const Ref<Sound> sound = LoadSpeaker<Sound>("", "", "Sound");
    const auto a = Resources::Load<AudioClip>("Audio/A.wav");
    const auto b = Resources::Load<AudioClip>("Audio/B.wav");
    const auto levelNow = [&] {
        device().Listen();
        RunFrames();
        return device().heard.back();
    };

    sound->PlayLoop(a);
    RunFor(1);
    EXPECT_NEAR(levelNow(), Stored(0.2) * GroupGain, 1e-5f);
    ASSERT_EQ(sound->AudioList().size(), 1u);

    // Over half a second the level moves in a straight line from A's to B's, and B goes on at full volume.
    sound->CrossFade(b, 0.5f);
    ASSERT_EQ(sound->AudioList().size(), 2u);
    const Ref<AudioSource> first = sound->AudioList()[0];
    std::vector<float> levels;
    for (int frame = 0; frame < 40; ++frame) {
        levels.push_back(levelNow());
    }
    const float from = Stored(0.2) * GroupGain;
    const float to = Stored(0.4) * GroupGain;
    EXPECT_TRUE(std::ranges::is_sorted(levels));
    EXPECT_NEAR(levels[14], (from + to) / 2, (to - from) / 15);
    EXPECT_NEAR(levels.back(), to, 1e-5f);
    EXPECT_EQ(sound->Audio(), sound->AudioList()[1]);
    EXPECT_TRUE(first->mute);
    EXPECT_FALSE(first->isPlaying());

    // A cross-fade over no time switches at once, and the new clip is heard at the old volume.
    sound->CrossFade(a, 0);
    EXPECT_EQ(sound->Audio(), first);
    RunFrames();
    EXPECT_NEAR(levelNow(), from, 1e-5f);

    // A second cross-fade that starts while one runs takes over from it.
    sound->CrossFade(b, 0.5f);
    RunFor(0.2);
    sound->CrossFade(a, 0.3f);
    RunFor(0.5);
    EXPECT_NEAR(levelNow(), from, 1e-5f);

    // The fade out eases in and out over a second of game time.
    const Ref<AudioSource> fading = sound->Audio();
    ASSERT_EQ(fading->volume(), 1);
    sound->FadeOut(1);
    for (const float eased : {1 - 4 * 0.25f * 0.25f * 0.25f, 0.5f, 4 * 0.25f * 0.25f * 0.25f}) {
        RunFrames(14);
        // The frame that levelNow runs is heard at the volume of the frame before, and brings the fade to its quarter.
        const float heardVolume = fading->volume();
        EXPECT_NEAR(levelNow(), from * heardVolume, 1e-5f);
        EXPECT_NEAR(fading->volume(), eased, 1e-3f);
    }
    RunFor(0.3);
    EXPECT_EQ(levelNow(), 0);
    EXPECT_TRUE(fading->isPlaying());

    // A loop at a loudness of a half is heard at a volume of 0.5^1.660964.
    sound->PlayLoop(b, 0.5f);
    RunFor(0.2);
    EXPECT_NEAR(levelNow(), to * std::pow(0.5f, 1.660964f), 1e-5f);
}

TEST_F(SoundPlayerTest, FadesRunOnGameTime) {
    const Ref<Sound> sound = LoadSpeaker<Sound>("", "", "Sound");
    sound->PlayLoop(Resources::Load<AudioClip>("Audio/A.wav"));
    RunFrames();
    Time::timeScale(0.5f);

    // At half speed, a cross-fade over 0.25 s of game time takes half a second.
    const Ref<AudioSource> first = sound->Audio();
    sound->CrossFade(Resources::Load<AudioClip>("Audio/B.wav"), 0.25f);
    RunFor(0.4);
    EXPECT_EQ(sound->Audio(), first);
    RunFor(0.2);
    EXPECT_NE(sound->Audio(), first);

    // And a fade out over 0.25 s is half done after a quarter of a second.
    const Ref<AudioSource> fading = sound->Audio();
    sound->FadeOut(0.25f);
    RunFor(0.25);
    EXPECT_NEAR(fading->volume(), 0.5f, 0.15f);
    RunFor(0.3);
    EXPECT_EQ(fading->volume(), 0);
}

TEST_F(SoundPlayerTest, StopsAndClosingSounds) {
    const Ref<SoundPlayer> player = LoadSpeaker(
        R"("sounds": ["Audio/Long.wav"], "alternativeSounds": ["Audio/B.wav"], "endSounds": ["Audio/C.wav"],
            "playOnStart": true)",
        R"(, "loop": true)");
    // The sound on start is a one-shot, so it does not loop.
    const Heard onStart = FirstSound(HearUntilSilent(player));
    EXPECT_EQ(onStart.length, static_cast<size_t>(Rate / 2));
    // So is an alternative, drawn from its own list.
    player->PlayAlternative();
    const Heard alternative = FirstSound(HearUntilSilent(player));
    EXPECT_NEAR(alternative.level, Stored(0.4) * GroupGain, 1e-4f);
    EXPECT_EQ(alternative.length, static_cast<size_t>(0.05 * Rate));

    player->Play(false);
    RunFor(1);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    RunFrames();
    device().Listen();
    RunFrames(3);
    EXPECT_EQ(PeakOf(device().heard), 0);

    // The closing sound follows the sound that plays now, within a frame of its end.
    player->Audio()->loop = false;
    player->Play(false);
    player->End();
    device().Listen();
    RunFor(1);
    const std::vector<float>& heard = device().heard;
    const Heard first = FirstSound(heard);
    const Heard closing = FirstSound(std::span(heard).subspan(first.start + first.length));
    EXPECT_NEAR(first.level, Stored(0.2) * GroupGain, 1e-4f);
    EXPECT_NEAR(closing.level, Stored(0.6) * GroupGain, 1e-4f);
    EXPECT_LE(closing.start, static_cast<size_t>(2 * Rate / 60));
    EXPECT_EQ(closing.length, static_cast<size_t>(0.15 * Rate));
}

TEST_F(SoundPlayerTest, AddedSourcesMatchTheOwnSource) {
    const Ref<SoundPlayer> player =
        LoadSpeaker(R"("bufferSize": 3, "soundType": "UI_MENU")", R"(, "volume": 0.3, "pitch": 1.5,
        "spatial": {"spatialBlend": 0.5, "rolloffMode": "Linear", "minDistance": 2, "maxDistance": 40,
                    "ignoreListenerPause": true, "dopplerLevel": 0, "bypassEffects": true})");
    const std::vector<Ref<AudioSource>> sources = player->AudioList();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(player->soundType, Sound::SoundType::UI_MENU);
    EXPECT_EQ(player->gameObject()->GetComponents<AudioSource>(), sources);
    for (const Ref<AudioSource>& added : {sources[1], sources[2]}) {
        EXPECT_NEAR(added->volume(), 0.3f, 1e-5f);
        EXPECT_EQ(added->pitch(), 1.5f);
        EXPECT_EQ(added->spatial, sources[0]->spatial);
        EXPECT_EQ(added->outputAudioMixerGroup, sources[0]->outputAudioMixerGroup);
    }

    // Without clips to draw from, a player plays nothing rather than failing.
    player->Play(false);
    player->PlayAlternative();
    player->Repeat(0.1, 0);
    RunFor(0.3);
    EXPECT_FALSE(player->IsPlaying());

    LoadScene(R"([{"name": "Mute", "components": {"Sound": {}}}])", "Other");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("AudioSource")));
}
