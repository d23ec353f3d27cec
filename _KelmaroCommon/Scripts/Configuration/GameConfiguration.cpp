/*
 * Lists the fields of sets and variants, and checks that a set has no empty entry and no class
 * twice.
 */
#include "_KelmaroCommon/Scripts/Configuration/GameConfiguration.h"

#include "Engine/Core/TypeName.h"

#include <set>
#include <typeindex>

namespace Kelmaro::Common {

void GameConfiguration::Describe(Fields& fields) {
    fields.Add("configs", configs);
}

void GameConfiguration::Validate() {
    std::set<std::type_index> classes;
    for (size_t i = 0; i < configs.size(); ++i) {
        const Asset* config = configs[i].get();
        if (!config) {
            throw Error("expected an asset at configs[{}], found none", i);
        }
        // typeid gives the run-time class, so a base and a derived class count as different. Two
        // assets of one class at 0 and 2 throw at index 2.
        if (!classes.insert(typeid(*config)).second) {
            throw Error("expected one {} in configs, found a second at configs[{}]", TypeName(typeid(*config)), i);
        }
    }
}

void ConfigVariant::Describe(Fields& fields) {
    fields.Add("overrides", overrides).Tooltip("Each replaces the default set's asset of exactly the same class.");
}

} // namespace Kelmaro::Common
