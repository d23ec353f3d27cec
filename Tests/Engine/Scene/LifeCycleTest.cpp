/*
 * Checks which callbacks behaviours receive, and in which order, as objects are loaded, switched
 * on and off, paused, destroyed or hit by an error. The fixture loads a scene with an active
 * object A and an inactive child B, whose probes write entries such as a.Awake to a shared
 * journal. A test changes something, often runs frames, then takes the journal, which empties it,
 * so the place of a Take call decides what the next check sees. Loading a scene already runs one
 * frame.
 */
#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Two members are made public because the step lambdas reach the test through a LifeCycle
// reference, and a derived test class may not use protected members through a reference to its
// base.
class LifeCycle : public EngineTest {
public:
    using EngineTest::host;
    using EngineTest::RunFrames;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"([{"name": "A", "components": {"Probe": {"label": "a"}},
                       "children": [{"name": "B", "active": false, "components": {"Probe": {"label": "b"}}}]}])");
    }
};

struct Step {
    std::string what;
    std::function<void(LifeCycle&)> act;
    std::vector<std::string> expected;
};

TEST_F(LifeCycle, CallsEachBehaviourInItsOrder) {
    const auto frame = [](LifeCycle& test) { test.RunFrames(); };
    // The steps share one scene: a step starts from what the earlier ones left, so moving one
    // changes what the others should expect.
    const std::vector<Step> steps{
        {"the frame that loads",
         [](LifeCycle&) {},
         {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"disabling", [](LifeCycle&) { Find<Probe>("A")->enabled(false); }, {"a.OnDisable"}},
        {"a frame while disabled", frame, {}},
        {"enabling again starts no second time", [](LifeCycle&) { Find<Probe>("A")->enabled(true); }, {"a.OnEnable"}},
        {"activating a child wakes it at once",
         [](LifeCycle&) { Find("A/B")->SetActive(true); },
         {"b.Awake", "b.OnEnable"}},
        {"and starts it before its first update",
         frame,
         {"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"deactivating the parent", [](LifeCycle&) { Find("A")->SetActive(false); }, {"a.OnDisable", "b.OnDisable"}},
        {"reactivating it", [](LifeCycle&) { Find("A")->SetActive(true); }, {"a.OnEnable", "b.OnEnable"}},
        {"losing focus and pausing",
         [](LifeCycle& test) {
             test.host->Send({.kind = HostEvent::Kind::FocusLost});
             test.host->Send({.kind = HostEvent::Kind::Paused});
             test.RunFrames();
             // Keeps the four event entries and drops what the rest of the frame adds. Were there
             // fewer than four, resize would pad with empty strings and the comparison would fail.
             Probe::journal().resize(4);
         },
         {"a.Blur", "b.Blur", "a.Pause", "b.Pause"}},
        {"resuming",
         [](LifeCycle& test) {
             test.host->Send({.kind = HostEvent::Kind::Resumed});
             test.host->Send({.kind = HostEvent::Kind::FocusGained});
             test.RunFrames();
             Probe::journal().resize(4);
         },
         {"a.Resume", "b.Resume", "a.Focus", "b.Focus"}},
        {"destroying waits for the end of the frame",
         [](LifeCycle& test) {
             // Destroy just marks the object: it can still be found and gets one more full frame,
             // and its disable and destroy callbacks follow after LateUpdate.
             Destroy(Find("A"));
             EXPECT_TRUE(Find("A")->isDestroying());
             test.RunFrames();
         },
         {"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
          "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        {"and then nothing is called", frame, {}},
    };
    for (const Step& step : steps) {
        step.act(*this);
        EXPECT_EQ(Probe::Take(), step.expected) << step.what;
    }
}

TEST_F(LifeCycle, ADisabledBehaviourWakesButDoesNotStart) {
    LoadScene(R"([{"name": "C", "components": {"Probe": {"label": "c", "enabled": false}}}])", "Second");
    EXPECT_THAT(Probe::Take(), testing::Contains("c.Awake"));
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::Not(testing::Contains(testing::StartsWith("c."))));
    // Having woken is enough to get OnDestroy, even though the probe was never enabled.
    Destroy(Find("C"));
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::Contains("c.OnDestroy"));
}

TEST_F(LifeCycle, AnObjectThatNeverWokeGetsNoOnDestroy) {
    // B has been inactive since it was loaded, so it has had no Awake for an OnDestroy to pair
    // with.
    Destroy(Find("A/B"));
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::Not(testing::Contains(testing::StartsWith("b."))));
}

TEST_F(LifeCycle, QuittingTellsEveryAwakeBehaviourOnce) {
    Probe::Take();
    application->Quit();
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"a.Quit"}));
    EXPECT_TRUE(application->isQuitting());
    ShutDown();
    Boot();
    EXPECT_THAT(Probe::journal(), IsEmpty());
}

