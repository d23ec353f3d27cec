/*
 * Drives the quit question from the back key to its answer, first by looking at the window's
 * objects and the modal stack, then by comparing captured pictures. The key means different things
 * by context: it opens the question in the menu, answers NO while the question is up, closes an
 * open settings window first, and raises no question during play. The picture tests take a capture
 * of the plain menu before the dialog opens and use it as the baseline for brightness.
 */
#include "Tests/Play/PictureTest.h"
#include "Tests/Play/ShippedModalTest.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_KelmaroCommon/GameBound/Modal/ModalWindow.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Engine::Key;
using Engine::Ref;
using Kelmaro::Common::ModalService;
using Kelmaro::Common::ModalWindow;

namespace {

/// The shipped game in its main menu, where the back key asks whether to quit.
class QuitDialogTest : public ShippedModalTest {
protected:
    // Taps the first button whose label matches exactly, then runs two frames for the tap to take
    // effect. FAIL returns from this helper only, so the calling test carries on after a missing
    // button.
    void TapButton(std::string_view label) {
        for (const Ref<Engine::GameObject>& button : Buttons()) {
            if (LabelOf(button) == label) {
                Tap(Playtest::ScreenCentreOf(*button));
                RunFrames(2);
                return;
            }
        }
        FAIL() << "no button " << label;
    }
};

TEST_F(QuitDialogTest, BackAsksWhetherToQuitAndBackAgainAnswersNo) {
    EXPECT_FALSE(IsShown()) << "the window starts hidden";
    PressKey(Key::Back);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(TextOf("Header"), "QUIT?");
    EXPECT_EQ(TextOf("Text"), "DO YOU WANT TO QUIT GAME?");
    const std::vector<Ref<Engine::GameObject>> buttons = Buttons();
    // The checks below index both buttons, so a wrong count has to end the test here.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(LabelOf(buttons[0]), "NO");
    EXPECT_EQ(LabelOf(buttons[1]), "YES");
    EXPECT_EQ(buttons[0]->RequireComponent<Engine::Image>()->sprite->name(), "ButtonBlue");
    EXPECT_EQ(buttons[1]->RequireComponent<Engine::Image>()->sprite->name(), "ButtonGreen");
    // The close button object is still in the window; it is hidden through its group's alpha, so
    // that is what is checked rather than its presence.
    EXPECT_FALSE(Find("Modal Canvas/Modal Window/Panel/Close Button")->RequireComponent<Engine::CanvasGroup>()->alpha >
                 0)
        << "the quit question has no close button";
    EXPECT_EQ(modal->stack().size(), 1u) << "one press shows one dialog";
    EXPECT_FALSE(Contexts::sharedInstance().game().isPaused());

    // The second press must take the dialog off the stack as well as hide it, or the later press
    // could not show a fresh question.
    PressKey(Key::Back);
    EXPECT_FALSE(IsShown()) << "the second press is NO's";
    EXPECT_TRUE(modal->stack().empty());
    EXPECT_FALSE(application->isQuitting());
    EXPECT_EQ(gameState->CurrentState(), Kelmaro::GameState::MainMenu);

    PressKey(Key::Back);
    EXPECT_TRUE(IsShown()) << "and the question can be asked again";
    TapButton("NO");
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(application->isQuitting());
}

TEST_F(QuitDialogTest, YesSavesTheSettingsAndQuits) {
    storage->SetInt("kel.quitCheck", 7);
    PressKey(Key::Back);
    TapButton("YES");
    EXPECT_TRUE(application->isQuitting());
    // A second store is opened on the same path, so the 7 has to come from disk and not from the
    // memory of the running game's storage.
    EXPECT_EQ(Engine::SettingsStore(data.path()).GetInt("kel.quitCheck"), 7) << "the store is on disk";
}

TEST_F(QuitDialogTest, BackWithTheSettingsOpenClosesThemInstead) {
    // The settings window takes the first press and no question appears; only the next press, with
    // that window closed, asks.
    Find<Kelmaro::Common::GUI::Window>("Main Menu/Settings")->Open();
    RunFrames(1);
    PressKey(Key::Back);
    EXPECT_FALSE(Find<Kelmaro::Common::GUI::Window>("Main Menu/Settings")->IsActive());
    EXPECT_FALSE(IsShown());
    PressKey(Key::Back);
    EXPECT_TRUE(IsShown());
}

TEST_F(QuitDialogTest, BackDuringPlayAsksNothing) {
    gameState->SetState(Kelmaro::GameState::Gameplay);
    RunFrames(3);
    PressKey(Key::Back);
    EXPECT_FALSE(IsShown());
}

/// The question drawn for real over the menu.
class QuitDialogPictureTest : public PictureTest<QuitDialogTest> {
protected:
    // The pixel positions in the picture tests rest on this size: x 270 and y 480 are the middle
    // of 540 by 960. Changing it means changing them too.
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 200}; }
};

TEST_F(QuitDialogPictureTest, TheQuestionShadesTheMenuAndStandsInTheMiddle) {
    // Half a second passes before each capture so that the screen can settle.
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> menu = Capture("MainMenu");
    PressKey(Key::Back);
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> asked = Capture("QuitDialog");
    ASSERT_TRUE(menu && asked);
    const auto brightness = [](const Engine::Bitmap& picture, int x, int y) {
        const Engine::Color colour = picture.GetPixel(x, y);
        return colour.r + colour.g + colour.b;
    };
    // Above and below the panel the menu is still seen, darker; the panel's middle is the panel's.
    for (const int y : {60, 900}) {
        // The rows lie 60 pixels from the top and from the bottom edge, clear of the panel. A menu
        // pixel with brightness 1.0 must drop below 0.6.
        EXPECT_LT(brightness(*asked, 270, y), 0.6f * brightness(*menu, 270, y)) << y;
    }
    // The absolute difference lets the panel be either lighter or darker than the menu behind it.
    EXPECT_GT(std::abs(brightness(*asked, 270, 480) - brightness(*menu, 270, 480)), 0.1f);
}

TEST_F(QuitDialogPictureTest, APausingDialogInTheMenuShowsNoneOfTheLevelBelowIt) {
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> menu = Capture("MainMenu");
    Kelmaro::Common::ModalWindowParams params;
    params.SetHeader("WAIT").SetContent("A short note that pauses.").SetPause(true);
    modal->ShowModal(std::move(params));
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> paused = Capture("PausingDialog");
    // Both pictures are dereferenced below, so a capture that gave nothing must stop the test
    // first.
    ASSERT_TRUE(menu && paused);
    const auto brightness = [](const Engine::Bitmap& picture, int x, int y) {
        const Engine::Color colour = picture.GetPixel(x, y);
        return colour.r + colour.g + colour.b;
    };
    // Under the pause overlay's shade and the dialog's, the menu keeps less than a fifth of its light; whatever is
    // brighter there stands above a shade. The band is where the overlay keeps its summary of a level's stage.
    int bright = 0;
    // Every second pixel is enough to catch text or icons: 35 rows of 210 samples, 7350 in all.
    for (int y = 570; y < 640; y += 2) {
        for (int x = 60; x < 480; x += 2) {
            // The limit scales with the menu's own pixel and adds a fixed slack for dark spots. A
            // menu brightness of 1.0 allows 0.4, and a black one still allows 0.15.
            bright += brightness(*paused, x, y) > 0.25f * brightness(*menu, x, y) + 0.15f ? 1 : 0;
        }
    }
    EXPECT_EQ(bright, 0);
}

} // namespace
