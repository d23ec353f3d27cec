/*
 * Checks that scenes load and unload through operations that finish in a later frame. The tests
 * write scene files into the content folder, ask for a load, run frames until the operation is
 * done, then look at the loaded scenes, the active one and the objects. Loads are handled in the
 * order asked, one per frame, and a failure shows both on the operation and in the log.
 */
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SceneLoading : public EngineTest {
protected:
    // Builds a scene with a single object whose name and probe label are both the given label. The
    // text goes into the JSON unescaped, so it must not hold quotes or backslashes.
    void WriteScene(const std::string& name, const std::string& label) {
        content.Write("Scenes/" + name + ".json", R"({"objects": [{"name": ")" + label +
                                                      R"(", "components": {"Probe": {"label": ")" + label +
                                                      R"("}}}]})");
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::loaded()) {
            names.push_back(scene->name());
        }
        return names;
    }
};

TEST_F(SceneLoading, LoadsAndUnloadsAdditivelyInTheOrderAsked) {
    WriteScene("Core", "core");
    WriteScene("Board", "board");
    const AsyncOperation core = Scenes::LoadAsync("Core");
    const AsyncOperation board = Scenes::LoadAsync("Board");
    EXPECT_FALSE(core.isDone()) << "loading waits for a later frame";
    EXPECT_TRUE(Scenes::loaded().empty());

    RunFrames();
    EXPECT_TRUE(core.isDone());
    EXPECT_FALSE(board.isDone()) << "one load per frame";
    RunFrames();
    EXPECT_TRUE(board.isDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Core", "Board"));
    EXPECT_EQ(Scenes::active()->name(), "Core") << "the first scene loaded is active";

    Scenes::SetActive(Scenes::Find("Board"));
    // New objects go into the active scene, here Board, and not into the first one loaded.
    EXPECT_EQ(GameObject::Create("New")->scene(), Scenes::Find("Board"));

    Probe::Take();
    const AsyncOperation unload = Scenes::UnloadAsync("Board");
    RunFrames();
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.hasFailed());
    EXPECT_THAT(LoadedNames(), ElementsAre("Core"));
    EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"board.OnDisable", "board.OnDestroy"}));
    EXPECT_EQ(Scenes::active()->name(), "Core") << "unloading the active scene makes another one active";
    EXPECT_THROW(Find("board"), Error);
}

TEST_F(SceneLoading, ASingleLoadReplacesTheScenesButKeepsWhatWasKept) {
    WriteScene("Menu", "menu");
    WriteScene("Game", "game");
    LoadScene("[]", "Extra");
    ASSERT_TRUE(RunUntil([op = Scenes::LoadAsync("Menu")] { return op.isDone(); }));
    // Music is made in code and menu comes from a scene file; both must outlast the single load.
    KeepAcrossLoads(GameObject::Create("Music"));
    KeepAcrossLoads(Find("menu"));

    const AsyncOperation game = Scenes::LoadAsync("Game", LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([&] { return game.isDone(); }));
    EXPECT_THAT(LoadedNames(), ElementsAre("Game"));
    EXPECT_EQ(Scenes::active()->name(), "Game");
    EXPECT_TRUE(Find("Music"));
    EXPECT_TRUE(Find<Probe>("menu")->isActiveAndEnabled());
    EXPECT_THROW(Find("Extra"), Error);
    // Music, menu and the new scene's own object, game.
    EXPECT_EQ(Scenes::liveObjectCount(), 3);
}

TEST_F(SceneLoading, AFailedLoadOrUnloadFailsItsOperation) {
    // Valid JSON with a component type that does not exist, as opposed to Missing, which has no
    // file at all.
    content.Write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": {"Nope": {}}}]})");
    const std::vector<std::string> names{"Missing", "Broken"};
    for (const std::string& name : names) {
        const AsyncOperation load = Scenes::LoadAsync(name);
        RunFrames();
        EXPECT_TRUE(load.hasFailed()) << name;
        // No routine awaits the operation, so its failure goes to the log, where the message names
        // the file.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Scenes/" + name + ".json"))) << name;
    }
    const AsyncOperation unload = Scenes::UnloadAsync("Missing");
    RunFrames();
    EXPECT_TRUE(unload.hasFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("it is not loaded")));
    EXPECT_TRUE(Scenes::loaded().empty());
    EXPECT_THROW(Scenes::SetActive(Scenes::Find("Missing")), Error);
}

TEST_F(SceneLoading, TheProjectsFirstSceneLoadsAtStart) {
    content.Write("Project.json", R"({"productName": "Test", "layers": ["Default"], "scenes": ["Boot", "Core"]})");
    WriteScene("Boot", "boot");
    WriteScene("Core", "core");
    // The engine that SetUp started has not seen this project file, so it is booted again.
    Boot();
    RunFrames();
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot"));
    ASSERT_TRUE(RunUntil([op = Scenes::LoadAsync(1, LoadSceneMode::Additive)] { return op.isDone(); }));
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot", "Core"));
    // Numbers index the project's scene list: 1 is Core, and 2 is past the end, which throws at
    // the call instead of failing an operation.
    EXPECT_THROW(Scenes::LoadAsync(2, LoadSceneMode::Additive), Error);
}

} // namespace
