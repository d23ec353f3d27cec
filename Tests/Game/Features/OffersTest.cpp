/*
 * Runs the offer picker and the purchase systems over contexts and a container, with the offer and
 * skin configs loaded from JSON that the test writes. An offer test ends levels one after another
 * and reads back the stored offer together with its place in the queue. That place carries over
 * from one level to the next, so the expectations inside a test depend on their order. The
 * purchase test puts confirmations on entities, executes the systems and reads the balances
 * through the resource service.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Ads/Services/IAdService.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Offers/Config/OffersConfig.h"
#include "_Game/Sources/Features/Offers/Systems/PickOfferSystem.h"
#include "_Game/Sources/Features/Purchases/Components/PurchaseComponents.h"
#include "_Game/Sources/Features/Purchases/Systems/IAPSystems.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

using namespace Kelmaro;

namespace {

/// An ad service whose readiness the test sets.
class StandInAds final : public IAdService {
public:
    bool IsRewardedAvailable() override { return ready; }
    // Answers before it returns, with the same flag that tells availability, so an ad that is not
    // ready also reports no reward.
    void ShowRewarded(const std::string& /*placement*/, std::function<void(bool)> callback) override {
        callback(ready);
    }
    bool ready = true;
};

/// The offer picker over a queue of Present, Shop and NoAds, with skins of 100 coins for the shop's check.
class OffersTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override { types.Add<OffersConfig, Skin, SkinsConfig>(); }

    // The configs have to be loaded before they can be bound, and the picker is injected once the
    // container has started. The dungeon begins at 2, exactly minZoneForOffers, so offers are open
    // from the first level unless a test moves it.
    void SetUp() override {
        content.Write("Config/Offers.json", R"({"type": "OffersConfig", "offersEnabled": true,
            "minZoneForOffers": 2, "offerQueue": ["Present", "Shop", "NoAds"]})");
        content.Write("Config/Plain.json", R"({"type": "Skin", "rarity": "Common"})");
        content.Write("Config/Skins.json", R"({"type": "SkinsConfig", "baseSkinPrice": 100,
            "defaultSkin": "Config/Plain.json", "skins": ["Config/Plain.json"]})");
        EngineTest::SetUp();
        offers = Engine::Resources::Load<OffersConfig>("Config/Offers.json");
        skins = Engine::Resources::Load<SkinsConfig>("Config/Skins.json");
        container->BindInstance(contexts);
        container->BindInstance(*offers);
        container->BindInstance(*skins);
        storage = std::make_unique<Common::PrefsStorage>();
        container->BindInstance<Common::IStorageService>(*storage);
        container->BindInstance<IAdService>(ads);
        container->Bind<ResourceService>();
        container->Bind<SkinService>();
        container->Start();
        auto picker = std::make_unique<PickOfferSystem>(contexts);
        // Injected while the pointer still has its concrete type; afterwards the fixture holds the
        // picker through the step interface.
        container->Inject(*picker);
        system = std::move(picker);
        Own(0, 0);
        contexts.meta().ReplaceCurrentDungeon(2, nullptr);
    }

    // Replaces the whole set of stored resources, so a call states both amounts and nothing is
    // left from the one before.
    void Own(int coins, int keys) {
        contexts.meta().ReplaceStoredResources({{ResourceType::SoftCurrency, coins}, {ResourceType::Key, keys}});
    }

    /// Ends a level with this result and answers the offer stored for it.
    std::pair<OfferType, int> EndLevel(GameResult result) {
        // The result is stored before the state changes, so it is in place when the picker runs.
        // The picker is executed once on entering GameOver and once on the return to the main
        // menu, and the offer is read only after both steps.
        contexts.meta().ReplaceGameResult(result);
        contexts.meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
        system->Execute();
        contexts.meta().ReplaceGameState(GameState::MainMenu, GameState::GameOver);
        system->Execute();
        return {contexts.meta().offer().value, contexts.meta().offer().queueIdx};
    }

    using Picked = std::pair<OfferType, int>;

    // Members are destroyed in reverse order, so the picker and the container go before the ads,
    // the storage, the configs and the contexts they were given.
    Contexts contexts;
    Engine::Ref<OffersConfig> offers;
    Engine::Ref<SkinsConfig> skins;
    std::unique_ptr<Common::PrefsStorage> storage;
    StandInAds ads;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    std::unique_ptr<Engine::Entities::IExecuteSystem> system;
};

