/*
 * Checks when the sling receives a shuriken and what state that shuriken is in. The fixture
 * replaces the shipped level with a small scene, and a test then arms the sling by writing the
 * combat clock and running a frame. What comes out is read from the grabbed entity and from the
 * group of all shurikens. Throws go through real pointer input, so they cover the way from screen
 * to sling as well.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

/// The booted game on a board of the test's own: a camera and the sling's anchor, turned away from straight up, with
/// no shuriken in it until the sling arms itself.
class ShurikenSpawnTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        // The anchor stands off the origin and is turned by 30 degrees, so a shuriken left at the
        // default position or an anchor left unturned would show in the checks.
        LoadScene(R"([
            {"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": {"Camera": {"orthographicSize": 10}}},
            {"name": "Anchor", "position": [1, -3], "rotation": 30, "components": {"GameObjectEntity": {
                "componentProcessors": [{"componentProcessor": "AddShurikenSpawnPointComponent"}]}}}])");
        RunFrames(1);
        BeginPlayWithOneShuriken();
    }

    void TearDown() override {
        // The time scale is static and outlives the fixture, so it is set back to 1 before the
        // next test can inherit it.
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    // The first argument is the clock's current state and the second the one before it. The frame
    // that follows lets the game's systems react, so the result can be read as soon as this
    // returns.
    void Arm() {
        game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
        RunFrames(1);
    }

    // Builds the configs in memory and puts an item on a new entity. The fixture's vectors own
    // both objects, because the entity and the item refer to them after this method returns.
    // Moving a unique_ptr leaves its object at the same address, so the Refs taken before the move
    // stay valid.
    void Buy(float biggerShurikenBonus) {
        auto skill = std::make_unique<Kelmaro::SkillConfig>();
        skill->skillType = Kelmaro::SkillType::BiggerShuriken;
        skill->bonus = biggerShurikenBonus;
        auto item = std::make_unique<Kelmaro::ItemConfig>();
        item->skillConfig = Engine::Ref<Kelmaro::SkillConfig>(*skill);
        game().CreateEntity().AddShopItem(Engine::Ref<Kelmaro::ItemConfig>(*item));
        skills.push_back(std::move(skill));
        items.push_back(std::move(item));
    }

    /// Presses at the anchor, drags straight down by its longest pull and lets go there.
    void PullAndLetGo() {
        const Engine::Vector3 anchor = Find("Anchor")->transform()->position();
        // With the anchor at (1, -3) the press lands at (1, -3.1) and the drag ends at (1, -6).
        // Each step gets a frame of its own, so that press, drag and release are seen one after
        // the other.
        host->PointerDown(ScreenAt(anchor + Engine::Vector3(0, -0.1f, 0)));
        RunFrames(1);
        host->PointerMove(ScreenAt(anchor + Engine::Vector3(0, -3, 0)));
        RunFrames(1);
        host->PointerUp(ScreenAt(anchor + Engine::Vector3(0, -3, 0)));
        RunFrames(1);
    }

    // Counts shurikens in flight as well as the one in the sling.
    static int Shurikens() { return static_cast<int>(game().GetGroup(GameMatcher::Shuriken()).count()); }
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }

    std::vector<std::unique_ptr<Kelmaro::SkillConfig>> skills;
    std::vector<std::unique_ptr<Kelmaro::ItemConfig>> items;
};

TEST_F(ShurikenSpawnTest, TheSlingHoldsAStillShurikenAtItsAnchorAsBigAsTheRunsItemsMakeIt) {
    struct Row {
        const char* what;
        std::vector<float> bought;
        float scale;
    };
    // Items bought for one row stay bought for the next, so the row without items has to come
    // first. In the second row 0.2 + 0.3 = 0.5 is added to the scale of 1, which gives 1.5.
    const Row rows[] = {
        {"no item leaves it as it is", {}, 1.0f},
        {"items whose bonuses sum to a half make it half as big again", {0.2f, 0.3f}, 1.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const float bonus : row.bought) {
            Buy(bonus);
        }
        Arm();
        const GameEntity held = game().grabbedEntity();
        ASSERT_TRUE(held.isShuriken());
        const Engine::Ref<Engine::Transform> transform = held.transform().instance;
        EXPECT_NEAR(transform->position().x, 1, 1e-4f);
        EXPECT_NEAR(transform->position().y, -3, 1e-4f);
        EXPECT_EQ(transform->localScale(), Engine::Vector3(row.scale));
        EXPECT_NEAR(Engine::AngleZ(Find("Anchor")->transform()->rotation()), 0, 1e-4f) << "the anchor points up";
        EXPECT_EQ(held.bounceCount().value, 0);
        EXPECT_TRUE(held.rigidbody2D().value->isKinematic());
        EXPECT_EQ(held.rigidbody2D().value->velocity(), Engine::Vector2(0, 0));
        EXPECT_TRUE(held.collider2D().value->enabled());

        // Back to the pool, so that the next row starts with an empty sling.
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IObjectPoolService>().Destroy(
            held.gameObject().instance);
        RunFrames(1);
    }
}

TEST_F(ShurikenSpawnTest, OutsidePlayOrWithAShurikenStillHeldNothingIsSpawned) {
    contexts().meta().ReplaceGameState(GameState::MainMenu, GameState::Gameplay);
    RunFrames(1);
    Arm();
    EXPECT_EQ(Shurikens(), 0);

    contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    RunFrames(1);
    Arm();
    // The second arming finds the sling full, so the count must stay at 1 rather than rise to 2.
    Arm();
    EXPECT_EQ(Shurikens(), 1) << "a short release leaves the same shuriken in the sling, to be aimed again";
}

TEST_F(ShurikenSpawnTest, EachThrowArmsTheSlingAgainWhileAmmunitionIsLeft) {
    game().shurikenCount().PermanentCount = 3;
    Arm();
    for (int thrown = 1; thrown <= 3; ++thrown) {
        SCOPED_TRACE(thrown);
        ASSERT_TRUE(game().grabbedEntity().isShuriken());
        PullAndLetGo();
        RunFrames(3);
        // Thrown shurikens still count, and a new one joins them while some are left: 1 + 1 = 2
        // after the first throw, 2 + 1 = 3 after the second, and 3 + 0 = 3 after the last.
        EXPECT_EQ(Shurikens(), thrown + (thrown < 3 ? 1 : 0));
    }
    EXPECT_FALSE(game().grabbedEntity().isEnabled());
    EXPECT_EQ(game().combatClock().current, CombatClockState::ShurikenFly) << "the last throw leaves the sling empty";
}

} // namespace
