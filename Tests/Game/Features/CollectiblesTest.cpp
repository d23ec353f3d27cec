/*
 * Runs the pick-up, key-showing, saving and removal systems one Execute at a time and reads the
 * outcome from entity flags, scene objects and preference storage. SetUp binds a loaded
 * configuration, the contexts and the storage in a container, Make builds a system from them, and
 * the helpers create the entities it works on. The configuration object is shared: tests edit its
 * fields after binding and expect the next Execute to follow them.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Collectibles/Config/CollectibleConfig.h"
#include "_Game/Sources/Features/Collectibles/Systems/CollectibleSystems.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

using namespace Kelmaro;

namespace {

/// The pick-up systems over a board of key objects, with keys shown every third stage.
class CollectiblesTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override { types.Add<CollectibleConfig>(); }

    void SetUp() override {
        content.Write("Config/Collectibles.json", R"({"type": "CollectibleConfig", "numLevelsForKeys": 3})");
        EngineTest::SetUp();
        config = Engine::Resources::Load<CollectibleConfig>("Config/Collectibles.json");
        storage = std::make_unique<Common::PrefsStorage>();
        container->BindInstance(contexts);
        container->BindInstance(*config);
        container->BindInstance<Common::IStorageService>(*storage);
        container->Bind<ResourceService>();
        container->Start();
        LoadScene(R"([{"name": "Key A"}, {"name": "Key B"}, {"name": "Coin"}])");
        OwnKeys(0);
        EnterStage(3, 0);
    }

    // The system is held by pointer in systems, so the returned reference survives a second Make:
    // a growing vector moves the pointers, not the systems. Injection is compiled only for types
    // that derive from Injectable; others get just the contexts.
    template <class S>
    Engine::Entities::IExecuteSystem& Make() {
        auto system = std::make_unique<S>(contexts);
        if constexpr (std::is_base_of_v<Engine::Injectable, S>) {
            container->Inject(*system);
        }
        systems.push_back(std::move(system));
        // The move left the local pointer null, so the reference has to come from the vector.
        return *systems.back();
    }

    // Replaces the whole set of stored resources, leaving keys as its one entry, even when the
    // count is 0.
    void OwnKeys(int keys) { contexts.meta().ReplaceStoredResources({{ResourceType::Key, keys}}); }
    void EnterStage(int dungeon, int stage) {
        contexts.meta().ReplaceCurrentDungeon(dungeon, nullptr);
        contexts.meta().ReplaceCurrentStage(stage, nullptr);
    }

    /// A board pick-up of its scene object, as the object's behaviours and processors make it.
    GameEntity PickUp(std::string_view object, ResourceType type = ResourceType::Key) {
        // No position is set here. A test of saving or removal must add one, because the storage
        // key is made from it.
        const GameEntity entity = contexts.game().CreateEntity();
        entity.AddGameObject(Find(object));
        entity.AddResource(Resource{type, 1});
        entity.isCollectible(true);
        return entity;
    }

    // Queues a contact as a new input entity, which has no effect until a system executes. Order
    // counts: the detector comes first, what it touched second.
    void Touch(GameEntity detector, GameEntity touched, CollisionEventType type = CollisionEventType::Enter) {
        contexts.input().CreateEntity().AddTrigger(detector, touched, type);
    }

    // Members are destroyed in reverse order, so the systems go first and the contexts they were
    // built with go last.
    Contexts contexts;
    Engine::Ref<CollectibleConfig> config;
    std::unique_ptr<Common::PrefsStorage> storage;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    std::vector<std::unique_ptr<Engine::Entities::IExecuteSystem>> systems;
};

TEST_F(CollectiblesTest, AnythingThatEntersAPickUpCollectsItAndOtherContactsDoNot) {
    auto& pick = Make<PickCollectibleSystem>();
    const GameEntity shuriken = contexts.game().CreateEntity();
    const GameEntity key = PickUp("Key A");
    const GameEntity other = PickUp("Key B");
    const GameEntity gone = PickUp("Coin");
    Touch(shuriken, other, CollisionEventType::Exit);
    Touch(shuriken, other, CollisionEventType::Stay);
    Touch(shuriken, key);
    Touch(gone, shuriken);
    // Its contact is already queued, so the system meets a trigger whose detector no longer exists
    // and must get past it.
    gone.Destroy();
    pick.Execute();
    EXPECT_TRUE(key.isCollected());
    EXPECT_FALSE(other.isCollected()) << "only an entering contact collects";
    EXPECT_FALSE(shuriken.isCollected()) << "what is not collectible is never collected";

    Touch(key, other);
    pick.Execute();
    EXPECT_TRUE(other.isCollected()) << "a pick-up that detects the contact is collected too";
}

TEST_F(CollectiblesTest, KeysShowOnEveryThirdStageWhileThePlayerHoldsFewerThanThree) {
    auto& enable = Make<EnableKeySystem>();
    // A key shows when fewer than 3 are held, the interval is above 0 and the stage divides evenly
    // by it: stage 6 with interval 3 shows, stage 2 does not. Interval 0 means no keys at all, and
    // must be ruled out before any remainder is taken.
    const struct {
        int stage;
        int keys;
        int every;
        bool shown;
    } cases[] = {{0, 0, 3, true},  {1, 0, 3, false}, {2, 2, 3, false}, {3, 2, 3, true},  {6, 1, 3, true},
                 {3, 3, 3, false}, {0, 3, 3, false}, {0, 0, 0, false}, {5, 0, 0, false}, {4, 0, 1, true}};
    for (const auto& board : cases) {
        config->numLevelsForKeys = board.every;
        OwnKeys(board.keys);
        EnterStage(0, board.stage);
        // An earlier row may have hidden the keys, so each row starts with all three objects
        // active.
        for (const char* name : {"Key A", "Key B", "Coin"}) {
            Find(name)->SetActive(true);
        }
        const GameEntity a = PickUp("Key A");
        const GameEntity b = PickUp("Key B");
        const GameEntity coin = PickUp("Coin", ResourceType::SoftCurrency);
        enable.Execute();
        const std::string label = fmt::format("stage {}, {} keys, every {}", board.stage, board.keys, board.every);
        EXPECT_EQ(Find("Key A")->activeSelf(), board.shown) << label;
        EXPECT_EQ(Find("Key B")->activeSelf(), board.shown) << label;
        EXPECT_TRUE(Find("Coin")->activeSelf()) << "only keys are taken away; " << label;
        EXPECT_TRUE(a.isEnabled()) << "a hidden key stays an entity";
        // The next row makes new entities for the same scene objects, so the old ones must not
        // linger.
        for (const GameEntity& entity : {a, b, coin}) {
            entity.Destroy();
        }
    }
}

TEST_F(CollectiblesTest, ACollectedPickUpIsRememberedByItsPositionAndRemovedWhenItsBoardReturns) {
    // The key holds dungeon, stage and position, in that order, with three decimals per
    // coordinate. Changing this format would orphan what players have already stored.
    EXPECT_EQ(CollectibleKey(3, 2, 1.25f, -0.5f, 0), "kel.collectible_3_2_(1.250, -0.500, 0.000)");
    auto& save = Make<SaveCollectedCollectibleSystem>();
    auto& claimed = Make<DestroyClaimedCollectiblesSystem>();
    EnterStage(3, 2);
    const GameEntity key = PickUp("Key A");
    key.AddPosition(Engine::Vector3(1.25f, -0.5f, 0));
    claimed.Execute();
    EXPECT_TRUE(Find("Key A")) << "nothing was collected there yet";
    key.isCollected(true);
    save.Execute();
    EXPECT_TRUE(storage->GetBool("kel.collectible_3_2_(1.250, -0.500, 0.000)", false));

    // A different object at the same position, not itself collected: its removal shows that the
    // place is what counts. The coin differs only in the sign of y and must stay.
    const GameEntity again = PickUp("Key B");
    again.AddPosition(Engine::Vector3(1.25f, -0.5f, 0));
    const GameEntity elsewhere = PickUp("Coin");
    elsewhere.AddPosition(Engine::Vector3(1.25f, 0.5f, 0));
    claimed.Execute();
    RunFrames();
    EXPECT_THROW(Find("Key B"), std::exception) << "the pick-up collected at that place is gone";
    EXPECT_TRUE(Find("Coin"));

    // With persistence off nothing may be written. HasKey tells a missing entry from a stored
    // false, and the new stage gives a key that no earlier step could have written.
    config->persistentCollectibles = false;
    EnterStage(3, 3);
    elsewhere.isCollected(true);
    save.Execute();
    EXPECT_FALSE(storage->HasKey("kel.collectible_3_3_(1.250, 0.500, 0.000)"));
}

} // namespace
