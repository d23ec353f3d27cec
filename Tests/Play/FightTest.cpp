/*
 * Plays out the fight's rules on fighters made in code: damage and death, waves, enemy turns,
 * coins and ammunition. The usual path is to put components on entities, add a request or set the
 * combat clock, let time run, and read the changed components, triggers and log lines. `FightTest`
 * writes its own enemy configuration before the boot, so expected times and sums follow from the
 * constants at the top; `ShippedFightTest` keeps the shipped values and checks what a playable
 * fight needs of them. The readiness of the rewarded ad, which a test changes, is put back in
 * `TearDown`.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/RectTransform.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::EnemyType;
using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

// The figures that the expectations below are worked from.
constexpr int StepCount = 2;
// The time of one enemy's step. Enemies step one after the other, so a turn with three walkers
// takes 3 * 0.4 = 1.2 s.
constexpr float MoveDuration = 0.4f;
constexpr float MeleeWindUp = 0.3f;
constexpr float AfterAttack = 0.1f;
constexpr float BulletFlight = 0.5f;
// A reward is split by this: 25 makes two coins and a rest of 5.
constexpr int MoneyPerCoin = 10;
constexpr float DropDuration = 0.2f;
constexpr float CollectDelay = 0.3f;
constexpr float CollectDuration = 0.4f;
// 0.2 + 0.3 + 0.4 = 0.9 s from an enemy's death to the landing of its coins. The coin tests look
// shortly before and after this moment.
constexpr float CoinsLand = DropDuration + CollectDelay + CollectDuration;
// Goes into the player's configuration once the game has booted, not into the enemy file written
// before it.
constexpr float DeathDelay = 1.0f;

// `Idle` has no transitions, so no state change uses up a trigger: once fired it can still be read
// many frames later, until `ResetTriggers` clears it.
const char* const FighterController = R"({"type": "AnimatorController", "parameters": [
    {"name": "Damaged", "kind": "Trigger"}, {"name": "Died", "kind": "Trigger"}, {"name": "Attack", "kind": "Trigger"},
    {"name": "Dodge", "kind": "Trigger"}, {"name": "HurtAmount", "kind": "Float"}],
    "layers": [{"states": [{"name": "Idle"}]}]})";

/// The booted game in play with an enemy configuration of the test's own, and a fight strip of plain objects.
class FightTest : public GameTest {
protected:
    // The order matters: the shipped content is copied, the enemy configuration in the copy is
    // overwritten, and only then does the base set-up boot the game that reads it.
    void SetUp() override {
        UseCopyOfShippedContent();
        // A move vector of -1 along x makes a step one unit to the left, so positions can be
        // worked out by hand, and an ammunition probability of 100 makes every drop certain.
        WriteContent("Config/EnemyConfig.json",
                     fmt::format(R"({{"type": "EnemyConfig", "stepCount": {}, "moveDuration": {},
            "MoveVector": [-1, 0, 0], "rangeAttackBulletDuration": {}, "meleeAttackDuration": {},
            "afterAttackDelay": {}, "enemyBulletTemplate": "Templates/Enemies/EnemyBullet.json",
            "bulletExplosionTemplate": "Templates/Enemies/BulletExplosion.json",
            "coinRewardTemplate": "Templates/Enemies/Coin.json", "moneyPerCoin": {}, "dropCoinsRadius": 0.5,
            "dropDuration": {}, "collectDelay": {}, "collectDuration": {},
            "ammoDropTemplate": "Templates/Enemies/AmmoDrop.json", "ammoDropProbability": 100, "MaxAmmoCount": 3,
            "enemyTemplateScale": [1.5, 1.5, 1]}})",
                                 StepCount, MoveDuration, BulletFlight, MeleeWindUp, AfterAttack, MoneyPerCoin,
                                 DropDuration, CollectDelay, CollectDuration));
        WriteContent("Templates/Fighter.json", R"({"name": "Fighter"})");
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        // This and the next look-up need the booted Core container, so they cannot move ahead of
        // the wait.
        gameState = &core().Resolve<Kelmaro::GameStateService>();
        core().Resolve<Kelmaro::PlayerConfig>().deathEndScreenDelay = DeathDelay;
        // Waves are dropped outside play, so play has to be entered first; the frame lets the
        // change take effect before a test adds anything.
        gameState->SetState(GameState::Gameplay);
        RunFrames(1);
    }

    void TearDown() override {
        // One test ends with the rewarded ad switched off, so it is switched on again for those
        // that follow.
        Engine::Publisher::Ads::SetRewardedReady(true);
        GameTest::TearDown();
    }

    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    static GameContext& game() { return Contexts::sharedInstance().game(); }
    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }

    /// A character on a plain scene object at `position`, with an animator that knows the fight's parameters.
    GameEntity Fighter(const std::string& name, Engine::Vector3 position, int health) {
        // The name serves as the object's name, as the scene's name and as the key for `Find`. It
        // goes into the JSON as it stands, so it must hold nothing that needs escaping.
        LoadScene(fmt::format(R"([{{"name": "{}", "position": [{}, {}, {}],
            "components": {{"Animator": {{"controller": {}}}}}}}])",
                              name, position.x, position.y, position.z, FighterController),
                  name);
        const Engine::Ref<Engine::GameObject> object = Find(name);
        // The entity is put together by hand, with no spawn request behind it, so there is no
        // spawn delay to wait for and no scale taken from the configuration.
        const GameEntity entity = game().CreateEntity();
        entity.ReplaceGameObject(object);
        entity.ReplaceTransform(object->transform());
        entity.ReplaceAnimator(object->GetComponent<Engine::Animator>());
        entity.ReplaceMaxHealth(health);
        entity.ReplaceHealth(health);
        return entity;
    }

    // Armour and evasion are set after the arrival as well. Both default to none, so a blow lands
    // in full unless a test says otherwise.
    GameEntity Player(int health, int armor = 0, float evasion = 0.0f) {
        const GameEntity player = Fighter("Fighting Hero", {-3.4f, 4.6f, 0.0f}, health);
        player.isPlayer(true);
        RunFrames(1); // the arriving player is given the health of its progress first
        player.ReplaceMaxHealth(health);
        player.ReplaceHealth(health);
        player.ReplaceArmor(armor);
        player.ReplaceEvasionChance(evasion);
        return player;
    }

    // Starts with 30 health and no steps done, so a melee enemy made here does not strike until it
    // has walked or a test sets its steps. It has no coin reward; the coin tests add one.
    GameEntity Enemy(const std::string& name, float x, EnemyType type, int damage) {
        const GameEntity enemy = Fighter(name, {x, 4.6f, 0.0f}, 30);
        enemy.isEnemy(true);
        enemy.ReplaceEnemyType(type);
        enemy.ReplaceDamage(damage);
        enemy.ReplaceStepsDone(0);
        return enemy;
    }

    // The target changes only once frames run and the request is handled. A negative amount heals.
    static void Damage(GameEntity target, int amount) {
        game().CreateEntity().ReplaceDealDamageRequest(target, amount);
    }

    static bool Triggered(GameEntity entity, const char* trigger) { return entity.animator().value->GetBool(trigger); }

    // Needed between cases, because a trigger fired in one would still read as set in the next.
    static void ResetTriggers(GameEntity entity) {
        for (const char* trigger : {"Damaged", "Died", "Attack", "Dodge"}) {
            entity.animator().value->ResetTrigger(trigger);
        }
    }

    static float X(GameEntity entity) { return entity.transform().instance->position().x; }

    // Gives 0 both when the round has no resources yet and when they hold no entry for the
    // currency, so callers need not tell the two apart.
    static int Coins() {
        if (!meta().hasRoundResources()) {
            return 0;
        }
        const auto& values = meta().roundResources().values;
        const auto found = values.find(Kelmaro::ResourceType::SoftCurrency);
        return found == values.end() ? 0 : found->second;
    }

    // Counts over all that was logged so far. To judge one turn, a test takes the count beforehand
    // and looks at the difference.
    size_t LinesWith(std::string_view text) const {
        return static_cast<size_t>(std::ranges::count_if(
            logged, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    /// Leaves the player's side alone: its attack turn and its arrival at the start of each run.
    static void HoldPlayerFeature() {
        // The system is picked out of the members by its type. Only its reactive systems are
        // switched off; the player entity itself still takes damage, dodges and dies.
        for (const auto& member : core().Resolve<Kelmaro::VariableStepSystems>().members()) {
            if (auto* player = dynamic_cast<Kelmaro::PlayerSystem*>(member.get())) {
                player->DeactivateReactiveSystems();
            }
        }
    }

    /// Starts a turn as the clock's progression would.
    static void EnterClock(CombatClockState current, CombatClockState previous) {
        game().ReplaceCombatClock(current, previous);
    }

    // Not owned: it points to the service inside the Core container and is set anew in each
    // `SetUp`.
    Kelmaro::GameStateService* gameState = nullptr;
};

TEST_F(FightTest, DamageKeepsHealthBetweenNoneAndTheMaximumAndShowsTheHurt) {
    struct Case {
        int health;
        int amount;
        int after;
        const char* trigger;
    };
    const GameEntity slime = Enemy("Slime", 2.0f, EnemyType::Default, 5);
    // 10 - 3 = 7; a blow of 0 still shows the hurt; 4 + 10 stops at the maximum of 10; 4 + 3 = 7;
    // 10 - 25 stops at 0 and shows the death instead of the hurt. The deadly case has to stay
    // last, since the checks after the loop read what it leaves behind.
    for (const Case& hit : {Case{10, 3, 7, "Damaged"}, Case{10, 0, 10, "Damaged"}, Case{4, -10, 10, nullptr},
                            Case{4, -3, 7, nullptr}, Case{10, 25, 0, "Died"}}) {
        // Health, killed flag and triggers are all put back, so that one entity can go through the
        // cases without marks from the one before.
        slime.ReplaceMaxHealth(10);
        slime.ReplaceHealth(hit.health);
        slime.isKilled(false);
        ResetTriggers(slime);
        Damage(slime, hit.amount);
        RunFrames(1);
        EXPECT_EQ(slime.health().value, hit.after) << hit.health << " - " << hit.amount;
        for (const char* trigger : {"Damaged", "Died"}) {
            // A heal expects neither trigger, and a deadly blow expects `Died` without `Damaged`.
            const bool expected = hit.trigger != nullptr && std::string_view(trigger) == hit.trigger;
            EXPECT_EQ(Triggered(slime, trigger), expected) << trigger << " after " << hit.health << " - " << hit.amount;
        }
    }
    EXPECT_TRUE(slime.isKilled()) << "an enemy at 0 dies in the run that hurt it";
    // Five requests went to the slime, but only the last one killed it.
    EXPECT_EQ(game().killedEnemies().value, 1);

    const GameEntity crate = game().CreateEntity();
    Damage(crate, 5);
    // The target is destroyed while its request is still waiting, so the next frame has to cope
    // with a blow to an entity that is gone.
    const GameEntity gone = game().CreateEntity();
    gone.ReplaceHealth(5);
    Damage(gone, 5);
    gone.Destroy();
    RunFrames(1);
    EXPECT_FALSE(crate.hasHealth()) << "a target without health is left alone";
}

TEST_F(FightTest, ThePlayersHurtSoundPlaysAtEveryHitEvenOneTheArmourTookButNotAtAHeal) {
    const GameEntity player = Player(20);
    const GameEntity slime = Enemy("Quiet Slime", 1.0f, EnemyType::Default, 1);
    // The waits follow the clip's real length, so a longer sound in the content does not make one
    // case run into the next.
    const float hurtLength = core().Resolve<Kelmaro::PlayerConfig>().damageReceivedClip->length();
    // The hurt sound is a one-shot of the shared effects source, which plays nothing else in this fight.
    const Engine::Ref<Engine::AudioSource> effects = core().Resolve<Kelmaro::AudioPoolService>().globalSource;
    // Silence comes first: `isPlaying` can tell of a new sound only if none is left over.
    RunFor(hurtLength + 0.1);
    ASSERT_FALSE(effects->isPlaying());
    // A 0 stands for a blow that the armour took whole, which still sends a request. The sound
    // thus goes by the request and its sign, not by the health that was lost.
    for (const auto& [target, amount, sounds] : {std::tuple{slime, 3, false}, std::tuple{player, -4, false},
                                                 std::tuple{player, 0, true}, std::tuple{player, 5, true}}) {
        Damage(target, amount);
        RunFrames(1);
        EXPECT_EQ(effects->isPlaying(), sounds) << amount << (target == player ? " on the player" : " on an enemy");
        RunFor(hurtLength + 0.1);
    }
}

TEST_F(FightTest, DamageEndsTheEffectsThatEndOnDamageButHealingDoesNot) {
    Kelmaro::StatusEffectConfig shield;
    shield.name("Shield");
    shield.actions = {{Kelmaro::StatusEffectActionType::RemoveOnDamageTaken, 0}};
    Kelmaro::StatusEffectConfig burn;
    burn.name("Burn");
    burn.actions = {{Kelmaro::StatusEffectActionType::Damage, 2}};
    const GameEntity bearer = Enemy("Bearer", 1.0f, EnemyType::Default, 1);
    // The burn lies between two shields, so both have to be found on either side of an entry that
    // stays. The counters 0, 1 and 2 tell the entries apart afterwards.
    bearer.ReplaceStatusEffects({{shield, 0}, {burn, 1}, {shield, 2}});

    // A heal uses the same request with a negative amount, and must not pass for damage taken.
    Damage(bearer, -2);
    RunFrames(1);
    EXPECT_EQ(bearer.statusEffects().value.size(), 3U);

    Damage(bearer, 1);
    RunFrames(1);
    ASSERT_EQ(bearer.statusEffects().value.size(), 1U);
    EXPECT_EQ(bearer.statusEffects().value[0].config->name(), "Burn");
    // The counter is still 1, so what is left is the burn that was put in, unchanged by the
    // removals around it.
    EXPECT_EQ(bearer.statusEffects().value[0].durationCounter, 1);
}

TEST_F(FightTest, TheFlashLightsUpAtEveryRequestAndFadesOnGameTime) {
    // The flash starts with an alpha of 0, is lit to 0.8 by a request and loses 2 a second from
    // there.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Flash", "components": {"SpriteRenderer": {"color": "#ffffff00"},
                   "TakeDamageWidget": {"takeDamageRenderer": ".", "damageAlpha": 0.8, "damageFalloutSpeed": 2},
                   "GameObjectEntity": {}}}])",
              "Flash");
    RunFrames(1);
    const Engine::Ref<Engine::SpriteRenderer> flash = Find<Engine::SpriteRenderer>("Flash");
    const GameEntity enemy = Enemy("Healed", 1.0f, EnemyType::Default, 1);
    Damage(enemy, -3);
    RunFrames(1);
    // Part of the fade may already be taken off in the frame that lights it, so this value is
    // checked as a range, and the later one is measured from it.
    const float lit = flash->color.a;
    EXPECT_GT(lit, 0.7f) << "healing lights it up as well";
    EXPECT_LE(lit, 0.8f);
    RunFor(0.2f);
    // 0.2 s at 2 a second takes off 0.4, for example from 0.8 to 0.4. The tolerance allows for
    // time that runs in whole frames.
    EXPECT_NEAR(flash->color.a, lit - 2 * 0.2f, 0.05f);
    RunFor(1.0f);
    // From about 0.4, one more second takes off 2 and ends near -1.6.
    EXPECT_LT(flash->color.a, 0.0f) << "nothing holds it at 0";

    Damage(enemy, 2);
    RunFrames(1);
    // The alpha was far below 0 before this hit, so a request must set it afresh; adding 0.8 to
    // -1.6 would leave the flash unseen.
    EXPECT_GT(flash->color.a, 0.7f) << "and so does damage to an enemy";
}

TEST_F(FightTest, ThePlayerDiesAfterItsDeathIsShownAndThenLosesOrIsOfferedTheRevive) {
    struct Case {
        bool adReady;
        bool reviveUsed;
        GameState state;
        GameSubState subState;
    };
    const GameEntity player = Player(20);
    // Each case enters play again, which would spawn a character of its own in place of this one.
    HoldPlayerFeature();
    // The revive is offered only with an ad ready and no revive used so far; the state then stays
    // Gameplay and only the sub state changes. If either condition fails, the game is over.
    for (const Case& death : {Case{true, false, GameState::Gameplay, GameSubState::Revive},
                              Case{true, true, GameState::GameOver, GameSubState::None},
                              Case{false, false, GameState::GameOver, GameSubState::None}}) {
        // The case before ended with a dead player and a failed game, so state, sub state, result,
        // flags, health and triggers are all set again. The frame at the end of this block lets
        // them settle before the blow.
        gameState->SetState(GameState::Gameplay);
        gameState->SetSubState(GameSubState::None);
        gameState->SetGameResult(GameResult::None);
        game().isReviveCounter(death.reviveUsed);
        Engine::Publisher::Ads::SetRewardedReady(death.adReady);
        player.isKilled(false);
        player.ReplaceHealth(2);
        ResetTriggers(player);
        RunFrames(1);

        // 2 - 5 stops at 0 and fires `Died` in the same frame, while the killed flag follows only
        // after the delay of 1 s: it is still unset at 0.8 s and set by 1.2 s.
        Damage(player, 5);
        RunFrames(1);
        EXPECT_EQ(player.health().value, 0);
        EXPECT_TRUE(Triggered(player, "Died"));
        EXPECT_FALSE(Triggered(player, "Damaged"));
        RunFor(DeathDelay - 0.2f);
        EXPECT_FALSE(player.isKilled()) << "the death is shown first";
        EXPECT_EQ(gameState->CurrentGameResult(), GameResult::None);
        RunFor(0.4f);
        EXPECT_TRUE(player.isKilled());
        EXPECT_EQ(gameState->CurrentState(), death.state) << death.adReady << death.reviveUsed;
        EXPECT_EQ(gameState->CurrentSubState(), death.subState) << death.adReady << death.reviveUsed;
        // The result is a failure even while the revive is on offer, so it is the sub state that
        // tells whether the run may go on.
        EXPECT_EQ(gameState->CurrentGameResult(), GameResult::Failure);
    }
    EXPECT_FALSE(game().hasKilledEnemies()) << "the player is no enemy";
}

TEST_F(FightTest, ADeathThatNoLongerHoldsOrComesAfterTheLevelChangesNothing) {
    const GameEntity player = Player(20);
    Damage(player, 20);
    RunFrames(1);
    // What counts is the health at the end of the delay: it is 20 again by then, so the killed
    // flag stays unset and no revive is offered.
    player.ReplaceHealth(20); // revived while the death was shown
    RunFor(DeathDelay + 0.2f);
    EXPECT_FALSE(player.isKilled());
    EXPECT_EQ(gameState->CurrentSubState(), GameSubState::None);

    // The level is over and won before the second deadly blow. The player still gets the killed
    // flag, but the state and the result have to stay as they are.
    gameState->SetState(GameState::GameOver);
    gameState->SetGameResult(GameResult::Success);
    RunFrames(1);
    Damage(player, 20);
    RunFor(DeathDelay + 0.2f);
    EXPECT_TRUE(player.isKilled());
    EXPECT_EQ(gameState->CurrentState(), GameState::GameOver);
    EXPECT_EQ(gameState->CurrentGameResult(), GameResult::Success) << "a level already won stays won";
}

TEST_F(FightTest, AWaveTakesTheEnemySpawnPointsFromTheRightWithItsRewards) {
    // The points are made in the order 4, -1, 2, so that the order of creation cannot pass for the
    // order from the right, 4, 2, -1. The hero's point at 5 lies furthest right and would be taken
    // first if its type were ignored.
    LoadScene(R"([{"name": "P4", "position": [4, 4.6]}, {"name": "P-1", "position": [-1, 4.6]},
                  {"name": "P2", "position": [2, 4.6]}, {"name": "Hero Spot", "position": [5, 4.6]}])",
              "Strip");
    for (const auto& [name, type] :
         {std::pair{"P4", Kelmaro::CharacterType::Enemy}, std::pair{"P-1", Kelmaro::CharacterType::Enemy},
          std::pair{"P2", Kelmaro::CharacterType::Enemy}, std::pair{"Hero Spot", Kelmaro::CharacterType::Player}}) {
        const GameEntity point = game().CreateEntity();
        point.ReplaceTransform(Find(name)->transform());
        point.ReplaceSpawnPoint(type);
    }
    const auto wave = [](std::initializer_list<const char*> templates) {
        std::vector<Encounter> encounters;
        for (const char* path : templates) {
            encounters.push_back({Engine::Resources::Load<Engine::GameObject>(path), 20});
        }
        game().CreateEntity().ReplaceSpawnEnemyRequest(std::move(encounters));
    };

    gameState->SetState(GameState::MainMenu);
    RunFrames(1);
    wave({"Templates/Enemies/Default.json"});
    RunFrames(1);
    // Play begins after a frame has passed with the request in the menu. If the wave had merely
    // been kept waiting, its enemy would appear now.
    gameState->SetState(GameState::Gameplay);
    RunFrames(2);
    EXPECT_EQ(game().GetGroup(GameMatcher::Enemy()).count(), 0) << "a wave outside play is dropped";

    wave({"Templates/Enemies/Default.json", "Templates/Enemies/Melee.json", "Templates/Enemies/Ranged.json"});
    RunFrames(1);
    std::vector<GameEntity> enemies = game().GetGroup(GameMatcher::Enemy()).GetEntities().ToVector();
    ASSERT_EQ(enemies.size(), 3U);
    // Sorted from the right to line up with the order of the wave, so the check does not lean on
    // the order within the group.
    std::ranges::sort(enemies, std::greater<>(), &FightTest::X);
    const EnemyType types[] = {EnemyType::Default, EnemyType::Melee, EnemyType::Ranged};
    const float xs[] = {4.0f, 2.0f, -1.0f};
    for (size_t i = 0; i < 3; ++i) {
        const GameEntity enemy = enemies[i];
        EXPECT_EQ(X(enemy), xs[i]);
        EXPECT_EQ(enemy.enemyType().Value, types[i]) << i;
        EXPECT_EQ(enemy.enemyCoinReward().value, 20) << "no gold perk: the reward as it stands";
        EXPECT_EQ(enemy.stepsDone().Value, 0);
        EXPECT_GT(enemy.damage().value, 0);
        EXPECT_TRUE(enemy.hasAnimator() && enemy.animator().value);
        EXPECT_EQ(enemy.transform().instance->localScale(), Engine::Vector3(1.5f, 1.5f, 1.0f));
    }
    // The dropped wave named the same enemy, so a count of exactly 1 also shows that it never got
    // as far as this line.
    EXPECT_EQ(LinesWith("Slime no enemyType assigned"), 1U) << "the default enemy still fights, with a line naming it";

    // Four enemies for three points: three appear, and the error tells of the shortage. The first
    // three are still alive, so the count is 3 + 3 = 6, and a point can be used again while an
    // enemy stands on it.
    wave({"Templates/Enemies/Ranged.json", "Templates/Enemies/Ranged.json", "Templates/Enemies/Ranged.json",
          "Templates/Enemies/Ranged.json"});
    RunFrames(1);
    EXPECT_EQ(game().GetGroup(GameMatcher::Enemy()).count(), 6) << "the three that fit";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("only 3 enemy spawn points")));
}

TEST_F(FightTest, EnemiesWalkOneAfterTheOtherNearestFirstAndTheTurnMovesTheClockOnce) {
    Player(100);
    // Made with the farthest first, so that walking in order of creation would be noticed. The
    // shooter is 4 from the player, between Mid and Far.
    const GameEntity far = Enemy("Far", 1.6f, EnemyType::Default, 1);  // 5 from the player
    const GameEntity near = Enemy("Near", -1.4f, EnemyType::Melee, 1); // 2
    const GameEntity mid = Enemy("Mid", -0.4f, EnemyType::Default, 1); // 3
    const GameEntity shooter = Enemy("Shooter", 0.6f, EnemyType::Ranged, 1);
    const size_t attacksBefore = LinesWith("New Clock state: EnemyAttack");

    // Near steps until 0.4 s, Mid until 0.8 s and Far until 1.2 s; the shooter adds no time
    // although it is nearer than Far. The checks fall at 0.2, 0.5, 0.9 and 1.4 s.
    EnterClock(CombatClockState::EnemyMove, CombatClockState::EnemyKilledCheck);
    RunFor(MoveDuration / 2);
    EXPECT_LT(X(near), -1.4f);
    EXPECT_GT(X(near), -2.4f);
    EXPECT_EQ(X(mid), -0.4f) << "the next waits for the one before";
    RunFor(MoveDuration / 2 + 0.1f);
    EXPECT_FLOAT_EQ(X(near), -2.4f);
    EXPECT_EQ(near.stepsDone().Value, 1);
    RunFor(MoveDuration);
    EXPECT_FLOAT_EQ(X(mid), -1.4f);
    // At 0.9 s Far is still on its way, so the clock has to wait even though two enemies have
    // arrived.
    EXPECT_EQ(game().combatClock().current, CombatClockState::EnemyMove);
    RunFor(MoveDuration + 0.1f);
    EXPECT_FLOAT_EQ(X(far), 0.6f);
    EXPECT_EQ(X(shooter), 0.6f) << "a ranged enemy keeps its place";
    EXPECT_EQ(shooter.stepsDone().Value, 0);
    // One line for the whole turn, not one for each enemy that arrives.
    EXPECT_EQ(LinesWith("New Clock state: EnemyAttack") - attacksBefore, 1U);
    EXPECT_NE(game().combatClock().current, CombatClockState::EnemyMove);

    // Near has done one step. The first of these turns brings it to the two allowed, and the
    // second must leave it there: -1.4 - 2 = -3.4. Each turn is let run to the player's attack
    // before the next is set, so no walk is cut short.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(RunUntil([] { return game().combatClock().current == CombatClockState::PlayerAttack; }));
        EnterClock(CombatClockState::EnemyMove, CombatClockState::EnemyKilledCheck);
        RunFrames(1);
    }
    ASSERT_TRUE(RunUntil([] { return game().combatClock().current == CombatClockState::PlayerAttack; }));
    EXPECT_EQ(near.stepsDone().Value, StepCount) << "no step beyond the count";
    EXPECT_FLOAT_EQ(X(near), -3.4f);
}

TEST_F(FightTest, EnemiesStrikeThroughTheArmourAndTheDodgesAndHandTheTurnBack) {
    // An armour of 2 turns blows of 6 and 9 into 4 and 7, so the health goes from 100 to 96 and
    // then to 89.
    const GameEntity player = Player(100, 2);
    HoldPlayerFeature(); // the turn handed back is the player's, whose shots would add requests of their own
    const GameEntity slime = Enemy("Slime", 0.0f, EnemyType::Default, 6);
    const GameEntity boar = Enemy("Boar", 1.0f, EnemyType::Melee, 12);
    const GameEntity dragonfly = Enemy("Dragonfly", 2.0f, EnemyType::Ranged, 9);
    const size_t backBefore = LinesWith("New Clock state: PlayerAttack");
    std::vector<int> requests;
    // The amounts are noted at the moment a request is added, so the check does not depend on how
    // long it lives. `watch` is declared after the vector that the callback writes to, and so is
    // destroyed before it.
    Engine::Lifetime watch;
    game()
        .GetGroup(GameMatcher::DealDamageRequest())
        .onEntityAdded.Add(&watch, [&](auto&, GameEntity request, int, auto*) {
            requests.push_back(request.dealDamageRequest().amount);
        });
    const auto bullets = [] {
        return std::ranges::count_if(Engine::FindObjectsOfType<Engine::Transform>(),
                                     [](const auto& transform) { return transform->name() == "Enemy Bullet"; });
    };

    // Slime's blow falls at 0.3 s and its strike is over at 0.4 s. Boar has not walked and takes
    // no time, so the bullet flies from about 0.4 to 0.9 s. The checks fall at 0.35, 0.7 and 1.15
    // s.
    EnterClock(CombatClockState::EnemyAttack, CombatClockState::EnemyMove);
    RunFrames(1);
    EXPECT_TRUE(Triggered(player, "Damaged")) << "the player flinches as the strike begins";
    EXPECT_EQ(bullets(), 0) << "the ranged enemy waits for its turn";
    EXPECT_TRUE(Triggered(slime, "Attack"));
    RunFor(MeleeWindUp + 0.05f);
    EXPECT_EQ(player.health().value, 96) << "6 through an armour of 2";
    RunFor(AfterAttack + BulletFlight / 2);
    EXPECT_EQ(bullets(), 1);
    RunFor(BulletFlight / 2 + 0.2f);
    EXPECT_EQ(bullets(), 0) << "a bullet is gone once it hits";
    EXPECT_FALSE(Triggered(boar, "Attack")) << "a melee enemy strikes only once it has walked up";
    EXPECT_TRUE(Triggered(dragonfly, "Attack"));
    EXPECT_EQ(player.health().value, 89) << "and the bullet's 9 less 2";
    EXPECT_EQ(game().combatClock().current, CombatClockState::PlayerAttack);
    EXPECT_EQ(LinesWith("New Clock state: PlayerAttack") - backBefore, 1U);
    // The armour is taken off before a request is made, which is why the amounts are already 4 and
    // 7.
    EXPECT_THAT(requests, testing::ElementsAre(4, 7));

    requests.clear();
    // Setting the steps to the full count stands in for the walk, so Boar now strikes too. The
    // turn takes 2 * 0.4 + 0.5 = 1.3 s, and the run of 1.6 s covers it.
    boar.ReplaceStepsDone(StepCount);
    player.ReplaceEvasionChance(1.0f);
    ResetTriggers(player);
    EnterClock(CombatClockState::EnemyAttack, CombatClockState::EnemyMove);
    RunFor(2 * (MeleeWindUp + AfterAttack) + BulletFlight + 0.3f);
    EXPECT_TRUE(Triggered(boar, "Attack"));
    EXPECT_TRUE(Triggered(player, "Dodge"));
    EXPECT_EQ(player.health().value, 89) << "every strike misses at full evasion";
    EXPECT_EQ(LinesWith("New Clock state: PlayerAttack") - backBefore, 2U);
    // A dodged strike sends no request at all, whereas one that the armour takes sends a request
    // of 0, as the next turn shows.
    EXPECT_THAT(requests, testing::IsEmpty());

    player.ReplaceEvasionChance(0.0f);
    // 20 is more than any of the blows of 6, 12 and 9. Their amounts have to stop at 0, because a
    // negative one would heal the player.
    player.ReplaceArmor(20);
    EnterClock(CombatClockState::EnemyAttack, CombatClockState::EnemyMove);
    RunFor(2 * (MeleeWindUp + AfterAttack) + BulletFlight + 0.3f);
    EXPECT_EQ(player.health().value, 89) << "armour above the damage takes it all, never heals";
    EXPECT_THAT(requests, testing::ElementsAre(0, 0, 0)) << "a strike that the armour takes still lands";
}

TEST_F(FightTest, ATurnWithoutEnemiesEndsAtOnceAndATurnOfAnEndedRunNeverMovesTheNextRunsClock) {
    Player(100);
    const size_t linesBefore = LinesWith("New Clock state: EnemyAttack") + LinesWith("New Clock state: PlayerAttack");
    // With nobody to move or strike, the move turn passes to the attack turn and that one to the
    // player within three frames, with one log line each.
    EnterClock(CombatClockState::EnemyMove, CombatClockState::EnemyKilledCheck);
    RunFrames(3);
    EXPECT_EQ(LinesWith("New Clock state: EnemyAttack") + LinesWith("New Clock state: PlayerAttack") - linesBefore, 2U)
        << "both turns had nobody to wait for";

    Enemy("Slime", 0.0f, EnemyType::Default, 1);
    EnterClock(CombatClockState::EnemyMove, CombatClockState::EnemyKilledCheck);
    RunFrames(2);
    // Two frames in, Slime is in the middle of its step of 0.4 s when the run is wiped.
    game().Reset();
    EnterClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    // 1.2 s is three times the length of a step, so anything left waiting from the wiped run would
    // have ended and moved the clock by now.
    RunFor(3 * MoveDuration);
    EXPECT_EQ(game().combatClock().current, CombatClockState::ShurikenSpin);

    // The reset removed the entities, so a new player and a new enemy are made. The turn that was
    // broken off must not block the ones that follow.
    Player(100);
    const GameEntity next = Enemy("Next Slime", 0.0f, EnemyType::Default, 1);
    const size_t attacksBefore = LinesWith("New Clock state: EnemyAttack");
    EnterClock(CombatClockState::EnemyMove, CombatClockState::EnemyKilledCheck);
    RunFor(MoveDuration + 0.1f);
    EXPECT_EQ(next.stepsDone().Value, 1) << "the next run's turns play as before";
    EXPECT_EQ(LinesWith("New Clock state: EnemyAttack") - attacksBefore, 1U);
}

TEST_F(FightTest, ADeadEnemysCoinsFlyToTheCounterAndAddUpToItsReward) {
    struct Case {
        int reward;
        size_t coins;
    };
    // Every coin that lands and then the rest, even a rest of nothing, tell the counter by a replacement.
    int additions = 0;
    Engine::Lifetime watch;
    meta().GetGroup(MetaMatcher::RoundResources()).onEntityUpdated.Add(&watch, [&additions](auto&&...) {
        ++additions;
    });
    const auto flyingCoins = [] {
        return std::ranges::count_if(Engine::FindObjectsOfType<Engine::Transform>(),
                                     [](const auto& transform) { return transform->name() == "Reward Coin"; });
    };
    // At 10 a coin, 25 is two coins and a rest of 5, 7 is no coin and a rest of 7, and 30 is three
    // coins and no rest.
    for (const Case& death : {Case{25, 2}, Case{7, 0}, Case{30, 3}}) {
        meta().ReplaceRoundResources({});
        // Cleared after the resources are replaced, since that replacement may be counted as well.
        additions = 0;
        const GameEntity enemy = Enemy(fmt::format("Rich{}", death.reward), 1.0f, EnemyType::Default, 1);
        enemy.ReplaceEnemyCoinReward(death.reward);
        // The killed flag alone sets off the reward; no blow is needed.
        enemy.isKilled(true);
        RunFrames(1);
        // At 0.75 s the coins are still out and nothing has been paid; by 1.05 s all of it has.
        // The reward of 7 has no coin to wait for, yet it is held back in the same way.
        RunFor(CoinsLand - 0.15f);
        EXPECT_EQ(static_cast<size_t>(flyingCoins()), death.coins) << death.reward;
        EXPECT_EQ(Coins(), 0) << death.reward << ": nothing counts before the coins land";
        RunFor(0.3f);
        EXPECT_EQ(Coins(), death.reward);
        EXPECT_EQ(flyingCoins(), 0) << "the coins are back in their pool";
        // One replacement for each coin and one for the rest: 25 gives 3, 7 gives 1 and 30 gives
        // 4.
        EXPECT_EQ(additions, static_cast<int>(death.coins) + 1) << death.reward;
    }
    const GameEntity poor = Enemy("Poor", 1.0f, EnemyType::Default, 1);
    poor.isKilled(true);
    RunFor(CoinsLand + 0.2f);
    // The total was not cleared after the loop, so 30 is what the last case left there.
    EXPECT_EQ(Coins(), 30) << "an enemy without a reward drops no coins";

    const GameEntity last = Enemy("Last", 1.0f, EnemyType::Default, 1);
    last.ReplaceEnemyCoinReward(25);
    last.isKilled(true);
    RunFrames(1);
    // The run is wiped while the coins are under way. The round's total is kept in the meta
    // context and is cleared separately, so anything that turned up in it later could only come
    // from the old coins.
    game().Reset();
    meta().ReplaceRoundResources({});
    EnterClock(CombatClockState::PlayerRun, CombatClockState::None);
    RunFor(CoinsLand + 0.2f);
    EXPECT_EQ(Coins(), 0) << "coins of a run that has ended count for no other";
}

TEST_F(FightTest, CoinsLandOnTheCoinCounterAsTheMainCameraSeesIt) {
    LoadScene(R"([{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                   "components": {"Camera": {"orthographicSize": 9.6}}},
                  {"name": "Counter", "position": [160, 1850]}])",
              "Counter");
    // The label's position is taken as screen pixels, so it has to go through the main camera to
    // become a place in the fight's world.
    meta().ReplaceCoinsLabel(Find("Counter")->transform());
    const Engine::Vector3 screen{160.0f, 1850.0f, 0.0f};
    Engine::Vector3 expected = Engine::Camera::main()->ScreenToWorldPoint(screen);
    // The camera sits at z = -10, while the coins are expected in the plane z = 0, so only x and y
    // are kept from the conversion.
    expected.z = 0.0f;

    const GameEntity enemy = Enemy("Payer", 2.0f, EnemyType::Default, 1);
    // Worth exactly one coin with no rest, so there is a single object to find.
    enemy.ReplaceEnemyCoinReward(MoneyPerCoin);
    enemy.isKilled(true);
    RunFor(CoinsLand + 0.2f);
    std::vector<Engine::Ref<Engine::Transform>> coins;
    // A landed coin is inactive, which a plain search passes over, hence `IncludeInactive`. It
    // keeps the position where it landed, and that is what is compared below.
    std::ranges::copy_if(Engine::FindObjectsOfType<Engine::Transform>(Engine::Search::IncludeInactive),
                         std::back_inserter(coins),
                         [](const auto& transform) { return transform->name() == "Reward Coin"; });
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_FALSE(coins[0]->gameObject()->activeSelf()) << "back in its pool";
    const Engine::Vector3 landed = coins[0]->position();
    EXPECT_NEAR(landed.x, expected.x, 1e-4f);
    EXPECT_NEAR(landed.y, expected.y, 1e-4f);
    EXPECT_EQ(landed.z, 0.0f);
    EXPECT_EQ(Coins(), MoneyPerCoin);
}

TEST_F(FightTest, ADeathGivesTheSlingOneMoreShotUpToTheMaximum) {
    // Starts with two permanent shots and no one-time shots. The first death brings them to 2 + 1
    // = 3, the `MaxAmmoCount` of this configuration, so the other two deaths add nothing.
    game().ReplaceShurikenCount(2, 0, 1);
    for (int death = 0; death < 3; ++death) {
        const GameEntity enemy = Enemy(fmt::format("Dropper{}", death), 1.0f, EnemyType::Default, 1);
        enemy.isKilled(true);
        RunFrames(1);
    }
    EXPECT_EQ(game().shurikenCount().OneTimeCount, 1) << "a drop is certain, but the sling holds at most 3";
    EXPECT_EQ(game().shurikenCount().PermanentCount, 2);
}

/// The shipped fight: the enemy configuration in force, its templates and the pacing of the last coins.
class ShippedFightTest : public GameTest {
protected:
    // Nothing is overwritten between the copy and the boot, so a change to the shipped numbers is
    // felt here. Play is not entered yet; the tests do that themselves.
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
    }
};

TEST_F(ShippedFightTest, TheEnemiesAndTheirConfigurationLoadAndTheLastCoinsLandBeforeTheLevelCanEnd) {
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    const Kelmaro::EnemyConfig& config = core.Resolve<Kelmaro::EnemyConfig>();
    // A reference that leads nowhere would otherwise show only when the first bullet, coin or icon
    // is needed.
    for (const auto& reference : {config.enemyBulletTemplate, config.bulletExplosionTemplate, config.coinRewardTemplate,
                                  config.ammoDropTemplate, config.EffectIconTemplate}) {
        EXPECT_TRUE(reference);
    }
    EXPECT_GT(config.stepCount, 0);
    EXPECT_LT(config.MoveVector.x, 0.0f) << "enemies walk left, towards the hero";

    // Play comes first, then the spawn points, then the wave: outside play the request would be
    // dropped, and without points the enemies would have no place.
    core.Resolve<Kelmaro::GameStateService>().SetState(GameState::Gameplay);
    RunFrames(1);
    GameContext& game = Contexts::sharedInstance().game();
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Enemy Spawn Points", "template": "Templates/Game/EnemySpawnPoints.json"}])",
              "Strip");
    RunFrames(1);
    std::vector<Encounter> encounters;
    for (const char* path :
         {"Templates/Enemies/Ranged.json", "Templates/Enemies/Melee.json", "Templates/Enemies/Default.json"}) {
        // The test's last check expects this reward of 23 back in full.
        encounters.push_back({Engine::Resources::Load<Engine::GameObject>(path), 23});
    }
    game.CreateEntity().ReplaceSpawnEnemyRequest(std::move(encounters));
    RunFrames(1);
    std::vector<GameEntity> enemies = game.GetGroup(GameMatcher::Enemy()).GetEntities().ToVector();
    ASSERT_EQ(enemies.size(), 3U);
    for (const GameEntity& enemy : enemies) {
        EXPECT_GT(enemy.damage().value, 0);
        ASSERT_TRUE(enemy.hasHealth() && enemy.hasMaxHealth()) << "the player's bullets must be able to kill it";
        EXPECT_GT(enemy.health().value, 0);
        EXPECT_EQ(enemy.health().value, enemy.maxHealth().value) << "it starts unhurt";
        EXPECT_TRUE(enemy.hasAnimator() && enemy.animator().value);
        const Engine::Vector3 at = enemy.transform().instance->position();
        EXPECT_FLOAT_EQ(at.y, 4.6f) << "on the ground line";
        // The wave fills from the right, so Ranged stands at 4.4, Melee at 2.4 and Default at 0.4;
        // the limits of 3 and 2 lie between those places.
        const EnemyType expected = at.x > 3.0f   ? EnemyType::Ranged
                                   : at.x > 2.0f ? EnemyType::Melee
                                                 : EnemyType::Default;
        EXPECT_EQ(enemy.enemyType().Value, expected) << at.x;
    }
    std::vector<float> xs;
    for (const GameEntity& enemy : enemies) {
        xs.push_back(enemy.transform().instance->position().x);
    }
    EXPECT_THAT(xs,
                testing::UnorderedElementsAre(testing::FloatEq(0.4f), testing::FloatEq(2.4f), testing::FloatEq(4.4f)))
        << "the strip's three enemy places";
    // Neighbours' health bars keep a little room between them, and every bar stays on the screen.
    std::vector<std::pair<float, float>> bars;
    for (const GameEntity& enemy : enemies) {
        const Engine::Ref<Engine::Transform> bar = enemy.transform().instance->Find("Views/Health Bar");
        ASSERT_TRUE(bar);
        // The width is in the bar's own units, so it is scaled to the world before it is halved.
        // The bar's position is taken as its middle.
        const float half =
            bar->gameObject()->RequireComponent<Engine::RectTransform>()->rect().width * bar->lossyScale().x / 2;
        ASSERT_GT(half, 0.0f);
        bars.emplace_back(bar->position().x - half, bar->position().x + half);
    }
    // Pairs are ordered by their left edge first, so neighbours in the list are neighbours on the
    // strip.
    std::ranges::sort(bars);
    // A camera of orthographic size 9.6 on a screen of 540 by 960 sees 9.6 * 540 / 960 = 5.4 units
    // to each side.
    EXPECT_GT(bars.front().first, -5.4f);
    EXPECT_LT(bars.back().second, 5.4f);
    for (size_t i = 1; i < bars.size(); ++i) {
        EXPECT_GT(bars[i].first - bars[i - 1].second, 0.1f) << "bars " << i - 1 << " and " << i << " touch";
    }
    const GameEntity boar = *std::ranges::find_if(
        enemies, [](const GameEntity& enemy) { return enemy.enemyType().Value == EnemyType::Melee; });
    RunFor(Kelmaro::EnemySpawnBehaviour::SpawnDelay + 0.05); // an enemy stands still until it has shown itself
    boar.ReplaceMaxHealth(10);
    boar.animator().value->SetTrigger("Attack");
    const Engine::Ref<Engine::Transform> body = boar.transform().instance->Find("Body");
    ASSERT_TRUE(body);
    // A strike may wind up first; what matters is how far towards the hero it reaches.
    float reach = 0.0f;
    // Looked at frame by frame, because the furthest point lies somewhere within the strike.
    // `reach` starts at 0 and only takes smaller values, so a wind-up to the right leaves it
    // alone.
    for (double t = 0; t < 0.7; t += host->frameSeconds) {
        RunFrames(1);
        reach = std::min(reach, body->localPosition().x);
    }
    EXPECT_LT(reach, -0.2f) << "a strike lunges towards the hero";

    // The level ends 1.5 s after the wave check at the earliest, and the check follows the player's last shot.
    MetaContext& meta = Contexts::sharedInstance().meta();
    // Cleared before the death, so that the total at the end is this one enemy's reward.
    meta.ReplaceRoundResources({});
    // Setting the health to 0 is enough to bring about the death; no damage request is needed.
    boar.ReplaceHealth(0);
    RunFor(1.5);
    // Stops the test if there is no entry, since `at` throws for a key that is missing.
    ASSERT_TRUE(meta.roundResources().values.contains(Kelmaro::ResourceType::SoftCurrency));
    EXPECT_EQ(meta.roundResources().values.at(Kelmaro::ResourceType::SoftCurrency), 23);
}

TEST_F(ShippedFightTest, TheFightStripFlashesFaintlyAtAHitAndClearsWithinAFewTenthsOfASecond) {
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    core.Resolve<Kelmaro::GameStateService>().SetState(GameState::Gameplay);
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Effects", "template": "Templates/Fight/CombatEffects.json"}])",
              "Effects");
    RunFrames(1);
    const Engine::Ref<Engine::SpriteRenderer> flash = Find<Engine::SpriteRenderer>("Hit Flash");
    ASSERT_TRUE(flash);
    // At most 0 rather than exactly 0, since the fade may run on below it.
    EXPECT_LE(flash->color.a, 0.0f) << "clear before any hit";
    GameContext& game = Contexts::sharedInstance().game();
    // The target is neither player nor enemy. It only has health, so the flash answers to the
    // request and not to who was hit.
    GameEntity target = game.CreateEntity();
    target.AddHealth(30);
    target.AddMaxHealth(30);
    game.CreateEntity().ReplaceDealDamageRequest(target, 5);
    RunFrames(1);
    EXPECT_GT(flash->color.a, 0.1f) << "a hit shows";
    EXPECT_LE(flash->color.a, 0.25f) << "but only faintly, over the whole strip";
    // Even from the highest alpha allowed, 0.25, the flash has to be gone in 0.3 s, which takes a
    // fade of about 0.83 a second.
    RunFor(0.3);
    EXPECT_LE(flash->color.a, 0.0f) << "gone well before the next hit of a turn";
}

} // namespace
