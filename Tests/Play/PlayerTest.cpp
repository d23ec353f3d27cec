/*
 * Apart from one plain table of damage sums, the tests here boot the game on a copy of its shipped
 * content and play the hero's side of a fight. The usual path is to load the strip, enter play so
 * that the hero is spawned, override its stats, put the combat clock on the player's attack and
 * let frames or seconds pass. Watchers on the game context record damage requests, clock
 * progressions and attack flags, which the tests compare with the expected turn. The order
 * matters: the spawn point has to exist before play begins, and stats have to be overridden after
 * it, since spawning sets them. A derived fixture renders the strip and counts coloured pixels
 * instead.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Combat/Components/CriticalHitRequestComponent.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Player/Services/PlayerService.h"
#include "_Game/Sources/Features/Player/Systems/PlayerAttackSystem.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

// Where the hero stands on the fight strip.
constexpr float SpawnX = -3.4f;
constexpr float GroundY = 4.6f;
// The shipped pacing of a shot: the wait before the bullet, its flight and the rest after it.
constexpr double ShotSeconds = 0.25 + 0.7 + 0.5;
// The wait between the start of the turn and its first shot.
constexpr double TurnStartSeconds = 0.25;

/// The booted game with a fight strip of the test's own: a player spawn point, and enemies placed by each test.
class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        // The stream is a temporary, so it is closed and the file complete at the end of this
        // statement, before the base set-up starts the game. The template's processor is what
        // makes an object of it an enemy.
        std::ofstream(content.path() / "Templates/TestFoe.json") << R"({"name": "Foe", "components": {
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddEnemyComponent"}]}}})";
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        // Subscribed only after the boot has succeeded: a failed assertion above leaves this
        // function early. Each request is copied into hits as it appears, so the record outlives
        // the request entity.
        Watch(GameMatcher::DealDamageRequest(), [this](GameEntity request) {
            hits.emplace_back(request.dealDamageRequest().target, request.dealDamageRequest().amount);
        });
        Watch(GameMatcher::ProgressCombatClockRequest(), [this](GameEntity) { ++clockProgressions; });
        Watch(GameMatcher::PlayerAttack(), [this](GameEntity) { ++attackAnimations; });
    }

    void TearDown() override {
        // The time scale belongs to the engine and not to the fixture, so a scale changed during a
        // test would otherwise carry over into the next one.
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    /// The fight strip with these further objects; the spawn point is marked as the level's scene would mark it.
    void LoadFight(std::string_view extra = "") {
        // Doubled braces come out of the format as single ones. The extra text is an argument, so
        // its own braces stay as they are. It lands right behind the last object of the array and
        // therefore has to be empty or begin with a comma.
        LoadScene(fmt::format(R"([
            {{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
            {{"name": "Spawn", "position": [{}, {}]}}
            {}])",
                              SpawnX, GroundY, extra));
        RunFrames(1);
        // This entity has a transform but no GameObject component, so Bullets() does not count it.
        // It lives in the game context, so a reset of that context ends it and the strip has to be
        // loaded again before the next run.
        const GameEntity spawn = game().CreateEntity();
        spawn.AddTransform(Find("Spawn")->transform());
        spawn.AddSpawnPoint(Kelmaro::CharacterType::Player);
    }

    /// An enemy standing on the strip, as a scene object with its entity.
    static std::string Foe(std::string_view name, float x) {
        // Begins with a comma so that several foes can be joined with + and handed to LoadFight as
        // they are. All stand at GroundY, so only x decides which of them is nearer to the hero.
        return fmt::format(R"(, {{"name": "{}", "template": "Templates/TestFoe.json", "position": [{}, {}]}})", name, x,
                           GroundY);
    }

    // Needs LoadFight, or another scene with a spawn point, to have run first. Calling it again
    // while already in play starts a fresh run: the old player entity is disabled and
    // playerEntity() yields a new one, so handles have to be fetched again.
    void EnterPlay() {
        core().Resolve<Kelmaro::GameStateService>().SetState(GameState::Gameplay);
        RunFrames(2);
    }

    /// The player, spawned, with a turn of `shots` bullets of 10 damage that never hit critically.
    GameEntity ArmedPlayer(int shots) {
        // The stats are replaced after the spawn because spawning writes them from the config and
        // the progress. With no upgrade, perk or item in play, 10 damage reaches the target as
        // exactly 10.
        EnterPlay();
        const GameEntity player = game().playerEntity();
        player.ReplaceDamage(10);
        player.ReplaceCritChance(0);
        player.ReplaceMultipleAttack(shots);
        return player;
    }

    // The first argument is the clock's current state. Setting it is all that starts a turn, so
    // the player and the enemies have to be in place beforehand.
    void StartTurn() { game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick); }

    /// The bullets in flight: the only entities that stand for a scene object without a bridge of their own.
    static int Bullets() {
        return game()
            .GetGroup(GameMatcher::AllOf({GameMatcher::GameObject()}).NoneOf({GameMatcher::Transform()}))
            .count();
    }

    /// The bullets' pictures in the scenes.
    static int BulletObjects() {
        // Looks at scene objects by name and not at entities, so it still finds a bullet whose
        // entity went with a context reset, which Bullets() can't see.
        return static_cast<int>(
            std::ranges::count_if(Engine::FindObjectsOfType<Engine::SpriteRenderer>(),
                                  [](const auto& r) { return r->gameObject()->name() == "PlayerBullet"; }));
    }

    /// The characters on the strip, whether an entity stands for them or not.
    static int Heroes() {
        return static_cast<int>(std::ranges::count_if(Engine::FindObjectsOfType<Engine::Animator>(), [](const auto& a) {
            return a->gameObject()->name() == "Player";
        }));
    }

    // Looks the entity up through its scene object at the time of the call. The result stands for
    // the object's present entity, which changes when the pool reuses the object.
    static GameEntity EntityOf(std::string_view name) { return GetEntityWithGameObject(game(), Find(name)); }

    template <class F>
    void Watch(const Engine::Entities::Matcher<GameEntity>& matcher, F react) {
        // Runs react whenever an entity enters the matcher's group. The callback is stored by
        // value, but the lambdas passed in SetUp capture the fixture itself, so the subscription
        // must not outlive it; _watch ties the two together.
        game().GetGroup(matcher).onEntityAdded.Add(&_watch,
                                                   [react](auto&, GameEntity entity, int, auto*) { react(entity); });
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static MetaContext& meta() { return contexts().meta(); }
    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }

    // Target and amount of each damage request, in the order they were raised; a test can thus
    // check the sequence of hits and not just their sum.
    std::vector<std::pair<GameEntity, int>> hits;
    int clockProgressions = 0;
    int attackAnimations = 0;

private:
    // Has to stay below hits and the counters. Members are destroyed in reverse order, so the
    // lifetime of the subscriptions ends before the fields their callbacks write to.
    Engine::Lifetime _watch;
};

// The rows fit (damage + upgrade) x (1 + perk + skill), rounded up and held at zero. With a perk
// of -1.5 the factor is -0.5 and 10 becomes -5, so 0 is expected. In the 1.1 x 10 row, single
// precision gives exactly 11, while a sum just above it would be rounded up to 12.
TEST(PlayerDamage, TheAttackIsRaisedByThePerkAndItemBoostsAndRoundedUpInSinglePrecision) {
    struct Row {
        int damage;
        int upgrade;
        float perk;
        float skill;
        int expected;
    };
    for (const Row& row : {
             Row{10, 2, 0.1f, 0.25f, 17}, // 1.35 x 12 = 16.2
             Row{10, 0, 0.0f, 0.0f, 10},
             Row{3, 0, 0.1f, 0.0f, 4},   // 3.3000002 goes up
             Row{10, 0, 0.0f, 0.1f, 11}, // in double precision 1.1 x 10 lies just above 11
             Row{10, 0, -1.5f, 0.0f, 0}, // never below nothing
             Row{-4, 2, 0.0f, 0.0f, 0},
         }) {
        EXPECT_EQ(Kelmaro::BoostedAttackDamage(row.damage, row.upgrade, row.perk, row.skill), row.expected)
            << row.damage << " + " << row.upgrade << " at " << row.perk << " and " << row.skill;
    }
}

TEST_F(PlayerTest, ABulletsDamageCarriesThePerkTheUpgradeTheItemsACriticalHitAndTheTargetsArmour) {
    LoadFight(Foe("Foe", 0));
    EnterPlay();
    // The first character level earns its attack perk of 10 %; the second flat damage upgrade adds 2.
    meta().ReplaceCharacterProgression(1, 0, 0, 0);
    // Flat upgrades count from zero, so 1 means that the second one is owned. With the base of 10
    // this makes the 12 in the sums below.
    meta().ReplaceSimpleUpgradeBaseDamage(1);
    Kelmaro::SkillConfig katanaSkill;
    katanaSkill.skillType = Kelmaro::SkillType::AttackBoost;
    katanaSkill.bonus = 0.25f;
    Kelmaro::ItemConfig katana;
    katana.skillConfig = Engine::Ref<Kelmaro::SkillConfig>(katanaSkill);
    game().CreateEntity().AddShopItem(Engine::Ref<Kelmaro::ItemConfig>(katana));

    const GameEntity player = game().playerEntity();
    player.ReplaceDamage(10);
    player.ReplaceCritDamageModifier(1);
    // Far above any damage dealt here. If the attacker's own armour were subtracted by mistake,
    // the result would drop to 0 instead of staying at 17.
    player.ReplaceArmor(100);
    const GameEntity foe = EntityOf("Foe");
    // The system is built and injected by hand so that its damage sum can be called directly,
    // without a turn of the clock and the waits of a shot.
    Kelmaro::PlayerAttackSystem attack(contexts());
    core().Inject(attack);
    const Kelmaro::PlayerService& service = core().Resolve<Kelmaro::PlayerService>();

    EXPECT_EQ(service.CalculateDamage(), 17) << "the views' figure: 1.35 x 12, rounded up";
    player.ReplaceCritChance(0);
    EXPECT_EQ(attack.CalculateDamage(foe), 17) << "the player's own armour plays no part";
    EXPECT_EQ(game().GetGroup(GameMatcher::CriticalHitRequest()).count(), 0);
    // A chance of 1 makes the critical hit certain, and it stays at 1 for the armour checks below.
    // These therefore start from 17 x (1 + 1) = 34, which gives 0 against 40 armour and 4 against
    // 30.
    player.ReplaceCritChance(1);
    EXPECT_EQ(attack.CalculateDamage(foe), 34) << "a critical hit doubles it at a modifier of 1";
    // Read before the armour checks attack again, so that the one request found belongs to the
    // single critical hit so far.
    const auto criticals = game().GetGroup(GameMatcher::CriticalHitRequest()).GetEntities();
    ASSERT_EQ(criticals.size(), 1u);
    EXPECT_EQ(criticals[0].criticalHitRequest().target, foe);
    foe.ReplaceArmor(40);
    EXPECT_EQ(attack.CalculateDamage(foe), 0) << "armour beyond the damage leaves nothing, never less";
    foe.ReplaceArmor(30);
    EXPECT_EQ(attack.CalculateDamage(foe), 4);

    player.Destroy();
    EXPECT_EQ(service.CalculateDamage(), 0) << "without a player there is no damage to show";
}

TEST_F(PlayerTest, EachRunStartsWithOneFreshCharacterOnTheSpawnPointWithTheStatsOfItsProgress) {
    LoadFight();
    // The first character level: 16 attack, 3 defence and 130 health before its perks of 10 % each; the second flat
    // health upgrade adds 20.
    meta().ReplaceCharacterProgression(1, 0, 0, 0);
    meta().ReplaceSimpleUpgradeMaxHealth(1);
    Kelmaro::PlayerConfig& config = core().Resolve<Kelmaro::PlayerConfig>();
    // Changed before play begins, since the stats are taken over at the spawn. The value 13 shows
    // the rounding: 10 % of it is 1.3, which becomes 2 when rounded up but would be 1 when rounded
    // to the nearest. Damage itself comes from the level's 16, as 17.6 rounded to 18.
    config.baseStats.damage = 13;
    config.baseStats.damageBonus = 3;
    EnterPlay();

    const GameEntity player = game().playerEntity();
    ASSERT_TRUE(player.isEnabled());
    const Engine::Ref<Engine::Transform> transform = player.transform().instance;
    EXPECT_NEAR(transform->position().x, SpawnX, 1e-4f);
    EXPECT_NEAR(transform->position().y, GroundY, 1e-4f);
    EXPECT_EQ(transform->localScale(), Engine::Vector3(1.0f));
    EXPECT_EQ(player.maxHealth().value, 143 + 20);
    EXPECT_EQ(player.health().value, 143 + 20);
    EXPECT_EQ(player.damage().value, 18) << "16 and 10 % of it, rounded";
    EXPECT_EQ(player.damageBonus().value, 2 + 3) << "10 % of 13, rounded up, and the base bonus";
    EXPECT_EQ(player.armor().value, 3);
    EXPECT_FLOAT_EQ(player.critChance().value, config.baseStats.critChance);
    EXPECT_EQ(player.critDamageModifier().value, config.baseStats.critDamageModifier);
    EXPECT_FLOAT_EQ(player.evasionChance().value, config.baseStats.evasionChance);
    EXPECT_FLOAT_EQ(player.lifesteal().value, static_cast<float>(config.baseStats.lifeSteal));
    EXPECT_EQ(player.multipleAttack().value, config.baseStats.multipleAttack);
    ASSERT_TRUE(player.hasAnimator());
    EXPECT_TRUE(game().vacuumProjectileStartPointEntity().isEnabled()) << "the hero carries its bullets' start";

    // A nearly dead hero makes the next check telling: 163 health afterwards can only come from a
    // fresh set of stats, not from values left over from this run.
    player.ReplaceHealth(3);
    EnterPlay();
    EXPECT_FALSE(player.isEnabled()) << "the last run's character went back to the pool";
    const GameEntity next = game().playerEntity();
    ASSERT_TRUE(next.isEnabled());
    EXPECT_EQ(next.health().value, 163);
    EXPECT_EQ(Heroes(), 1);

    // The way back to the menu ends the run's entities, the character's among them.
    Engine::FindObjectOfType<Kelmaro::GameController>()->Clear();
    game().Reset();
    // The reset also ended the spawn point's entity that LoadFight made, so the strip is loaded
    // anew before the next run.
    LoadFight();
    EnterPlay();
    ASSERT_TRUE(game().playerEntity().isEnabled());
    EXPECT_EQ(Heroes(), 1) << "the next run's character is the only one on the strip";
}

TEST_F(PlayerTest, ATurnShootsEveryBulletAtTheEnemyNearestAlongTheGroundAndThenPassesTheClockOnOnce) {
    // The foes stand 3 units to one side of the hero and 2 to the other. The nearer one is behind
    // it, so a choice by direction or by order in the scene would pick the wrong target.
    LoadFight(Foe("Far", SpawnX + 3) + Foe("Near", SpawnX - 2));
    ArmedPlayer(3);
    StartTurn();

    const double turn = TurnStartSeconds + 3 * ShotSeconds;
    // The turn lasts 0.25 + 3 x 1.45 = 4.6 seconds. This stops at 4.4, when the third bullet has
    // landed (at about 4.1) but its rest still runs; the next step goes on to 4.8. The margin of
    // 0.2 on either side absorbs the length of frames.
    RunFor(turn - 0.2);
    EXPECT_EQ(clockProgressions, 0) << "the last bullet's rest is not over";
    RunFor(0.4);
    EXPECT_EQ(clockProgressions, 1);
    RunFor(3);
    EXPECT_EQ(clockProgressions, 1) << "the turn ends once";

    const GameEntity near = EntityOf("Near");
    EXPECT_THAT(hits, testing::ElementsAre(std::pair(near, 10), std::pair(near, 10), std::pair(near, 10)));
    EXPECT_EQ(attackAnimations, 3);
    EXPECT_FALSE(game().playerEntity().isPlayerAttack()) << "each shot's animation was started";
    EXPECT_EQ(Bullets(), 0) << "no bullet is left";
}

TEST_F(PlayerTest, ATurnWithoutEnemiesEndsAtOnceAndOneForADeadPlayerNeverStarts) {
    LoadFight();
    const GameEntity player = ArmedPlayer(1);
    StartTurn();
    // Two frames are far shorter than the 0.25 seconds before a first shot, so the clock can only
    // have moved on because the turn was given up at once.
    RunFrames(2);
    EXPECT_EQ(clockProgressions, 1);
    EXPECT_THAT(logged, testing::Contains("No enemies"));
    EXPECT_EQ(game().combatClock().current, CombatClockState::EnemyKilledCheck);

    // An enemy is added so that the second half tests the dead player alone. Without one, the turn
    // could end for lack of targets and the clock would be passed on again.
    core().Resolve<Kelmaro::Common::IObjectPoolService>().Create(
        Engine::Resources::Load<Engine::GameObject>("Templates/TestFoe.json"), {0, GroundY, 0});
    player.isKilled(true);
    StartTurn();
    // A turn of one shot takes 1.7 seconds and this waits 3.15, long enough for a wrongly started
    // turn to show itself. The one progression still counted is that of the first half.
    RunFor(TurnStartSeconds + 2 * ShotSeconds);
    EXPECT_EQ(clockProgressions, 1);
    EXPECT_EQ(attackAnimations, 0);
    EXPECT_THAT(hits, testing::IsEmpty());
}

TEST_F(PlayerTest, ABulletWhoseTargetWentBackToThePoolHitsNothingNotEvenTheEnemyThatReusesTheObject) {
    LoadFight();
    Kelmaro::Common::IObjectPoolService& pool = core().Resolve<Kelmaro::Common::IObjectPoolService>();
    const Engine::Ref<Engine::GameObject> foeTemplate =
        Engine::Resources::Load<Engine::GameObject>("Templates/TestFoe.json");
    const Engine::Ref<Engine::GameObject> foe = pool.Create(foeTemplate, {SpawnX + 2, GroundY, 0});
    ArmedPlayer(1);
    StartTurn();
    // At 0.8 seconds the bullet, fired at 0.5, is 0.3 into its flight of 0.7. The target has to
    // vanish within that flight for the test to mean anything.
    RunFor(TurnStartSeconds + 0.25 + 0.3); // the bullet is on its way

    pool.Destroy(foe);
    RunFrames(1);
    // The new enemy stands at another place but is the same scene object. A bullet that remembered
    // only the object would take it for its target.
    const Engine::Ref<Engine::GameObject> reused = pool.Create(foeTemplate, {SpawnX + 1, GroundY, 0});
    ASSERT_EQ(reused, foe) << "the pool hands the same object to the next enemy";
    const GameEntity next = GetEntityWithGameObject(game(), reused);
    ASSERT_TRUE(next.isEnemy());

    // Brings the total to 2.25 seconds, past the landing at 1.2 and the end of the turn at 1.7, so
    // a late hit or a missing progression would be seen.
    RunFor(ShotSeconds);
    EXPECT_THAT(hits, testing::IsEmpty());
    EXPECT_EQ(clockProgressions, 1) << "the turn still ends";
    EXPECT_EQ(Bullets(), 0) << "the bullet is gone";
}

TEST_F(PlayerTest, ATurnStillUnderWayWhenTheRunEndsNeverPassesOnTheNextRunsClock) {
    LoadFight(Foe("Foe", 0));
    // Two shots, so that at the interruption a bullet is in flight and another is still to come;
    // neither may reach the next run.
    ArmedPlayer(2);
    StartTurn();
    RunFor(TurnStartSeconds + 0.25 + 0.3);

    Engine::FindObjectOfType<Kelmaro::GameController>()->Clear();
    game().Reset();
    // Counted by picture, because the reset has already removed the entities. It proves that the
    // old turn really was cut off in mid-flight.
    ASSERT_EQ(BulletObjects(), 1) << "its first bullet is on its way";
    // Stands for the next run's clock, in a state that is not the player's attack. About 2.35
    // seconds of the old turn would remain and the test waits 4.35, so a leftover of it would have
    // time to move this clock.
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    RunFor(3 * ShotSeconds);
    EXPECT_EQ(clockProgressions, 0);
    EXPECT_EQ(game().combatClock().current, CombatClockState::ShurikenSpin);
    EXPECT_THAT(hits, testing::IsEmpty());
    EXPECT_EQ(BulletObjects(), 0) << "and none of it is left";
}

TEST_F(PlayerTest, BuyingHealthInARunRaisesAndFillsThePlayersHealthAtOnce) {
    LoadFight();
    meta().ReplaceHealthBoostLevel(0);
    RunFrames(1); // without a player nothing happens
    EnterPlay();
    Kelmaro::SkillConfig heartSkill;
    heartSkill.skillType = Kelmaro::SkillType::MaxHealth;
    heartSkill.bonus = 0.125f;
    Kelmaro::ItemConfig heart;
    heart.skillConfig = Engine::Ref<Kelmaro::SkillConfig>(heartSkill);
    game().CreateEntity().AddShopItem(Engine::Ref<Kelmaro::ItemConfig>(heart));
    const GameEntity player = game().playerEntity();
    // Below the maximum, so that the checks can tell filling the health up from adding the bonus:
    // 40 + 12 would be 52, not 112.
    player.ReplaceHealth(40);

    // The level was already 0, so the rise is expected without any change of the number itself.
    meta().ReplaceHealthBoostLevel(0);
    RunFrames(1);
    EXPECT_EQ(player.maxHealth().value, 100 + 12) << "an eighth of 100 is 12.5, which rounds to the even 12";
    EXPECT_EQ(player.health().value, 112);
    // The item's share is taken from the 100 alone and the flat 10 is added afterwards. An eighth
    // of 110 would be 13.75 and lead to 124 instead of 122.
    meta().ReplaceSimpleUpgradeMaxHealth(0);
    RunFrames(1);
    EXPECT_EQ(player.maxHealth().value, 100 + 12 + 10) << "with the first flat health upgrade";
    EXPECT_EQ(player.health().value, 122);
}

/// The fight strip drawn for real, seen by a camera placed as the game places it. With PLONKY_SCREENSHOTS set to a
/// folder, the picture is also saved there.
class HeroScreenTest : public PictureTest<PlayerTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 200}; }

    void SetUp() override {
        PictureTest::SetUp();
        // Waits until the loading screen is gone, so that it can't cover the strip in the picture.
        ASSERT_TRUE(RunUntilLoadingScreenGone());
    }

    static std::unique_ptr<Engine::Bitmap> Capture(std::string_view name) {
        return PictureTest::Capture(fmt::format("Hero-{}", name));
    }

    /// The pixels of a colour in a box of the world, from its lower left to its upper right corner.
    static int Count(const Engine::Bitmap& picture, Engine::Vector3 from, Engine::Vector3 to,
                     const std::function<bool(Engine::Color)>& is) {
        const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
        const Engine::Vector3 low = camera->WorldToScreenPoint(from);
        const Engine::Vector3 high = camera->WorldToScreenPoint(to);
        int count = 0;
        for (int y = std::max(0, int(low.y)); y < std::min(picture.height(), int(high.y)); ++y) {
            for (int x = std::max(0, int(low.x)); x < std::min(picture.width(), int(high.x)); ++x) {
                count += is(picture.GetPixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Green has to be bright and lead both other channels by 0.2: (0.3, 0.6, 0.2) counts, while
    // white and grey don't, however bright they are.
    static bool IsFrogGreen(Engine::Color c) { return c.g > 0.45f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
    /// The steel of the shuriken in the hero's hand.
    static bool IsSteel(Engine::Color c) { return c.r > 0.45f && c.g > 0.45f && c.b > c.r + 0.1f; }
};

TEST_F(HeroScreenTest, TheHeroStandsOnItsSpotOnTheFightStripFacingTheEnemies) {
    // An orthographic size of 9.6 shows 19.2 units of height on 960 pixels, hence 50 pixels a
    // unit. The 540 pixels of width span x from -5.4 to 5.4, so the hero at -3.4 is in view.
    LoadFight(R"(, {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                    "components": {"Camera": {"orthographicSize": 9.6}}})");
    // Switches this part of the interface off so that its own colours can't get into the pixel
    // counts.
    Find("Menu Canvas/Gameplay")->SetActive(false);
    EnterPlay();
    RunFrames(2);
    const std::unique_ptr<Engine::Bitmap> picture = Capture("Standing");

    const Engine::Vector3 feet{SpawnX, GroundY, 0};
    // The box is 1.8 by 1.6 units, about 90 by 80 pixels. A limit of 300 is a small part of that,
    // which leaves room for changes in the artwork but not for a missing hero.
    const int green =
        Count(*picture, feet + Engine::Vector3(-0.9f, 0, 0), feet + Engine::Vector3(0.9f, 1.6f, 0), IsFrogGreen);
    EXPECT_GT(green, 300) << "a frog of about 1.5 by 1.4 units, at 50 pixels a unit";
    EXPECT_EQ(Count(*picture, feet + Engine::Vector3(1.5f, 0, 0), feet + Engine::Vector3(3, 1.6f, 0), IsFrogGreen), 0)
        << "and nothing of it beside its spot";
    // The two steel boxes mirror each other around the feet and leave out the middle 0.6 units,
    // where the body is. A hero facing the wrong way would swap the counts and fail both checks.
    const int steelAhead =
        Count(*picture, feet + Engine::Vector3(0.3f, 0, 0), feet + Engine::Vector3(1.1f, 1.6f, 0), IsSteel);
    const int steelBehind =
        Count(*picture, feet + Engine::Vector3(-1.1f, 0, 0), feet + Engine::Vector3(-0.3f, 1.6f, 0), IsSteel);
    EXPECT_GT(steelAhead, 10) << "the shuriken is held on the right, towards the enemies";
    EXPECT_EQ(steelBehind, 0);
}

TEST_F(PlayerTest, TheHerosLookFollowsItsHurtAndEachShotMakesItHop) {
    LoadFight(Foe("Foe", 0));
    const GameEntity player = ArmedPlayer(1);
    const Engine::Ref<Engine::Transform> hero = player.transform().instance;
    const Engine::Ref<Engine::SpriteRenderer> hurtFace =
        hero->Find("Body/Look/Green/HurtFace")->gameObject()->RequireComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(hurtFace->color.a, 0) << "unhurt";
    player.ReplaceHealth(player.maxHealth().value / 4);
    RunFrames(2);
    // The expected transparency is read from the animator and not written as a number, so the test
    // ties the face to the hurt value without fixing how that value follows from a quarter of the
    // health.
    const float hurt = player.animator().value->GetFloat("HurtAmount");
    EXPECT_GT(hurt, 0.5f);
    EXPECT_NEAR(hurtFace->color.a, hurt, 0.01f) << "the hurt face shows as much as the health feature says";
    player.ReplaceHealth(player.maxHealth().value);
    RunFrames(2);
    EXPECT_NEAR(hurtFace->color.a, 0, 0.01f);

    const Engine::Ref<Engine::Transform> body = hero->Find("Body");
    const Engine::Ref<Engine::Transform> held = hero->Find("Body/HeldShuriken");
    StartTurn();
    float highest = 0;
    bool threw = false;
    // Goes frame by frame, about 45 frames at 60 a second, because the hop and the empty hand last
    // only a moment. The highest point and the throw are kept as they pass; the checks after the
    // loop see just the final pose.
    for (double waited = 0; waited < TurnStartSeconds + 0.5; waited += 1.0 / 60) {
        RunFrames(1);
        highest = std::max(highest, body->localPosition().y);
        threw = threw || !held->gameObject()->activeSelf();
    }
    EXPECT_GT(highest, 0.2f) << "the hero hops as it shoots";
    EXPECT_TRUE(threw) << "the shuriken leaves its hand";
    EXPECT_TRUE(held->gameObject()->activeSelf()) << "and it draws the next";
    EXPECT_NEAR(body->localPosition().y, 0, 1e-3f) << "back on its feet";
}

TEST_F(PlayerTest, TheShippedSpawnPointPutsTheHeroOnTheFightStripsLeftEnd) {
    // Loads the shipped spawn template without LoadFight, so no spawn entity is made by hand and
    // the template has to bring its own.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Player Spawn", "template": "Templates/Game/PlayerSpawn.json"}])");
    RunFrames(1);
    EnterPlay();
    const GameEntity player = game().playerEntity();
    ASSERT_TRUE(player.isEnabled());
    // Written as plain numbers, equal to SpawnX and GroundY. If the shipped spawn point moves,
    // this fails and shows that the strip used by the other tests no longer matches the game.
    EXPECT_NEAR(player.transform().instance->position().x, -3.4f, 1e-4f);
    EXPECT_NEAR(player.transform().instance->position().y, 4.6f, 1e-4f);
}

} // namespace
