#include "Tests/Play/GameTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Injection/SceneContainer.h"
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
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        RunFrames(2);
    }

    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
};

TEST_F(MetaGameTest, TheSkinCommandsUnlockAndEquipTheShippedSkins) {
    SkinService& skins = core().Resolve<SkinService>();
    const SkinsConfig& config = skins.GetSkinsConfig();
    ASSERT_GE(config.skins.size(), 3u);
    for (const Engine::Ref<Skin>& skin : config.skins) {
        EXPECT_TRUE(skin->graphics) << skin->name();
        EXPECT_TRUE(skin->previewGraphics) << skin->name();
    }
    EXPECT_EQ(skins.GetCurrent(), config.defaultSkin) << "nothing is worn before a command";

    const std::string second = config.skins[1]->name();
    ASSERT_TRUE(Engine::Commands().Execute("UnlocSkin " + second));
    RunFrames();
    EXPECT_EQ(meta().currentSkin().value->name(), second);
    EXPECT_TRUE(core().Resolve<Common::IStorageService>().GetBool("kel.unlockedSkin" + second, false));

    Engine::Commands().Execute("ChangeSkin NoSuchSkin");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(meta().currentSkin().value->name(), second) << "an unknown name changes nothing";

    ASSERT_TRUE(Engine::Commands().Execute("UnlockAllSkins"));
    EXPECT_EQ(meta().currentSkin().value, config.skins.back());
    ASSERT_TRUE(Engine::Commands().Execute("ChangeSkin " + config.skins.front()->name()));
    EXPECT_EQ(meta().currentSkin().value, config.skins.front());
}

} // namespace