TEST_F(LifeCycle, AnErrorInACallbackIsLoggedCountedAndTheFrameLoopGoesOn) {
    LoadScene(R"([{"name": "Broken", "components": {"Probe": {"label": "broken", "failIn": "Update"}}},
                  {"name": "Later", "components": {"Probe": {"label": "later"}}}])",
              "Second");
    Probe::Take();
    EXPECT_EQ(TakeErrors().size(), 1u) << "the frame that loaded it updated it";
    // The count is compared with its value here because the loading frame has already added an
    // error.
    const int errorsBefore = Log::errorCount();
    RunFrames(2);
    EXPECT_EQ(Log::errorCount(), errorsBefore + 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken failed in Update [Probe \"Broken\"]",
                                          "broken failed in Update [Probe \"Broken\"]"));
    EXPECT_EQ(std::ranges::count(Probe::journal(), "later.LateUpdate"), 2);
    // Two loads ran a frame apiece, one in SetUp and one here, and RunFrames added two: 1 + 1 + 2
    // = 4.
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(LifeCycle, DestructionIsDeferredAndStaleReferencesTestFalse) {
    const Ref<GameObject> a = Find("A");
    const Ref<Probe> probe = Find<Probe>("A");
    const Ref<GameObject> b = Find("A/B");
    Destroy(probe);
    Destroy(b);
    Destroy(b);
    EXPECT_TRUE(probe);
    EXPECT_TRUE(b);
    RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a);
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_FALSE(a->GetComponent<Probe>());
    // A stale reference is accepted and does nothing, while a Transform cannot be destroyed apart
    // from its object.
    Destroy(b);
    EXPECT_THROW(Destroy(a->transform()), Error);
}

TEST_F(LifeCycle, AnOnDestroyMayDestroyAndMakeObjects) {
    struct Spawner final : Behaviour {
        void OnDestroy() override {
            Destroy(Find("A"));
            GameObject::Create("Spawned")->AddComponent<Probe>([](Probe& probe) { probe.label = "spawned"; });
        }
    };
    struct Nester final : Behaviour {
        void OnDestroy() override {
            // The new object hangs below one that is being destroyed, so it must wake and be
            // destroyed within the same frame.
            GameObject::Create("Late", transform())->AddComponent<Probe>([](Probe& probe) { probe.label = "late"; });
        }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    // No frame is needed before this because AddComponent on an active object wakes the behaviour
    // at once; without an Awake there would be no OnDestroy to test.
    Destroy(Find("Spawner"));
    GameObject::Create("Nest")->AddComponent<Nester>();
    Destroy(Find("Nest"));
    RunFrames();
    EXPECT_THROW(Find("A"), Error);
    EXPECT_THROW(Find("Nest"), Error);
    EXPECT_TRUE(Find("Spawned"));
    EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"a.OnDestroy", "spawned.Awake", "late.Awake", "late.OnDestroy"}))
        << "what an OnDestroy adds below its own dying object also ends properly";
}

} // namespace
