/*
 * Resolves the configuration set in force, checks it, and binds the set and its assets, with the
 * console commands last.
 */
#include "_KelmaroCommon/Scripts/Configuration/ABTestInstaller.h"

#include "_KelmaroCommon/Scripts/Configuration/ABTestConsoleCommands.h"

namespace Kelmaro::Common {

void ABTestInstaller::Describe(Fields& fields) {
    fields.Add("configMap", configMap).Required();
}

void ABTestInstaller::InstallBindings(Container& container) {
    container.BindInstance(*configMap);
    GameConfiguration& config = *configMap->GetGameConfig();
    try {
        // This must come before the loop, which dereferences each entry and binds it by exact
        // class: an empty entry or a second one of a class has to stop here.
        config.Validate();
    } catch (const Error& error) {
        throw Error("The configuration set \"{}\" cannot be put in force: {}.", config.name(), error.what());
    }
    container.BindInstance(config);
    for (const Ref<Asset>& entry : config.configs) {
        container.BindInstanceByExactType(*entry);
        container.QueueForInject(*entry);
    }
    container.Bind<ABTestConsoleCommands>().AtOnce();
}

} // namespace Kelmaro::Common
