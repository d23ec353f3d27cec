/*
 * Drives settings widgets by pointer in a booted game and checks what each press or drag changes.
 * A test puts one view on the screen from JSON text, taps or drags it, lets frames run, then reads
 * the result from the contexts, the storage, the mixer or the pooled sounds. SetUp alone fills the
 * cached service pointers, while the meta context is looked up afresh at each use, which is how
 * the tests read it after a Reboot.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Tests/Play/ViewsTest.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

using Engine::Color;
using Engine::Ref;
using Kelmaro::GameState;

namespace {

// These two match the "#00ff00" and "#ff0000" that the toggle tests write into their JSON. Change
// both sides together, or Shown answers "other".
constexpr Color On{0, 1, 0, 1};
constexpr Color Off{1, 0, 0, 1};

/// One settings button in the middle of the screen, coloured green for "on" and red for "off".
class SettingsButtonsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Attach();
    }

    // Keeps plain addresses of what the container resolves, so the fixture owns none of these
    // services.
    void Attach() {
        Engine::Container& core = Engine::SceneContainer::Of("Core");
        storage = &core.Resolve<Kelmaro::Common::IStorageService>();
        mixer = &core.Resolve<Engine::AudioMixer>();
        pool = &core.Resolve<Kelmaro::AudioPoolService>();
        audio = &core.Resolve<Kelmaro::AudioService>();
    }

    /// A button with the view on it, or on its parent when `onParent`.
    void LoadButton(std::string_view view, bool onParent = false) {
        // Both this text and `view` are bare lists of JSON members without outer braces, because
        // they are pasted into a "components" object. The doubled braces in the formats below come
        // out as single ones.
        const std::string button = R"("RectTransform": {"size": [300, 200]}, "Image": {}, "Button": {})";
        LoadUi(onParent ? fmt::format(R"([{{"name": "View", "components": {{"RectTransform": {{}}, {}}},
                                          "children": [{{"name": "Button", "components": {{{}}}}}]}}])",
                                      view, button)
                        : fmt::format(R"([{{"name": "View", "components": {{{}, {}}}}}])", button, view));
        // The image is taken from the object that carries the Button in either layout, so Shown
        // reads the colour of the pressed object even when the view sits on its parent.
        image = Find<Engine::Image>(onParent ? "Ui/View/Button" : "Ui/View");
    }

    /// Sees a colour as "on", "off" or "other".
    std::string Shown() const {
        // Alpha is left out, and the match is exact, so a colour partway between the two counts as
        // "other".
        const auto same = [this](Color c) {
            return image->color.r == c.r && image->color.g == c.g && image->color.b == c.b;
        };
        return same(On) ? "on" : same(Off) ? "off" : "other";
    }

    /// Enough frames for at least one fixed step and the frame after it.
    void RunSteps() { RunFrames(3); }

    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }

    Kelmaro::Common::IStorageService* storage = nullptr;
    Engine::AudioMixer* mixer = nullptr;
    Kelmaro::AudioPoolService* pool = nullptr;
    Kelmaro::AudioService* audio = nullptr;
    // Set by LoadButton only. A test that calls LoadUi itself has no image here and must not call
    // Shown.
    Ref<Engine::Image> image;
};

TEST_F(SettingsButtonsTest, ThePauseButtonWorksOnlyDuringGameplay) {
    LoadButton(R"("PauseButton": {})");
    auto& pause = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::PauseService>();
    ASSERT_EQ(meta().gameState().current, GameState::MainMenu);
    Tap(Centre);
    EXPECT_FALSE(pause.IsPaused()) << "outside gameplay a press changes nothing";

    meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    RunFrames();
    Tap(Centre);
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_TRUE(Contexts::sharedInstance().game().isPaused());
    // The time scale is read only after this wait, whereas the paused flags are checked right
    // after the tap.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    Tap(Centre);
    EXPECT_FALSE(pause.IsPaused()) << "the button answers while the time scale is 0";
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingsButtonsTest, TheHapticToggleFlipsStoresAndIsRestoredAtTheNextStart) {
    LoadButton(R"("ToggleHapticButton": {"onColor": "#00ff00", "offColor": "#ff0000"})", true);
    // The colour follows the disabled flag, not haptics themselves: flag false shows "off", and
    // one tap makes the flag true and shows "on".
    EXPECT_EQ(Shown(), "off") << "a fresh install has haptics on";
    EXPECT_FALSE(meta().isHapticDisabled());

    Tap(Centre);
    EXPECT_TRUE(meta().isHapticDisabled());
    EXPECT_EQ(Shown(), "on");
    // The stored value is the disabled flag too, so true under this key means haptics are off.
    EXPECT_TRUE(storage->GetBool("kel.haptic"));

    // Hidden and shown again, as a settings panel is, the toggle still answers.
    Find("Ui/View")->SetActive(false);
    RunFrames();
    Find("Ui/View")->SetActive(true);
    RunFrames();
    Tap(Centre);
    Tap(Centre);
    EXPECT_TRUE(meta().isHapticDisabled()) << "two more presses, one each";

    // Flushed at once: a start on the same data folder, without any other save, finds it.
    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    RunFrames();
    EXPECT_TRUE(Contexts::sharedInstance().meta().isHapticDisabled());
}

TEST_F(SettingsButtonsTest, TheSoundToggleSwitchesBothGroupsAndKeepsTheirLevels) {
    RunSteps();
    // A level other than the muted -80, so that the check at the end can tell a kept level from an
    // overwritten one.
    meta().ReplaceMusicVolume(-10);
    RunSteps();
    LoadButton(R"("SFXOptionsToggle": {"onColor": "#00ff00", "offColor": "#ff0000"})");
    EXPECT_EQ(Shown(), "on") << "a missing setting counts as on";

    Tap(Centre);
    EXPECT_EQ(Shown(), "off");
    EXPECT_FALSE(meta().isMusicEnabled());
    EXPECT_FALSE(meta().isSoundEffectsEnabled());
    // The flags change with the tap, but the mixer is read only after a fixed step has had time to
    // run.
    RunSteps();
    // Muting shows in the mixer alone: it reads -80 while the music volume component still holds
    // -10.
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(mixer->GetFloat("SfxVolume"), -80);
    EXPECT_FLOAT_EQ(meta().musicVolume().value, -10) << "the level is kept";

    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    RunSteps();
    EXPECT_FALSE(Contexts::sharedInstance().meta().isMusicEnabled()) << "both keys were flushed at once";
    EXPECT_FALSE(Contexts::sharedInstance().meta().isSoundEffectsEnabled());
}

TEST_F(SettingsButtonsTest, AVolumeSliderAtItsMinimumSwitchesItsGroupOffAndBackOnAboveIt) {
    RunSteps();
    // The level and the switched-off group are in place before the slider loads, so the checks
    // below can tell showing a level from a player's drag, which does switch the group on.
    meta().ReplaceMusicVolume(-30);
    meta().isMusicEnabled(false);
    RunSteps();
    LoadUi(R"([{"name": "Music", "components": {"RectTransform": {"size": [800, 120]}, "Image": {},
                 "Slider": {"minValue": -80, "maxValue": 0}, "VolumeSlider": {"mixerType": "Music"}}}])");
    RunSteps();
    const Ref<Engine::Slider> slider = Find<Engine::Slider>("Ui/Music");
    EXPECT_FLOAT_EQ(slider->value(), -30) << "it shows the stored level";
    EXPECT_FALSE(meta().isMusicEnabled()) << "showing the level does not switch the group back on";

    // The slider runs from x = 140 to 940; its left end is its minimum.
    host->PointerDown({140, 960});
    RunFrames();
    host->PointerUp({140, 960});
    RunSteps();
    EXPECT_FLOAT_EQ(slider->value(), -80);
    EXPECT_FALSE(meta().isMusicEnabled());
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume"), -80);

    // This press lands at (740 - 140) / 800 = 0.75 of the slider, which gives -80 + 0.75 * 80 =
    // -20.
    host->PointerDown({740, 960});
    RunFrames();
    host->PointerUp({740, 960});
    RunSteps();
    // One pixel is worth 80 / 800 = 0.1, so the tolerance allows about five pixels.
    EXPECT_NEAR(slider->value(), -20, 0.5);
    EXPECT_TRUE(meta().isMusicEnabled());
    EXPECT_NEAR(mixer->GetFloat("MusicVolume"), -20, 0.5);
    EXPECT_FLOAT_EQ(meta().soundEffectsVolume().value, 1) << "the other group is left alone";
}

TEST_F(SettingsButtonsTest, AButtonSoundPlaysItsOwnClipOrTheClickAndNothingWhenSwitchedOff) {
    RunSteps();
    const Ref<Engine::AudioClip> click = audio->GetAudioConfig().clips.buttonClick;
    // Gives one entry for each sounding source, so a clip played twice at once is listed twice.
    // Inactive pool objects are searched as well, and IsPlaying alone decides.
    const auto playingClips = [this] {
        std::vector<Ref<Engine::AudioClip>> clips;
        for (const auto& sound :
             pool->GetComponentsInChildren<Kelmaro::PoolableSound>(Engine::Search::IncludeInactive)) {
            if (sound->IsPlaying()) {
                clips.push_back(sound->audioSource()->clip);
            }
        }
        return clips;
    };
    // `view` is the member text for LoadButton, and `expected` is the resource path of the clip
    // the tap must add. An empty path takes the branch that wants no new clip.
    struct Case {
        std::string view;
        std::string expected;
    };
    for (const Case& row : {Case{R"("ButtonSoundBehaviour": {})", "Audio/ButtonClick.wav"},
                            Case{R"("ButtonSoundBehaviour": {"audioToPlay": "Audio/Coin.wav"})", "Audio/Coin.wav"},
                            Case{R"("ButtonSoundBehaviour": {"playAudio": false})", ""}}) {
        SCOPED_TRACE(row.view);
        // Gives the previous row's sound time to end, since a clip still playing here would be
        // struck from the result below.
        RunFor(1.5);
        const auto before = playingClips();
        LoadButton(row.view);
        Tap(Centre);
        auto after = playingClips();
        for (const auto& clip : before) {
            // Erases every entry equal to an earlier clip, not just one: with A playing before, A
            // and B after leave B, but A and A after leave nothing.
            std::erase(after, clip);
        }
        if (row.expected.empty()) {
            EXPECT_TRUE(after.empty());
        } else {
            ASSERT_EQ(after.size(), 1U);
            EXPECT_EQ(after.front(), Engine::Resources::Load<Engine::AudioClip>(row.expected));
        }
    }
    EXPECT_TRUE(click);
}

} // namespace
