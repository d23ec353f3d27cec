/*
 * Checks the data assets of the common framework, mostly by writing JSON files and loading them by
 * path: sprite lookups, flags that switch objects, items and bundles, masked integers, import
 * settings and reference lookups. Small helper classes play the part of game code: an item that
 * records its grant, a strategy that turns names into paths, a behaviour that wants an injection,
 * and an installer. Loading a path again gives the same object, so lookups are checked by
 * identity. Grants gather in one list behind RecordedItem, which a test has to clear before it
 * counts anew.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Data/CSV/CsvImporterSettings.h"
#include "_KelmaroCommon/Scripts/Data/CSV/ReferenceDeserializer.h"
#include "_KelmaroCommon/Scripts/Data/Flags.h"
#include "_KelmaroCommon/Scripts/Data/Items.h"
#include "_KelmaroCommon/Scripts/Data/SecureInt.h"
#include "_KelmaroCommon/Scripts/Data/SpriteDictionary.h"

using namespace Engine;
using namespace Kelmaro::Common;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes its name to a shared list when it is granted.
class RecordedItem final : public Item {
public:
    struct Granted {
        std::vector<std::string> names;
    };
    static std::vector<std::string>& granted() { return PerApplication<Granted>().names; }

    // For an item loaded from a file, name() is the file name without folder and extension:
    // Config/Items/Sword.json is recorded as "Sword".
    void Grant() override { granted().push_back(name()); }
};

/// Finds assets by their path in the content folder.
class PathStrategy final : public ReferenceDeserializationStrategy {
public:
    std::string folder;

    void Describe(Fields& fields) override { fields.Add("folder", folder); }
    // The property type becomes a folder: with folder "Config/Refs", the pair "ScriptableFlag" and
    // "Winter" loads Config/Refs/ScriptableFlag/Winter.json.
    Ref<Asset> GetReference(std::string_view propertyType, std::string_view serialized) override {
        return Resources::Load<Asset>(fmt::format("{}/{}/{}.json", folder, propertyType, serialized));
    }
};

/// Wants the dictionary, as a feature would.
class SpriteUser final : public Behaviour {
public:
    Injected<SpriteDictionary> _dictionary{this};
};

class DataAssetsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCommonTypes(types);
        types.Add<RecordedItem, PathStrategy, SpriteUser>();
    }

    void SetUp() override {
        content.Write("Art/Coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        content.Write("Art/Gem.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        for (const char* flag : {"Winter", "Summer", "Halloween"}) {
            content.Write(fmt::format("Config/Flags/{}.json", flag), R"({"type": "ScriptableFlag"})");
        }
        // Winter and Halloween are on. Summer has a file but is not listed, which makes it the
        // flag that is off.
        content.Write(
            "Config/ActiveFlags.json",
            R"({"type": "ActiveFlags", "list": ["Config/Flags/Winter.json", "Config/Flags/Halloween.json"]})");
        EngineTest::SetUp();
    }
};

TEST_F(DataAssetsTest, TheSpriteDictionaryFindsTheFirstEntryOfAnIdAndIsInjected) {
    // The id "coin" stands twice with different sprites, so the lookup shows that the first entry
    // wins. The entry "empty" has a null sprite and gives the same empty result as the unknown id
    // "ruby", so a caller cannot tell the two apart by the result.
    content.Write("Config/Sprites.json", R"({"type": "SpriteDictionary", "_list": [
        {"id": "coin", "sprite": "Art/Coin.svg"}, {"id": "gem", "sprite": "Art/Gem.svg"},
        {"id": "coin", "sprite": "Art/Gem.svg"}, {"id": "empty", "sprite": null}]})");
    content.Write("Config/SpritesInstaller.json",
                  R"({"type": "SpriteDictionaryInstaller", "dictionary": "Config/Sprites.json"})");
    LoadScene(R"([{"name": "Installers", "components": {
        "SceneContainer": {"installers": ["Config/SpritesInstaller.json"]}}},
        {"name": "User", "components": {"SpriteUser": {}}}])");

    const Ref<SpriteDictionary> sprites = Resources::Load<SpriteDictionary>("Config/Sprites.json");
    EXPECT_EQ(sprites->GetById("coin"), Resources::Load<Sprite>("Art/Coin.svg"));
    EXPECT_EQ(sprites->GetById("gem"), Resources::Load<Sprite>("Art/Gem.svg"));
    EXPECT_FALSE(sprites->GetById("Coin")) << "ids match exactly";
    EXPECT_FALSE(sprites->GetById("empty"));
    EXPECT_FALSE(sprites->GetById("ruby"));
    EXPECT_EQ(&*Find<SpriteUser>("User")->_dictionary, sprites.get());

    content.Write("Config/NoDictionary.json", R"({"type": "SpriteDictionaryInstaller"})");
    // A missing dictionary already fails when the installer asset is loaded, before a container
    // uses it.
    EXPECT_THROW(Resources::Load<SpriteDictionaryInstaller>("Config/NoDictionary.json"), std::exception);
}

/// A binding of the flags in force, as a project's installer would add it.
class FlagsInstaller final : public Behaviour, public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.BindInstance(*Resources::Load<ActiveFlags>("Config/ActiveFlags.json"));
    }
};

class FlagSwitcherTest : public DataAssetsTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The base call has to stay, or the common types would be unknown when the scene is
        // loaded.
        DataAssetsTest::RegisterTypes(types);
        types.Add<FlagsInstaller>();
    }
};

TEST_F(FlagSwitcherTest, ShowsOrHidesItsObjectByTheFlagsThatAreOn) {
    // Without a "behavior", an object is shown while at least one of its flags is on;
    // "InactiveIfFlags" turns that around. Either lists Summer, which is off, and Halloween, which
    // is on, and so is shown. None has no flag that could be on and stays hidden. Snow, Beach,
    // NotWinter and NotSummer start in the opposite state, so they pass only if the switcher
    // acted, even on objects that start inactive. The installer path "." means the container's own
    // object, where FlagsInstaller sits.
    LoadScene(R"([{"name": "Installers", "components": {"FlagsInstaller": {}, "SceneContainer": {"installers": ["."]}}},
        {"name": "Snow", "active": false, "components": {"FlagSwitcher": {"flags": ["Config/Flags/Winter.json"]}}},
        {"name": "Beach", "components": {"FlagSwitcher": {"flags": ["Config/Flags/Summer.json"]}}},
        {"name": "Either", "components": {"FlagSwitcher": {
            "flags": ["Config/Flags/Summer.json", "Config/Flags/Halloween.json"]}}},
        {"name": "None", "active": false, "components": {"FlagSwitcher": {"flags": []}}},
        {"name": "NotWinter", "components": {"FlagSwitcher": {
            "behavior": "InactiveIfFlags", "flags": ["Config/Flags/Winter.json"]}}},
        {"name": "NotSummer", "active": false, "components": {"FlagSwitcher": {
            "behavior": "InactiveIfFlags", "flags": ["Config/Flags/Summer.json"]}}}])");
    for (const auto& [object, active] : std::vector<std::pair<std::string_view, bool>>{{"Snow", true},
                                                                                       {"Beach", false},
                                                                                       {"Either", true},
                                                                                       {"None", false},
                                                                                       {"NotWinter", false},
                                                                                       {"NotSummer", true}}) {
        EXPECT_EQ(Find(object)->activeSelf(), active) << object;
    }
}

TEST_F(DataAssetsTest, ABundleGrantsItsItemsInOrder) {
    content.Write("Config/Types/Currency.json", R"({"type": "ItemType"})");
    content.Write("Config/Items/Coins.json", R"({"type": "RecordedItem", "itemType": "Config/Types/Currency.json"})");
    content.Write("Config/Items/Sword.json", R"({"type": "RecordedItem"})");
    content.Write("Config/Items/Starter.json", R"({"type": "BundleItem", "items": [
        "Config/Items/Sword.json", {"type": "BundleItem", "name": "Inner", "items": ["Config/Items/Coins.json"]},
        "Config/Items/Sword.json"]})");
    // In the file the key "type" names the class of the asset, so the item's type is read from
    // "itemType".
    EXPECT_EQ(Resources::Load<Item>("Config/Items/Coins.json")->type,
              Resources::Load<ItemType>("Config/Types/Currency.json"));

    Resources::Load<BundleItem>("Config/Items/Starter.json")->Grant();
    // The inner bundle is granted in full at its place between the two swords, and an item listed
    // twice is granted twice.
    EXPECT_THAT(RecordedItem::granted(), ElementsAre("Sword", "Coins", "Sword"));

    content.Write("Config/Items/Broken.json", R"({"type": "BundleItem", "items": [null]})");
    EXPECT_THROW(Resources::Load<BundleItem>("Config/Items/Broken.json"), std::exception);

    // Loop holds Sword and an unnamed bundle that holds Loop again. Loading such a ring succeeds;
    // the error comes from Grant(), and its message names the bundle.
    content.Write("Config/Items/Loop.json", R"({"type": "BundleItem", "items": ["Config/Items/Sword.json",
        {"type": "BundleItem", "items": ["Config/Items/Loop.json"]}]})");
    const Ref<BundleItem> loop = Resources::Load<BundleItem>("Config/Items/Loop.json");
    RecordedItem::granted().clear();
    try {
        loop->Grant();
        ADD_FAILURE() << "a bundle that holds itself was granted";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Loop"));
    }
    // Removing the inner bundle opens the ring. The list is cleared again because the failed
    // attempt may have granted Sword before it threw. The grant that follows also shows that the
    // failure left no mark on the bundle that would block it.
    loop->items.pop_back();
    RecordedItem::granted().clear();
    loop->Grant();
    EXPECT_THAT(RecordedItem::granted(), ElementsAre("Sword")) << "it can be granted again once mended";
}

TEST_F(DataAssetsTest, ASecureIntKeepsItsValueOnlyMasked) {
    const SecureInt zero;
    EXPECT_EQ(zero.Value(), 0);
    std::set<int> keys;
    for (const int value : {0, 1, -1, 123456, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SecureInt number(value);
        EXPECT_EQ(number.Value(), value);
        EXPECT_EQ(static_cast<int>(number), value);
        EXPECT_EQ(number.ToString(), std::to_string(value));
        // Halving gives a second value to store: 123456 becomes 61728, while 1 and -1 both become
        // 0, since integer division truncates toward zero.
        number.Value(value / 2);
        EXPECT_EQ(number.Value(), value / 2);

        int words[2];
        // The object is exactly as large as two ints, so the copy takes in its whole storage and
        // reads nothing beyond it.
        static_assert(sizeof number == sizeof words);
        std::memcpy(words, &number, sizeof words);
        EXPECT_GE(words[0], 0) << "the key is below 2 to the 31st";
        // The first word is the key and the second is the value XORed with it, so XORing the two
        // cancels the key. What comes back is the halved value, the last one stored.
        EXPECT_EQ(words[0] ^ words[1], value / 2) << "the masked value and the key give it back";
        keys.insert(words[0]);
    }
    // Six keys are gathered and two different ones are enough, so a repeat among them does not
    // fail the test.
    EXPECT_GT(keys.size(), 1u) << "each number has a key of its own";
}

TEST_F(DataAssetsTest, ImportSettingsLoadAndMatchTheirExports) {
    content.Write("Config/Enemies.json", R"({"type": "ActiveFlags"})");
    content.Write("Config/Import.json", R"({"type": "CsvImporterSettings", "targetType": "CreateAssets",
        "target": "Config/Enemies.json", "targetsPath": "Config/Enemies", "idColumnName": "id",
        "assetTypeName": "EnemyConfig", "createdAssetsName": "Enemy", "entries": [
            {"xlsFileName": "Balance", "sheetName": "Enemies", "propertyType": "CreateAssetsFromHorizontalList",
             "propertyName": "enemies", "propertyRelative": "health", "ignoreMissingProperties": true}]})");
    const Ref<CsvImporterSettings> settings = Resources::Load<CsvImporterSettings>("Config/Import.json");
    EXPECT_EQ(settings->targetType, CsvImporterSettings::TargetType::CreateAssets);
    EXPECT_EQ(settings->target, Resources::Load<Asset>("Config/Enemies.json"));
    ASSERT_EQ(settings->entries.size(), 1u);
    const CsvImporterSettings::Entry& entry = settings->entries[0];
    EXPECT_EQ(entry.propertyType, ConfigPropertyType::CreateAssetsFromHorizontalList);
    EXPECT_TRUE(entry.ignoreMissingProperties);
    // The last part of the path must be exactly "export_", then xlsFileName, then ".csv", in the
    // same case: "Balance" asks for "export_Balance.csv". Both a slash and a backslash end a
    // folder. In "export_Balance.csv/notes.txt" the last part is "notes.txt", so a folder with a
    // fitting name does not count.
    for (const auto& [path, matches] :
         std::vector<std::pair<std::string_view, bool>>{{"export_Balance.csv", true},
                                                        {"/tmp/sheets/export_Balance.csv", true},
                                                        {"C:\\Sheets\\export_Balance.csv", true},
                                                        {"Balance.csv", false},
                                                        {"export_Balance.csv.bak", false},
                                                        {"export_balance.csv", false},
                                                        {"export_Balance.csv/notes.txt", false}}) {
        EXPECT_EQ(entry.IsMatch(path), matches) << path;
    }

    // An entry that says "sheet", where the file above says "sheetName", makes the whole asset
    // fail to load.
    content.Write("Config/Unknown.json", R"({"type": "CsvImporterSettings", "entries": [{"sheet": "A"}]})");
    EXPECT_THROW(Resources::Load<CsvImporterSettings>("Config/Unknown.json"), std::exception);
}

TEST_F(DataAssetsTest, TheDeserializerTakesTheStrategyOfTheTypeElseTheDefault) {
    // A Winter flag exists below both folders, so the asset that comes back tells which strategy
    // was asked.
    content.Write("Config/Refs/ScriptableFlag/Winter.json", R"({"type": "ScriptableFlag"})");
    content.Write("Config/Other/ScriptableFlag/Winter.json", R"({"type": "ScriptableFlag"})");
    content.Write("Config/Other/ItemType/Gold.json", R"({"type": "ItemType"})");
    // ScriptableFlag has two strategies and the first is taken; the second points to a folder
    // without files, so it could not give the expected asset. ItemType has none of its own and
    // goes to the default.
    content.Write("Config/Deserializer.json", R"({"type": "ReferenceDeserializer",
        "defaultStrategy": {"type": "PathStrategy", "folder": "Config/Other"},
        "typeStrategies": [{"typeName": "ScriptableFlag", "strategy": {"type": "PathStrategy", "folder": "Config/Refs"}},
                           {"typeName": "ScriptableFlag", "strategy": {"type": "PathStrategy", "folder": "Nowhere"}}]})");
    const Ref<CSV::ReferenceDeserializer> deserializer =
        Resources::Load<CSV::ReferenceDeserializer>("Config/Deserializer.json");
    EXPECT_EQ(deserializer->GetReference("ScriptableFlag", "Winter"),
              Resources::Load<Asset>("Config/Refs/ScriptableFlag/Winter.json"));
    EXPECT_EQ(deserializer->GetReference("ItemType", "Gold"),
              Resources::Load<Asset>("Config/Other/ItemType/Gold.json"));

    // Without a default, a type that has no strategy of its own leaves nothing to ask, and the
    // call throws instead of returning an empty reference.
    deserializer->defaultStrategy = nullptr;
    EXPECT_THROW(deserializer->GetReference("ItemType", "Gold"), Error);
}

} // namespace
