/*
 * Checks the object pools from the outside: which copy is handed out, where it is placed, which
 * messages it hears and what is left after a clean-up. The fixture binds the services through the
 * installer and loads two templates, one of which carries listeners that write every pool message
 * to a shared list. Tests create and destroy copies through the service and then take that list,
 * which also empties it, so each check covers the messages since the last one. A second fixture
 * runs the interface service on a window of known size and shows where it differs from the default
 * one.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Collections/ComponentCache.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolInstaller.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolManager.h"
#include "_KelmaroCommon/Scripts/Pools/PrewarmConfig.h"
#include "_KelmaroCommon/Scripts/Pools/WorldUIPoolService.h"

using namespace Engine;
using namespace Kelmaro::Common;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes the pool's two messages, as "label.Start" and "label.Destroy", to a shared list.
class PoolListener final : public Behaviour {
public:
    std::string label = "copy";

    struct Heard {
        std::vector<std::string> lines;
    };

    // One list for the whole application, so the order of messages is kept across objects and
    // copies.
    static std::vector<std::string>& heard() { return PerApplication<Heard>().lines; }
    // Empties the list as it hands it over. A test that skips a Take finds the earlier messages in
    // its next check.
    static std::vector<std::string> Take() { return std::exchange(heard(), {}); }

    void Describe(Fields& fields) override { fields.Add("label", label); }

protected:
    // The two names are those by which the pools reach a component. The label is read when a
    // message arrives, so one set from the JSON counts even if it comes after this registration.
    void DescribeOperations(Operations& operations) override {
        operations.Add("StartPooled", [this] { heard().push_back(label + ".Start"); });
        operations.Add("DestroyPooled", [this] { heard().push_back(label + ".Destroy"); });
    }
};

/// The pool services as the installer binds them, under a root object of a scene.
class ObjectPoolTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCommonTypes(types);
        types.Add<PoolListener>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Starts from an empty list, whatever was heard before.
        PoolListener::Take();
        // The child has a listener of its own, so each message to a coin gives two lines, the
        // parent's first.
        content.Write("Templates/Coin.json", R"({"name": "Coin", "components": {"PoolListener": {"label": "coin"}},
            "children": [{"name": "Shine", "components": {"PoolListener": {"label": "shine"}}}]})");
        content.Write("Templates/Gem.json", R"({"name": "Gem"})");
        // The root stands away from the origin, so that a pool that took over its position would
        // be noticed.
        LoadScene(R"([{"name": "Root", "position": [5, 0, 0]},
            {"name": "Installer", "components": {"ObjectPoolInstaller": {"objectPoolRoot": "../Root"}}}])");
        container->Install<ComponentCacheInstaller>();
        // The installer supplies the pool bindings; like those of the component cache, they have
        // to be in place before Start.
        Find<ObjectPoolInstaller>("Installer")->InstallBindings(*container);
        container->Start();
        coin = Resources::Load<GameObject>("Templates/Coin.json");
        gem = Resources::Load<GameObject>("Templates/Gem.json");
    }

    void TearDown() override {
        container.reset();
        EngineTest::TearDown();
    }

    IObjectPoolService& pools() const { return container->Resolve<IObjectPoolService>(); }
    // The same interface under an identifier gives the other service.
    IObjectPoolService& worldUi() const { return container->Resolve<IObjectPoolService>(IObjectPoolService::WorldUI); }
    // The cast throws if the service has another base. A pool that does not exist is made by the
    // call, so a count of 0 does not prove that there was one before.
    Ref<ObjectPool> PoolOf(IObjectPoolService& service, Ref<GameObject> template_) const {
        return dynamic_cast<ObjectPoolServiceBase&>(service).GetOrCreatePool(template_);
    }

    std::shared_ptr<Container> container = std::make_shared<Container>();
    Ref<GameObject> coin;
    Ref<GameObject> gem;
};

TEST_F(ObjectPoolTest, CopiesAreReusedFirstInFirstOutAndHearBothMessages) {
    const Ref<GameObject> a = pools().Create(coin, {1, 2, 0});
    EXPECT_THAT(PoolListener::Take(), ElementsAre("coin.Start", "shine.Start"));
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0)) << "the pool stands at the origin, whatever its root";
    EXPECT_EQ(a->transform()->parent()->name(), "Coin Pool");
    const Ref<GameObject> b = pools().Create(coin);
    PoolListener::Take();

    pools().Destroy(a);
    pools().Destroy(b);
    EXPECT_THAT(PoolListener::Take(), ElementsAre("coin.Destroy", "shine.Destroy", "coin.Destroy", "shine.Destroy"));
    // A released copy is switched off but kept alive for the next use.
    EXPECT_FALSE(a->activeSelf());
    const Ref<ObjectPool> pool = PoolOf(pools(), coin);
    // Count covers the idle copies, not those handed out.
    EXPECT_EQ(pool->Count(), 2);

    const Ref<GameObject> reused = pools().Create(coin, {0, 7, 0});
    EXPECT_EQ(reused, a) << "the one released longest ago";
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform()->position(), Vector3(0, 7, 0));
    EXPECT_EQ(pools().Create(coin), b);
    // Both released copies are out again, so the pool has to make a new one.
    const Ref<GameObject> fresh = pools().Create(coin);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // Three copies are out at the same time here, the most so far.
    EXPECT_EQ(pool->HighWaterMark(), 3);
}

TEST_F(ObjectPoolTest, ReleasingACopyTwiceQueuesItOnce) {
    const Ref<GameObject> a = pools().Create(coin);
    pools().Destroy(a);
    pools().Destroy(a);
    // The second release finds the copy already idle and must not queue it again.
    EXPECT_EQ(PoolOf(pools(), coin)->Count(), 1);
    EXPECT_EQ(pools().Create(coin), a);
    // Had it been queued twice, this call would have returned it to a second user.
    EXPECT_NE(pools().Create(coin), a) << "the same copy is never handed out twice at once";
}

TEST_F(ObjectPoolTest, PrewarmSetsTheIdleCount) {
    pools().Prewarm(coin, 3);
    const Ref<ObjectPool> pool = PoolOf(pools(), coin);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(pool->HighWaterMark(), 3);
    // A reserved copy is told it goes back while still active, and is already inactive when told it starts.
    EXPECT_THAT(PoolListener::Take(),
                testing::AllOf(testing::SizeIs(3 * 2), testing::Each(testing::EndsWith(".Destroy"))));
    // The default service also goes down: two idle copies are dropped, and the high-water mark
    // falls to 1 with the count.
    pools().Prewarm(coin, 1);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->HighWaterMark(), 1);

    content.Write("Config/Prewarm.json", R"({"type": "PrewarmConfig",
        "list": [{"template": "Templates/Gem.json", "count": 2}, {"template": "Templates/Coin.json", "count": 4}]})");
    // The list sets the gem from nothing to 2 and the coin from 1 to 4. Its paths lead to the same
    // template objects as the fixture's, since the pools are found under those.
    pools().Prewarm(*Resources::Load<PrewarmConfig>("Config/Prewarm.json"));
    EXPECT_EQ(PoolOf(pools(), gem)->Count(), 2);
    EXPECT_EQ(pool->Count(), 4);
}

TEST_F(ObjectPoolTest, CleanTakesEveryCopyBackAndClearDestroysIdleAndUniqueCopies) {
    const std::vector<Ref<GameObject>> copies{pools().Create(coin), pools().Create(coin), pools().Create(gem)};
    const Ref<GameObject> unique = pools().CreateUnique(coin, {}, {});
    // Two pooled coins and the unique one, with two listeners each. The gem has none and adds
    // nothing.
    EXPECT_THAT(PoolListener::Take(), testing::SizeIs(3 * 2)) << "the default service tells a unique copy too";

    pools().Clean();
    // Four lines, not six: the unique copy is destroyed without being told that it goes back.
    EXPECT_THAT(PoolListener::Take(), ElementsAre("coin.Destroy", "shine.Destroy", "coin.Destroy", "shine.Destroy"));
    EXPECT_EQ(PoolOf(pools(), coin)->Count(), 2);
    EXPECT_EQ(PoolOf(pools(), gem)->Count(), 1);
    // Destroyed objects go away as frames run, so the handles are checked after one.
    RunFrames();
    EXPECT_FALSE(unique) << "Clean destroys unique copies";

    pools().Clear();
    RunFrames();
    // After Clean all three pooled copies were idle, which is why Clear could destroy every one of
    // them.
    for (const Ref<GameObject>& copy : copies) {
        EXPECT_FALSE(copy);
    }
    EXPECT_EQ(PoolOf(pools(), coin)->Count(), 0);
}

TEST_F(ObjectPoolTest, ClearRemovesThePoolsItEmptiesSoThatATemplateLoadedAgainLeavesNoneBehind) {
    // Kept out during all the rounds below, so that its pool is not empty when Clear runs.
    const Ref<GameObject> inUse = pools().Create(gem);
    const auto poolNames = [this] {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : Find("Root")->transform()->children()) {
            names.push_back(child->gameObject()->name());
        }
        return names;
    };
    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(load);
        const Ref<GameObject> copy = pools().Create(coin);
        // The first copy is still out, so this makes a second one and gives it straight back. With
        // both returned, every coin is idle and Clear can empty the pool.
        pools().Destroy(pools().Create(coin));
        pools().Destroy(copy);
        pools().Clear();
        // The level's templates are released after the clean-up and read again by the next level.
        Resources::Unload(coin);
        // The new template is another object, so the next round gets another pool. If Clear left
        // the old one in place, the root would gain a "Coin Pool" with each round.
        coin = Resources::Load<GameObject>("Templates/Coin.json");
        RunFrames();
        EXPECT_THAT(poolNames(), ElementsAre("UniqueObjectPool", "Gem Pool")) << "a pool with a copy out stays";
    }
    // The copy lived through three calls of Clear because it was in use.
    ASSERT_TRUE(inUse);
    pools().Destroy(inUse);
    EXPECT_FALSE(inUse->activeSelf());
    EXPECT_EQ(pools().Create(gem), inUse) << "the copy out still went back to its pool";
}

TEST_F(ObjectPoolTest, DestroyRemovesWhatNoPoolMade) {
    const Ref<GameObject> unique = pools().CreateUnique(coin, {}, {});
    const Ref<GameObject> stranger = GameObject::Create("Stranger");
    // Neither object has a pool to return to, so both are destroyed and nothing is queued.
    pools().Destroy(unique);
    pools().Destroy(stranger);
    RunFrames();
    EXPECT_FALSE(unique);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(PoolOf(pools(), coin)->Count(), 0);
}

TEST_F(ObjectPoolTest, DespawnAferReturnsItsObjectAfterTheDelayOfEachUse) {
    content.Write("Templates/Spark.json", R"({"name": "Spark", "components": {"DespawnAfer": {"delay": 0.5}}})");
    const Ref<GameObject> spark = Resources::Load<GameObject>("Templates/Spark.json");
    const Ref<GameObject> copy = pools().Create(spark);
    // The checks at 0.4 and 0.6 seconds lie on either side of the delay of 0.5.
    RunFor(0.4);
    EXPECT_TRUE(copy->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(copy->activeSelf());

    EXPECT_EQ(pools().Create(spark), copy);
    RunFor(0.4);
    EXPECT_TRUE(copy->activeSelf()) << "the delay starts again with each use";
    RunFor(0.2);
    EXPECT_FALSE(copy->activeSelf());
}

/// The service for interface pieces, on a wide window whose centred column has a density of 0.375.
class WorldUIPoolTest : public ObjectPoolTest {
protected:
    // The window size is set before the host is handed over, so the application starts with it.
    std::unique_ptr<HeadlessHost> MakeHost() override {
        std::unique_ptr<HeadlessHost> made = ObjectPoolTest::MakeHost();
        made->screenInfo = {.width = 1280, .height = 720};
        return made;
    }
};

TEST_F(WorldUIPoolTest, IsMadeOnFirstRequestUnderAScreenCanvasOfItsOwn) {
    // Find throws while the object does not exist. The first request for the service, below,
    // creates it.
    EXPECT_THROW(Find("World UI Pool"), std::exception) << "nothing asked for it yet";
    IObjectPoolService& service = worldUi();
    EXPECT_NE(&service, &pools());
    EXPECT_EQ(&service, &worldUi()) << "a single instance";
    const Ref<Canvas> canvas = Find<Canvas>("World UI Pool");
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenOverlay);
    EXPECT_TRUE(Find("World UI Pool/UniqueObjectPool"));

    const Ref<GameObject> copy = service.Create(coin);
    EXPECT_EQ(copy->transform()->parent()->name(), "Coin Pool");
    EXPECT_EQ(copy->transform()->parent()->parent(), canvas->transform());
    // The coin template itself asks for no rectangle; the pool supplies it for the parent of its
    // copies.
    EXPECT_TRUE(copy->transform()->parent().As<RectTransform>()) << "the pool object is a piece of the interface";
}

TEST_F(WorldUIPoolTest, PlacesCopiesAtScreenPixelsFromTheLowerLeft) {
    content.Write("Templates/Badge.json",
                  R"({"name": "Badge", "components": {"RectTransform": {"size": [100, 100]}}})");
    const Ref<GameObject> badge = Resources::Load<GameObject>("Templates/Badge.json");
    const Ref<Camera> camera = GameObject::Create("Eye")->AddComponent<Camera>();
    // Placed in front of the plane z = 0, where all the world points below lie.
    camera->transform()->position({0, 0, -10});

    // The column is 405 pixels wide from x = 437, and shows 5.4 units: 75 pixels a unit, centred on (639.5, 360).
    const struct {
        Vector3 world;
        Vector2 screen;
    } cases[] = {{{0, 0, 0}, {639.5f, 360}}, {{1, -2, 0}, {714.5f, 210}}, {{-2.7f, 4.8f, 0}, {437, 720}}};
    // The second case gives x = 639.5 + 1 * 75 = 714.5 and y = 360 - 2 * 75 = 210. The third is
    // the upper left corner of the column: 639.5 - 2.7 * 75 = 437 and 360 + 4.8 * 75 = 720. The
    // copies stay out, so each case gets a new one.
    std::vector<Ref<GameObject>> copies;
    for (const auto& place : cases) {
        const Ref<GameObject> copy = worldUi().Create(badge, camera->WorldToScreenPoint(place.world));
        const Vector3 center = copy->transform().As<RectTransform>()->worldCenter();
        EXPECT_NEAR(center.x, place.screen.x, 0.01f);
        EXPECT_NEAR(center.y, place.screen.y, 0.01f);
        // A scale of 1 means that the density of the column is not applied to the copies.
        EXPECT_NEAR(copy->transform()->lossyScale().x, 1, 0.0001f) << "sizes are screen pixels too";
        copies.push_back(copy);
    }

    worldUi().Destroy(copies[0]);
    // A reused copy has to be placed afresh and not keep the spot of its last use.
    const Ref<GameObject> reused = worldUi().Create(badge, {100, 50, 0});
    ASSERT_EQ(reused, copies[0]);
    EXPECT_NEAR(reused->transform().As<RectTransform>()->worldCenter().x, 100, 0.01f);
    EXPECT_NEAR(reused->transform().As<RectTransform>()->worldCenter().y, 50, 0.01f);
}

TEST_F(WorldUIPoolTest, PrewarmHandsOutAndTakesBackAndNeverLowersTheIdleCount) {
    worldUi().Prewarm(coin, 3);
    const Ref<ObjectPool> pool = PoolOf(worldUi(), coin);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(pool->HighWaterMark(), 3);
    // All three start before the first goes back. Returned one by one, the same copy would be
    // taken out three times and the pool would hold just one.
    EXPECT_THAT(PoolListener::Take(), ElementsAre("coin.Start", "shine.Start", "coin.Start", "shine.Start",
                                                  "coin.Start", "shine.Start", "coin.Destroy", "shine.Destroy",
                                                  "coin.Destroy", "shine.Destroy", "coin.Destroy", "shine.Destroy"));
    const Ref<GameObject> first = pool->idle().front();

    // Takes one copy from the front and puts it back at the end, so the count stays at 3, where
    // the default service would have lowered it to 1.
    worldUi().Prewarm(coin, 1);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(pool->HighWaterMark(), 3);
    EXPECT_EQ(pool->idle().back(), first) << "the one copy it needed was the one released longest ago";
}

TEST_F(WorldUIPoolTest, UniqueCopiesAreNotToldTheyStart) {
    const Ref<GameObject> unique = worldUi().CreateUnique(coin, {10, 20, 0}, {});
    // Here the two services differ: the default one sends the start message to a unique copy.
    EXPECT_THAT(PoolListener::Take(), IsEmpty());
    EXPECT_EQ(unique->transform()->parent()->name(), "UniqueObjectPool");
    // Clean reaches the unique copy although it belongs to no template's pool.
    worldUi().Clean();
    RunFrames();
    EXPECT_FALSE(unique);
}
