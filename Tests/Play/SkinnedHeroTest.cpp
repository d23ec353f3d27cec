#include "Tests/Play/PictureTest.h"
#include "Tests/Play/RunDriver.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <fmt/core.h>

using Kelmaro::GameState;

namespace {

/// The hero of a run drawn for real in each shipped skin, chosen with the debug console while the game runs. With
/// PLONKY_SCREENSHOTS set to a folder, the pictures are also saved there, for people to look at.
class SkinnedHeroTest : public PictureTest<RunDriver> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    void SetUp() override {
        PictureTest::SetUp();
        // Quick levels.
        MakeEnemiesFrail();
    }

    /// The look the hero of the run wears: the one child of its look holder.
    static Engine::Ref<Engine::GameObject> WornLook() {
        const GameEntity hero = Contexts::sharedInstance().game().playerEntity();
        const Engine::Ref<Engine::Transform> holder = hero.transform().instance->Find("Body/Look");
        EXPECT_EQ(holder->childCount(), 1) << "one look at a time";
        return holder->childCount() > 0 ? holder->GetChild(0)->gameObject() : nullptr;
    }

    /// Whether the look draws every part of the skin's own look with the skin's pictures.
    static void ExpectDressedIn(const Engine::Ref<Engine::GameObject>& look, std::string_view name) {
        const Engine::Ref<Kelmaro::Skin> skin =
            Engine::Resources::Load<Kelmaro::Skin>(fmt::format("Config/Skins/{}.json", name));
        ASSERT_TRUE(look);
        EXPECT_EQ(look->name(), name);
        ASSERT_FALSE(skin->graphics->children().empty());
        for (const auto& part : skin->graphics->children()) {
            const Engine::Ref<Engine::Transform> worn = look->transform()->Find(part->name());
            ASSERT_TRUE(worn) << name << " wears no " << part->name();
            EXPECT_EQ(worn->gameObject()->RequireComponent<Engine::SpriteRenderer>()->sprite,
                      part->RequireComponent<Engine::SpriteRenderer>()->sprite)
                << name << "'s " << part->name();
        }
    }

    void BackToTheMenu() {
        ASSERT_TRUE(PlayToTheNextChoice());
        while (Seen().state != GameState::GameOver) {
            ASSERT_TRUE(Press("DeclineReviveButton"));
            ASSERT_TRUE(PlayToTheNextChoice());
        }
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    }
};

TEST_F(SkinnedHeroTest, EachSkinChosenInTheRunningGameDressesTheHeroOfTheNextRunAndAnUnknownNameChangesNothing) {
    OpenGame();
    ASSERT_TRUE(StartLevel());
    ExpectDressedIn(WornLook(), "Green");
    Capture("HeroSkin-Green-1080x1920");
    BackToTheMenu();

    for (const char* name : {"Ember", "Frost", "Royal"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Engine::Commands().Execute(fmt::format("ChangeSkin {}", name)));
        ASSERT_TRUE(StartLevel());
        ExpectDressedIn(WornLook(), name);
        Capture(fmt::format("HeroSkin-{}-1080x1920", name));
        BackToTheMenu();
    }

    Engine::Commands().Execute("ChangeSkin Nobody");
    EXPECT_EQ(TakeErrors().size(), 1u) << "the console says the name is unknown";
    ASSERT_TRUE(StartLevel());
    ExpectDressedIn(WornLook(), "Royal");
}

} // namespace
