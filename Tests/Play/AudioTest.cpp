/*
 * Boots the whole game and checks its sound from two sides. Settings are changed in the meta
 * context or in the store, and the game's own steps must carry them to the mixer and back to the
 * store. Sounds are taken from a shared pool, played, and must return to it idle and reset. The
 * menu music occupies one pooled sound while it plays, so the counts of idle sounds below are the
 * pool's total less that one. Time moves on only through RunSteps, RunFor and RunUntil, which is
 * why a change is followed by one of them before it is checked.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Injection/SceneContainer.h"
#include "Tests/Play/BootedGameTest.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Features/Audio/Views/MusicController.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

using Kelmaro::GameState;
using Kelmaro::PoolableSound;

namespace {

/// The booted game with its mixer, sound pool and stored settings at hand.
class AudioTest : public BootedGameTest {
protected:
    // The config comes out of the audio service, so that service has to be resolved before it.
    void Attach() override {
        BootedGameTest::Attach();
        mixer = &core().Resolve<Engine::AudioMixer>();
        pool = &core().Resolve<Kelmaro::AudioPoolService>();
        audio = &core().Resolve<Kelmaro::AudioService>();
        config = &audio->GetAudioConfig();
        music = Find<Kelmaro::MusicController>("Audio/Music");
    }

    // Counts busy and idle sounds together. A sound back in the pool has an inactive game object,
    // so a search without the inactive ones would miss it.
    int soundObjects() const {
        return static_cast<int>(pool->GetComponentsInChildren<PoolableSound>(Engine::Search::IncludeInactive).size());
    }

    Engine::AudioMixer* mixer = nullptr;
    Kelmaro::AudioPoolService* pool = nullptr;
    Kelmaro::AudioService* audio = nullptr;
    Kelmaro::AudioConfig* config = nullptr;
    Engine::Ref<Kelmaro::MusicController> music;
};

TEST_F(AudioTest, AFreshInstallHasBothGroupsOnAtLevelOne) {
    RunSteps();
    EXPECT_TRUE(meta().isMusicEnabled());
    EXPECT_TRUE(meta().isSoundEffectsEnabled());
    EXPECT_FLOAT_EQ(meta().musicVolume().value, 1);
    EXPECT_FLOAT_EQ(meta().soundEffectsVolume().value, 1);
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), 1);
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), 1);
}

TEST_F(AudioTest, StoredSettingsAreRestoredAtStartAndDriveTheMixer) {
    // The values go into the store before the restart, so that the new start is what reads them.
    storage->SetFloat("kel.Volume", -12);
    storage->SetFloat("kel.sfxVolume", -6);
    // Music is off but has a stored level of -12. That keeps the two apart: the context must show
    // -12 while the mixer shows -80.
    storage->SetBool("kel.music", false);
    storage->SetBool("kel.sfx", true);
    Restart();
    RunSteps();

    EXPECT_FALSE(meta().isMusicEnabled());
    EXPECT_TRUE(meta().isSoundEffectsEnabled());
    EXPECT_FLOAT_EQ(meta().musicVolume().value, -12);
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -80) << "a group that is off is silent, whatever its level";
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), -6);
}

TEST_F(AudioTest, ChangesReachTheMixerAndTheStoreInTheNextStep) {
    RunSteps();
    // Nothing but the context is touched here; mixer and store have to follow from the steps run
    // next.
    meta().ReplaceMusicVolume(-20);
    meta().ReplaceSoundEffectsVolume(-3);
    RunSteps();
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -20);
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), -3);
    EXPECT_FLOAT_EQ(storage->GetFloat("kel.Volume"), -20);
    EXPECT_FLOAT_EQ(storage->GetFloat("kel.sfxVolume"), -3);

    meta().isMusicEnabled(false);
    RunSteps();
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -80);
    // The fallback is true, so a key that was never written fails the check instead of passing as
    // false.
    EXPECT_FALSE(storage->GetBool("kel.music", true));
    EXPECT_FLOAT_EQ(storage->GetFloat("kel.Volume"), -20) << "switching off keeps the level";
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), -3) << "the other group is left alone";

    meta().isMusicEnabled(true);
    meta().isSoundEffectsEnabled(false);
    RunSteps();
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -20);
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), -80);
    EXPECT_FALSE(storage->GetBool("kel.sfx", true));

    // One group is on and the other off, so flags swapped between the groups on restoring would
    // show.
    Restart();
    RunSteps();
    EXPECT_TRUE(meta().isMusicEnabled());
    EXPECT_FALSE(meta().isSoundEffectsEnabled());
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -20);
}

TEST_F(AudioTest, TheMenuMusicFadesInLoopsAndFadesOutInGameplay) {
    RunSteps();
    ASSERT_EQ(gameState->CurrentState(), GameState::MainMenu);
    // Kept for the whole test, so that later checks can tell whether the same sound is still the
    // music.
    const Engine::Ref<PoolableSound> playing = music->music();
    ASSERT_TRUE(playing);
    const Engine::Ref<Engine::AudioSource> source = playing->audioSource();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->clip, music->musicClip);
    EXPECT_EQ(source->outputAudioMixerGroup, config->musicOutput);
    EXPECT_LT(source->volume(), music->volume) << "it starts from silence";

    RunFor(music->fadeDuration + 0.1);
    EXPECT_FLOAT_EQ(source->volume(), music->volume);
    // The fade has already used up part of the clip, so a further full clip length surely passes
    // its end.
    RunFor(source->clip->length());
    EXPECT_TRUE(source->isPlaying()) << "the music loops past the end of its clip";

    gameState->SetState(GameState::MainMenu);
    RunSteps();
    EXPECT_EQ(music->music(), playing) << "entering the menu again does not restart the music";
    EXPECT_TRUE(source->isPlaying());

    gameState->SetState(GameState::Gameplay);
    // Halfway through the fade the volume must lie strictly between silence and the full level,
    // which rules out both a sudden cut and a fade that has not begun.
    RunFor(music->fadeDuration * 0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), music->volume);
    EXPECT_GT(source->volume(), 0);
    // The second half plus a margin of 0.1 takes the fade past its end, where the sound stops and
    // goes back to the pool.
    RunFor(music->fadeDuration * 0.5 + 0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(playing->gameObject()->activeSelf()) << "the sound is back in the pool";
    EXPECT_FALSE(music->music());

    // The pool hands out its oldest idle sound first, so the tenth effect reuses the music's old sound object.
    for (int i = 0; i < 10; ++i) {
        // The music's sound was returned last, so it stands behind the nine others: effects one to
        // nine take those, and the tenth takes it.
        audio->Play(config->clips.buttonClick);
    }
    // Makes sure that the old source really is in use by an effect; otherwise the check on the
    // music below would prove nothing.
    ASSERT_TRUE(source->isPlaying());
    gameState->SetState(GameState::MainMenu);
    RunSteps();
    ASSERT_TRUE(music->music());
    EXPECT_EQ(music->music()->audioSource()->clip, music->musicClip) << "the music starts even though its old sound "
                                                                        "object now plays an effect";
}

TEST_F(AudioTest, ThePoolGrowsByOneWhenAllAreBusyAndReusesASoundOnceItsClipEnds) {
    RunSteps();
    EXPECT_EQ(soundObjects(), 10);
    EXPECT_EQ(pool->idleCount(), 9) << "the music holds one";

    std::vector<Engine::Ref<PoolableSound>> effects;
    for (int i = 0; i < 10; ++i) {
        // Nine effects take the idle sounds and the tenth finds none, so one more object is made:
        // 10 + 1 = 11. The order of the list is the order in which the sounds were taken.
        effects.emplace_back(audio->Play(config->clips.buttonClick));
    }
    EXPECT_EQ(soundObjects(), 11);
    EXPECT_EQ(pool->idleCount(), 0);

    PoolableSound& routed = *effects.front();
    // Moves group, pitch and volume away from their defaults, so that the checks after its return
    // show they were reset. The higher pitch also makes this sound end before the other effects,
    // and so return first.
    routed.SetType(Kelmaro::SoundType::Music).SetPitch(1.5f).SetVolume(0.3f);
    EXPECT_TRUE(routed.IsPlaying());
    // The sped-up clip needs its length divided by 1.5. Effects at pitch 1 need the full length,
    // which this wait covers while the clip is shorter than 0.6: 0.6 / 1.5 + 0.2 = 0.6.
    RunFor(config->clips.buttonClick->length() / 1.5 + 0.2);
    // Eleven objects less the one that the music holds.
    EXPECT_EQ(pool->idleCount(), 10) << "every effect has ended; only the music plays";
    const Engine::Ref<Engine::AudioSource> source = routed.audioSource();
    EXPECT_EQ(source->outputAudioMixerGroup, config->sfxOutput);
    EXPECT_FLOAT_EQ(source->pitch(), 1);
    EXPECT_FLOAT_EQ(source->volume(), 1);

    PoolableSound& next = audio->Play(config->clips.playerWin);
    EXPECT_EQ(Engine::Ref<PoolableSound>(next), effects.front()) << "the first sound returned is the first reused";
    EXPECT_EQ(soundObjects(), 11);
}

TEST_F(AudioTest, StoppingTwiceReturnsASoundToThePoolOnce) {
    RunSteps();
    PoolableSound& sound = audio->Play(config->clips.buttonClick);
    int stops = 0;
    // Counts the stop notices; the second Stop must not send another one.
    sound.OnStop([&] { ++stops; });
    sound.Stop();
    sound.Stop();
    EXPECT_EQ(stops, 1);
    // Ten objects less the music's one. A sound returned twice would be counted twice and give
    // ten.
    EXPECT_EQ(pool->idleCount(), 9);
    PoolableSound& first = audio->Play(config->clips.buttonClick);
    PoolableSound& second = audio->Play(config->clips.buttonClick);
    EXPECT_NE(&first, &second);
}

TEST_F(AudioTest, ALaterFadeReplacesTheOneUnderWayAndAFadeOutStopsTheSound) {
    RunSteps();
    // Looping keeps the clip from ending by itself, so the stop at the end can only come from the
    // fade-out.
    PoolableSound& sound = audio->Play(config->clips.playerWin).SetLooping(true);
    const Engine::Ref<Engine::AudioSource> source = sound.audioSource();
    // A slow fade to silence, replaced at once by a short one to half volume. Were it still
    // running, the volume would go on sinking during the longer wait below.
    sound.Fade(0, 10);
    sound.Fade(0.5f, 0.2f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f) << "the first fade no longer runs";

    sound.StopWithFadeOut(0.2f);
    RunFor(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->gameObject()->activeSelf());
}

TEST_F(AudioTest, OneShotsNeedAClipAndTheLevelEndPlaysItsResult) {
    RunSteps();
    const Engine::Ref<Engine::AudioSource> global = pool->globalSource;
    // A null clip and an empty list are both accepted and leave the shared source silent.
    audio->PlaySimple(Engine::Ref<Engine::AudioClip>());
    audio->PlaySimple(std::span<const Engine::Ref<Engine::AudioClip>>());
    EXPECT_FALSE(global->isPlaying());

    // With a single clip in the list, the choice among its clips cannot vary.
    const std::vector<Engine::Ref<Engine::AudioClip>> one{config->clips.buttonClick};
    audio->PlaySimple(one);
    EXPECT_TRUE(global->isPlaying());
    RunFor(1);
    // The first case below expects silence, so the click must be over before the loop starts.
    ASSERT_FALSE(global->isPlaying());

    struct Case {
        Kelmaro::GameResult result;
        bool plays;
    };
    for (const Case& level : {Case{Kelmaro::GameResult::None, false}, Case{Kelmaro::GameResult::Success, true},
                              Case{Kelmaro::GameResult::Failure, true}}) {
        // The result is set before the state, since entering GameOver is what makes the game look
        // at it. The state is set anew in each round, although it is GameOver already from the
        // second round on.
        gameState->SetGameResult(level.result);
        gameState->SetState(GameState::GameOver);
        RunSteps();
        EXPECT_EQ(global->isPlaying(), level.plays) << static_cast<int>(level.result);
        // Lets the result's clip run out, so that the next round does not find the source still
        // playing.
        RunFor(3);
    }
}

TEST_F(AudioTest, AClipLoadedByReferencePlaysAndIsHandedToTheCaller) {
    RunSteps();
    Kelmaro::AudioClipAssetReference reference("Audio/Coin.wav");
    Engine::Ref<PoolableSound> handed;
    // The sound reaches the caller through the callback once the clip is loaded, so the test waits
    // for it instead of using a return value.
    audio->Play(reference, [&](PoolableSound& sound) { handed = sound; });
    ASSERT_TRUE(RunUntil([&] { return bool(handed); }, 2));
    EXPECT_TRUE(handed->IsPlaying());
    EXPECT_EQ(handed->audioSource()->clip->name(), "Coin");
}

} // namespace
