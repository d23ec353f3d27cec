#include "Tests/Play/GameTest.h"
#include "Tests/Play/ShippedBubbleSets.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace BubbleSetCourse {

// From the shipped sling configuration and the board's layout.
constexpr float MaxAimDistance = 2;
constexpr float MaxAimAngle = 60;
const Engine::Vector3 Anchor{0, -5.6f, 0};
// A throw, with everything it bursts, is over well within this many seconds; a layout that holds a bubble or a
// shuriken longer has trapped it.
constexpr double ThrowSeconds = 25;

/// The shipped board, loaded as a stage loads it, on which the real sling throws the real shurikens through each
/// shipped set: a fan of full pulls, each into a fresh copy of the set.
class BubbleSetCourseTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(LoadShippedBoard(R"(, {"name": "Coins Label", "position": [540, 1850, 0]})"));
        BeginPlayWithOneShuriken();
        _stage.waves = std::vector<DungeonWaveConfig>(1);
        _stage.waves[0].bubbleSet =
            Engine::Resources::Load<Engine::GameObject>(fmt::format("Templates/BubbleSets/Set{}.json", GetParam()));
        contexts().meta().ReplaceCurrentStage(0, Engine::Ref<Kelmaro::DungeonStageConfig>(&_stage));
        contexts().meta().ReplaceCurrentWave(0, Engine::Ref<DungeonWaveConfig>(&_stage.waves[0]));
    }

    void TearDown() override {
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    /// What the start of a stage does: a fresh set at the spawner, then the sling armed by its own spawn.
    void StartStage() {
        game().isSpawnAbsorbingItemsRequest(true);
        RunFrames(2);
        RunFor(0.2);
        game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
        RunFrames(2);
    }

    /// A full pull that leans `degrees` away from straight down; the throw goes the other way.
    void Throw(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Engine::Vector3 to = Anchor + MaxAimDistance * Engine::Vector3{std::sin(radians), -std::cos(radians), 0};
        host->PointerDown(ScreenAt(Anchor + Engine::Vector3{0, -0.1f, 0}));
        RunFrames(1);
        host->PointerMove(ScreenAt(to));
        RunFrames(2);
        host->PointerUp(ScreenAt(to));
        RunFrames(2);
    }

    /// The gates' multipliers multiplied together, and the splitters, of the set on the board.
    std::pair<size_t, size_t> GatesAndSplitters() {
        size_t product = 1;
        for (const GameEntity& gate : Entities(GameMatcher::GateMultiplier())) {
            product *= size_t(std::max(1, gate.gateMultiplier().multiplier));
        }
        return {product, Entities(GameMatcher::ShurikenSplitter()).size()};
    }

    /// Burst bubbles still on the board, with where each one is.
    std::string Unsettled() {
        std::string found;
        for (const GameEntity& bubble : Entities(GameMatcher::AllOf({GameMatcher::Bubble(), GameMatcher::Hit()}))) {
            if (bubble.isResetItem()) {
                continue;
            }
            const Engine::Vector3 at = bubble.transform().instance->position();
            found += fmt::format(" {} at ({:.2f}, {:.2f})", bubble.gameObject().instance->name(), at.x, at.y);
        }
        return found;
    }

    std::vector<GameEntity> Entities(const Engine::Entities::Matcher<GameEntity>& matcher) {
        std::vector<GameEntity> all;
        for (const GameEntity& entity : game().GetGroup(matcher).GetEntities(_buffer)) {
            all.push_back(entity);
        }
        return all;
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }

private:
    Kelmaro::DungeonStageConfig _stage;
    std::vector<GameEntity> _buffer;
};

// Each copy of the set, the first and one for each reset, brings its own gates and splitters. Going up, a shuriken
// passes each gate and each splitter once, and its fan may come down through the gates once more; a burst bubble falls
// through each gate once. Anything past that has been sent round again.
TEST_P(BubbleSetCourseTest, EveryThrowOfAFanEndsWithItsBurstBubblesCollectedAndNothingMultipliedPastItsGates) {
    int resets = 0;
    Engine::Lifetime watch;
    game().GetGroup(GameMatcher::BubbleResetRequest()).onEntityAdded.Add(&watch, [&](auto&, GameEntity, int, auto*) {
        ++resets;
    });
    int reached = 0;
    for (float angle = -MaxAimAngle + 5; angle <= MaxAimAngle - 5 + 0.01f; angle += 11) {
        SCOPED_TRACE(fmt::format("set {}, pull {} degrees", GetParam(), angle));
        StartStage();
        ASSERT_TRUE(game().isGrabbed()) << "the sling holds a shuriken";
        const auto [gates, splitters] = GatesAndSplitters();
        const size_t setSize = Entities(GameMatcher::Bubble()).size();
        resets = 0;
        Throw(angle);
        ASSERT_EQ(game().combatClock().current, CombatClockState::ShurikenFly) << "the pull threw";
        size_t shurikens = 0;
        size_t bubbles = 0;
        bool hit = false;
        const bool settled = RunUntil(
            [&] {
                shurikens = std::max(shurikens, Entities(GameMatcher::Shuriken()).size());
                bubbles = std::max(bubbles, Entities(GameMatcher::Bubble()).size());
                hit = hit || !Entities(GameMatcher::Hit()).empty();
                return game().combatClock().current != CombatClockState::ShurikenFly && Unsettled().empty();
            },
            ThrowSeconds);
        EXPECT_TRUE(settled) << "still on the board:" << Unsettled();
        const size_t copies = size_t(resets) + 1;
        EXPECT_LE(shurikens, copies * gates * gates * (splitters + 1)) << resets << " resets";
        EXPECT_LE(bubbles, copies * gates * setSize) << resets << " resets";
        reached += hit;
        if (!settled) {
            return;
        }
    }
    EXPECT_GT(reached, 0) << "some throw of the fan reaches the set";
}

INSTANTIATE_TEST_SUITE_P(Shipped, BubbleSetCourseTest, testing::ValuesIn(ShippedSetNumbers()));

} // namespace BubbleSetCourse
