/*
 * Checks how currencies, character progress and upgrades move between the running game and its
 * stored settings. The tests change state through the services, console commands or hand-made
 * entities, run steps so that the game's systems can react, then read the result back from the
 * services, the meta context or the raw storage keys. Steps have to run between a change and its
 * check wherever a system does the work, and before a restart that is meant to find the change
 * again. Balances the player owns and totals gathered in the current round are separate stores,
 * and a request entity carries coins from the second to the first.
 */
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Injection/SceneContainer.h"
#include "Tests/Play/BootedGameTest.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

using Kelmaro::ResourceType;

namespace {

/// The booted game with its currencies, progress and stored settings at hand.
class ProgressTest : public BootedGameTest {
protected:
    // The base class attaches first, then the services are looked up in the container that core()
    // gives. The pointers are borrowed addresses of objects resolved there, so the fixture must
    // not delete them.
    void Attach() override {
        BootedGameTest::Attach();
        resources = &core().Resolve<Kelmaro::ResourceService>();
        progression = &core().Resolve<Kelmaro::CharacterProgressionService>();
        config = &core().Resolve<Kelmaro::CharacterProgressionConfig>();
    }

    static GameContext& game() { return Contexts::sharedInstance().game(); }

    Kelmaro::ResourceService* resources = nullptr;
    Kelmaro::CharacterProgressionService* progression = nullptr;
    Kelmaro::CharacterProgressionConfig* config = nullptr;
};

// A fallback of 7 is passed to GetInt because no expected value is 7, so a key that was never
// written fails the check instead of passing by luck.
TEST_F(ProgressTest, AFirstStartOwnsNothingAndWritesEveryKeyBack) {
    RunSteps();
    for (const auto& [type, key] : {std::pair{ResourceType::SoftCurrency, "kel.resource.SoftCurrency"},
                                    std::pair{ResourceType::Key, "kel.resource.Key"},
                                    std::pair{ResourceType::HardCurrency, "kel.resource.HardCurrency"},
                                    std::pair{ResourceType::GameCurrency, "kel.resource.GameCurrency"}}) {
        EXPECT_EQ(resources->GetAmount(type), 0) << key;
        EXPECT_TRUE(storage->HasKey(key)) << key;
    }
    for (const char* key :
         {"kel.characterLevel", "kel.characterAttckStat", "kel.characterDefenceStat", "kel.characterHealthStat"}) {
        EXPECT_TRUE(storage->HasKey(key)) << key;
        EXPECT_EQ(storage->GetInt(key, 7), 0) << key;
    }
    for (const char* key :
         {"kel.health_BoostLevel", "kel.attackBoost_BoostLevel", "kel.enemyHealth_DecreaseLevel", "kel.gold_BoostLevel",
          "kel.freeReroll_BoostLevel", "kel.simpleHealthLevel", "kel.simpleDamageLevel"}) {
        // Minus one stands for an upgrade not owned yet. Zero would be wrong here, as it is
        // already a real level, the one the restart test expects after a first upgrade.
        EXPECT_EQ(storage->GetInt(key, 7), -1) << key;
    }
}

TEST_F(ProgressTest, CoinsProgressAndUpgradesSurviveARestart) {
    resources->Add(ResourceType::SoftCurrency, 250);
    resources->Add(ResourceType::HardCurrency, 4);
    // The level starts at 0, so this many upgrades should land exactly on maxStatsLevel, which is
    // what is compared after the restart.
    for (int i = 0; i < config->maxStatsLevel; ++i) {
        progression->UpgradeStat(Kelmaro::StatType::Health);
    }
    // This level is set straight on the context rather than bought, so the test covers only its
    // storing and loading.
    meta().ReplaceSimpleUpgradeBaseDamage(0);
    RunSteps();
    Restart();
    RunSteps();

    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 250);
    EXPECT_EQ(resources->GetAmount(ResourceType::HardCurrency), 4);
    EXPECT_EQ(meta().characterProgression().healthStatLevel, config->maxStatsLevel);
    // Nothing above sets this perk level directly; it has to follow from the stat upgrades, moving
    // from -1 to 0, and then survive the restart.
    EXPECT_EQ(meta().healthBoostLevel().value, 0) << "the first perk of the shipped table is a health boost";
    EXPECT_EQ(meta().simpleUpgradeBaseDamage().level, 0);
}

