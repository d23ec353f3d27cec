/*
 * Plays real levels by pointer input and follows the keys on their boards: whether a board shows
 * its key, how a hit adds it to the run, and what the run's end does with it. Two counts are kept
 * apart throughout, the keys of the current run and the keys owned. The tests read them from the
 * shared contexts and compare them with the lit slots on screen. Each test opens the game itself
 * and then goes from level to end screen to menu through the fixture's helpers.
 */
#include "Tests/Play/RunDriver.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Pointer.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>

#include <cmath>

using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::ResourceType;

namespace {

/// The keys of the shipped boards, met, thrown at and kept by pointer input, with enemies that fall to the first hit.
class BoardKeysTest : public RunDriver {
protected:
    void SetUp() override {
        RunDriver::SetUp();
        // The edits are made before a test opens the game, so the enemies start with a health of
        // 1. That keeps the levels short and lets the tests count on winning them.
        for (const char* file :
             {"Templates/Enemies/Default.json", "Templates/Enemies/Melee.json", "Templates/Enemies/Ranged.json"}) {
            Edit(file, [](nlohmann::ordered_json& json) { json["components"]["AddHealthComponent"]["health"] = 1; });
        }
    }

    /// The key of the board in play, shown or not; a null entity when the board has none.
    static GameEntity BoardKey() {
        for (const GameEntity& entity :
             Contexts::sharedInstance().game().GetGroup(GameMatcher::Collectible()).GetEntities()) {
            // Other collectibles are in the group too. The has-checks stand before the reads they
            // guard, as an entity may lack the component.
            if (entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key &&
                entity.hasGameObject() && entity.gameObject().instance) {
                return entity;
            }
        }
        return {};
    }

    static bool KeyShown() {
        const GameEntity key = BoardKey();
        // A null entity is not enabled, so the game object is never asked for when the board has
        // no key. Looking at the whole hierarchy also catches a key hidden through a parent.
        return key.isEnabled() && key.gameObject().instance->activeInHierarchy();
    }

    static int OwnedKeys() { return Contexts::sharedInstance().meta().storedResources().values.at(ResourceType::Key); }

    /// How many key slots of the indicator at that path are lit; each slot shows exactly one of its two pictures.
    static int LitSlots(std::string_view indicator) {
        int lit = 0;
        for (int slot = 0; slot < 3; ++slot) {
            const bool on = Find(fmt::format("{}/Slot {}/On", indicator, slot))->activeSelf();
            // Comparing the two pictures catches a slot that shows both or neither, which the
            // count alone would not reveal.
            EXPECT_NE(on, Find(fmt::format("{}/Slot {}/Off", indicator, slot))->activeSelf()) << indicator;
            lit += on ? 1 : 0;
        }
        return lit;
    }

    /// Pulls the sling straight away from that point of the board and lets go, so that the shuriken flies at it.
    void ThrowAt(Engine::Vector3 target) {
        const std::optional<Engine::Vector3> held = Playtest::HeldShuriken();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(held) << "the sling holds no shuriken";
        const Engine::Vector3 way = target - *held;
        // The angle is 0 for a target straight ahead and grows as the pull swings to the right. A
        // target at (3, 3) from the shuriken gives atan2(-3, 3), or minus 45 degrees, which is a
        // pull towards (-3, -3).
        ASSERT_TRUE(Playtest::PullSling(*hand, std::atan2(-way.x, way.y), 2.0f));
        // The gesture is spread over several steps, and the shuriken is not released until the
        // hand has finished.
        while (!hand->isIdle()) {
            Step();
        }
    }

    void PlayToTheEndScreen() {
        // A revive offer is a choice as well, so arriving at one does not yet mean that the level
        // is over.
        ASSERT_TRUE(PlayToTheNextChoice());
        ASSERT_EQ(Seen().state, GameState::GameOver) << "the level offered a revive";
        ASSERT_EQ(Seen().result, GameResult::Success);
    }

    void CollectAndGoBack() {
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
        RunFor(1);
    }

