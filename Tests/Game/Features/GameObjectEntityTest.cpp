/*
 * Builds entity bridges by hand and checks how each makes, keeps and ends its game entity, and
 * whom it tells. The fixture starts a container for the processor service and gives the bridges it
 * builds its own contexts through Init, so a test chooses the moment of CreateEntity. Recorders on
 * the scene objects write to one shared journal, whose order shows who was told and how often. The
 * last test stands apart and checks the blend factor for interpolated bodies.
 */
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Error.h"
#include "Engine/Injection/Container.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Physics/Views/InterpolateRigidBody.h"
#include "_Game/Sources/Features/SceneObjects/EntityProcessorService.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntityInstaller.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <fmt/format.h>

#include <set>

using Engine::GameObject;
using Engine::Ref;
using Kelmaro::EntityProcessorService;
using Kelmaro::GameObjectEntity;
using Kelmaro::GameObjectEntityExtender;

namespace {

/// Writes "label+ N" when its bridge's entity is made with creation index N, and "label-" when it ends.
class Recorder final : public Engine::Behaviour, public Kelmaro::IGameObjectEntity {
public:
    std::string label;
    // Borrowed from the fixture and used unchecked by both callbacks, so Record sets it while the
    // component is being added.
    std::vector<std::string>* journal = nullptr;

    void OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) override {
        // The index is read from the bridge itself, so its entity must already exist when
        // participants are told.
        journal->push_back(fmt::format("{}+ {}", label, goe.Entity().creationIndex()));
    }
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {
        journal->push_back(label + "-");
    }
};

/// Bridges built by hand over contexts of the test's own, with the processors that the game binds.
class GameObjectEntityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("[]");
        container->Install<Kelmaro::GameObjectEntityInstaller>();
        container->Start();
        service = &container->Resolve<EntityProcessorService>();
    }

    /// An object with a bridge that has been given the contexts, as injection would give them.
    Ref<GameObjectEntity> Bridge(const std::string& name, const std::vector<std::string>& processors = {},
                                 Ref<Engine::Transform> parent = {}) {
        const Ref<GameObject> object = GameObject::Create(name, parent);
        const Ref<GameObjectEntity> goe = object->AddComponent<GameObjectEntity>([&](GameObjectEntity& bridge) {
            for (const std::string& processor : processors) {
                bridge.componentProcessors.push_back({processor});
            }
        });
        // Init makes no entity and tells nobody; that waits for CreateEntity, so recorders can
        // still be added in between.
        goe->Init(contexts, *service);
        return goe;
    }

    void Record(const Ref<GameObject>& object, const std::string& label) {
        object->AddComponent<Recorder>([&](Recorder& recorder) {
            recorder.label = label;
            recorder.journal = &journal;
        });
    }

    Contexts contexts;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    EntityProcessorService* service = nullptr;
    std::vector<std::string> journal;
};

TEST_F(GameObjectEntityTest, TheEntityIdNamesTheCreationIndexAndForcingAfterAResetMakesAFreshEntity) {
    // Uses up creation indices 0 to 11. Destroying an entity doesn't give its index back, so the
    // hero gets 12.
    for (int i = 0; i < 12; ++i) {
        contexts.game().CreateEntity().Destroy();
    }
    const Ref<GameObjectEntity> hero = Bridge("Hero", {"AddPlayerComponent"});
    Record(hero->gameObject(), "hero");
    hero->CreateEntity();
    EXPECT_EQ(hero->entityID(), "Entity_12");
    EXPECT_EQ(contexts.game().playerEntity(), hero->Entity());

    const GameEntity first = hero->Entity();
    EXPECT_EQ(hero->ForcedCreate(contexts, *service), first);
    EXPECT_THAT(journal, testing::ElementsAre("hero+ 12")) << "a live entity is kept without telling anyone";

    // The reset ends the entity without going through the bridge, which still holds the old
    // handle. ForcedCreate must notice that the handle is dead; with a live one it would just
    // return it, as above.
    contexts.game().Reset();
    ASSERT_FALSE(first.isEnabled());
    const GameEntity second = hero->ForcedCreate(contexts, *service);
    EXPECT_TRUE(second.isEnabled());
    EXPECT_EQ(hero->entityID(), "Entity_0") << "the creation index starts again after a reset";
    EXPECT_EQ(contexts.game().playerEntity(), second);
    // The participant hears the end of the old entity before the start of the new one, so it can
    // let go of the first before it takes up the second.
    EXPECT_THAT(journal, testing::ElementsAre("hero+ 12", "hero-", "hero+ 0"));

    hero->DestroyEntity();
    EXPECT_FALSE(second.isEnabled());
    EXPECT_FALSE(contexts.game().isPlayer());
    EXPECT_FALSE(hero->IsCreated());
}

