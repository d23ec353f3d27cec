/*
 * Runs the skin service, its console commands and the skin systems against real JSON configs and a
 * real preference store. Unlocks and prices go through the service into the store, the worn skin
 * lives in the meta context, and the systems carry it between the two. Assertions read all three
 * places, and a group listener records which unlocks were announced and in what order.
 */
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Services/SkinCommands.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Skins/SkinSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

#include <functional>
#include <limits>

using namespace Kelmaro;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The skin service and its commands over a configuration of four skins in the settings store.
class SkinsTest : public EngineTest {
protected:
    // Both types are named by the "type" field of the JSON below, so they must be registered
    // before the configs can be loaded.
    void RegisterTypes(Engine::TypeRegistry& types) override { types.Add<Skin, SkinsConfig>(); }

    void SetUp() override {
        content.Write("Config/Plain.json", R"({"type": "Skin", "rarity": "Common"})");
        content.Write("Config/Spotted.json", R"({"type": "Skin", "rarity": "Common"})");
        // The one skin here that asks for several tokens; the third has to unlock it. Crown names
        // no count and is expected to need one.
        content.Write("Config/Frost.json", R"({"type": "Skin", "rarity": "Epic", "unlockTokens": 3})");
        content.Write("Config/Crown.json", R"({"type": "Skin", "rarity": "Chest"})");
        // The order of the list matters: unlocking everything leaves the last entry, Crown, as the
        // worn skin.
        content.Write("Config/Skins.json", R"({"type": "SkinsConfig", "baseSkinPrice": 100,
            "skinRVDelayMinutes": 30, "defaultSkin": "Config/Plain.json", "skins": ["Config/Plain.json",
            "Config/Spotted.json", "Config/Frost.json", "Config/Crown.json"]})");
        // The files are written before the base set-up and loaded after it, when the engine's
        // resources can serve them.
        EngineTest::SetUp();
        config = Engine::Resources::Load<SkinsConfig>("Config/Skins.json");
        storage = std::make_unique<Common::PrefsStorage>();
        store = storage.get();
        container->BindInstance(contexts);
        container->BindInstance(*config);
        // Bound under the interface, so the services that ask for IStorageService share the store
        // the tests inspect.
        container->BindInstance<Common::IStorageService>(*storage);
        container->Bind<ResourceService>();
        container->Install<SkinInstaller>();
        container->Start();
        service = &container->Resolve<SkinService>();
        // Listens from here on, before any test acts, and notes the asset name of each skin whose
        // unlock is announced.
        contexts.meta()
            .GetGroup(MetaMatcher::SkinUnlocked())
            .onEntityAdded.Add(&_watch, [this](auto&, MetaEntity entity, int, auto*) {
                announced.push_back(entity.skinUnlocked().skin->name());
            });
    }

    Engine::Ref<Skin> Named(std::string_view name) const { return service->GetSkinByName(name); }
    // Tells a missing component ("none") from a component that holds an empty reference
    // ("nothing"), so a failure shows which of the two it was.
    std::string Current() const {
        if (!contexts.meta().hasCurrentSkin()) {
            return "none";
        }
        const Engine::Ref<Skin>& worn = contexts.meta().currentSkin().value;
        return worn ? worn->name() : "nothing";
    }

    Contexts contexts;
    Engine::Ref<SkinsConfig> config;
    std::unique_ptr<Common::PrefsStorage> storage;
    // A view of the storage above through its interface; it owns nothing.
    Common::IStorageService* store = nullptr;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    SkinService* service = nullptr;
    std::vector<std::string> announced;

private:
    // Declared last and therefore destroyed first, while the contexts and the list that the
    // listener writes to still exist.
    Engine::Lifetime _watch;
};

