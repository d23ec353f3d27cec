/*
 * Writes small JSON files into the test's content folder, loads them through Resources, asset
 * references or scenes, and checks the objects or the error text that come out. EnemyConfig
 * describes its fields with their limits, and the loader fills and checks them before the asset's
 * own rule across fields counts. The fixture registers the types and writes one template and one
 * asset, which the tests name by path. Where a test rewrites a file, what it sees next depends on
 * whether the earlier asset was unloaded.
 */
#include "Engine/Content/Asset.h"
#include "Engine/Content/AssetReference.h"
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Files write a member by its name, and the message for a wrong one lists the names in this order.
enum class EnemyKind { Slime, Bat };

// A record that is no asset of its own: it is written in place inside a list, and a field left out
// keeps its default, as the delay does in {"count": 2}.
struct Wave {
    int count = 1;
    float delay = 0;

    void Describe(Fields& fields) {
        // Both ends are allowed, so 10 passes and 11 is refused. The message carries the place in
        // the list, as in "waves[1].count".
        fields.Add("count", count).Range(1, 10);
        fields.Add("delay", delay).AtLeast(0).Tooltip("Seconds before the wave comes.");
    }
};

// The defaults must satisfy the limits and Validate together, because the broken files below set
// one field and leave the rest as they are here.
class EnemyConfig final : public Asset {
public:
    std::string title = "enemy";
    int health = 10;
    float speed = 1;
    float topSpeed = 2;
    EnemyKind kind = EnemyKind::Slime;
    // Loaded along with the asset that names it, so it can be used as soon as Load returns.
    Ref<EnemyConfig> next;
    Ref<GameObject> body;
    std::vector<Wave> waves;
    // Holds a path until it is asked to load. The path is still checked when the owner loads, so
    // one that leaves the content folder fails there.
    AssetReference<EnemyConfig> later;

    void Describe(Fields& fields) override {
        // Refuses an empty text. A file without the key passes, because the default "enemy" stands
        // in.
        fields.Add("title", title).Required();
        fields.Add("health", health).AtLeast(1);
        // The limit itself is excluded here, unlike with AtLeast: a speed of 0 fails while a
        // health of 1 passes.
        fields.Add("speed", speed).Above(0);
        fields.Add("topSpeed", topSpeed);
        fields.Add("kind", kind);
        fields.Add("next", next);
        fields.Add("body", body);
        fields.Add("waves", waves);
        fields.Add("later", later);
    }
    // Compares two fields, which a limit on one field cannot do. A file with only "speed": 3 fails
    // against the default topSpeed of 2, while equal values pass. The loader puts the file's path
    // before the message but no field name, since no single field is to blame.
    void Validate() override {
        if (speed > topSpeed) {
            throw Error("expected a speed of at most the topSpeed {}", topSpeed);
        }
    }
};

/// Holds a configuration, which a scene may write in place.
class ConfigHolder final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Add("config", config); }
    Ref<EnemyConfig> config;
};

class Content : public EngineTest {
protected:
    // The "type" of an asset and the component keys of a scene are looked up by these names; a
    // name that is not registered is a content error.
    void RegisterTypes(TypeRegistry& types) override { types.Add<EnemyConfig, ConfigHolder>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Parent and child each carry a Probe with its own label, so a test can tell whose value
        // it read and which of them woke.
        content.Write("Templates/Body.json", R"({"name": "Body", "components": {"Probe": {"label": "body"}},
            "children": [{"name": "Eye", "components": {"Probe": {"label": "eye"}}}]})");
        content.Write("Config/Bat.json", R"({"type": "EnemyConfig", "title": "bat", "kind": "Bat"})");
    }
};

