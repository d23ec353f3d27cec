/*
 * Registers console commands that store, log and clear the cohort name in the settings, and one
 * that restarts the game. Picking and clearing touch only the stored key, which the config map
 * reads when it next resolves its set. Completion runs through a static function, so the
 * constructor shares the map through a per-application record.
 */
#include "_KelmaroCommon/Scripts/Configuration/ABTestConsoleCommands.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Storage/SettingsStore.h"
#include "_KelmaroCommon/Scripts/Configuration/ABTestConfigMap.h"
#include "_KelmaroCommon/Scripts/Configuration/GameRestart.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {
namespace {

/// The map that completion offers the groups of; the latest commands set it.
struct CompletedMap {
    // GroupNames tests this before use, since it can be called before any commands are
    // constructed.
    Ref<ABTestConfigMap> configMap;
};

} // namespace

ABTestConsoleCommands::ABTestConsoleCommands(ABTestConfigMap& configMap) : _configMap(configMap) {
    PerApplication<CompletedMap>().configMap = _configMap;
    CommandRegistry& commands = Commands();
    commands.Add(this, "PickABTestGroup", &ABTestConsoleCommands::PickABTestGroup, {{"group", GroupNames}});
    commands.Add(this, "ShowABTestGroup", &ABTestConsoleCommands::ShowABTestGroup);
    commands.Add(this, "ClearABTestGroup", &ABTestConsoleCommands::ClearABTestGroup);
    commands.Add(this, "RestartGame", &ABTestConsoleCommands::RestartGame);
}

void ABTestConsoleCommands::PickABTestGroup(const std::string& group) {
    // The name is stored unchecked. One that no variant bears, such as the default set's own name,
    // makes CurrentVariant return empty, which selects the default set unless a variant is forced.
    Settings().SetString(ABTestConfigMap::CohortKey, group);
    // Reads the name back from the settings, so the log shows what was stored.
    ShowABTestGroup();
}

void ABTestConsoleCommands::ShowABTestGroup() {
    Log::Info("{}", ABTestConfigMap::GetGravloCohortName().value_or(""));
}

void ABTestConsoleCommands::ClearABTestGroup() {
    // With the key gone no cohort is found, so the default set applies again unless a variant is
    // forced.
    Settings().DeleteKey(ABTestConfigMap::CohortKey);
}

void ABTestConsoleCommands::RestartGame() {
    GameRestart::Start();
}

std::vector<std::string> ABTestConsoleCommands::GroupNames() {
    std::vector<std::string> names;
    const Ref<ABTestConfigMap> configMap = PerApplication<CompletedMap>().configMap;
    if (!configMap) {
        return names;
    }
    for (const Ref<ConfigVariant>& variant : configMap->variants) {
        if (variant) {
            names.push_back(variant->name());
        }
    }
    if (configMap->defaultConfig) {
        names.push_back(configMap->defaultConfig->name());
    }
    return names;
}

} // namespace Kelmaro::Common
