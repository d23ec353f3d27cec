/*
 * Boots the whole game from a copy of its shipped content and checks what the Meta context and the
 * scene show after skin commands, after a key is picked up on a board, and after the stored offer
 * or game result changes. Each test pushes on the real systems by a command, a collision or a
 * replaced component, runs frames so that they can react, and then reads the outcome. The key and
 * offer tests load a small scene of their own, whose container has Core as its parent.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

using namespace Kelmaro;

namespace {

/// The shipped game booted to its menu, for what lies between runs.
class MetaGameTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-booted game.
        ASSERT_TRUE(RunUntilBooted());
        RunFrames(2);
    }

    // Find reports a missing object by throwing, which is turned into false here. Every
    // std::exception counts as absence.
    static bool Exists(std::string_view path) {
        try {
            Find(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
};

TEST_F(MetaGameTest, TheSkinCommandsUnlockAndEquipTheShippedSkins) {
    SkinService& skins = core().Resolve<SkinService>();
    const SkinsConfig& config = skins.GetSkinsConfig();
    // With three skins, the entries worn below (second, last, first) are three different ones, so
    // each successful command has to change something.
    ASSERT_GE(config.skins.size(), 3u);
    for (const Engine::Ref<Skin>& skin : config.skins) {
        EXPECT_TRUE(skin->graphics) << skin->name();
        EXPECT_TRUE(skin->previewGraphics) << skin->name();
    }
    EXPECT_EQ(skins.GetCurrent(), config.defaultSkin) << "nothing is worn before a command";

    const std::string second = config.skins[1]->name();
    ASSERT_TRUE(Engine::Commands().Execute("UnlocSkin " + second));
    RunFrames();
    // Unlocking also equips. The unlock itself is stored under the prefix and the skin's name with
    // nothing between them.
    EXPECT_EQ(meta().currentSkin().value->name(), second);
    EXPECT_TRUE(core().Resolve<Common::IStorageService>().GetBool("kel.unlockedSkin" + second, false));

    Engine::Commands().Execute("ChangeSkin NoSuchSkin");
    // A bad name ends in one reported error, not in an exception that would leave the test.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(meta().currentSkin().value->name(), second) << "an unknown name changes nothing";

    ASSERT_TRUE(Engine::Commands().Execute("UnlockAllSkins"));
    EXPECT_EQ(meta().currentSkin().value, config.skins.back());
    ASSERT_TRUE(Engine::Commands().Execute("ChangeSkin " + config.skins.front()->name()));
    EXPECT_EQ(meta().currentSkin().value, config.skins.front());
}

TEST_F(MetaGameTest, AKeyOnABoardIsCollectedByWhatTouchesItShrinksAwayAndCountsForTheRun) {
    // The toucher starts two units to the right of the key with a radius of 0.2, and without
    // gravity it stays there until the test moves it.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Key", "template": "Templates/Board/Key.json", "position": [1, 1]},
        {"name": "Toucher", "position": [3, 1], "components": {
            "Rigidbody2D": {"bodyType": "Kinematic", "gravityScale": 0},
            "CircleCollider2D": {"radius": 0.2}, "CollisionEventsDetector": {}, "GameObjectEntity": {}}}])");
    // The entry is put in with zero because the checks read it with at(), which throws for a key
    // that the map lacks.
    meta().ReplaceRoundResources({{ResourceType::Key, 0}});
    RunFor(0.2);
    ASSERT_TRUE(Exists("Key")) << "nothing touched it yet";
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::Key), 0);

    Find("Toucher")->transform()->position({1, 1, 0});
    // The wait ends in the frame in which shrinking starts, so the times below count from the
    // pick-up and not from the move.
    ASSERT_TRUE(RunUntil([] { return Find("Key")->transform()->localScale().x < 1; }, 1));
    RunFor(0.1);
    ASSERT_TRUE(Exists("Key"));
    EXPECT_FLOAT_EQ(Find("Key")->transform()->localScale().x, 0) << "it shrinks within a tenth of a second";
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::Key), 1);
    RunFor(0.3);
    EXPECT_FALSE(Exists("Key")) << "and is gone once its animation has played";
    EXPECT_EQ(meta().roundResources().values.at(ResourceType::Key), 1) << "counted once";
}

TEST_F(MetaGameTest, TheOffersViewShowsThePanelOfTheStoredOfferAfterAWonLevelOnly) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Offers", "components": {"OffersView": {"shopOffer": "./Shop", "noAdsOffer": "./NoAds",
            "presentOffer": "./Present", "noOffer": "./None", "chestRoom": "./Chest"}},
         "children": [{"name": "Shop"}, {"name": "NoAds"}, {"name": "Present"}, {"name": "None"},
                      {"name": "Chest"}]}])");
    // Panels are named in the fixed order of this list, so the result can be compared as a whole
    // and a second visible panel fails the check.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const char* panel : {"Shop", "NoAds", "Present", "None", "Chest"}) {
            if (Find(std::string("Offers/") + panel)->activeSelf()) {
                names.emplace_back(panel);
            }
        }
        return names;
    };
    RunFrames();
    EXPECT_THAT(shown(), testing::ElementsAre("None"));
    const struct {
        OfferType offer;
        std::vector<std::string> panels;
    } cases[] = {{OfferType::Shop, {"Shop"}},       {OfferType::NoAds, {"NoAds"}}, {OfferType::Present, {"Present"}},
                 {OfferType::ChestRoom, {"Chest"}}, {OfferType::DefenderShop, {}}, {OfferType::None, {"None"}}};
    // DefenderShop has no panel and leaves all five hidden. None comes last and has to bring its
    // own panel back from that state.
    for (const auto& offer : cases) {
        meta().ReplaceOffer(offer.offer, 0);
        RunFrames();
        EXPECT_EQ(shown(), offer.panels);
    }
    meta().ReplaceGameResult(GameResult::Failure);
    RunFrames();
    // activeSelf of a panel ignores its parent, so hiding the whole view is checked on the Offers
    // object itself.
    EXPECT_FALSE(Find("Offers")->activeSelf());
    meta().ReplaceGameResult(GameResult::Success);
    RunFrames();
    EXPECT_TRUE(Find("Offers")->activeSelf());
}

} // namespace