TEST_F(ProgressTest, PurchasesPayOnlyWhatIsOwned) {
    resources->Add(ResourceType::SoftCurrency, 99);
    // With 99 owned, a price of 100 is refused and the balance stays whole: nothing is taken in
    // part. One more coin makes the balance equal to the price, which is enough and leaves 0.
    EXPECT_FALSE(resources->TryPurchase(ResourceType::SoftCurrency, 100));
    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 99);
    resources->Add({ResourceType::SoftCurrency, 1});
    EXPECT_TRUE(resources->TryPurchase({ResourceType::SoftCurrency, 100}));
    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 0);

    // A negative amount is accepted and not clamped, so a balance of 0 keys becomes -1.
    ASSERT_TRUE(Engine::Commands().Execute("AddKeys -1"));
    ASSERT_TRUE(Engine::Commands().Execute("AddGems 3"));
    ASSERT_TRUE(Engine::Commands().Execute("AddCoins 12"));
    EXPECT_EQ(resources->GetAmount(ResourceType::Key), -1);
    EXPECT_EQ(resources->GetAmount(ResourceType::HardCurrency), 3);
    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 12);
}

TEST_F(ProgressTest, ARunGathersItsCollectiblesAndBanksOnlyItsCoinsOncePerRequest) {
    // Entering play zeroes the round totals, as the end of this test shows, so it is done and
    // stepped through before anything is gathered.
    gameState->SetState(Kelmaro::GameState::Gameplay);
    RunSteps();
    for (const Kelmaro::Resource worth :
         {Kelmaro::Resource{ResourceType::SoftCurrency, 20}, Kelmaro::Resource{ResourceType::SoftCurrency, 15},
          Kelmaro::Resource{ResourceType::Key, 2}}) {
        // An entity with a worth and the collected mark is all the gathering needs; no hero or
        // pickup movement takes part. The two coin worths add up, 20 + 15 = 35, while the keys are
        // totalled apart.
        const GameEntity collectible = game().CreateEntity();
        collectible.AddResource(worth);
        collectible.isCollected(true);
    }
    RunSteps();
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::SoftCurrency), 35);
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::Key), 2);

    // One request banks the round's coins once, however many steps follow. The 2 keys gathered
    // stay out of the owned balance.
    meta().CreateEntity().isCollectRoundResourcesRequest(true);
    RunSteps();
    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 35);
    EXPECT_EQ(resources->GetAmount(ResourceType::Key), 0);
    // Banking does not empty the round totals, so a second request adds the same 35 again, giving
    // 70.
    meta().CreateEntity().isCollectRoundResourcesRequest(true);
    RunSteps();
    EXPECT_EQ(resources->GetAmount(ResourceType::SoftCurrency), 70) << "the run's coins are banked again";
    EXPECT_EQ(storage->GetInt("kel.resource.SoftCurrency"), 70);

    // A value other than zero is put in first, so that the 0 read below can only come from the
    // reset.
    meta().ReplaceRoundRerollExpenses({{ResourceType::GameCurrency, 5}});
    // The state is set to Gameplay a second time with no other state set in between here, and the
    // round must still start afresh.
    gameState->SetState(Kelmaro::GameState::Gameplay);
    RunSteps();
    // The reset must keep the entry with a value of 0 rather than erase it, since at() throws for
    // a key that is absent.
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::SoftCurrency), 0);
    EXPECT_EQ(meta().roundRerollExpenses().values.at(ResourceType::GameCurrency), 0);
}

} // namespace
