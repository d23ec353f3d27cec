/*
 * Checks how an A/B test chooses a game's configuration set and puts it in force. SetUp writes a
 * chain of JSON files that refer to one another by path: a scene names an installer, which names a
 * map, which names the default set and its variants, which name the config assets. The tests enter
 * that chain by asking the map directly, by running the installer on a container, by loading a
 * scene, or by booting and restarting through console commands. The cohort kept in the settings
 * steers the choice, and it has to be stored before the installer runs, because a running scene
 * keeps the set it started with.
 */
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Storage/SettingsStore.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Configuration/ABTestConsoleCommands.h"
#include "_KelmaroCommon/Scripts/Configuration/ABTestInstaller.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/GameRestart.h"

using namespace Engine;
using namespace Kelmaro::Common;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SpeedConfig : public Asset {
public:
    // Tells the files apart: 1 comes from Speed.json, 2 from FastSpeed.json and 3 from
    // BoostedSpeed.json.
    float speed = 0;

    void Describe(Fields& fields) override { fields.Add("speed", speed); }
};

/// Derives from a class of the default set, and so replaces nothing.
class BoostedSpeedConfig final : public SpeedConfig {};

class LootConfig final : public Asset {};

/// A class that the default set lacks.
class ExtraConfig final : public Asset {};

/// Needs the container's other bindings.
class WiredConfig final : public Asset {
public:
    // Default.json lists this asset, so the set injected here is the one that holds the asset
    // itself.
    Injected<GameConfiguration> _gameConfiguration{this};
};

class ConfigurationTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterConfigurationTypes(types);
        types.Add<SpeedConfig, BoostedSpeedConfig, LootConfig, ExtraConfig, WiredConfig>();
    }

    void SetUp() override {
        content.Write("Config/Speed.json", R"({"type": "SpeedConfig", "speed": 1})");
        content.Write("Config/FastSpeed.json", R"({"type": "SpeedConfig", "speed": 2})");
        content.Write("Config/BoostedSpeed.json", R"({"type": "BoostedSpeedConfig", "speed": 3})");
        content.Write("Config/Loot.json", R"({"type": "LootConfig"})");
        content.Write("Config/Extra.json", R"({"type": "ExtraConfig"})");
        content.Write("Config/Wired.json", R"({"type": "WiredConfig"})");
        content.Write("Config/Default.json", R"({"type": "GameConfiguration",
            "configs": ["Config/Speed.json", "Config/Loot.json", "Config/Wired.json"]})");
        // Three cases in one variant: FastSpeed replaces the SpeedConfig of the default set, null
        // is skipped, and Extra finds no counterpart and is dropped.
        content.Write("Config/GroupB.json", R"({"type": "ConfigVariant",
            "overrides": ["Config/FastSpeed.json", null, "Config/Extra.json"]})");
        // The SpeedConfig in the default set is not a BoostedSpeedConfig, so this override finds
        // no counterpart. GroupC therefore yields a set with its own name but the default speed of
        // 1.
        content.Write("Config/GroupC.json", R"({"type": "ConfigVariant", "overrides": ["Config/BoostedSpeed.json"]})");
        content.Write("Config/Map.json", R"({"type": "ABTestConfigMap", "defaultConfig": "Config/Default.json",
            "variants": ["Config/GroupB.json", "Config/GroupC.json"]})");
        content.Write("Config/Installer.json", R"({"type": "ABTestInstaller", "configMap": "Config/Map.json"})");
        content.Write("Scenes/Boot.json", R"({"objects": [
            {"name": "Wiring", "components": {"SceneContainer": {"installers": ["Config/Installer.json"]}}}]})");
        EngineTest::SetUp();
    }

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Resources::Load<T>(path);
    }

    // No value deletes the key, while an empty string is stored as it is, so both ways of having
    // no cohort can be tested.
    static void SetCohort(std::optional<std::string> cohort) {
        if (cohort) {
            Settings().SetString(ABTestConfigMap::CohortKey, *cohort);
        } else {
            Settings().DeleteKey(ABTestConfigMap::CohortKey);
        }
    }
};

struct ChoiceCase {
    std::string name;
    bool forceDefault = false;
    std::string forcedVariant;
    std::optional<std::string> cohort;
    /// The name of the set in force, and the speed of its SpeedConfig.
    std::string expectedSet;
    float expectedSpeed;
};

