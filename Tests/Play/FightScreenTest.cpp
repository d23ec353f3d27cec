/*
 * Sends one wave of three enemies to spots placed by the test and judges the pictures point by
 * point: bodies on the ground, free space in front of the hero, then a bullet on its way. The
 * scene, the spawn points and a bare player entity have to be there before the spawn request, and
 * the enemies have to have shown themselves before the clock is set to their attack. As the spots
 * are fixed numbers, the probes for the bodies are fixed world points too.
 */
#include "Tests/Play/FightStripTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

/// The shipped enemies drawn for real on the fight strip.
class FightScreenTest : public FightStripTest {
protected:
    // Hides the inherited `Capture` to put a prefix on the picture's name: `Wave` becomes
    // `Fight-Wave`.
    static std::unique_ptr<Bitmap> Capture(std::string_view screen) {
        return PictureTest::Capture(fmt::format("Fight-{}", screen));
    }

    static bool IsFlying() {
        // Goes by the object's name, so the bullet's template has to keep it.
        return std::ranges::any_of(FindObjectsOfType<Transform>(),
                                   [](const Ref<Transform>& transform) { return transform->name() == "Enemy Bullet"; });
    }
};

TEST_F(FightScreenTest, AWaveStandsOnTheGroundLineFacingTheHeroAndARangedEnemyShoots) {
    LoadScene(fmt::format(R"([{{"name": "Fight Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": {{"Camera": {{"orthographicSize": 9.6, "depth": 5, "backgroundColor": "{}"}}}}}},
        {{"name": "Spot 1", "position": [0.8, 4.6]}}, {{"name": "Spot 2", "position": [2.4, 4.6]}},
        {{"name": "Spot 3", "position": [4.0, 4.6]}}, {{"name": "Target", "position": [-3.4, 4.6]}}])",
                          Backdrop),
              "Strip");
    BeginPlay();
    GameContext& game = Contexts::sharedInstance().game();
    for (const char* name : {"Spot 1", "Spot 2", "Spot 3"}) {
        const GameEntity spot = game.CreateEntity();
        spot.ReplaceTransform(Find(name)->transform());
        spot.ReplaceSpawnPoint(Kelmaro::CharacterType::Enemy);
    }
    // A transform and the player flag are all that the target gets, which is enough for an enemy
    // to aim at.
    const GameEntity target = game.CreateEntity();
    target.isPlayer(true);
    target.ReplaceTransform(Find("Target")->transform());
    std::vector<Encounter> wave;
    for (const char* path :
         {"Templates/Enemies/Ranged.json", "Templates/Enemies/Melee.json", "Templates/Enemies/Default.json"}) {
        // The wave fills the spots from the right: Ranged stands at 4.0, Melee at 2.4 and Default
        // at 0.8.
        wave.push_back({Resources::Load<GameObject>(path), 10});
    }
    game.CreateEntity().ReplaceSpawnEnemyRequest(std::move(wave));
    // Each enemy shows itself a moment after its spawn, out of a puff of smoke.
    RunFor(Kelmaro::EnemySpawnBehaviour::SpawnDelay + 0.6);

    // The bars above the heads are looked at elsewhere; here only the bodies count.
    std::vector<Ref<GameObject>> bars;
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (transform->name() == "Health Bar" && transform->gameObject()->activeSelf()) {
            // Only bars that were active are noted, so the later loop switches on exactly those
            // that were switched off here.
            bars.push_back(transform->gameObject());
            transform->gameObject()->SetActive(false);
        }
    }
    ASSERT_EQ(bars.size(), 3U);
    RunFrames(1);
    const std::unique_ptr<Bitmap> standing = Capture("Wave");
    for (const Ref<GameObject>& bar : bars) {
        bar->SetActive(true);
    }
    for (const float x : {0.8f, 2.4f, 4.0f}) {
        // A flier hovers a little above its shadow.
        const bool low = Covered(*standing, {x, 4.9f, 0.0f}) || Covered(*standing, {x, 5.1f, 0.0f}) ||
                         Covered(*standing, {x, 5.3f, 0.0f});
        EXPECT_TRUE(low) << "an enemy stands on the ground at " << x;
        EXPECT_FALSE(Covered(*standing, {x, 6.4f, 0.0f})) << "and is no giant";
    }
    // A point between the hero at -3.4 and the nearest spot at 0.8 shows that the space between
    // them is empty.
    EXPECT_FALSE(Covered(*standing, {-1.0f, 4.9f, 0.0f}));

    // Set as if the enemies had just moved. The ranged enemy shoots when its place in the turn
    // comes, so the bullet is waited for.
    game.ReplaceCombatClock(Kelmaro::CombatClockState::EnemyAttack, Kelmaro::CombatClockState::EnemyMove);
    ASSERT_TRUE(RunUntil([] { return IsFlying(); }, 3));
    RunFor(0.2);
    const std::unique_ptr<Bitmap> shooting = Capture("Shot");
    // Read with no further run after the picture, so that the point looked up is where the bullet
    // was drawn.
    const Vector3 bullet = Find("Enemy Bullet")->transform()->position();
    EXPECT_LT(bullet.x, 4.0f) << "the bullet flies towards the hero";
    EXPECT_TRUE(Covered(*shooting, bullet));
}

} // namespace
