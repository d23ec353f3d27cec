/*
 * Checks what the application events set in motion: host pauses, resumes and quits reach
 * subscribers, and storage services save on pause and quit. The fixture loads a scene whose
 * SceneContainer offers the event service, and Send posts one host event and runs the frames in
 * which handlers are called before anything is expected. Storage containers are built below the
 * scene's container and kept in a list until TearDown. The last test stands apart, with a
 * parentless container that serves a component cache.
 */
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/AppEvents/IApplicationEventService.h"
#include "_KelmaroCommon/Scripts/Collections/ComponentCache.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StorageInstaller.h"

using namespace Engine;
using namespace Kelmaro::Common;
using testing::ElementsAre;

namespace {

/// A scene whose container offers the application events, as the boot scene's does.
class ApplicationEventsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"([{
            "name": "Installers",
            "components": {
                "ApplicationEventManager": {},
                "AppEventsInstaller": {"appEventManager": "."},
                "SceneContainer": {"installers": ["."]}
            }
        }])");
    }

    void TearDown() override {
        // The storage containers were built on the scene's container, so they are let go before
        // the base class takes the test's engine down.
        containers.clear();
        EngineTest::TearDown();
    }

    // Resolved anew on each call from the scene's container, so it works only once SetUp has
    // loaded the scene.
    IApplicationEventService& events() { return SceneContainer::Of("Test").Resolve<IApplicationEventService>(); }

    /// A container below the scene's that runs the storage installer, as each wiring does.
    IStorageService& StartStorageContainer() {
        // The list holds shared pointers, so this reference and the service resolved from it stay
        // good when a later call makes the vector grow.
        auto& container =
            *containers.emplace_back(std::make_shared<Container>(SceneContainer::Of("Test").shared_from_this()));
        container.Install<StorageInstaller>();
        container.Start();
        return container.Resolve<IStorageService>();
    }

    void Send(HostEvent::Kind kind) {
        host->Send({kind});
        RunFrames();
    }

    std::vector<std::shared_ptr<Container>> containers;
};

TEST_F(ApplicationEventsTest, PauseAndQuitReachTheSubscribers) {
    std::vector<std::string> calls;
    events().ApplicationPause().Add([&](bool isPaused) { calls.push_back(isPaused ? "paused" : "resumed"); });
    events().ApplicationQuit().Add([&] { calls.push_back("quit"); });

    Send(HostEvent::Kind::Paused);
    Send(HostEvent::Kind::Resumed);
    EXPECT_THAT(calls, ElementsAre("paused", "resumed"));
    Send(HostEvent::Kind::Quit);
    EXPECT_THAT(calls, ElementsAre("paused", "resumed", "quit"));
}

TEST_F(ApplicationEventsTest, EachAutoSaveSavesOnPauseAndQuitButNotOnResume) {
    // Two containers run the same installer under one scene. Each must get a service of its own,
    // and the counters below show that one pause makes each of them save exactly once.
    IStorageService& boot = StartStorageContainer();
    IStorageService& core = StartStorageContainer();
    EXPECT_NE(&boot, &core);
    int bootSaves = 0;
    int coreSaves = 0;
    boot.Saving().Add([&] { ++bootSaves; });
    core.Saving().Add([&] { ++coreSaves; });
    // Only boot is given the value, yet both services save on the pause. The file read below must
    // still hold it, so the save by core may not wipe out what boot wrote.
    boot.SetInt("kel.coins", 5);

    Send(HostEvent::Kind::Paused);
    EXPECT_EQ(bootSaves, 1);
    EXPECT_EQ(coreSaves, 1);
    EXPECT_THAT(data.Read("settings.json"), testing::HasSubstr("\"kel.coins\": 5"));

    Send(HostEvent::Kind::Resumed);
    EXPECT_EQ(bootSaves, 1);
    EXPECT_EQ(coreSaves, 1);

    Send(HostEvent::Kind::Quit);
    EXPECT_EQ(bootSaves, 2);
    EXPECT_EQ(coreSaves, 2);
}

TEST_F(ApplicationEventsTest, TheComponentCacheRemembersAbsenceToo) {
    Container& container = *containers.emplace_back(std::make_shared<Container>());
    container.Install<ComponentCacheInstaller>();
    container.Start();
    ComponentCache& cache = container.Resolve<ComponentCache>();
    EXPECT_EQ(&cache, &container.Resolve<ComponentCache>());

    const Ref<GameObject> object = GameObject::Create("Cached");
    const Ref<GameObject> other = GameObject::Create("Other");
    // This first lookup finds nothing and stores that answer, which is why the component added on
    // the next line stays unseen.
    EXPECT_FALSE(cache.GetComponent<SceneContainer>(object));
    object->AddComponent<SceneContainer>();
    EXPECT_FALSE(cache.GetComponent<SceneContainer>(object)) << "the absence was cached";
    EXPECT_EQ(cache.GetComponent<Transform>(object), object->transform());

    const Ref<SceneContainer> found = other->AddComponent<SceneContainer>();
    EXPECT_EQ(cache.GetComponent<SceneContainer>(other), found);
    // With no component passed, the entry is brought up to date from the object itself, so the
    // component added above replaces the remembered absence.
    cache.CacheComponent<SceneContainer>(object);
    EXPECT_TRUE(cache.GetComponent<SceneContainer>(object));
    // A component that is passed in is stored as given: found sits on other, yet the cache now
    // returns it for object.
    cache.CacheComponent<SceneContainer>(object, found);
    EXPECT_EQ(cache.GetComponent<SceneContainer>(object), found);
}

} // namespace