TEST_F(SkinsTest, BoughtTokensDoubleTheRaritysPriceAndTheLastOneUnlocksTheSkin) {
    const Engine::Ref<Skin> frost = Named("Frost");
    EXPECT_EQ(service->GetSkinCost(Rarity::Epic), 100);
    // The flag tells whether the token came from a watched ad. The price goes 100, 200 after this
    // bought token, 200 after the ad and 400 after the next bought one.
    service->AddUnlockToken(frost, false);
    service->AddUnlockToken(frost, true);
    EXPECT_EQ(service->GetSkinCost(Rarity::Epic), 200) << "a watched ad leaves the price";
    EXPECT_FALSE(service->IsUnlocked(frost));
    EXPECT_EQ(service->GetUnlockTokens(frost), 2);
    EXPECT_THAT(announced, IsEmpty());

    // The third of Frost's three tokens. It unlocks the skin instead of raising the count, which
    // is why the count still reads 2 below.
    service->AddUnlockToken(frost, false);
    EXPECT_EQ(service->GetSkinCost(Rarity::Epic), 400);
    EXPECT_EQ(service->GetSkinCost(Rarity::Common), 100) << "each rarity has its own price";
    EXPECT_TRUE(service->IsUnlocked(frost));
    EXPECT_TRUE(service->IsCurrent(frost)) << "an unlocked token skin is put on";
    EXPECT_EQ(service->GetUnlockTokens(frost), 2) << "the count stays where it was";
    EXPECT_THAT(announced, ElementsAre("Frost"));
    EXPECT_EQ(service->LockedSkinCount(Rarity::Epic), 0);
    // Plain and Spotted: the default skin also counts as locked until something unlocks it.
    EXPECT_EQ(service->LockedSkinCount(Rarity::Common), 2);

    service->AddUnlockToken(Named("Crown"), true);
    EXPECT_TRUE(service->IsUnlocked(Named("Crown"))) << "one token is enough for a skin that needs one";
}

TEST_F(SkinsTest, ThePriceStopsAtTheLargestIntInsteadOfWrapping) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // 2^29 is 536870912, and times the base price of 100 it is far beyond the largest int,
    // 2147483647, so the product has to be capped.
    store->SetInt("kel.skinPriceMultiplierChest", 1 << 29);
    EXPECT_EQ(service->GetSkinCost(Rarity::Chest), Largest) << "multiplier times the base price";
    // The first doubling gives 2^30. The second would give 2^31, one more than an int can hold, so
    // the multiplier stops at the limit and the other two must leave it there.
    for (int i = 0; i < 4; ++i) {
        service->IncrementSkinConst(Rarity::Chest);
    }
    EXPECT_EQ(store->GetInt("kel.skinPriceMultiplierChest"), Largest);
    EXPECT_EQ(service->GetSkinCost(Rarity::Chest), Largest);
    EXPECT_GT(service->GetSkinCost(Rarity::Chest), 0);
}

TEST_F(SkinsTest, TheDefaultSkinIsWornUntilAnotherIsAndItsUnlockIsNeverAnnounced) {
    // GetCurrent falls back to the default skin while nothing is worn, but IsCurrent does not, so
    // the two disagree here on purpose.
    EXPECT_EQ(service->GetCurrent(), config->defaultSkin) << "with nothing worn yet the default one shows";
    EXPECT_FALSE(service->IsCurrent(config->defaultSkin));
    // Recorded in the store like any unlock, yet it is neither announced nor put on.
    service->UnlockSkin(config->defaultSkin, false);
    EXPECT_TRUE(store->GetBool("kel.unlockedSkinPlain"));
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(contexts.meta().hasCurrentSkin());

    service->UnlockSkin(Named("Spotted"), false);
    // A repeated unlock must not announce the skin again.
    service->UnlockSkin(Named("Spotted"), false);
    EXPECT_THAT(announced, ElementsAre("Spotted")) << "once";
    EXPECT_FALSE(Named("Nobody"));

    // The configured 30 minutes are 1800 seconds. The tolerance of 5 covers the time that passes
    // between setting the delay and reading the clock.
    service->SetRVDelay(Rarity::Epic);
    const double ahead = service->GetRVDelay(Rarity::Epic).SecondsSince(Engine::Time::utcNow());
    EXPECT_NEAR(ahead, 30 * 60, 5);
}