// The rows pin the precedence: forceDefault first, then forcedVariant, then a cohort equal to a
// variant's name, and last the default set. In the last row the forced variant and the cohort both
// point to GroupB, yet the default set wins.
TEST_F(ConfigurationTest, TheSetInForceFollowsTheMapAndTheCohort) {
    const std::vector<ChoiceCase> cases{
        {"no cohort", false, "", std::nullopt, "Default", 1},
        {"an empty cohort", false, "", "", "Default", 1},
        {"a cohort that names a variant", false, "", "GroupB", "GroupB", 2},
        {"names compare case by case", false, "", "groupb", "Default", 1},
        {"a cohort that names nothing", false, "", "GroupZ", "Default", 1},
        {"a derived class replaces nothing", false, "", "GroupC", "GroupC", 1},
        {"a forced variant beats the cohort", false, "Config/GroupB.json", "GroupC", "GroupB", 2},
        {"forcing the default beats everything", true, "Config/GroupB.json", "GroupB", "Default", 1},
    };
    const Ref<ABTestConfigMap> map = Load<ABTestConfigMap>("Config/Map.json");
    const Ref<GameConfiguration> defaults = Load<GameConfiguration>("Config/Default.json");
    // A copy of the list, taken before the first choice, so that a merge writing into the default
    // set shows up in the comparison that ends each round.
    const std::vector<Ref<Asset>> defaultConfigs = defaults->configs;
    for (const ChoiceCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The map is one object changed in place, so each row writes all three inputs; one left
        // out would carry over from the row before.
        map->forceDefault = row.forceDefault;
        map->forcedVariant = row.forcedVariant.empty() ? nullptr : Load<ConfigVariant>(row.forcedVariant);
        SetCohort(row.cohort);

        const Ref<GameConfiguration> config = map->GetGameConfig();
        EXPECT_EQ(config->name(), row.expectedSet);
        // Compares two truths, so it fails both when a variant hands back the default set and when
        // the default case hands back a copy.
        EXPECT_EQ(config == defaults, row.expectedSet == "Default") << "no variant means the default set itself";
        ASSERT_EQ(config->configs.size(), 3u);
        EXPECT_EQ(config->GetConfig<SpeedConfig>()->speed, row.expectedSpeed);
        EXPECT_EQ(config->configs[1], defaultConfigs[1]);
        EXPECT_EQ(config->configs[2], defaultConfigs[2]);
        EXPECT_FALSE(config->GetConfig<ExtraConfig>()) << "an override without a match is dropped";
        EXPECT_EQ(defaults->configs, defaultConfigs) << "the default set stays as it is";
    }
    // Relies on the last row, which stored GroupB. The name is reported although forceDefault is
    // still on, so it tells the stored cohort and not the set in force.
    EXPECT_EQ(map->GetGravloCohortName(), "GroupB");
    SetCohort(std::nullopt);
    EXPECT_EQ(map->GetGravloCohortName(), std::nullopt);
}

TEST_F(ConfigurationTest, AConfigurationSetFindsAndReplacesByClass) {
    const Ref<GameConfiguration> set = Resources::Create<GameConfiguration>();
    set->configs = {Load<BoostedSpeedConfig>("Config/BoostedSpeed.json"), Load<LootConfig>("Config/Loot.json")};
    EXPECT_EQ(set->GetConfig<SpeedConfig>()->speed, 3) << "a derived class counts";
    EXPECT_FALSE(set->GetConfig<ExtraConfig>());

    const Ref<SpeedConfig> fast = Load<SpeedConfig>("Config/FastSpeed.json");
    // Slot 0 holds a BoostedSpeedConfig, which is a SpeedConfig, so it is replaced. The
    // ExtraConfig that follows finds no slot and is appended, which takes the size from 2 to 3.
    set->SetConfig(fast);
    set->SetConfig(Load<ExtraConfig>("Config/Extra.json"));
    ASSERT_EQ(set->configs.size(), 3u);
    EXPECT_EQ(set->configs[0], fast);
    EXPECT_TRUE(set->configs[2].As<ExtraConfig>());
}

TEST_F(ConfigurationTest, TheInstallerBindsEachAssetOfTheSetUnderItsOwnClass) {
    SetCohort("GroupB");
    LoadScene(R"([{"name": "Wiring", "components": {"SceneContainer": {"installers": ["Config/Installer.json"]}}}])");
    Container& container = SceneContainer::Of("Test");

    // Addresses are compared, here and below, to show that the container hands out the loaded
    // asset itself and no copy.
    EXPECT_EQ(&container.Resolve<ABTestConfigMap>(), Load<ABTestConfigMap>("Config/Map.json").get());
    GameConfiguration& config = container.Resolve<GameConfiguration>();
    EXPECT_EQ(config.name(), "GroupB");
    EXPECT_EQ(&container.Resolve<SpeedConfig>(), Load<SpeedConfig>("Config/FastSpeed.json").get());
    EXPECT_EQ(&container.Resolve<LootConfig>(), Load<LootConfig>("Config/Loot.json").get());
    EXPECT_FALSE(container.HasBinding<Asset>()) << "not under base classes";
    EXPECT_FALSE(container.HasBinding<ExtraConfig>());

    const Ref<WiredConfig> wired = Load<WiredConfig>("Config/Wired.json");
    EXPECT_TRUE(wired->_gameConfiguration) << "the assets of the set are injected as the container starts";
    EXPECT_EQ(&*wired->_gameConfiguration, &config);
    EXPECT_THAT(Commands().names(),
                testing::IsSupersetOf({"ClearABTestGroup", "PickABTestGroup", "RestartGame", "ShowABTestGroup"}));
}

