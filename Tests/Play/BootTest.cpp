/*
 * Checks how the game starts, restarts and fails to start, by booting it for real and looking at
 * scenes, containers, storage, the heap and the exit code. Tests that need different content edit
 * a private copy of the boot scene and boot again from it. The fixture's helpers run frames until
 * the boot is done, and counts of finished boots and logged errors tell the outcomes apart. A
 * failing operation and its installer, defined here, can be put into the boot scene by name.
 */
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "Tests/Play/GameTest.h"

#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/FixedStepSystems.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Core/IBootOperation.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Configuration/GameRestart.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Engine;
using Kelmaro::BootStrapper;
using Kelmaro::FrameTimer;

namespace {

std::vector<std::string> LoadedSceneNames() {
    std::vector<std::string> names;
    // Keeps the order in which the engine lists the scenes, which the tests compare element by
    // element.
    for (const Ref<Scene>& scene : Scenes::loaded()) {
        names.push_back(scene->name());
    }
    return names;
}

class FailingBootOperation final : public Kelmaro::IBootOperation {
public:
    Task<> Invoke() override {
        // Waits a frame before throwing, so the failure comes out of a resumed task and not out of
        // the call that started it.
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

// Returns a reference into the given document, so what callers write through it changes the scene
// itself. It throws when no object has the component, which keeps an edit from silently doing
// nothing.
nlohmann::json& BootObject(nlohmann::json& scene) {
    for (nlohmann::json& object : scene["objects"]) {
        if (object["components"].contains("BootStrapper")) {
            return object;
        }
    }
    throw Error("The boot scene has no BootStrapper.");
}

class BootTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        // The boot scene names its components as text, so the type has to be registered before a
        // scene that mentions it can be loaded.
        types.Add<FailingBootInstaller>();
    }

    /// A copy of the shipped scenes whose boot scene the edit has changed.
    void BootEditedContent(const std::function<void(nlohmann::json& bootScene)>& edit) {
        // The steps depend on each other: copy, edit, write back, point the content at the copy,
        // and only then reboot. The edit may add files to the copy too, since it runs before the
        // reboot reads them.
        const std::filesystem::path shipped = GameTest::contentFolder();
        std::filesystem::copy(shipped, edited.path(), std::filesystem::copy_options::recursive);
        nlohmann::json bootScene = nlohmann::json::parse(edited.Read("Scenes/Boot.json"));
        edit(bootScene);
        edited.Write("Scenes/Boot.json", bootScene.dump(2));
        contentOverride = edited.path();
        Reboot();
    }

    // The folder that holds the edited content. As a member it stays for the whole test, which is
    // needed because a restart reads the scenes again.
    TemporaryFolder edited;
    Lifetime subscribers;
};

TEST_F(BootTest, BootsIntoTheCoreSceneWithBothContainers) {
    ASSERT_TRUE(RunUntilBooted());
    // About a second of frames at 60 a second, so that the scaled time checked below has passed 1.
    RunFrames(60);

    EXPECT_EQ(bootsDone, 1);
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("Boot", "Core"));
    EXPECT_EQ(Scenes::active()->name(), "Core");
    EXPECT_FALSE(FindObjectOfType<BootStrapper>(Search::IncludeInactive)) << "the boot object removes itself";

    Container& boot = SceneContainer::Of("Boot");
    Container& core = SceneContainer::Of("Core");
    // Addresses are compared because the question is whether both containers give the same object:
    // one shared timer, but a storage of their own each.
    EXPECT_EQ(&core.Resolve<FrameTimer>(), &boot.Resolve<FrameTimer>()) << "the core container asks its parent";
    EXPECT_NE(&core.Resolve<Kelmaro::Common::IStorageService>(), &boot.Resolve<Kelmaro::Common::IStorageService>())
        << "both containers install the storage";

    EXPECT_EQ(&core.Resolve<Contexts>(), &Contexts::sharedInstance());
    EXPECT_EQ(&boot.Resolve<Contexts>(), &Contexts::sharedInstance());
    EXPECT_EQ(&core.Resolve<Kelmaro::GameController>(), FindObjectOfType<Kelmaro::GameController>().get());
    EXPECT_EQ(&core.Resolve<Kelmaro::VariableStepSystems>(), &core.Resolve<Kelmaro::VariableStepSystems>());
    // Looking up goes from child to parent and not the other way, so the boot container does not
    // see what the core scene binds.
    EXPECT_FALSE(boot.HasBinding<Kelmaro::FixedStepSystems>()) << "the pipelines belong to the core scene";
    EXPECT_TRUE(core.HasBinding<Kelmaro::FixedStepSystems>());

    const FrameTimer& timer = boot.Resolve<FrameTimer>();
    EXPECT_FLOAT_EQ(timer.FixedStep, 0.02f);
    EXPECT_GT(timer.ScaledTime, 1.0f);
    EXPECT_FLOAT_EQ(timer.DeltaTime, Time::deltaTime());
    EXPECT_EQ(Time::targetFrameRate(), 60);

