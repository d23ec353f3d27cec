/*
 * Buys items through the whole item feature and checks what they do to the player, the shuriken
 * count, the shown effects and the shop offers. SetUp writes and loads the configs, binds them
 * with the services, and injects and initializes the feature before it makes the player. Item
 * builds a config, Buy puts it on a new entity, and Step runs one Execute and one Cleanup, after
 * which the test reads the result from the contexts. Purchases add up within a test, so an
 * expected value often depends on the ones before it.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/ItemsSystem.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Items/Systems/ItemSystems.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyShurikenCountListener.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

using namespace Kelmaro;

namespace {

/// Counts what it is asked to show, and shows nothing.
class CountingPool final : public Common::IObjectPoolService {
public:
    Engine::Ref<Engine::GameObject> Create(Engine::Ref<Engine::GameObject> template_, Engine::Vector3 position,
                                           Engine::Quaternion /*rotation*/) override {
        // Keeps the template's address only to compare identity. The caller gets null back, so the
        // code that shows an effect has to manage without the object.
        created.emplace_back(template_.get(), position);
        return nullptr;
    }
    Engine::Ref<Engine::GameObject> CreateUnique(Engine::Ref<Engine::GameObject> template_, Engine::Vector3 position,
                                                 Engine::Quaternion rotation) override {
        // Goes through Create, so an effect is counted once whichever of the two calls is used.
        return Create(template_, position, rotation);
    }
    void Destroy(Engine::Ref<Engine::GameObject> /*obj*/) override {}
    void Prewarm(Engine::Ref<Engine::GameObject> /*template_*/, int /*count*/) override {}
    void Prewarm(const Common::PrewarmConfig& /*prewarmConfig*/) override {}
    void Clear() override {}
    void Clean() override {}

    std::vector<std::pair<Engine::GameObject*, Engine::Vector3>> created;
};

// Counts the calls and ignores their values, so a test can tell a change of the count from an
// event about it.
class ShurikenCountCounter final : public Engine::Tracked, public IAnyShurikenCountListener {
public:
    void OnAnyShurikenCount(GameEntity /*entity*/, int /*permanent*/, int /*oneTime*/, int /*used*/) override {
        ++calls;
    }
    int calls = 0;
};

