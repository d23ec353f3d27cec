/*
 * Checks how a singleton manager finds, keeps and gives up its instance while scenes load, objects
 * are destroyed and the application quits. Two small managers, one tied to its scene and one
 * persistent, count their initializations, and a behaviour stores the instance it sees in its own
 * Awake. The tests build their objects from JSON, where the order of the objects matters: a reader
 * stands before the managers it looks for.
 */
#include "_KelmaroCommon/Scripts/Managers/Manager.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using Kelmaro::Common::Manager;
using Kelmaro::Common::PersistentManager;

namespace {

class SoloManager final : public Manager<SoloManager> {
public:
    // Stays at 1 even when the instance was found by a search before it woke.
    int initializations = 0;

private:
    void Initialize() override { ++initializations; }
};

class KeptManager final : public PersistentManager<KeptManager> {
public:
    int initializations = 0;

private:
    void Initialize() override { ++initializations; }
};

/// Reads the instance before the manager itself wakes.
class EarlyReader final : public Behaviour {
public:
    Ref<SoloManager> seen;

private:
    void Awake() override { seen = SoloManager::Instance(); }
};

class ManagerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<SoloManager, KeptManager, EarlyReader>(); }
};

TEST_F(ManagerTest, TheFirstFoundIsTheInstanceAndALaterOneDestroysItself) {
    LoadScene(R"([
        {"name": "Reader", "components": {"EarlyReader": {}}},
        {"name": "First", "components": {"SoloManager": {}}},
        {"name": "Second", "components": {"SoloManager": {}}}
    ])");
    // The reader woke first and made the search, so "First" was already the instance when "Second"
    // woke.
    const Ref<SoloManager> first = Find<SoloManager>("First");
    EXPECT_EQ(Find<EarlyReader>("Reader")->seen, first) << "a read before any manager woke searches the scenes";
    EXPECT_EQ(SoloManager::Instance(), first);
    EXPECT_EQ(first->initializations, 1);
    // Find throws when no object has the name, which makes the throw the proof that the object is
    // gone.
    EXPECT_THROW(Find("Second"), Error) << "the duplicate's whole object is gone";

    Destroy(first->gameObject());
    // The destruction takes effect as frames run, so the checks wait for them.
    RunFrames();
    EXPECT_FALSE(SoloManager::HasInstance());
    EXPECT_FALSE(SoloManager::Instance());

    // No instance is kept at this point, so the reader's Awake has to look again and finds the
    // manager that has not woken yet.
    LoadScene(R"([
        {"name": "LaterReader", "components": {"EarlyReader": {}}},
        {"name": "Third", "components": {"SoloManager": {}}}
    ])",
              "Later");
    EXPECT_EQ(Find<EarlyReader>("LaterReader")->seen, Find<SoloManager>("Third")) << "a later read searches again";
    EXPECT_EQ(SoloManager::Instance(), Find<SoloManager>("Third"));
}

TEST_F(ManagerTest, QuittingForgetsTheInstance) {
    LoadScene(R"([{"name": "Solo", "components": {"SoloManager": {}}}])");
    EXPECT_TRUE(SoloManager::HasInstance());
    // The event is only sent here; the frames that follow act on it.
    host->Send({HostEvent::Kind::Quit});
    RunFrames();
    EXPECT_FALSE(SoloManager::HasInstance());
}

TEST_F(ManagerTest, APersistentManagerOutlivesItsScene) {
    LoadScene(R"([{"name": "Kept", "components": {"KeptManager": {}}}])", "Boot");
    const Ref<KeptManager> kept = Find<KeptManager>("Kept");

    // The next scene brings a manager of the same type, so one load shows both that the first
    // survives and that the newcomer gives way.
    content.Write("Scenes/Next.json", R"({"objects": [{"name": "Duplicate", "components": {"KeptManager": {}}}]})");
    const AsyncOperation load = Scenes::LoadAsync("Next", LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([&] { return load.isDone(); }));
    RunFrames();

    EXPECT_FALSE(Scenes::Find("Boot"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(KeptManager::Instance(), kept);
    // Still 1, so the manager was carried over and not set up a second time.
    EXPECT_EQ(kept->initializations, 1);
    EXPECT_THROW(Find("Duplicate"), Error);
}

} // namespace