TEST_F(OffersTest, TheQueueTurnsOncePerFinishedLevelAndEachOfferIsCheckedAgainstTheSituation) {
    // Exactly the price of one skin, which is enough for the shop offer.
    Own(100, 0);
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::Present, 0));
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::Shop, 1));
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::NoAds, 2));
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::Present, 0));
    // The queue moves from 0 to 1, where Shop was affordable two turns of this kind ago; the lost
    // level alone makes the answer None.
    EXPECT_EQ(EndLevel(GameResult::Failure), Picked(OfferType::None, 1)) << "a lost level turns the queue too";

    // Without an ad and one coin short of a skin, Present and Shop fail their checks while NoAds
    // still passes, as it needs neither.
    ads.ready = false;
    Own(99, 0);
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::NoAds, 2));
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 0)) << "no present without an ad";
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 1)) << "no shop for less than a skin";

    // Place 2 holds NoAds, so the chest room takes over the queue's own offer while the place is
    // counted as usual.
    Own(99, 3);
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::ChestRoom, 2)) << "three keys open the chest room";
    Own(99, 4);
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 0)) << "four keys do not";
}

TEST_F(OffersTest, NoOfferIsMadeWhileOffersAreOffOrBeforeTheirDungeonButTheQueueStillTurns) {
    // Three keys would open the chest room, so a None below shows that the dungeon and the switch
    // are checked ahead of the keys as well.
    Own(1000, 3);
    contexts.meta().ReplaceCurrentDungeon(1, nullptr);
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 0));
    contexts.meta().ReplaceCurrentDungeon(2, nullptr);
    // Changes the loaded config in place. The container was given this same object, so the picker
    // follows the change without being wired again.
    offers->offersEnabled = false;
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 1));
    offers->offersEnabled = true;
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::ChestRoom, 2));
    // The test leaves the three keys as they were, so an empty queue holds back the chest room
    // too, and the place goes back to 0.
    offers->offerQueue.clear();
    EXPECT_EQ(EndLevel(GameResult::Success), Picked(OfferType::None, 0)) << "an empty queue offers nothing";
}

/// The crediting of confirmed store purchases.
class PurchasesTest : public EngineTest {
protected:
    // The systems are injected after the container has started and initialized after that. The
    // balances start at 5 and 1 rather than 0, so a credit that overwrote the amount instead of
    // adding to it would show.
    void SetUp() override {
        EngineTest::SetUp();
        container->BindInstance(contexts);
        container->Bind<ResourceService>();
        container->Start();
        contexts.meta().ReplaceStoredResources({{ResourceType::SoftCurrency, 5}, {ResourceType::HardCurrency, 1}});
        systems.IncjectSelfAndChildren(*container);
        systems.Initialize();
    }

    int Owned(ResourceType type) { return container->Resolve<ResourceService>().GetAmount(type); }

    // Has to stay above the systems, whose initializer takes it.
    Contexts contexts;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    IAPSystems systems{contexts};
};

// Four confirmations wait on separate entities for a single execution. The coin pack appears twice
// and counts twice, 5 + 2 * 10000 = 20005, and the unknown product changes neither balance.
TEST_F(PurchasesTest, EveryConfirmedPurchaseOfABatchIsCredited) {
    for (const char* product :
         {"com.nimbrelworks.plonkyhopper.huge_coin_pack", "com.nimbrelworks.plonkyhopper.huge_gem_pack",
          "com.nimbrelworks.plonkyhopper.huge_coin_pack", "com.nimbrelworks.plonkyhopper.unknown_pack"}) {
        contexts.meta().CreateEntity().AddConfirmIAP(product);
    }
    systems.Execute();
    EXPECT_EQ(Owned(ResourceType::SoftCurrency), 5 + 2 * 10000);
    EXPECT_EQ(Owned(ResourceType::HardCurrency), 1 + 1000);

    // No new confirmation was added, so a second execution must leave the balance at 20005.
    systems.Execute();
    EXPECT_EQ(Owned(ResourceType::SoftCurrency), 5 + 2 * 10000) << "a purchase is credited once";
}

} // namespace
