/*
 * Walks the skill queue through its whole life in one continuous test. Items take the skill of
 * their config, a raised check flag queues those in the container, one queued item is triggered at
 * a time, and an emptied queue ends the check and asks for the points. The queue is a map in the
 * game context, shared by the system under test, the queue system that marks items done, and the
 * assertions. Later stages rely on the state that earlier ones leave behind.
 */
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Components/SkillsCheckComponent.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Spin/SpinSystems.h"
#include "_Game/Sources/Features/Spin/Systems/SkillSystems.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <gmock/gmock.h>

using namespace Kelmaro;

namespace {

/// The board items' skill systems over two items in the container and one left on the board.
class SkillQueueTest : public testing::Test {
protected:
    SkillQueueTest() {
        skill.skillType = SkillType::Armor;
        // The config refers to the fixture's own skill object, so the two members have to live as
        // long as the entities that use them. withoutSkill keeps an empty reference.
        withSkill.skillConfig = Engine::Ref<SkillConfig>(skill);
        contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        for (GameEntity& item : contained) {
            item = contexts.game().CreateEntity();
            item.AddGameplayItem(Engine::Ref<ItemConfig>(withSkill));
            item.isInContainer(true);
        }
        onBoard = contexts.game().CreateEntity();
        onBoard.AddGameplayItem(Engine::Ref<ItemConfig>(withSkill));
        plain = contexts.game().CreateEntity();
        plain.AddGameplayItem(Engine::Ref<ItemConfig>(withoutSkill));
        plain.isInContainer(true);
    }

    // One frame: Execute reacts to the state as it stands, and Cleanup closes the frame before the
    // next one begins.
    void Step() {
        skills.Execute();
        skills.Cleanup();
    }

    // Reads the component afresh on each call, so a replaced or changed queue is seen at once.
    const std::map<GameEntity, bool>& Queue() { return contexts.game().skillsCheck().skillsCheckDict; }

    Contexts contexts;
    SkillConfig skill;
    ItemConfig withSkill, withoutSkill;
    GameEntity contained[2], onBoard, plain;
    SkillSystem skills{contexts};
};

TEST_F(SkillQueueTest, ItemsTakeTheirSkillAndTheContainedOnesFireOneByOneUntilThePointsAreAsked) {
    // No check has been requested yet, so this step just hands out skills. The item on the board
    // gets one too; being in the container matters for the queue alone.
    Step();
    EXPECT_EQ(contained[0].skill().skillConfig, Engine::Ref<SkillConfig>(skill));
    EXPECT_TRUE(onBoard.hasSkill());
    EXPECT_FALSE(plain.hasSkill()) << "an item without a skill has none to give";

    contexts.game().isItemSkillChecking(true);
    Step();
    ASSERT_EQ(Queue().size(), 2u) << "only the contained items with a skill are queued";
    EXPECT_TRUE(Queue().contains(contained[0]) && Queue().contains(contained[1]));
    // The map's key order decides which item fires first, and that need not be contained[0], so
    // the test asks the queue. The entities are copied out because their entries are erased later.
    const GameEntity first = Queue().begin()->first;
    const GameEntity second = std::next(Queue().begin())->first;
    EXPECT_TRUE(first.isItemSkillTriggered());
    EXPECT_FALSE(second.isItemSkillTriggered()) << "one at a time";
    Step();
    EXPECT_FALSE(second.isItemSkillTriggered()) << "the first is still being shown";

    ItemSkillQueueSystem queue(contexts);
    // Marking an item done clears its trigger and shrinks the queue from 2 to 1, but the second
    // item is triggered by the next step.
    queue.CheckSkillAsDone(first);
    EXPECT_FALSE(first.isItemSkillTriggered());
    EXPECT_EQ(Queue().size(), 1u);
    Step();
    EXPECT_TRUE(second.isItemSkillTriggered());

    // An item that lost its place on the board leaves the queue by itself.
    queue.CheckSkillAsDone(second);
    // The flag is still raised from the first check, so it is lowered first to make raising it a
    // new change. No step runs in between, so the queue emptied just above is not yet taken as the
    // end of the check.
    contexts.game().isItemSkillChecking(false);
    contexts.game().isItemSkillChecking(true);
    Step();
    ASSERT_EQ(Queue().size(), 2u);
    const GameEntity head = Queue().begin()->first;
    // The head loses its item and its trigger without being marked done. The next step has to drop
    // it, and with one entry left the points must not be asked for yet.
    head.RemoveGameplayItem();
    head.isItemSkillTriggered(false);
    Step();
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_FALSE(Queue().contains(head));
    EXPECT_FALSE(contexts.game().isCollectPointsRequest());

    // Empties the queue by hand while the flag is still raised, which is the condition that ends a
    // check.
    contexts.game().ReplaceSkillsCheck({});
    Step();
    EXPECT_FALSE(contexts.game().isItemSkillChecking()) << "an empty queue is done";
    EXPECT_TRUE(contexts.game().isCollectPointsRequest());
}

} // namespace