TEST_F(ConfigurationTest, ASetWithAGapOrTwoAssetsOfOneClassCannotBeInstalled) {
    const Ref<ABTestConfigMap> map = Load<ABTestConfigMap>("Config/Map.json");
    const Ref<GameConfiguration> broken = Resources::Create<GameConfiguration>();
    broken->name("Broken");
    // The installer refers to this same map, so the new default set reaches it. This test stores
    // no cohort, which leaves the broken set as the one chosen.
    map->defaultConfig = broken;
    const Ref<ABTestInstaller> installer = Load<ABTestInstaller>("Config/Installer.json");

    // The first set has an empty slot; the second has two SpeedConfig assets, which would both
    // claim the binding of one class.
    const std::vector<std::vector<Ref<Asset>>> sets{
        {Load<SpeedConfig>("Config/Speed.json"), nullptr},
        {Load<SpeedConfig>("Config/Speed.json"), Load<LootConfig>("Config/Loot.json"),
         Load<SpeedConfig>("Config/FastSpeed.json")},
    };
    for (const std::vector<Ref<Asset>>& configs : sets) {
        broken->configs = configs;
        // A new container for each set keeps bindings left by the first from causing the failure
        // of the second.
        Container container;
        try {
            installer->InstallBindings(container);
            ADD_FAILURE() << "installed a broken set";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("The configuration set \"Broken\" cannot be put in force"));
        }
    }
}

TEST_F(ConfigurationTest, TheCohortCommandsStoreShowAndClearTheGroup) {
    LoadScene(R"([{"name": "Wiring", "components": {"SceneContainer": {"installers": ["Config/Installer.json"]}}}])");
    // Variants come in the order of the map, with "Default" at the end. The prefix "Gr" below
    // matches the two groups and leaves "Default" out.
    EXPECT_THAT(ABTestConsoleCommands::GroupNames(), ElementsAre("GroupB", "GroupC", "Default"));
    EXPECT_THAT(Commands().Complete("PickABTestGroup Gr"),
                ElementsAre("PickABTestGroup GroupB", "PickABTestGroup GroupC"));

    logged.clear();
    EXPECT_TRUE(Commands().Execute("PickABTestGroup GroupC"));
    EXPECT_EQ(Settings().GetString(ABTestConfigMap::CohortKey), "GroupC");
    EXPECT_EQ(ABTestConfigMap::GetGravloCohortName(), "GroupC");
    EXPECT_THAT(logged, testing::Contains(HasSubstr("GroupC")));
    EXPECT_EQ(SceneContainer::Of("Test").Resolve<GameConfiguration>().name(), "Default")
        << "the set in force is chosen once, at the start";

    EXPECT_TRUE(Commands().Execute("ClearABTestGroup"));
    EXPECT_FALSE(Settings().HasKey(ABTestConfigMap::CohortKey));
    EXPECT_TRUE(Commands().Execute("ShowABTestGroup"));
}

TEST_F(ConfigurationTest, RestartingLoadsTheFirstSceneAfreshWithTheChosenGroup) {
    content.Write("Project.json", R"({"productName": "Test", "scenes": ["Boot"]})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Boot")); }));
    LoadScene("[]", "Extra");
    const Ref<Scene> firstBoot = Scenes::Find("Boot");
    std::vector<size_t> loadedWhenRestarting;
    // Records how many scenes are loaded at each call. The single 0 expected below means that the
    // event fires once, after the old scenes are gone and before Boot is loaded again.
    GameRestart::Restarting().Add([&] { loadedWhenRestarting.push_back(Scenes::loaded().size()); });

    EXPECT_TRUE(Commands().Execute("PickABTestGroup GroupB"));
    EXPECT_TRUE(Commands().Execute("RestartGame"));
    // A scene called Boot exists before the restart too, so the name alone would be found at once.
    // Waiting for firstBoot to turn empty as well makes sure that the new scene is meant.
    ASSERT_TRUE(RunUntil([&] { return !firstBoot && Scenes::Find("Boot"); }));

    EXPECT_THAT(loadedWhenRestarting, ElementsAre(0u));
    EXPECT_FALSE(Scenes::Find("Extra"));
    EXPECT_EQ(SceneContainer::Of("Boot").Resolve<GameConfiguration>().name(), "GroupB");
    EXPECT_EQ(SceneContainer::Of("Boot").Resolve<SpeedConfig>().speed, 2);
}

} // namespace
