#pragma once

#include "_KelmaroCommon/Scripts/Configuration/GameConfiguration.h"

namespace Kelmaro::Common {

/// Decides which set of configuration assets is in force.
class ABTestConfigMap final : public Asset {
public:
    static constexpr std::string_view CohortKey = "kel.debugCohort";

    bool forceDefault = false;
    Ref<ConfigVariant> forcedVariant;
    Ref<GameConfiguration> defaultConfig;
    std::vector<Ref<ConfigVariant>> variants;

    /// The set in force.
    Ref<GameConfiguration> GetGameConfig();
    /// The same, whatever `forceDefault` says.
    Ref<GameConfiguration> GetGameConfiguration() { return MergeVariant(CurrentVariant()); }
    /// The forced variant, else the one that the stored cohort names; empty for none.
    Ref<ConfigVariant> CurrentVariant() const;
    /// The default set itself for no variant, else a copy with the overrides, which lasts as long as this map.
    Ref<GameConfiguration> MergeVariant(Ref<ConfigVariant> variant);

    static std::optional<std::string> GetGravloCohortName();
    static bool IsControlGroup(std::string_view cohortName) { return cohortName.find("Control") != cohortName.npos; }

    void Describe(Fields& fields) override;

private:
    std::vector<std::unique_ptr<GameConfiguration>> _merged;
};

} // namespace Kelmaro::Common
