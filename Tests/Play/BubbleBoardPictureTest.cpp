#include "Tests/Play/PictureTest.h"
#include "Tests/Play/ShippedBubbleSets.h"

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>

namespace {

/// The shipped bubble sets drawn for real on a portrait screen, in the world layout of the board. With
/// PLONKY_SCREENSHOTS set to a folder, the pictures are also saved there, for people to look at.
class BubbleBoardPictureTest : public PictureTest<>, public testing::WithParamInterface<int> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 400}; }

    void SetUp() override {
        UseCopyOfShippedContent();
        PictureTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
};

TEST_P(BubbleBoardPictureTest, EveryBubbleOfTheSetIsDrawnWhereItStands) {
    ASSERT_TRUE(LoadShippedBoard("", R"(, "backgroundColor": "#000000")"));
    // The set stands on the real board, its walls, sling and collector, before a plain background that leaves each
    // bubble's own colours to be seen.
    for (const Engine::Ref<Engine::Transform>& root : Engine::FindObjectsOfType<Engine::Transform>()) {
        if (root->name() == "Backdrop" && !root->parent()) {
            root->gameObject()->SetActive(false);
        }
    }
    RunFrames(1);
    contexts().meta().ReplaceGameState(Kelmaro::GameState::Gameplay, Kelmaro::GameState::MainMenu);
    Kelmaro::DungeonStageConfig stage;
    stage.waves = std::vector<DungeonWaveConfig>(1);
    stage.waves[0].bubbleSet =
        Engine::Resources::Load<Engine::GameObject>(fmt::format("Templates/BubbleSets/Set{}.json", GetParam()));
    contexts().meta().ReplaceCurrentStage(0, Engine::Ref<Kelmaro::DungeonStageConfig>(&stage));
    contexts().meta().ReplaceCurrentWave(0, Engine::Ref<DungeonWaveConfig>(&stage.waves[0]));
    contexts().game().isSpawnAbsorbingItemsRequest(true);
    RunFor(2);
    // The screens of the game state stand over the board; the picture is of the board alone.
    for (const Engine::Ref<Engine::Canvas>& canvas : Engine::FindObjectsOfType<Engine::Canvas>()) {
        canvas->gameObject()->SetActive(false);
    }
    RunFrames(1);

    const std::unique_ptr<Engine::Bitmap> picture = Capture(fmt::format("BubbleSet{}", GetParam()));
    std::vector<GameEntity> buffer;
    const std::vector<GameEntity>& bubbles = contexts().game().GetGroup(GameMatcher::Bubble()).GetEntities(buffer);
    ASSERT_FALSE(bubbles.empty());
    for (const GameEntity& bubble : bubbles) {
        const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(bubble.transform().instance->position());
        const Engine::Color seen = picture->GetPixel(int(at.x), int(at.y));
        EXPECT_GT(seen.r + seen.g + seen.b, 0.3f) << bubble.gameObject().instance->name() << " is not drawn";
    }
    const Engine::Vector3 below = Engine::Camera::main()->WorldToScreenPoint({0, -4.1f, 0});
    const Engine::Color empty = picture->GetPixel(int(below.x), int(below.y));
    EXPECT_LT(empty.r + empty.g + empty.b, 0.05f) << "below the set the board is empty";
}

INSTANTIATE_TEST_SUITE_P(Sets, BubbleBoardPictureTest, testing::ValuesIn(ShippedSetNumbers()));

} // namespace