TEST_F(SkinsTest, TheConsoleCommandsUnlockAndEquipByNameAndRefuseAnUnknownName) {
    // Spotted is the one configured name that begins with S.
    EXPECT_THAT(Engine::Commands().Complete("ChangeSkin S"), ElementsAre("ChangeSkin Spotted"));
    // Unlocking through the command also puts the skin on, while ChangeSkin below puts one on
    // without unlocking it.
    ASSERT_TRUE(Engine::Commands().Execute("UnlocSkin Frost"));
    EXPECT_EQ(Current(), "Frost");
    EXPECT_TRUE(service->IsUnlocked(Named("Frost")));
    EXPECT_TRUE(Engine::Commands().Execute("ChangeSkin Spotted"));
    EXPECT_EQ(Current(), "Spotted");
    EXPECT_FALSE(service->IsUnlocked(Named("Spotted"))) << "changing is not unlocking";

    // Three ways to the same lookup by name, each expected to report one error and leave the worn
    // skin alone.
    const struct {
        std::string_view what;
        std::function<void()> call;
    } unknown[] = {{"ChangeSkin command", [] { Engine::Commands().Execute("ChangeSkin Nobody"); }},
                   {"UnlocSkin command", [] { Engine::Commands().Execute("UnlocSkin Nobody"); }},
                   {"service by name", [this] { service->ChangeSkin("Nobody"); }}};
    for (const auto& attempt : unknown) {
        // The errors are taken after each attempt, so exactly one is expected every time instead
        // of a growing list.
        attempt.call();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No skin is named \"Nobody\""))) << attempt.what;
        EXPECT_EQ(Current(), "Spotted") << attempt.what;
    }

    // Frost is already unlocked and Plain is the default, so just Spotted and Crown add
    // announcements, in configuration order. Spotted counts although it was worn before, since
    // wearing it never unlocked it.
    ASSERT_TRUE(Engine::Commands().Execute("UnlockAllSkins"));
    EXPECT_EQ(Current(), "Crown") << "the last one of the configuration";
    EXPECT_THAT(announced, ElementsAre("Frost", "Spotted", "Crown")) << "not the default one";
}

TEST_F(SkinsTest, TheSkinSystemsPutOnTheStoredSkinOrTheDefaultAndStoreEachChange) {
    // Nothing stored, a known name, and a name that no skin has. The first and the last both end
    // with the default skin.
    const struct {
        std::optional<std::string> stored;
        std::string worn;
    } cases[] = {{std::nullopt, "Plain"}, {"Crown", "Crown"}, {"Nobody", "Plain"}};
    for (const auto& start : cases) {
        // Removes the "Frost" that the previous case stored. The contexts are kept, so the systems
        // must also replace the skin still worn from that case.
        store->Clear();
        if (start.stored) {
            store->SetString("kel.currentSkin", *start.stored);
        }
        SkinSystems systems(contexts);
        systems.IncjectSelfAndChildren(*container);
        systems.Initialize();
        // Lets the systems react to the skin put on by Initialize. By the end the store holds the
        // worn name, so an unknown "Nobody" has been overwritten with "Plain".
        systems.Execute();
        EXPECT_EQ(Current(), start.worn) << start.worn;
        EXPECT_TRUE(store->GetBool("kel.unlockedSkinPlain"));
        EXPECT_EQ(store->GetString("kel.currentSkin"), start.worn);

        service->ChangeSkin("Frost");
        // The change was made through the service, and the store is checked after the systems have
        // had a run to see it.
        systems.Execute();
        EXPECT_EQ(store->GetString("kel.currentSkin"), "Frost");
        // Ends these systems before the next case builds its own on the same contexts.
        systems.TearDown();
    }
}

} // namespace
