/*
 * Drives the shipped modal window through ModalService and checks the stack of dialogs, the look
 * of the buttons, the Back key, the pause flag and closing by the background. A test describes a
 * dialog with Dialog, shows it, and then taps or presses a key as a player would. The window is
 * read again after each step, because one window shows whichever dialog is on top.
 */
#include "Tests/Play/ShippedModalTest.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_KelmaroCommon/GameBound/Modal/ModalWindow.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"

using Engine::Key;
using Engine::Ref;
using Kelmaro::Common::ButtonSetUp;
using Kelmaro::Common::ModalService;
using Kelmaro::Common::ModalWindow;
using Kelmaro::Common::ModalWindowParams;
using testing::ElementsAre;

namespace {

/// The shipped modal window of the core scene, driven through the service.
class ModalDialogsTest : public ShippedModalTest {
protected:
    static std::string Header() { return TextOf("Header"); }
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Ref<Engine::GameObject>& button : Buttons()) {
            labels.push_back(LabelOf(button));
        }
        return labels;
    }
    // Aims at the middle of the object on the screen, so whatever lies on top there gets the tap.
    // The two frames let the window react before the test reads it.
    void TapOn(const Engine::GameObject& object) {
        Tap(Playtest::ScreenCentreOf(object));
        RunFrames(2);
    }
    // The point lies near a corner of the screen, away from the panel, so the tap lands on the
    // background.
    void TapBackground() {
        Tap({20, 20});
        RunFrames(2);
    }

    // Sets no callback, pause or close button, so a test adds just the setting it is about.
    ModalWindowParams Dialog(std::string header, std::vector<ButtonSetUp> buttons = {}) {
        ModalWindowParams params;
        params.SetHeader(std::move(header)).SetContent("text").SetButtons(std::move(buttons));
        return params;
    }
};

TEST_F(ModalDialogsTest, ACoveringDialogBringsBackTheOneBelowAndEachClosedCallbackRunsOnceWhenItsOwnDialogCloses) {
    std::vector<std::string> closed;
    modal->ShowModal(Dialog("A", {ButtonSetUp("OK A", {})}).SetOnClose([&] { closed.push_back("A"); }));
    // A second SetOnClose adds to the first and does not replace it. Both callbacks run, in the
    // order in which they were added.
    modal->ShowModal(Dialog("B", {ButtonSetUp("NO", {}), ButtonSetUp("YES", {})})
                         .SetOnClose([&] { closed.push_back("B1"); })
                         .SetOnClose([&] { closed.push_back("B2"); }));
    RunFrames(1);
    EXPECT_EQ(Header(), "B");
    EXPECT_THAT(Labels(), ElementsAre("NO", "YES"));

    // Buttons() is asked again for each tap, since closing B puts A's buttons in their place.
    TapOn(*Buttons()[0]);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Header(), "A") << "A is back, with its own buttons";
    EXPECT_THAT(Labels(), ElementsAre("OK A"));
    EXPECT_THAT(closed, ElementsAre("B1", "B2"));

    TapOn(*Buttons()[0]);
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(closed, ElementsAre("B1", "B2", "A")) << "bringing A back did not run A's callback";

    // C has no callback of its own, so an entry added to the list here could come only from an
    // earlier dialog.
    modal->ShowModal(Dialog("C"));
    TapBackground();
    EXPECT_THAT(closed, ElementsAre("B1", "B2", "A")) << "no callback stays behind for later dialogs";
}

TEST_F(ModalDialogsTest, TheLastOfSeveralButtonsIsGreenAndEveryOtherBlue) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {1, {"ButtonBlue"}},
        {2, {"ButtonBlue", "ButtonGreen"}},
        {3, {"ButtonBlue", "ButtonBlue", "ButtonGreen"}},
    };
    for (const auto& [count, backgrounds] : cases) {
        SCOPED_TRACE(count);
        // Makes count equal buttons, so a colour can depend on nothing but the position. Three
        // give blue, blue, green, while a single one stays blue although it is also the last.
        modal->ShowModal(Dialog("Buttons", std::vector<ButtonSetUp>(static_cast<size_t>(count), ButtonSetUp("B", {}))));
        std::vector<std::string> shown;
        for (const Ref<Engine::GameObject>& button : Buttons()) {
            shown.push_back(button->RequireComponent<Engine::Image>()->sprite->name());
        }
        EXPECT_EQ(shown, backgrounds);
        // Each round has to start from an empty stack, or the dialogs would pile up on one
        // another.
        modal->CloseAllModals();
    }
}

TEST_F(ModalDialogsTest, WithACloseButtonTheBackKeyClosesThroughItAndTheMarkedButtonIsNotPressed) {
    int pressed = 0;
    // Both dialogs of this test carry the same button. They differ in SetCloseEnable, so that
    // setting decides what the Back key does.
    modal->ShowModal(Dialog("Closable", {ButtonSetUp(
                                            "Back", [&] { ++pressed; }, {}, false, true, 15, true)})
                         .SetCloseEnable(true));
    RunFrames(1);
    // Whether the close button can be seen is read from the alpha of its CanvasGroup.
    EXPECT_GT(Find("Modal Canvas/Modal Window/Panel/Close Button")->RequireComponent<Engine::CanvasGroup>()->alpha, 0);
    PressKey(Key::Back);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(pressed, 0);

    modal->ShowModal(Dialog("Marked", {ButtonSetUp(
                                          "Back", [&] { ++pressed; }, {}, false, true, 15, true)}));
    PressKey(Key::Back);
    EXPECT_EQ(pressed, 1) << "without a close button the marked button takes the key";
    EXPECT_TRUE(IsShown()) << "and it does not close on click";
}

TEST_F(ModalDialogsTest, APausingDialogClearsThePauseWhenItClosesEvenIfTheGameWasPausedBefore) {
    // The flag is already set before the dialog opens. Closing the dialog clears it and does not
    // restore the earlier value, so code that paused beforehand finds the game running again.
    Contexts::sharedInstance().game().isPaused(true);
    modal->ShowModal(Dialog("Paused").SetPause(true));
    EXPECT_TRUE(Contexts::sharedInstance().game().isPaused());
    modal->CloseLastModal();
    EXPECT_FALSE(Contexts::sharedInstance().game().isPaused());
}

TEST_F(ModalDialogsTest, AHeaderAndTextOnlyDialogHasNoButtonsAndClosesOnlyByTheBackground) {
    modal->ShowModal("Note", "Only a tap outside closes this.");
    RunFrames(1);
    // Without buttons their whole row is switched off, not just left empty.
    EXPECT_FALSE(Find("Modal Canvas/Modal Window/Panel/Buttons")->activeSelf());
    TapOn(*Find("Modal Canvas/Modal Window/Panel"));
    EXPECT_TRUE(IsShown()) << "a tap on the panel is not on the background";
    TapBackground();
    EXPECT_FALSE(IsShown());
    // The dialog has left the stack as well, so it cannot come back when a later one closes.
    EXPECT_TRUE(modal->stack().empty());
}

} // namespace