/// The item feature over a character of attack 10, defence 10 and health 100, with flat upgrades of +5 health and
/// +2 damage, and base stats of crit factor 1, crit chance 0.1, evasion 0.05 and life steal 0.
class ItemEffectsTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override {
        // Each of the four is named by a "type" in the JSON that SetUp writes, so they must be
        // registered before those files are loaded.
        types.Add<CharacterProgressionConfig, PerkTypeConfig, UpgradeLevel, SimpleUpgradesConfig>();
    }

    void SetUp() override {
        content.Write("Config/Progression.json", R"({"type": "CharacterProgressionConfig",
            "maxStatsLevel": 5, "basicStatLevelPrice": 40, "basicAttack": 10, "basicDefence": 10, "basicHealth": 100,
            "statsOnCharacterLevel": [{"maxAttack": 5, "maxDefence": 5, "maxHealth": 50,
                "perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Health.json", "boostValue": 10},
                "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Health.json", "boostValue": 10}}]})");
        // Both perks of the progression refer to this file by its path, so it has to be there when
        // the progression is loaded.
        content.Write("Config/Health.json", R"({"type": "PerkTypeConfig", "boostType": "HealthBoost"})");
        content.Write("Config/Upgrades.json", R"({"type": "SimpleUpgradesConfig",
            "health": [{"bonus": 5, "price": 100}], "damage": [{"bonus": 2, "price": 150}]})");
        EngineTest::SetUp();
        effect = Engine::GameObject::Create("Sparkle");
        progressionConfig = Engine::Resources::Load<CharacterProgressionConfig>("Config/Progression.json");
        upgradesConfig = Engine::Resources::Load<SimpleUpgradesConfig>("Config/Upgrades.json");
        playerConfig.baseStats.critDamageModifier = 1;
        playerConfig.baseStats.critChance = 0.1f;
        playerConfig.baseStats.evasionChance = 0.05f;
        // Multi-attack doesn't use its base. The 3 is here to show up if it did: 3 + 1.5 would
        // round to 4 where the test expects 2.
        playerConfig.baseStats.multipleAttack = 3;
        // The same object that Item gives to each skill, so every effect lands in the pool under
        // one template.
        playerConfig.lifestealEffect = effect;

        MetaContext& meta = contexts.meta();
        meta.ReplaceCharacterProgression(0, 0, 0, 0);
        // At level -1 a boost adds nothing, which keeps health at 100 and attack at 10 in the sums
        // below.
        meta.ReplaceHealthBoostLevel(-1);
        meta.ReplaceAttackBoostLevel(-1);
        meta.ReplaceEnemyHealthDecreaseLevel(-1);
        meta.ReplaceGoldBoostLevel(-1);
        meta.ReplaceFreeRerollLevel(-1);
        // Level 0 is already the first entry of its list, so these two do count: +5 health here
        // and +2 damage on the next line.
        meta.ReplaceSimpleUpgradeMaxHealth(0);
        meta.ReplaceSimpleUpgradeBaseDamage(0);

        container = std::make_shared<Engine::Container>();
        container->BindInstance(contexts);
        container->BindInstance(*progressionConfig);
        container->BindInstance(*upgradesConfig);
        container->BindInstance(playerConfig);
        container->BindInstance<Common::IObjectPoolService>(pool);
        container->Bind<CharacterStatService>();
        container->Bind<CharacterProgressionService>();
        container->Bind<PerksService>();
        container->Bind<SimpleUpgradesService>();
        container->Bind<SkillService>();
        container->Start();
        feature = std::make_unique<ItemsSystem>(contexts);
        // The systems get their services here, after the container has started and before
        // Initialize can make use of them.
        feature->IncjectSelfAndChildren(*container);
        feature->Initialize();

        player = contexts.game().CreateEntity();
        player.isPlayer(true);
        // The heal test works with these small figures, a maximum of 12 and a health of 5; tests
        // that need others replace them.
        player.AddMaxHealth(12);
        player.AddHealth(5);
        contexts.game().SetShurikenCount(1, 0, 0);
    }

    void TearDown() override {
        // The feature ends before the base teardown, so that it doesn't outlive the engine state
        // it ran on.
        feature.reset();
        EngineTest::TearDown();
    }

    /// A shop item of its own: its kind, bonus and, for a raise of maximum health, whether it also heals.
    ItemConfig& Item(SkillType kind, float bonus, bool raiseCurrentHealth = false) {
        // Only the derived config has the flag for healing, so the kind decides which one is
        // built. For other kinds the cast below gives null and raiseCurrentHealth is ignored.
        auto skill =
            kind == SkillType::MaxHealth ? std::make_unique<MaxHealthSkillConfig>() : std::make_unique<SkillConfig>();
        skill->skillType = kind;
        skill->bonus = bonus;
        skill->skillSourceEffect = effect;
        if (auto* maxHealth = dynamic_cast<MaxHealthSkillConfig*>(skill.get())) {
            maxHealth->raiseCurrentHealth = raiseCurrentHealth;
        }
        auto item = std::make_unique<ItemConfig>();
        // Taken before the skill is moved into the vector. The move hands over the pointer and
        // leaves the config where it is, so the Ref still leads to it.
        item->skillConfig = Engine::Ref<SkillConfig>(*skill);
        skills.push_back(std::move(skill));
        items.push_back(std::move(item));
        return *items.back();
    }

    /// Buys a copy and runs the feature once, as a frame does.
    void Buy(ItemConfig& item) {
        // Each purchase gets its own entity with a Ref to the shared config, so buying one item
        // twice counts its bonus twice.
        contexts.game().CreateEntity().AddShopItem(Engine::Ref<ItemConfig>(item));
        Step();
    }

    void Step() {
        feature->Execute();
        feature->Cleanup();
    }

    Contexts contexts;
    Engine::Ref<CharacterProgressionConfig> progressionConfig;
    Engine::Ref<SimpleUpgradesConfig> upgradesConfig;
    PlayerConfig playerConfig;
    CountingPool pool;
    Engine::Ref<Engine::GameObject> effect;
    std::shared_ptr<Engine::Container> container;
    std::unique_ptr<ItemsSystem> feature;
    GameEntity player;
    // These two own the configs that Item hands out. They are held by pointer, so references to
    // earlier items survive when the vectors grow.
    std::vector<std::unique_ptr<SkillConfig>> skills;
    std::vector<std::unique_ptr<ItemConfig>> items;
};