    Time::fixedDeltaTime(0.01f);
    RunFrames();
    EXPECT_FLOAT_EQ(timer.FixedStep, 0.02f) << "read once, when the timer was made";
}

TEST_F(BootTest, LoadsTheFurtherScenesInTheirOrderAfterTheCoreSceneAndKeepsTheCoreSceneActive) {
    BootEditedContent([this](nlohmann::json& scene) {
        for (const char* name : {"Shore", "Cliffs"}) {
            edited.Write(fmt::format("Scenes/{}.json", name), R"({"objects": [{"name": "Marker"}]})");
        }
        // The two scene files were written just before this, as the reboot follows directly on the
        // edit and the names must lead to existing scenes.
        BootObject(scene)["components"]["BootStrapper"]["additionalScenesToLoad"] = {"Shore", "Cliffs"};
    });
    std::vector<std::string> loadedAtBoot;
    std::string activeAtBoot;
    // The scenes are noted inside the event, which shows their state at the very moment the boot
    // is announced, not some frames later.
    BootStrapper::BootDone().Add(&subscribers, [&] {
        loadedAtBoot = LoadedSceneNames();
        activeAtBoot = Scenes::active()->name();
    });

    ASSERT_TRUE(RunUntilBooted());
    EXPECT_THAT(loadedAtBoot, testing::ElementsAre("Boot", "Core", "Shore", "Cliffs"));
    EXPECT_EQ(activeAtBoot, "Core") << "made active once every scene is in";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(BootTest, ObjectsSavedByBothContainersLoadInTheNextLaunch) {
    ASSERT_TRUE(RunUntilBooted());
    using Kelmaro::Common::IStorageService;
    SceneContainer::Of("Boot").Resolve<IStorageService>().SetObject("kel.fromBoot", 1);
    SceneContainer::Of("Core").Resolve<IStorageService>().SetObject("kel.fromCore", std::string("two"));
    // Nothing here asks the storage to save. The pause is the only signal the game gets before it
    // is booted anew.
    host->Send({HostEvent::Kind::Paused});
    RunFrames();

    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    // Each container reads both keys, so the two separate services are shown to share what is
    // stored.
    for (const char* scene : {"Boot", "Core"}) {
        SCOPED_TRACE(scene);
        const IStorageService& storage = SceneContainer::Of(scene).Resolve<IStorageService>();
        EXPECT_EQ(storage.GetObject<int>("kel.fromBoot"), 1);
        EXPECT_EQ(storage.GetObject<std::string>("kel.fromCore"), "two");
    }
}

TEST_F(BootTest, RestartsInTheSameProcessWithFreshContextsAndWithoutLeaking) {
    ASSERT_TRUE(RunUntilBooted());
    RunFrames(10);
    const int liveObjects = Scenes::liveObjectCount();
    ASSERT_GE(liveObjects, 3);
    // Keeps an identity instead of a reference, so the object can be asked about after it has
    // gone.
    const ObjectId firstCore = SceneContainer::Of("Core").objectId();
    // The debug console keeps the last lines of the log across restarts, so the warm-up lasts until its history is
    // full (each restart's lines then take the place of as many old ones) or a restart adds nothing to it. Even then
    // the allocator may give a new line's text a larger block than the old one's had, and the same texts take a
    // little more room each restart for some dozens more: the texts it holds, never more than its last lines, are
    // left out of the count.
    const DebugConsole& console = PerApplication<DebugConsole>();
    const auto heapNow = [&] {
        // The test's own record of the log grows with every boot. It is given up with its room: emptied in place it
        // would keep room for every line logged since the last reading, which is more between the two windows.
        logged = std::vector<std::string>();
        int64_t consoleTexts = 0;
        for (const DebugConsole::Line& line : console.lines()) {
            const auto* const inside = reinterpret_cast<const char*>(&line.text);
            // A short string keeps its characters inside its own object and has no heap block.
            // Only text lying outside the object is measured and left out.
            if (line.text.data() < inside || line.text.data() >= inside + sizeof(line.text)) {
                consoleTexts += EntitiesTest::HeapBytesOfBlock(line.text.data());
            }
        }
        return EntitiesTest::HeapBytesInUse() - consoleTexts;
    };
    // A restart's heap differs from the last by a few hundred bytes either way (the moment's log texts, other
    // threads), so the mean of the first ten restarts after the warm-up is set against the mean of ten restarts twenty
    // later: what each restart leaves behind adds up between them, the noise does not.
    constexpr int LeastWarmUp = 2;
    // With a warm-up of 2 restarts the early mean covers restarts 3 to 12 and the late one 23 to
    // 32, which puts the two windows 20 restarts apart.
    constexpr int Window = 10;
    constexpr int Apart = 20;
    int warmUp = 0;
    double earlyHeap = 0;
    double lateHeap = 0;
    // The number of meta entities right after a boot. Each restart must come back to it, although
    // three more are made before every one.
    const size_t metaEntitiesOfABoot = Contexts::sharedInstance().meta().GetEntities().size();

    // Has no fixed end while the warm-up lasts; once that is settled, exactly 30 more restarts
    // follow.
    for (int restart = 1; warmUp == 0 || restart <= warmUp + Apart + Window; ++restart) {
        SCOPED_TRACE(restart);
        const size_t consoleLines = console.lines().size();
        Contexts& before = Contexts::sharedInstance();
        for (int i = 0; i < 3; ++i) {
            before.meta().CreateEntity();
        }

        // Every other time, the first included, the debug console's way, which knows nothing of the contexts.
        if (restart % 2 == 1) {
            Kelmaro::Common::GameRestart::Start();
        } else {
            Kelmaro::RestartGame();
        }
        ASSERT_TRUE(RunUntilBooted());
        RunFrames(10);
        // One boot came before the loop, so the count is ahead of the restarts by one.
        EXPECT_EQ(bootsDone, restart + 1);
        EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("Boot", "Core"));
        EXPECT_EQ(Scenes::liveObjectCount(), liveObjects);
        EXPECT_TRUE(firstCore.IsGone()) << "the restart unloads the core scene with its container";

        Contexts& after = Contexts::sharedInstance();
        EXPECT_EQ(&SceneContainer::Of("Core").Resolve<Contexts>(), &after);
        EXPECT_EQ(after.meta().GetEntities().size(), metaEntitiesOfABoot) << "the contexts were dropped";
        if (warmUp == 0) {
            const bool consoleSettled =
                console.lines().size() == DebugConsole::MostLines || console.lines().size() == consoleLines;
            if (restart >= LeastWarmUp && consoleSettled) {
                warmUp = restart;
            }
        } else if (restart <= warmUp + Window) {
            // Dividing each reading by the window's size makes the sum a mean.
            earlyHeap += static_cast<double>(heapNow()) / Window;
        } else if (restart > warmUp + Apart) {
            lateHeap += static_cast<double>(heapNow()) / Window;
        }
    }
    const int64_t growth = std::llround(lateHeap - earlyHeap);
    RecordProperty("heapGrowthBytes", std::to_string(growth));
    RecordProperty("warmUpRestarts", std::to_string(warmUp));
    // Spread over 20 restarts the limit allows about 51 bytes each. A leak of 64 bytes a restart
    // would add up to 1280 and fail.
    EXPECT_LT(growth, 1024) << Apart << " restarts left that much behind";
}

