/*
 * Resolves the configuration set in force: a forced variant beats the stored cohort name, and the
 * chosen variant's overrides are laid over a copy of the default list. Nothing caches the choice
 * itself, so a changed cohort setting shows at the next call. Merged sets stay owned by the map
 * and are reused when equal.
 */
#include "_KelmaroCommon/Scripts/Configuration/ABTestConfigMap.h"

#include "Engine/Storage/SettingsStore.h"

namespace Kelmaro::Common {

Ref<GameConfiguration> ABTestConfigMap::GetGameConfig() {
    return forceDefault ? defaultConfig : GetGameConfiguration();
}

Ref<ConfigVariant> ABTestConfigMap::CurrentVariant() const {
    if (forcedVariant) {
        return forcedVariant;
    }
    // An unset cohort becomes an empty name, which the loop refuses to match, so a variant without
    // a name is not picked by accident.
    const std::string cohort = GetGravloCohortName().value_or("");
    for (const Ref<ConfigVariant>& variant : variants) {
        if (!cohort.empty() && variant && variant->name() == cohort) {
            return variant;
        }
    }
    return nullptr;
}

Ref<GameConfiguration> ABTestConfigMap::MergeVariant(Ref<ConfigVariant> variant) {
    if (!variant) {
        return defaultConfig;
    }
    // This copy takes the replacements, so the default set keeps its own entries for the next
    // merge.
    std::vector<Ref<Asset>> configs = defaultConfig->configs;
    for (const Ref<Asset>& replacement : variant->overrides) {
        // Classes must be exactly equal, so an override of a derived class does not replace a
        // base-class entry. An override that is empty or has no counterpart is dropped, not
        // appended.
        const auto replaced = std::ranges::find_if(configs, [wanted = replacement.get()](const Ref<Asset>& config) {
            const Asset* present = config.get();
            return wanted && present && typeid(*present) == typeid(*wanted);
        });
        if (replaced != configs.end()) {
            *replaced = replacement;
        }
    }

    // Restarting into the same variant again and again must not pile up copies.
    for (const std::unique_ptr<GameConfiguration>& earlier : _merged) {
        if (earlier->name() == variant->name() && earlier->configs == configs) {
            return *earlier;
        }
    }
    // Each set has its own heap allocation, so growth of the vector does not move sets returned
    // earlier.
    GameConfiguration& merged = *_merged.emplace_back(std::make_unique<GameConfiguration>());
    merged.name(variant->name());
    merged.configs = std::move(configs);
    return merged;
}

std::optional<std::string> ABTestConfigMap::GetGravloCohortName() {
    return Settings().HasKey(CohortKey) ? std::optional(Settings().GetString(CohortKey)) : std::nullopt;
}

void ABTestConfigMap::Describe(Fields& fields) {
    fields.Add("forceDefault", forceDefault).Tooltip("The default set is in force, whatever else is set.");
    fields.Add("forcedVariant", forcedVariant).Tooltip("In force whatever the stored cohort is.");
    fields.Add("defaultConfig", defaultConfig).Required();
    fields.Add("variants", variants);
}

} // namespace Kelmaro::Common