TEST_F(GameObjectEntityTest, AnExtenderJoinsLateParticipantsAtOnceAndNobodyIsToldTwice) {
    const Ref<GameObjectEntity> root = Bridge("Root");
    Record(root->gameObject(), "root");
    const Ref<GameObject> arm = GameObject::Create("Arm", root->transform());
    Record(arm, "arm");
    arm->AddComponent<GameObjectEntityExtender>();
    root->CreateEntity();
    // Gives the extender a frame to act. The arm was already told by CreateEntity, so a second
    // "arm+ 0" would appear here if the extender didn't check.
    RunFrames(1);
    EXPECT_THAT(journal, testing::ElementsAre("root+ 0", "arm+ 0")) << "the extender finds the arm already told";

    // The hand comes after CreateEntity, so only its extender can bring it in. It joins the same
    // entity, hence index 0 again.
    const Ref<GameObject> hand = GameObject::Create("Hand", arm->transform());
    Record(hand, "hand");
    hand->AddComponent<GameObjectEntityExtender>();
    RunFrames(1);
    EXPECT_THAT(journal, testing::ElementsAre("root+ 0", "arm+ 0", "hand+ 0"));

    root->DestroyEntity();
    // The late hand is told of the end as well, after those who joined before it.
    EXPECT_THAT(journal, testing::ElementsAre("root+ 0", "arm+ 0", "hand+ 0", "root-", "arm-", "hand-"));
}

TEST_F(GameObjectEntityTest, EveryProcessorIsFoundByItsNameAndAnUnknownOneOrAMissingInjectionMakesNoEntity) {
    const std::vector<std::string> names = GameObjectEntity::GetProcessors();
    std::set<const void*> distinct;
    for (const std::string& name : names) {
        // Two names that led to one processor would fold into a single address and leave the set
        // smaller than the list.
        distinct.insert(service->GetProcessorByName(name).get());
    }
    EXPECT_EQ(distinct.size(), names.size());
    // ElementsAre fixes the order as well as the names, so a new processor has to be entered here
    // in its place.
    EXPECT_THAT(names, testing::ElementsAre(
                           "AddBubblePointsCollectorComponent", "AddBubbleSetComponent", "AddBubbleSpawnerComponent",
                           "AddCellComponent", "AddCollectibleComponent", "AddEnemyComponent", "AddObstacleComponent",
                           "AddShurikenSplitterComponent", "AddCollider2DComponent", "AddColliderComponent",
                           "AddRigidbody2DComponent", "AddRigidBodyComponent", "AddAnimatorComponent",
                           "AddPlayerComponent", "AddVacuumProjectileStartPointComponent", "AddShurikenComponent",
                           "AddShurikenSpawnPointComponent", "AddTubeComponent", "AddVacuumInputComponent"));

    // The good name stands before the misspelt one, so the failure must not leave an entity that
    // is half set up.
    const Ref<GameObjectEntity> typo = Bridge("Typo", {"AddEnemyComponent", "AddEnemyComponet"});
    EXPECT_THROW(typo->CreateEntity(), Engine::Error);
    EXPECT_FALSE(typo->IsCreated());

    const Ref<GameObject> loose = GameObject::Create("Loose");
    EXPECT_THROW(loose->AddComponent<GameObjectEntity>()->CreateEntity(), Engine::Error);
    // Covers both failures at once: the list with the unknown name and the bridge that never got
    // Init.
    EXPECT_EQ(contexts.game().count(), 0);
    // Both would try again when they start.
    Engine::Destroy(typo->gameObject());
    Engine::Destroy(loose);
}

TEST_F(GameObjectEntityTest, TheAnimatorProcessorHandsTheEntityItsObjectsAnimator) {
    const Ref<GameObjectEntity> hero = Bridge("Hero", {"AddAnimatorComponent"});
    // Added after the bridge but before CreateEntity, because the processor looks for the animator
    // when the entity is made.
    const Ref<Engine::Animator> animator = hero->gameObject()->AddComponent<Engine::Animator>();
    hero->CreateEntity();
    ASSERT_TRUE(hero->Entity().hasAnimator());
    EXPECT_EQ(hero->Entity().animator().value, animator);
    Engine::Destroy(hero->gameObject());
}

TEST(InterpolateRigidBodyTest, ABlendRunsFromTheLatestFixedStepToOneStepLater) {
    // The factor is (time - 2.0) / 0.02, held to 0 to 1: 2.01 gives 0.5, while 1.99 would give
    // -0.5 and 2.05 would give 2.5.
    const struct {
        float time;
        float expected;
    } cases[] = {{2.0f, 0}, {2.01f, 0.5f}, {2.02f, 1}, {1.99f, 0}, {2.05f, 1}};
    for (const auto& [time, expected] : cases) {
        // Floats near 2 lie about 2.4e-7 apart, and dividing by 0.02 widens that to about 1.2e-5,
        // so the tolerance has to be larger than that.
        EXPECT_NEAR(Kelmaro::InterpolateRigidBody::BlendFactor(time, 2.0f, 0.02f), expected, 1e-4f) << time;
    }
}

} // namespace
