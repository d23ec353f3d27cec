/*
 * Spawns waves of enemies and bosses through the game's own spawn requests, drives their animators
 * and the hero's by hand, and checks the outcome in drawn pictures, animator states and logged
 * lines. The fixture builds the strip, starts play and brings in a hero, in that order; a test
 * then spawns, captures, triggers and lets time run. The two enemy tests go through `Zones` within
 * one booted game, so a wave has to be killed off before the next one is spawned. Animation
 * warnings are looked at last, which covers the whole test.
 */
#include "Tests/Play/FightStripTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <fmt/core.h>

#include <array>

using namespace Engine;

// Named, so that its helpers keep clear of other picture tests built in the same unit.
namespace EnemyRoster {
namespace {

// The height of the ground line in the world, where the shipped enemy spots lie as well. Probes
// are given as offsets from it, so 1.9 above the ground is y = 6.5.
constexpr float Ground = 4.6f;

// The order within `enemies` decides who stands where: a wave fills the spots from the right, so
// in the first zone Dragonfly takes the far spot, Boar the middle one and Slime the one nearest
// the hero.
struct Zone {
    const char* name;
    /// Each line-up holds one enemy of every kind, in the order a wave names them: a shooter that keeps to the back, a
    /// brute that strikes once it has walked up, and one that walks up and strikes each turn.
    std::array<const char*, 3> enemies;
    // Kept apart from `enemies`, since the boss is spawned in a wave of its own, in place of the
    // zone's second enemy.
    const char* boss;
};

// The zone names only label pictures and traces. The other names must match template files, since
// `TemplateOf` turns them into paths.
constexpr std::array<Zone, 3> Zones{{
    {"Pond", {"Dragonfly", "Boar", "Slime"}, "BossPanda"},
    {"Caves", {"Bat", "Golem", "Cinder"}, "BossDragon"},
    {"Peaks", {"Penguin", "Walrus", "Snowball"}, "BossYeti"},
}};

std::string TemplateOf(std::string_view name) {
    return fmt::format("Templates/Enemies/{}.json", name);
}

/// The shipped enemies and bosses of every zone drawn for real on the fight strip, in the game's own spots, as they
/// stand, strike and flinch. With PLONKY_SCREENSHOTS set to a folder, the pictures are also saved there, for people to
/// look at.
class EnemyRosterTest : public FightStripTest {
protected:
    // The base set-up has to finish first: it boots the game, and the scene loaded next names Core
    // as the parent of its container.
    void SetUp() override {
        FightStripTest::SetUp();
        // Doubled braces are fmt's escape for single ones; the one real placeholder takes
        // `Backdrop`, the colour that `Covered` compares with. An orthographic size of 9.6 shows
        // 19.2 units over 960 pixels, so one unit is 50 pixels.
        LoadScene(
            fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
            {{"name": "Fight Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": {{"Camera": {{"orthographicSize": 9.6, "depth": 5, "backgroundColor": "{}"}}}}}},
            {{"name": "Spots", "template": "Templates/Game/EnemySpawnPoints.json"}}])",
                        Backdrop),
            "Strip");
        BeginPlay();
        // The hero comes through the pool service once play has begun, and the frame after it lets
        // the game take the hero in before a test asks for `playerEntity()`.
        SceneContainer::Of("Core").Resolve<Kelmaro::Common::IObjectPoolService>().Create(
            Resources::Load<GameObject>("Templates/Player.json"), {-3.4f, Ground, 0.0f});
        RunFrames(1);
    }

    static GameContext& Game() { return Contexts::sharedInstance().game(); }

    /// The living enemies, nearest the hero first.
    static std::vector<GameEntity> Enemies() {
        // Killed enemies are left out because they may still be waiting for their release to the
        // pool.
        std::vector<GameEntity> enemies =
            Game()
                .GetGroup(GameMatcher::AllOf({GameMatcher::Enemy()}).NoneOf({GameMatcher::Killed()}))
                .GetEntities()
                .ToVector();
        // The hero stands at x = -3.4, left of the spots, so ascending x is ascending distance. As
        // a wave fills from the right, this is the reverse of the order in which the names were
        // given.
        std::ranges::sort(enemies, {}, [](GameEntity enemy) { return enemy.transform().instance->position().x; });
        return enemies;
    }

    // The strikes and flinches move this child, so its local position is the offset from rest that
    // the tests measure.
    static Ref<Transform> BodyOf(GameEntity enemy) { return enemy.transform().instance->Find("Body"); }

    /// Spawns the wave and waits until every enemy has shown itself out of its puff of smoke.
    void Spawn(const std::vector<std::string>& names) {
        std::vector<Encounter> wave;
        for (const std::string& name : names) {
            // The 10 is the coin reward, which nothing here looks at.
            wave.push_back({Resources::Load<GameObject>(TemplateOf(name)), 10});
        }
        // One request carries the whole wave, so that its enemies share out the spots. A request
        // for each name would start again from the rightmost spot.
        Game().CreateEntity().ReplaceSpawnEnemyRequest(std::move(wave));
        RunFor(Kelmaro::EnemySpawnBehaviour::SpawnDelay + 0.6);
        // Fewer enemies than names point to a wave larger than the number of spots, more to some
        // left over from an earlier wave.
        ASSERT_EQ(Enemies().size(), names.size());
    }

    /// Every enemy takes a deadly blow through the game's own damage, and the pool takes it back.
    void KillAll() {
        for (const GameEntity& enemy : Enemies()) {
            Game().CreateEntity().ReplaceDealDamageRequest(enemy, 100000);
        }
        // The wait outlasts the release delay, so the objects are back in the pool before the next
        // wave is asked for.
        RunFor(Kelmaro::EnemyDeathBehavior::ReleaseDelay + 0.5);
        EXPECT_TRUE(Enemies().empty());
    }

    static void Trigger(GameEntity character, const char* parameter) {
        // Only the animator is told, so the move can be seen without a turn of the fight and
        // without any loss of health.
        character.animator().value->SetTrigger(parameter);
    }

    /// Whether the picture shows anything in the column from the ground up to that height.
    static bool CoveredUpTo(const Bitmap& picture, float x, float height) {
        // A step of 0.05 is 2.5 pixels in the picture, and a single covered point is enough.
        for (float y = Ground + 0.05f; y <= Ground + height; y += 0.05f) {
            if (Covered(picture, {x, y, 0.0f})) {
                return true;
            }
        }
        return false;
    }

    /// The height of the body's picture in the world.
    static float HeightOf(GameEntity enemy) {
        const Ref<Transform> body = BodyOf(enemy);
        // The bounds are in the sprite's own units, so the scale is multiplied in to make enemies
        // of different scale comparable.
        return body->gameObject()->RequireComponent<SpriteRenderer>()->localBounds().height * body->lossyScale().y;
    }

    /// The lines that say an animator was sent a parameter it lacks or animates a part that is not there.
    std::vector<std::string> AnimationWarnings() const {
        // Goes through all that was logged so far, so one call at the end answers for all the
        // waves. The texts must stay in step with the engine's wording, or the search comes back
        // empty.
        std::vector<std::string> found;
        for (const std::string& line : logged) {
            if (line.find("has no parameter") != std::string::npos || line.find("finds nothing") != std::string::npos ||
                line.find("has no state") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(EnemyRosterTest, EveryZonesLineUpStandsOnTheGroundThenStrikesFlinchesAndDiesThroughItsOwnAnimator) {
    for (const Zone& zone : Zones) {
        SCOPED_TRACE(zone.name);
        Spawn({zone.enemies.begin(), zone.enemies.end()});
        // Taken once for the zone, so that the same entities in the same order are followed from
        // standing to the return to rest.
        const std::vector<GameEntity> enemies = Enemies();
        const std::unique_ptr<Bitmap> standing = Capture(fmt::format("Roster-{}", zone.name));
        for (const GameEntity& enemy : enemies) {
            const float x = enemy.transform().instance->position().x;
            EXPECT_TRUE(CoveredUpTo(*standing, x, 0.6f)) << "an enemy stands on the ground at " << x;
            // The bars are not hidden here, so this point has to stay clear of them as well as of
            // the body.
            EXPECT_FALSE(Covered(*standing, {x, Ground + 1.9f, 0.0f})) << "and is no giant";
            EXPECT_EQ(enemy.animator().value->currentState(), "Idle");
        }

        for (const GameEntity& enemy : enemies) {
            Trigger(enemy, "Attack");
        }
        RunFor(0.2);
        Capture(fmt::format("Roster-{}-Strike", zone.name));
        for (const GameEntity& enemy : enemies) {
            EXPECT_EQ(enemy.animator().value->currentState(), "Strike");
            // The state's name would also be right for a clip that moves nothing, hence the look
            // at the body's offset.
            EXPECT_GT(glm::length(BodyOf(enemy)->localPosition()), 0.1f) << "a strike is seen to move";
        }

        RunFor(1.0);
        for (const GameEntity& enemy : enemies) {
            EXPECT_EQ(enemy.animator().value->currentState(), "Idle");
            // Sent from Idle, so the hurt seen next cannot be mixed up with the tail of a strike.
            Trigger(enemy, "Damaged");
        }
        RunFor(0.05);
        Capture(fmt::format("Roster-{}-Hurt", zone.name));
        for (const GameEntity& enemy : enemies) {
            EXPECT_EQ(enemy.animator().value->currentState(), "Hurt");
            const Color tint = BodyOf(enemy)->gameObject()->RequireComponent<SpriteRenderer>()->color;
            // White has a green of 1, so a lower green is what turns the sprite red.
            EXPECT_LT(tint.g, 0.8f) << "a hit flashes red";
        }
        RunFor(0.6);
        for (const GameEntity& enemy : enemies) {
            EXPECT_EQ(enemy.animator().value->currentState(), "Idle");
            const Ref<Transform> body = BodyOf(enemy);
            EXPECT_EQ(body->gameObject()->RequireComponent<SpriteRenderer>()->color, Color::White());
            // The colour has to come back exactly, while the body may be a little off its place,
            // which leaves room for movement in Idle.
            EXPECT_LT(glm::length(body->localPosition()), 0.2f) << "back at rest";
        }
        KillAll();
    }
    EXPECT_THAT(AnimationWarnings(), testing::IsEmpty());
}

TEST_F(EnemyRosterTest, EachBossTowersOverItsZonesEnemiesWithItsBarsAboveItsHeadAndPlaysEveryTrigger) {
    for (const Zone& zone : Zones) {
        SCOPED_TRACE(zone.boss);
        // Named first, the boss gets the rightmost spot and so comes last in `Enemies()`, after
        // the zone's third enemy at index 0 and its first at index 1.
        Spawn({zone.boss, zone.enemies[0], zone.enemies[2]});
        const std::vector<GameEntity> enemies = Enemies();
        const GameEntity boss = enemies.back();
        const std::unique_ptr<Bitmap> standing = Capture(fmt::format("Roster-{}-Boss", zone.name));
        const float x = boss.transform().instance->position().x;
        EXPECT_TRUE(CoveredUpTo(*standing, x, 0.6f));
        for (const GameEntity& minion : {enemies[0], enemies[1]}) {
            EXPECT_GT(HeightOf(boss), 1.25f * HeightOf(minion)) << "a boss towers over the rest";
        }
        // The sprite's right edge is its middle plus the scaled right end of its bounds. With the
        // camera at x = 0, the limit of 540 pixels lies at x = 5.4.
        const float right = x + BodyOf(boss)->gameObject()->RequireComponent<SpriteRenderer>()->localBounds().max().x *
                                    BodyOf(boss)->lossyScale().x;
        EXPECT_LT(Camera::main()->WorldToScreenPoint({right, Ground, 0.0f}).x, 540.0f)
            << "even in the last spot it is all on screen";

        const Ref<SpriteRenderer> body = BodyOf(boss)->gameObject()->RequireComponent<SpriteRenderer>();
        const float head =
            body->transform()->position().y + body->localBounds().max().y * body->transform()->lossyScale().y;
        const Ref<Transform> bar = boss.transform().instance->Find("Views/Health Bar");
        EXPECT_GT(bar->position().y, head) << "the health bar clears the boss's head";
        EXPECT_LT(bar->position().y, head + 0.8f) << "and still belongs to it";

        // `Damaged` follows 0.15 s after `Attack`, so this also tries a hurt that may cut into a
        // strike.
        for (const char* parameter : {"Attack", "Damaged"}) {
            Trigger(boss, parameter);
            RunFor(0.15);
        }
        Capture(fmt::format("Roster-{}-BossHurt", zone.name));
        RunFor(1.0);
        EXPECT_EQ(boss.animator().value->currentState(), "Idle");
        KillAll();
    }
    EXPECT_THAT(AnimationWarnings(), testing::IsEmpty());
}

TEST_F(EnemyRosterTest, TheHeroAnswersEveryParameterThatTheFightSetsAndComesBackToRest) {
    const GameEntity hero = Game().playerEntity();
    ASSERT_TRUE(hero.isEnabled());
    const Ref<Animator> animator = hero.animator().value;
    const Ref<Transform> body = hero.transform().instance->Find("Body");
    Spawn({"Slime"});
    Capture("Roster-Hero-Idle");

    // Parameter and state need not share a name: `Damaged` leads to `Flinch`.
    const struct {
        const char* parameter;
        const char* state;
    } moves[] = {{"Attack", "Attack"}, {"Damaged", "Flinch"}, {"Dodge", "Dodge"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.parameter);
        animator->SetTrigger(move.parameter);
        RunFor(0.12);
        EXPECT_EQ(animator->currentState(), move.state);
        Capture(fmt::format("Roster-Hero-{}", move.state));
        EXPECT_GT(glm::length(body->localPosition()), 0.05f) << "seen to move";
        RunFor(0.8);
        EXPECT_EQ(animator->currentState(), "Idle");
    }

    // The run holds while the hero hops to the next wave.
    animator->SetTrigger("Run");
    // Unlike the moves above, the run does not end by itself: after 0.6 s it still holds, and it
    // takes `ResetTrigger` to bring Idle back.
    RunFor(0.6);
    EXPECT_EQ(animator->currentState(), "Run");
    animator->ResetTrigger("Run");
    RunFor(0.6);
    EXPECT_EQ(animator->currentState(), "Idle");

    // No state is checked for this amount; the picture and the search for warnings at the end are
    // what tell of it.
    animator->SetFloat("HurtAmount", 1.0f);
    RunFor(0.2);
    Capture("Roster-Hero-Hurt");
    // Comes last, since the hero is not expected to return to Idle from here.
    animator->SetTrigger("Died");
    RunFor(0.5);
    EXPECT_EQ(animator->currentState(), "KnockedOut");
    Capture("Roster-Hero-KnockedOut");
    EXPECT_THAT(AnimationWarnings(), testing::IsEmpty());
}

} // namespace
} // namespace EnemyRoster
