/*
 * Checks that containers placed in scenes inject the objects around them at the right moment of
 * loading. The container runs its installers, whose bindings serve the other components of the
 * scene, and injection comes before Awake. A scene can name a parent scene whose container
 * supplies what its own lacks, and Instantiate injects copies made at run time. A service that
 * cannot be found makes the load fail.
 */
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Score {
    int points = 0;
};

class ScoreInstaller final : public Behaviour, public IInstaller {
public:
    int startingPoints = 0;
    void Describe(Fields& fields) override { fields.Add("startingPoints", startingPoints); }
    void InstallBindings(Container& container) override {
        // The factory reads startingPoints when the Score is made, not when it is bound. It
        // captures this, so the installer must still exist then.
        container.BindFactory<Score>([this](Container&) { return std::make_unique<Score>(startingPoints); });
    }
};

/// Notes whether it was injected before it woke.
class Needy final : public Behaviour {
public:
    // Writes down the points, so the entry proves that the score was there and also tells which
    // one it was.
    void Init() override { events.push_back("Init " + std::to_string(_score->points)); }
    void Awake() override { events.push_back("Awake"); }

    Injected<Score> _score{this};
    std::vector<std::string> events;
};

class SceneInjection : public EngineTest {
protected:
    // Lets scene files refer to the two components by name.
    void RegisterTypes(TypeRegistry& types) override { types.Add<ScoreInstaller, Needy>(); }
};

TEST_F(SceneInjection, SceneObjectsAreInjectedBeforeTheyWake) {
    LoadScene(R"([{"name": "Context", "components": {"SceneContainer": {"installers": [".:ScoreInstaller"]},
                                                     "ScoreInstaller": {"startingPoints": 5}}},
                  {"name": "User", "active": false, "components": {"Needy": {}}}])",
              "Core");
    EXPECT_THAT(Find<Needy>("User")->events, ElementsAre("Init 5")) << "inactive objects are injected too";
    // The first activation brings Awake. Init is not repeated, as the object was injected during
    // the load.
    Find("User")->SetActive(true);
    EXPECT_THAT(Find<Needy>("User")->events, ElementsAre("Init 5", "Awake"));
    // Compares addresses: the factory ran once, and its score is shared.
    EXPECT_EQ(&SceneContainer::Of("Core").Resolve<Score>(), &*Find<Needy>("User")->_score);
}

TEST_F(SceneInjection, AChildScenesContainerUsesItsParentAndInjectsRunTimeCopies) {
    LoadScene(R"([{"name": "Context", "components": {"SceneContainer": {"installers": [".:ScoreInstaller"]},
                                                     "ScoreInstaller": {"startingPoints": 3}}}])",
              "Boot");
    // This scene installs nothing of its own, so its score has to come from Boot.
    LoadScene(R"([{"name": "Context", "components": {"SceneContainer": {"parentScene": "Boot"}}},
                  {"name": "Template", "active": false, "components": {"Needy": {}}}])",
              "Game");
    Container& game = SceneContainer::Of("Game");
    // Changes the shared score from 3 to 8 before copying. A score made anew for the copy would
    // report 3.
    game.Resolve<Score>().points = 8;
    const Ref<GameObject> copy = game.Instantiate(Find("Template"), {});
    // The template is inactive and so is its copy, which wakes only here, after Instantiate has
    // injected it.
    copy->SetActive(true);
    EXPECT_THAT(copy->GetComponent<Needy>()->events, ElementsAre("Init 8", "Awake"));
    EXPECT_THROW(SceneContainer::Of("Nowhere"), Error);
}

TEST_F(SceneInjection, AMissingServiceFailsTheLoad) {
    EXPECT_THAT([this] { LoadScene(R"([{"name": "C", "components": {"SceneContainer": {}, "Needy": {}}}])"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Needy needs one Score")));
    // The failed load must not leave a half-loaded scene behind.
    EXPECT_TRUE(Scenes::loaded().empty());
}

} // namespace