TEST_F(Content, LoadsEveryKindOfField) {
    content.Write("Config/Slime.json", R"({"type": "EnemyConfig", "title": "slime", "health": 30, "speed": 0.5,
        "next": "Config/Bat.json", "body": "Templates/Body.json", "later": "Config/Bat.json",
        "waves": [{"count": 2}, {"count": 3, "delay": 1.5}]})");
    const Ref<EnemyConfig> slime = Resources::Load<EnemyConfig>("Config/Slime.json");
    EXPECT_EQ(slime->name(), "Slime");
    EXPECT_EQ(slime->title, "slime");
    EXPECT_EQ(slime->health, 30);
    EXPECT_EQ(slime->speed, 0.5f);
    EXPECT_EQ(slime->next->kind, EnemyKind::Bat);
    // Equal handles show that the reference inside the file and the direct load lead to the same
    // object.
    EXPECT_EQ(slime->next, Resources::Load<EnemyConfig>("Config/Bat.json")) << "each file is loaded once";
    EXPECT_EQ(slime->body->transform()->Find("Eye")->GetComponent<Probe>()->label, "eye");
    EXPECT_FALSE(slime->body->scene()) << "a template is in no scene";
    ASSERT_EQ(slime->waves.size(), 2u);
    EXPECT_EQ(slime->waves[1].delay, 1.5f);
    EXPECT_EQ(slime->later.path(), "Config/Bat.json");
    // Must come before Instantiate, which wakes the copy and so fills the journal.
    EXPECT_THAT(Probe::journal(), testing::IsEmpty()) << "a template never wakes";

    const Ref<GameObject> body = Instantiate(slime->body);
    EXPECT_THAT(Probe::Take(), testing::Contains("eye.Awake"));
    EXPECT_TRUE(body->scene());
}

// The json is the whole text of the file, the message is a part of the expected error, and what
// labels a failure.
struct BrokenCase {
    std::string what;
    std::string json;
    std::string message;
};

