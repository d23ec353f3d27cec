/*
 * Checks how objects are found, messaged, placed and copied, using one small hierarchy built
 * afresh for each test. Root has an active Child with a Grandchild, an inactive Off and a Silent
 * object without a probe, so a check can tell who was reached and who was skipped. Probes write
 * what they receive to a journal, which the fixture empties after loading so that a test sees just
 * the entries it causes.
 */
#include "Engine/Scene/Layers.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Objects : public EngineTest {
protected:
    void SetUp() override {
        // Written before the base SetUp so that the layer names are there when the engine starts.
        // A name's position is its index: Default 0, Board 1, Ui 2.
        content.Write("Project.json", R"({"productName": "Test", "layers": ["Default", "Board", "Ui"]})");
        EngineTest::SetUp();
        LoadScene(R"([
            {"name": "Root", "tag": "Player", "layer": "Board", "position": [1, 2, 0],
             "components": {"Probe": {"label": "root", "target": "./Child/Grandchild"}},
             "children": [
                {"name": "Child", "position": [10, 0, 0], "components": {"Probe": {"label": "child", "counter": 3}},
                 "children": [{"name": "Grandchild", "components": {"Probe": {"label": "grandchild"}}}]},
                {"name": "Off", "active": false, "tag": "Player", "components": {"Probe": {"label": "off"}}},
                {"name": "Silent"}]}])");
        Probe::Take();
    }
};

struct MessageCase {
    std::string target;
    bool broadcast;
    std::string operation;
    std::vector<std::string> expected;
};

TEST_F(Objects, MessagesReachOnlyActiveObjectsAndNeedNoReceiver) {
    // A message reaches the target alone, a broadcast also what lies below it, parents first. Off
    // is missing from Root's broadcast because it is inactive, and an operation nobody has gives
    // an empty list.
    const std::vector<MessageCase> cases{
        {"Root", false, "Ping", {"root.Ping"}},
        {"Root", true, "Ping", {"root.Ping", "child.Ping", "grandchild.Ping"}},
        {"Root/Child", true, "Ping", {"child.Ping", "grandchild.Ping"}},
        {"Root/Off", false, "Ping", {}},
        {"Root/Silent", true, "Ping", {}},
        {"Root", true, "NoSuchOperation", {}},
    };
    for (const MessageCase& message : cases) {
        const Ref<GameObject> target = Find(message.target);
        message.broadcast ? target->BroadcastMessage(message.operation) : target->SendMessage(message.operation);
        EXPECT_EQ(Probe::Take(), message.expected) << message.target << " " << message.operation;
    }
}

TEST_F(Objects, AFailingReceiverIsLoggedAndTheOthersStillHearTheMessage) {
    Find<Probe>("Root/Child")->failIn = "Ping";
    Find("Root")->BroadcastMessage("Ping");
    EXPECT_THAT(Probe::Take(), ElementsAre("root.Ping", "child.Ping", "grandchild.Ping"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("child failed in Ping")));
}

TEST_F(Objects, FindsTheFirstObjectOfATypeInTheLoadedScenes) {
    EXPECT_EQ(FindObjectOfType<Probe>()->label, "root");
    std::vector<std::string> labels;
    for (const Ref<Probe>& probe : FindObjectsOfType<Probe>()) {
        labels.push_back(probe->label);
    }
    EXPECT_THAT(labels, ElementsAre("root", "child", "grandchild"));
    EXPECT_EQ(FindObjectsOfType<Probe>(Search::IncludeInactive).size(), 4u);

    // An inactive ancestor hides the whole tree, active children included, so the search finds
    // nothing until another scene is loaded.
    Find("Root")->SetActive(false);
    EXPECT_FALSE(FindObjectOfType<Probe>());
    LoadScene(R"([{"name": "Other", "components": {"Probe": {"label": "other"}}}])", "Other");
    EXPECT_EQ(FindObjectOfType<Probe>()->label, "other");
}

TEST_F(Objects, TagsAndLayersComeFromContent) {
    // Off has the same tag but is inactive, so Root is the answer here, and there is none once
    // Root is switched off too.
    EXPECT_EQ(FindWithTag("Player"), Find("Root"));
    EXPECT_EQ(Find("Root")->layer(), Layer::Named("Board"));
    EXPECT_EQ(Layer::Named("Ui").index, 2);
    EXPECT_THROW(Layer::Named("Water"), Error);
    EXPECT_THROW(Find("Root")->layer(LayerCount), Error);
    Find("Root")->SetActive(false);
    EXPECT_FALSE(FindWithTag("Player")) << "only an active object is found by its tag";
}

TEST_F(Objects, TransformsComposeAndKeepTheWorldPlacementWhenReparented) {
    const Ref<Transform> root = Find("Root")->transform();
    const Ref<Transform> child = Find("Root/Child")->transform();
    EXPECT_EQ(child->position(), Vector3(11, 2, 0));
    // The child's offset (10, 0, 0) is scaled to (20, 0, 0), turned to (0, 20, 0) and moved by
    // Root's (1, 2, 0), which gives (1, 22, 0). The inverse undoes these steps and gets back to
    // 10.
    root->localRotation(RotationZ(90));
    root->localScale(Vector3(2));
    EXPECT_NEAR(child->position().x, 1, 1e-4);
    EXPECT_NEAR(child->position().y, 22, 1e-4);
    EXPECT_NEAR(root->InverseTransformPoint(child->position()).x, 10, 1e-4);

    // Leaving the parent changes the local values so that the world placement stays, scale 2
    // included. Off and Silent remain below Root.
    child->SetParent({});
    EXPECT_NEAR(child->position().y, 22, 1e-4);
    EXPECT_EQ(child->lossyScale(), Vector3(2));
    EXPECT_EQ(root->Find("Child"), nullptr);
    EXPECT_EQ(child->Find("Grandchild")->parent(), child);
    EXPECT_EQ(root->childCount(), 2);
}

TEST_F(Objects, CopyingALiveObjectPointsItsInnerReferencesIntoTheCopy) {
    // The scene file says 3, so a 9 in the copy shows that it was made from the live state.
    Find<Probe>("Root/Child")->counter = 9;
    const Ref<GameObject> copy = Instantiate(Find("Root"), {.position = Vector3(5, 5, 0)});
    EXPECT_THAT(Probe::Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                           "grandchild.Awake", "grandchild.OnEnable"));
    EXPECT_NE(copy, Find("Root"));
    EXPECT_EQ(copy->transform()->position(), Vector3(5, 5, 0));
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 1);
    EXPECT_EQ(copy->transform()->Find("Child")->GetComponent<Probe>()->counter, 9);
    // The original's target is its own Grandchild; the copy has to point at the copied one
    // instead.
    EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->transform()->Find("Child/Grandchild")->gameObject());
    EXPECT_FALSE(copy->transform()->Find("Off")->gameObject()->activeSelf());

    const Ref<GameObject> outside = GameObject::Create("Outside");
    Find<Probe>("Root")->target = outside;
    EXPECT_EQ(Instantiate(Find("Root"))->GetComponent<Probe>()->target, outside)
        << "a reference outside the original is kept";
    RunFrames();
    // These are the starts of the two copies. The original started while the fixture loaded, and
    // that entry was dropped.
    EXPECT_EQ(std::ranges::count(Probe::journal(), "root.Start"), 2);
}

} // namespace