TEST(ItemRounding, RoundsHalfToEvenAndTruncatesTowardZero) {
    // An exact half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; 2.4 and 2.6 simply
    // go to the nearest.
    const std::pair<float, int> halves[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {12.5f, 12}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& [value, expected] : halves) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    }
    EXPECT_EQ(Truncate(8.6f), 8);
    // Toward zero, not down: a floor would give -9 here.
    EXPECT_EQ(Truncate(-8.6f), -8);
}

TEST_F(ItemEffectsTest, StatItemsRecomputeTheirStatFromItsBaseAndEveryItemOfTheKind) {
    ItemConfig& shield = Item(SkillType::Armor, 0.25f);
    Buy(shield);
    EXPECT_EQ(player.armor().value, 12) << "0.25 x 10 + 10 = 12.5 rounds to the even 12";
    // The stat is worked out again from the base of 10 with both bonuses. Adding another 2.5 to
    // the rounded 12 would give 14.5, and so 14 instead of 15.
    Buy(shield);
    EXPECT_EQ(player.armor().value, 15) << "0.5 x 10 + 10";

    ItemConfig& fang = Item(SkillType::LifeSteal, 0.1f);
    Buy(fang);
    EXPECT_FLOAT_EQ(player.lifesteal().value, 0.1f);
    Buy(fang);
    EXPECT_FLOAT_EQ(player.lifesteal().value, 0.2f);

    ItemConfig& kunai = Item(SkillType::MultiAttack, 1.5f);
    Buy(kunai);
    EXPECT_EQ(player.multipleAttack().value, 2) << "1 + 1.5 = 2.5 rounds to even, whatever the base of 3 says";
    Buy(kunai);
    // Both purchases count together: 1 + 1.5 + 1.5 = 4, with nothing to round.
    EXPECT_EQ(player.multipleAttack().value, 4);

    // The one stat here that rounds up: 0.25 x 10 = 2.5 becomes 3, where rounding half to even
    // would give 2.
    Buy(Item(SkillType::AttackBoost, 0.25f));
    EXPECT_EQ(player.damageBonus().value, 10 + 3 + 2) << "ceiling of 2.5, plus the flat damage upgrade";
    Buy(Item(SkillType::CritDamageBoost, 1.5f));
    EXPECT_EQ(player.critDamageModifier().value, 2) << "1.5 + 1 = 2.5 rounds to even";
    Buy(Item(SkillType::CritDamageChance, 0.15f));
    EXPECT_FLOAT_EQ(player.critChance().value, 0.1f + 0.15f);
    Buy(Item(SkillType::Evasion, 0.1f));
    EXPECT_FLOAT_EQ(player.evasionChance().value, 0.05f + 0.1f);

    EXPECT_EQ(player.armor().value, 15) << "a purchase of one kind leaves the other stats alone";
    EXPECT_FLOAT_EQ(player.lifesteal().value, 0.2f);
}

TEST_F(ItemEffectsTest, AHealTruncatesAndNeverPassesTheMaximum) {
    ItemConfig& potion = Item(SkillType::Heal, 0.3f);
    Buy(potion);
    EXPECT_EQ(player.health().value, 8) << "Truncate(0.3 x 12 + 5) = Truncate(8.6)";
    // An assertion that stops the test, because the next line reads the first entry and must not
    // do so on an empty list.
    ASSERT_EQ(pool.created.size(), 1u);
    EXPECT_EQ(pool.created[0].first, effect.get());
    Buy(potion);
    Buy(potion);
    EXPECT_EQ(player.health().value, 12) << "8 + 3.6 = 11.6 gives 11, then 14.6 is held to the maximum";
}

TEST_F(ItemEffectsTest, AnExtraShurikenRaisesThePermanentCountWithoutAnEvent) {
    ShurikenCountCounter counter;
    // The listener sits on an entity of its own in the game context and isn't tied to the player
    // or to the purchase.
    contexts.game().CreateEntity().AddAnyShurikenCountListener(Engine::Ref<IAnyShurikenCountListener>(counter));
    Buy(Item(SkillType::AdditionalShuriken, 1));
    EXPECT_EQ(contexts.game().shurikenCount().PermanentCount, 2);
    // Checked after the count has been seen to rise from 1 to 2, so zero calls can't mean that the
    // purchase did nothing.
    EXPECT_EQ(counter.calls, 0);
}

