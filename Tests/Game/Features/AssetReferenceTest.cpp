/*
 * Checks that an asset reference loads its file once, over later frames, and hands the same object
 * to each caller, whether it asked before or after the load ended. A missing file is reported as
 * an error and its callback stays uncalled.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Utils/NimbrelAssetReference.h"

namespace {

using AssetReferenceTest = EngineTest;

TEST_F(AssetReferenceTest, AnAssetReferenceLoadsOnceAndAnswersEveryCaller) {
    content.Write("Templates/Star.json", R"({"name": "Star"})");
    Kelmaro::GameObjectAssetReference reference("Templates/Star.json");
    std::vector<Engine::Ref<Engine::GameObject>> received;
    reference.GetAsset([&](Engine::Ref<Engine::GameObject> star) { received.push_back(star); });
    reference.GetAsset([&](Engine::Ref<Engine::GameObject> star) { received.push_back(star); });
    // GetAsset returns before the load is done, so neither callback has run yet; the frames that
    // follow deliver both.
    EXPECT_THAT(received, testing::IsEmpty());
    RunFrames(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]->name(), "Star");
    EXPECT_EQ(received[0], received[1]) << "one load served both";
    reference.GetAsset([&](Engine::Ref<Engine::GameObject> star) { received.push_back(star); });
    EXPECT_EQ(received.size(), 3u) << "a finished load answers at once";

    Kelmaro::GameObjectAssetReference silent("Templates/Star.json");
    silent.GetAsset();
    RunFrames(2);
    // A second reference to the same path ends up with the same object, not a copy.
    EXPECT_EQ(silent.asset(), received[0]) << "loaded without a callback";

    Kelmaro::GameObjectAssetReference missing("Templates/Missing.json");
    missing.GetAsset([&](Engine::Ref<Engine::GameObject> star) { received.push_back(star); });
    RunFrames(2);
    // The count is still three, so the failed load didn't call back, not even with an empty
    // result.
    EXPECT_EQ(received.size(), 3u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Templates/Missing.json")));
}

} // namespace