    static constexpr std::string_view RunKeys = "Run Hud/Top Band/Keys";
    static constexpr std::string_view MenuKeys = "Main Menu/Keys";
    static constexpr std::string_view ChestRoomPanel = "End Screen/Won/Offers/Chest Room";
};

TEST_F(BoardKeysTest, AKeyHitOnTheFirstBoardCountsForTheRunAndShowsInItsDisplayButIsNotBanked) {
    OpenGame();
    EXPECT_EQ(LitSlots(MenuKeys), 0);
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(KeyShown()) << "the first board is one for keys, and a new player holds none";
    EXPECT_EQ(LitSlots(RunKeys), 0);

    MetaContext& meta = Contexts::sharedInstance().meta();
    const auto runKeys = [&meta] { return meta.roundResources().values.at(ResourceType::Key); };
    // Held from before the throw, since the entity may be gone afterwards. The reference turns
    // false once the object is destroyed.
    const Engine::Ref<Engine::GameObject> key = BoardKey().gameObject().instance;
    ThrowAt(key->transform()->position());
    // The run's resources may not exist yet, so their presence is tested before the count is read.
    ASSERT_TRUE(RunUntil([&] { return meta.hasRoundResources() && runKeys() == 1; }, 5))
        << "the shuriken never took the key";
    RunFor(0.5);
    EXPECT_FALSE(key) << "a taken key leaves the board";
    EXPECT_EQ(OwnedKeys(), 0) << "it belongs to the run";
    EXPECT_EQ(LitSlots(RunKeys), 1) << "the run's display adds the run's keys to the owned ones";

    PlayToTheEndScreen();
    EXPECT_EQ(LitSlots(RunKeys), 1) << "the level's end neither adds nor drops it";
    ASSERT_TRUE(Press("EndGameRewardVideoButton"));
    ASSERT_TRUE(WatchTheAd());
    EXPECT_EQ(LitSlots(RunKeys), 0) << "the doubled reward leaves the run its coins alone, so the owned keys show";
    CollectAndGoBack();
    EXPECT_EQ(OwnedKeys(), 0) << "the bank takes coins only";
    EXPECT_EQ(LitSlots(MenuKeys), 0);

    // Opens the game a second time to see that the key has not come back from the stored data. The
    // checks go through OwnedKeys, which fetches the context anew, and not through the reference
    // taken earlier.
    OpenGame();
    EXPECT_EQ(OwnedKeys(), 0);
    EXPECT_EQ(LitSlots(MenuKeys), 0);
}

TEST_F(BoardKeysTest, KeysShowOnEverySecondBoardUntilThreeAreOwnedWhichAWonLevelAnswersWithTheChestRoom) {
    OpenGame();
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(KeyShown());
    PlayToTheEndScreen();
    EXPECT_FALSE(Engine::Ui::IsShown(*Find(ChestRoomPanel))) << "the first level makes no offer";
    CollectAndGoBack();

    // The second level has two boards: the first of them is one for keys, the second is not.
    ASSERT_TRUE(StartLevel());
    // With three keys owned, the board would hide its key for another reason, and the next check
    // would fail.
    ASSERT_LT(OwnedKeys(), 3);
    EXPECT_TRUE(KeyShown());
    MetaContext& meta = Contexts::sharedInstance().meta();
    ASSERT_TRUE(PlayUntil([&] {
        // Stages count from 0, so 1 is the second board. The wait for a held shuriken makes sure
        // that this board is really in play.
        return meta.currentStage().Number == 1 && Seen().clock == CombatClockState::ShurikenSpin &&
               Playtest::HeldShuriken();
    }));
    // Tells a hidden key from a missing one: BoardKey finds both, KeyShown accepts neither.
    ASSERT_TRUE(BoardKey().isEnabled()) << "the board carries its key";
    EXPECT_FALSE(KeyShown()) << "but keeps it hidden";

    // Tops the owned keys up to exactly three; a player with none gets AddKeys 3.
    ASSERT_TRUE(Engine::Commands().Execute(fmt::format("AddKeys {}", 3 - OwnedKeys())));
    PlayToTheEndScreen();
    // The panel may appear some time after the end screen, so it is given up to three seconds.
    ASSERT_TRUE(RunUntil([] { return Engine::Ui::IsShown(*Find(ChestRoomPanel)); }, 3));
    EXPECT_EQ(meta.offer().value, Kelmaro::OfferType::ChestRoom);
    CollectAndGoBack();

    ASSERT_TRUE(StartLevel());
    // The first board of a level would normally show its key, so a hidden one here is due to the
    // three owned keys and not to the board's place in the level.
    ASSERT_EQ(meta.currentStage().Number, 0);
    ASSERT_TRUE(BoardKey().isEnabled());
    EXPECT_FALSE(KeyShown()) << "three owned keys are the most";
}

} // namespace