TEST_F(ItemEffectsTest, MoreMaximumHealthArrivesHalfASecondLaterAndMayHealByTheNewMaximum) {
    // Health 100 from progression: 100 + RoundHalfEven(0.25 x 100) + 5 = 130.
    player.ReplaceMaxHealth(105);
    player.ReplaceHealth(50);
    Buy(Item(SkillType::MaxHealth, 0.25f, true));
    // 105 is the maximum without any item, 100 plus the flat 5, and the purchase must leave it
    // alone for now.
    EXPECT_EQ(player.maxHealth().value, 105) << "not yet";
    // The two runs close in on the delay: the first stops 0.1 seconds short of it, and the second
    // ends 0.1 seconds past it.
    RunFor(RaiseMaxHealthByItemSystem::Delay - 0.1);
    EXPECT_EQ(player.maxHealth().value, 105);
    RunFor(0.2);
    EXPECT_EQ(player.maxHealth().value, 130);
    // The order matters: the maximum rises first and the heal is taken from it. With the old
    // maximum, 0.25 x 105 + 50 = 76.25 would give 76.
    EXPECT_EQ(player.health().value, 82) << "Truncate(0.25 x 130 + 50) = Truncate(82.5), with the new maximum";
    EXPECT_EQ(pool.created.size(), 1u);

    Buy(Item(SkillType::MaxHealth, 0.1f, false));
    RunFor(RaiseMaxHealthByItemSystem::Delay + 0.1);
    // The share is always taken from the progression's 100, not from the maximum reached so far;
    // 0.1 of 130 on top would give 143 instead of 140.
    EXPECT_EQ(player.maxHealth().value, 100 + 35 + 5) << "the total of both: RoundHalfEven(0.35 x 100)";
    EXPECT_EQ(player.health().value, 82) << "this one does not heal";
}

TEST_F(ItemEffectsTest, LifeStealHealsItsRoundedShareOfTheDamageDealt) {
    player.ReplaceLifesteal(0.5f);
    player.ReplaceMaxHealth(100);
    // At a life steal of 0.5 the shares are 2.5, 3.5 and 0, which round half to even to 2, 4 and
    // 0.
    const std::pair<int, int> rows[] = {{5, 2}, {7, 4}, {0, 0}};
    for (const auto& [damage, healed] : rows) {
        // Puts health back to 50, so that each row is measured alone and not on top of the heal
        // before it.
        player.ReplaceHealth(50);
        contexts.game().ReplaceLifestealRequest(damage);
        Step();
        EXPECT_EQ(player.health().value, 50 + healed) << damage;
        // Removed by hand, so that the next row brings a new request instead of altering this one.
        contexts.game().RemoveLifestealRequest();
    }
    // Three rows, three effects: the row with no damage heals nothing but shows the effect all the
    // same.
    EXPECT_EQ(pool.created.size(), 3u) << "the effect shows at every request";
    // 7 x 0.5 rounds to 4, and 99 + 4 = 103 is held to the maximum of 100.
    player.ReplaceHealth(99);
    contexts.game().ReplaceLifestealRequest(7);
    Step();
    EXPECT_EQ(player.health().value, 100);
}

TEST_F(ItemEffectsTest, TheOffersAreTheCurrentDungeonsItemsAtEveryStartOfARun) {
    DungeonConfig first;
    DungeonConfig second;
    // The offers are only listed here and never bought, so the bonus of 1 has no effect on the
    // test.
    first.Skills = {Engine::Ref<ItemConfig>(Item(SkillType::Armor, 1)),
                    Engine::Ref<ItemConfig>(Item(SkillType::Heal, 1))};
    second.Skills = {Engine::Ref<ItemConfig>(Item(SkillType::Evasion, 1))};
    // The dungeon is in place before the state changes, because the offers are taken from whatever
    // dungeon is current when the run starts.
    contexts.meta().ReplaceCurrentDungeon(0, Engine::Ref<DungeonConfig>(first));
    contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    Step();
    ASSERT_TRUE(contexts.game().hasShopOffers());
    EXPECT_EQ(contexts.game().shopOffers().values, first.Skills);

    // Only the dungeon changes here and the state isn't replaced, so the offers of the first
    // dungeon must stay.
    contexts.meta().ReplaceCurrentDungeon(1, Engine::Ref<DungeonConfig>(second));
    Step();
    EXPECT_EQ(contexts.game().shopOffers().values, first.Skills) << "only the start of a run refreshes them";
    // The state was Gameplay already. Replacing it still counts as a new start, now coming from
    // GameOver, and this is when the second dungeon's items arrive.
    contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::GameOver);
    Step();
    EXPECT_EQ(contexts.game().shopOffers().values, second.Skills);
}

} // namespace