TEST_F(BootTest, ARestartThatCannotLoadTheBootSceneIsLogged) {
    // The edit is empty; the point is to boot from a private copy, from which the boot scene can
    // be deleted.
    BootEditedContent([](nlohmann::json&) {});
    ASSERT_TRUE(RunUntilBooted());
    std::filesystem::remove(edited.path() / "Scenes/Boot.json");

    Kelmaro::RestartGame();
    std::vector<std::string> errors;
    ASSERT_TRUE(RunUntil([&] {
        // Errors are handed over once, so each look adds them to the list; otherwise the one that
        // ends the wait would be lost to the check below.
        std::ranges::move(TakeErrors(), std::back_inserter(errors));
        return !errors.empty();
    }));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("The game could not restart")));
}

TEST_F(BootTest, ASubscriberThatThrowsStopsTheLaterOnesAndTheProcessFails) {
    bool laterCalled = false;
    // The throwing subscriber is added before the one that only sets a flag, and the order of
    // adding is the order of calling.
    BootStrapper::BootDone().Add(&subscribers, [] { throw Error("the menu is missing"); });
    BootStrapper::BootDone().Add(&subscribers, [&] { laterCalled = true; });

    ASSERT_TRUE(RunUntil([&] { return application->isQuitting(); }));
    EXPECT_NE(application->exitCode(), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the menu is missing")));
    EXPECT_EQ(bootsDone, 1) << "the earlier subscriber was called";
    EXPECT_FALSE(laterCalled);
    EXPECT_TRUE(FindObjectOfType<BootStrapper>(Search::IncludeInactive)) << "the boot object stays";
}

// One way to break the start-up: the edit that causes it and a piece of the text that must be
// logged. The name becomes part of the test's name, so it may hold only letters and digits.
struct StartupFailure {
    std::string name;
    std::function<void(nlohmann::json&)> edit;
    std::string logged;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const StartupFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedStartupTest : public BootTest, public testing::WithParamInterface<StartupFailure> {};

TEST_P(FailedStartupTest, IsLoggedAndEndsTheProcessWithAFailure) {
    BootEditedContent(GetParam().edit);

    ASSERT_TRUE(RunUntil([&] { return application->isQuitting(); }));
    EXPECT_NE(application->exitCode(), 0);
    // Requires exactly one error, so a failure that is logged twice or draws others after it does
    // not pass.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(GetParam().logged)));
    EXPECT_EQ(bootsDone, 0);
    EXPECT_TRUE(FindObjectOfType<BootStrapper>(Search::IncludeInactive)) << "the sequence ends where it failed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartupTest,
    testing::Values(StartupFailure{"BootOperationThrows",
                                   [](nlohmann::json& scene) {
                                       nlohmann::json& boot = BootObject(scene);
                                       // The component alone binds nothing. It is also added to
                                       // the installers of the scene's container, as a reference
                                       // made of the object's name and the component's type.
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
