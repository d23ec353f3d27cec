#include "Tests/Play/GameTest.h"

#include "Engine/Core/Event.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Core/IBootOperation.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using Kelmaro::BootStrapper;
using Kelmaro::FrameTimer;

namespace {

std::vector<std::string> LoadedSceneNames() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::loaded()) {
        names.push_back(scene->name());
    }
    return names;
}

class FailingBootOperation final : public Kelmaro::IBootOperation {
public:
    Task<> Invoke() override {
        co_await NextFrame();
        throw Error("the save could not be read");
    }
};

/// Binds a boot operation that fails, to show how a failed start-up ends.
class FailingBootInstaller final : public Behaviour, public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Kelmaro::IBootOperation, FailingBootOperation>();
    }
};

class BootTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.Add<FailingBootInstaller>();
    }

    /// A copy of the shipped scenes whose boot scene the edit has changed.
    void BootEditedContent(const std::function<void(nlohmann::json& bootScene)>& edit) {
        const std::filesystem::path shipped = GameTest::contentFolder();
        std::filesystem::copy(shipped, edited.path(), std::filesystem::copy_options::recursive);
        nlohmann::json bootScene = nlohmann::json::parse(edited.Read("Scenes/Boot.json"));
        edit(bootScene);
        edited.Write("Scenes/Boot.json", bootScene.dump(2));
        contentOverride = edited.path();
        Reboot();
    }

    TemporaryFolder edited;
};

TEST_F(BootTest, BootsIntoTheCoreSceneWithBothContainers) {
    ASSERT_TRUE(RunUntilBooted());
    RunFrames(60);

    EXPECT_EQ(bootsDone, 1);
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("Boot", "Core"));
    EXPECT_EQ(Scenes::active()->name(), "Core");
    EXPECT_FALSE(FindObjectOfType<BootStrapper>(Search::IncludeInactive)) << "the boot object removes itself";

    Container& boot = SceneContainer::Of("Boot");
    Container& core = SceneContainer::Of("Core");
    EXPECT_EQ(&core.Resolve<FrameTimer>(), &boot.Resolve<FrameTimer>()) << "the core container asks its parent";
    EXPECT_NE(&core.Resolve<Kelmaro::Common::IStorageService>(), &boot.Resolve<Kelmaro::Common::IStorageService>())
        << "both containers install the storage";

    const FrameTimer& timer = boot.Resolve<FrameTimer>();
    EXPECT_FLOAT_EQ(timer.FixedStep, 0.02f);
    EXPECT_GT(timer.ScaledTime, 1.0f);
    EXPECT_FLOAT_EQ(timer.DeltaTime, Time::deltaTime());
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(BootTest, RestartsInTheSameProcessWithoutLeaking) {
    ASSERT_TRUE(RunUntilBooted());
    RunFrames(10);
    const int liveObjects = Scenes::liveObjectCount();
    ASSERT_GE(liveObjects, 3);
    const ObjectId firstCore = SceneContainer::Of("Core").objectId();

    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE(restart);
        Kelmaro::RestartGame();
        ASSERT_TRUE(RunUntilBooted());
        RunFrames(10);
        EXPECT_EQ(bootsDone, restart + 1);
        EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("Boot", "Core"));
        EXPECT_EQ(Scenes::liveObjectCount(), liveObjects);
        EXPECT_TRUE(firstCore.IsGone()) << "the restart unloads the core scene with its container";
    }
}

struct StartupFailure {
    std::string name;
    std::function<void(nlohmann::json&)> edit;
    std::string logged;
};

class FailedStartupTest : public BootTest, public testing::WithParamInterface<StartupFailure> {};

TEST_P(FailedStartupTest, IsLoggedAndEndsTheProcessWithAFailure) {
    BootEditedContent(GetParam().edit);

    ASSERT_TRUE(RunUntil([&] { return application->isQuitting(); }));
    EXPECT_NE(application->exitCode(), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(GetParam().logged)));
    EXPECT_EQ(bootsDone, 0);
    EXPECT_TRUE(FindObjectOfType<BootStrapper>(Search::IncludeInactive)) << "the sequence ends where it failed";
}

nlohmann::json& BootObject(nlohmann::json& scene) {
    for (nlohmann::json& object : scene["objects"]) {
        if (object["components"].contains("BootStrapper")) {
            return object;
        }
    }
    throw Error("The boot scene has no BootStrapper.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartupTest,
    testing::Values(StartupFailure{"BootOperationThrows",
                                   [](nlohmann::json& scene) {
                                       nlohmann::json& boot = BootObject(scene);
                                       boot["components"]["FailingBootInstaller"] = nlohmann::json::object();
                                       for (nlohmann::json& object : scene["objects"]) {
                                           if (object["components"].contains("SceneContainer")) {
                                               object["components"]["SceneContainer"]["installers"].push_back(
                                                   "#" + boot["name"].get<std::string>() + ":FailingBootInstaller");
                                           }
                                       }
                                   },
                                   "the save could not be read"},
                    StartupFailure{"CoreSceneMissing",
                                   [](nlohmann::json& scene) {
                                       BootObject(scene)["components"]["BootStrapper"]["coreScene"] = "Nowhere";
                                   },
                                   "Nowhere"},
                    StartupFailure{"AdditionalSceneMissing",
                                   [](nlohmann::json& scene) {
                                       BootObject(scene)["components"]["BootStrapper"]["additionalScenesToLoad"] = {
                                           "Elsewhere"};
                                   },
                                   "Elsewhere"}),
    [](const testing::TestParamInfo<StartupFailure>& info) { return info.param.name; });

} // namespace
