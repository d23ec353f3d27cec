#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// A set of configuration assets, one of each class.
class GameConfiguration final : public Asset {
public:
    std::vector<Ref<Asset>> configs;

    /// The first that is a T; empty when there is none.
    template <class T>
    Ref<T> GetConfig() const {
        const auto found = std::ranges::find_if(configs, Is<T>);
        return found == configs.end() ? nullptr : found->template As<T>();
    }

    /// Replaces the first that is a T, or appends.
    template <class T>
    void SetConfig(Ref<T> config) {
        const auto found = std::ranges::find_if(configs, Is<T>);
        if (found == configs.end()) {
            configs.push_back(config);
        } else {
            *found = config;
        }
    }

    void Describe(Fields& fields) override;
    void Validate() override;

private:
    template <class T>
    static bool Is(const Ref<Asset>& config) {
        return bool(config.As<T>());
    }
};

/// One group of an A/B test. Its name is the cohort name that selects it.
class ConfigVariant final : public Asset {
public:
    std::vector<Ref<Asset>> overrides;

    void Describe(Fields& fields) override;
};

} // namespace Kelmaro::Common