TEST_F(Content, StrictLoadingGivesOneMessageWithFilePathAndWhatWasExpected) {
    // Each file breaks one rule and leaves the other fields at their defaults, so the one message
    // is predictable. The broken JSON is 24 characters long, which is why the parser reports
    // column 25, just past its end.
    const std::vector<BrokenCase> cases{
        {"unknown type", R"({"type": "Dragon"})",
         R"(Config/Bad.json: type: expected the name of an asset class, found "Dragon")"},
        {"unknown field", R"({"type": "EnemyConfig", "helth": 3})",
         "Config/Bad.json: helth: unknown field; expected one of title, health, speed, topSpeed, kind,"},
        {"wrong type", R"({"type": "EnemyConfig", "health": "many"})",
         R"(Config/Bad.json: health: expected a whole number, found "many")"},
        {"fraction for a whole number", R"({"type": "EnemyConfig", "health": 2.5})",
         "health: expected a whole number, found 2.5"},
        {"unknown member of an enumeration", R"({"type": "EnemyConfig", "kind": "Dragon"})",
         R"(kind: expected one of Slime, Bat, found "Dragon")"},
        {"missing file", R"({"type": "EnemyConfig", "next": "Config/Missing.json"})",
         R"(next: expected the path of a file in the content folder, found "Config/Missing.json")"},
        {"reference of the wrong class", R"({"type": "EnemyConfig", "next": "Templates/Body.json"})",
         R"(next: expected a reference to a EnemyConfig, found "Templates/Body.json")"},
        {"path out of the content folder", R"({"type": "EnemyConfig", "later": "../Config/Bat.json"})",
         "later: expected the path of a file in the content folder"},
        {"below a minimum", R"({"type": "EnemyConfig", "health": 0})",
         "Config/Bad.json: health: expected a number of at least 1, found 0"},
        {"not above a limit", R"({"type": "EnemyConfig", "speed": 0})", "speed: expected a number above 0, found 0"},
        {"a rule inside a list", R"({"type": "EnemyConfig", "waves": [{"count": 2}, {"count": 11}]})",
         "waves[1].count: expected a number of at most 10, found 11"},
        {"an empty required text", R"({"type": "EnemyConfig", "title": ""})",
         R"(title: expected a text that is not empty, found "")"},
        {"a rule across fields", R"({"type": "EnemyConfig", "speed": 3})",
         "Config/Bad.json: expected a speed of at most the topSpeed 2"},
        {"a repeated key", R"({"type": "EnemyConfig", "health": 2, "health": 3})",
         R"(Config/Bad.json: the key "health" stands twice in one object)"},
        {"broken JSON", R"({"type": "EnemyConfig", )", "Config/Bad.json: parse error at line 1, column 25"},
    };
    for (const BrokenCase& broken : cases) {
        // The same path is written again for each case. That works because a failed load leaves no
        // asset behind that the next Load would return.
        content.Write("Config/Bad.json", broken.json);
        EXPECT_THAT([] { Resources::Load<EnemyConfig>("Config/Bad.json"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(broken.message)))
            << broken.what;
    }
}

TEST_F(Content, ALinkThatLeadsOutOfTheContentFolderIsNoFileOfIt) {
    const TemporaryFolder outside;
    outside.Write("Bat.json", R"({"type": "EnemyConfig", "title": "outside"})");
    // One link to a file outside, one to a folder outside, and one that stays within the content
    // folder. The check has to follow the link, since the paths themselves look like ordinary
    // content paths.
    std::filesystem::create_symlink(outside.path() / "Bat.json", content.path() / "Config/Away.json");
    std::filesystem::create_directory_symlink(outside.path(), content.path() / "Away");
    std::filesystem::create_symlink(content.path() / "Config/Bat.json", content.path() / "Config/Near.json");

    // The second path goes through a linked folder, so looking at the last part of a path would
    // not be enough.
    for (const std::string path : {"Config/Away.json", "Away/Bat.json"}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_THAT([&] { Resources::ReadFile(path); }, testing::Throws<ContentError>()) << path;
        // The doubled braces come out of fmt as single ones, and the lone pair takes the path.
        content.Write("Config/Bad.json", fmt::format(R"({{"type": "EnemyConfig", "next": "{}"}})", path));
        EXPECT_THAT([] { Resources::Load<EnemyConfig>("Config/Bad.json"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("next: expected the path of a file in the content")))
            << path;
    }
    EXPECT_THAT(Resources::List("Config"), AllOf(Not(Contains("Config/Away.json")), Contains("Config/Near.json")));
    EXPECT_THAT(Resources::List("Away"), testing::IsEmpty());
    EXPECT_EQ(Resources::Load<EnemyConfig>("Config/Near.json")->title, "bat") << "a link that stays inside is kept";
}

// Objects are named by their name rather than by their place in the list, so the message leads
// straight to the entry in the scene file.
TEST_F(Content, SceneMessagesNameTheObjectAndComponent) {
    EXPECT_THAT([this] { LoadScene(R"([{"name": "Hero", "components": {"Probe": {"counter": -1}}}])"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(
                    R"(Scenes/Test.json: objects["Hero"].components.Probe.counter: expected a number of at least 0)")));
    EXPECT_THAT([this] { LoadScene(R"([{"name": "Hero", "components": {"Sword": {}}}])"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(
                    R"(objects["Hero"].components.Sword: unknown type; expected the name of a component class)")));
    // The target is a path that starts at the object holding the component, so the message names
    // that object.
    EXPECT_THAT(
        [this] { LoadScene(R"([{"name": "Hero", "components": {"Probe": {"target": "./Nobody"}}}])"); },
        testing::ThrowsMessage<ContentError>(HasSubstr(R"(expected a path that leads from "Hero" to an object)")));
    EXPECT_THAT([this] { LoadScene(R"([{"name": "Hero", "colour": "red"}])"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(R"(objects["Hero"].colour: unknown key)")));
    // A scene that fails partway is not left loaded, not even after four attempts.
    EXPECT_TRUE(Scenes::loaded().empty());
}

TEST_F(Content, ATemplateIsNestedAndOverridden) {
    // Components written beside "template" are merged into its root: Slime gets counter 2 and
    // keeps the label "body". Children are reached through "overrides", by name. Two numbers for a
    // position leave z at 0.
    LoadScene(R"([{"name": "Slime", "template": "Templates/Body.json", "position": [1, 2],
                   "components": {"Probe": {"counter": 2}},
                   "overrides": {"Eye": {"active": false, "components": {"Probe": {"label": "sleepy"}}}}},
                  {"name": "Plain", "template": "Templates/Body.json", "components": {"Probe": null}}])");
    EXPECT_EQ(Find<Probe>("Slime")->label, "body");
    EXPECT_EQ(Find<Probe>("Slime")->counter, 2);
    EXPECT_EQ(Find("Slime")->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(Find<Probe>("Slime/Eye")->label, "sleepy");
    EXPECT_FALSE(Find("Slime/Eye")->activeSelf());
    EXPECT_FALSE(Find("Plain")->GetComponent<Probe>()) << "null removes a component of the template";
    // Only the root's Probe was removed; the child's is untouched.
    EXPECT_EQ(Find<Probe>("Plain/Eye")->label, "eye");

    // Nesting this template would never end, so the loader has to notice the cycle and report it.
    content.Write("Templates/Loop.json", R"({"name": "Loop", "template": "Templates/Loop.json"})");
    EXPECT_THAT([this] { LoadScene(R"([{"name": "L", "template": "Templates/Loop.json"}])", "Loop"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("a template that does not contain itself")));
}

TEST_F(Content, AssetsLoadLaterUnloadAndLoadAgain) {
    // The operation stays open until a frame has run, even for a small file.
    const AsyncOperation load = Resources::LoadAsync("Config/Bat.json");
    EXPECT_FALSE(load.isDone());
    RunFrames();
    ASSERT_TRUE(load.isDone());
    const Ref<EnemyConfig> bat = load.asset().As<EnemyConfig>();
    EXPECT_EQ(bat->title, "bat");

    // Ends the handles to the asset at once. Without this step the load below would return the
    // kept "bat" and not read the rewritten file.
    Resources::Unload(bat);
    EXPECT_FALSE(bat);
    content.Write("Config/Bat.json", R"({"type": "EnemyConfig", "title": "new bat"})");
    EXPECT_EQ(Resources::Load<EnemyConfig>("Config/Bat.json")->title, "new bat");

    const AsyncOperation missing = Resources::LoadAsync("Config/Missing.json");
    RunFrames();
    // A failed background load does not throw. It marks the operation and logs one error, which is
    // taken from the test's record here.
    EXPECT_TRUE(missing.hasFailed());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Config/Missing.json")));
    // A template is a file of the content folder but no Asset, so asking for it as one throws.
    EXPECT_THROW(Resources::Load<Asset>("Templates/Body.json"), ContentError);

    const AsyncOperation released = Resources::UnloadUnusedAssets();
    RunFrames();
    EXPECT_TRUE(released.isDone());
}

TEST_F(Content, AnAssetReferenceLoadsOnceOnFirstUse) {
    AssetReference<EnemyConfig> reference("Config/Bat.json");
    // Taken before the load, so it shares the path but does not receive the asset that the
    // original loads.
    const AssetReference<EnemyConfig> copy = reference;
    EXPECT_FALSE(reference.asset());
    int completions = 0;
    // Both calls come before a frame runs, so both callbacks wait for the same frame and the count
    // goes from 0 to 2.
    reference.LoadAsync().OnCompleted([&] { ++completions; });
    reference.LoadAsync().OnCompleted([&] { ++completions; });
    RunFrames();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(reference.asset()->title, "bat");
    EXPECT_FALSE(copy.asset()) << "a copy made before the load has its own";
    // No frame runs after this call, so the count can reach 3 only if the callback is called from
    // within OnCompleted.
    reference.LoadAsync().OnCompleted([&] { ++completions; });
    EXPECT_EQ(completions, 3) << "a finished load calls back at once";
}

TEST_F(Content, AnAssetWrittenInPlaceInASceneGoesWithTheScene) {
    // An object with a "type" stands where a path could stand, so this asset has no file of its
    // own and belongs to the scene.
    LoadScene(
        R"([{"name": "Holder", "components": {"ConfigHolder": {"config": {"type": "EnemyConfig", "title": "inline"}}}}])",
        "Inline");
    // This handle lies outside the scene but does not keep the asset alive, so it can show the
    // asset going away.
    const Ref<EnemyConfig> config = Find<ConfigHolder>("Holder")->config;
    ASSERT_TRUE(config);
    EXPECT_EQ(config->title, "inline");

    const AsyncOperation unload = Scenes::UnloadAsync("Inline");
    RunFrames(2);
    ASSERT_TRUE(unload.isDone());
    EXPECT_FALSE(config) << "reloading a scene must not pile up copies of its inline assets";
}

TEST_F(Content, CopyingFieldsCopiesListsAndRecords) {
    const Ref<EnemyConfig> bat = Resources::Load<EnemyConfig>("Config/Bat.json");
    const Ref<EnemyConfig> copy = Resources::Create<EnemyConfig>();
    bat->waves = {{3, 1}, {4, 2}};
    // A reference to itself, to see whether the copy points at itself or back at the original.
    bat->next = bat;
    // The function is asked where each object reference should lead. It turns bat into the copy
    // and passes other targets through, so the copy's next becomes the copy.
    CopyFields(*bat, *copy, [&](Object* target) { return target == bat.get() ? copy.get() : target; });
    EXPECT_EQ(copy->title, "bat");
    EXPECT_EQ(copy->waves[1].count, 4);
    EXPECT_EQ(copy->next, copy);
    EXPECT_EQ(Fields::Of(*copy).Find("waves")->type->kind, ValueKind::List);
}

} // namespace
