/*
 * Finds a strategy by the property type's name and passes the cell's text on to it.
 */
#include "_KelmaroCommon/Scripts/Data/CSV/ReferenceDeserializer.h"

namespace Kelmaro::Common::CSV {

Ref<Asset> ReferenceDeserializer::GetReference(std::string_view propertyType, std::string_view serialized) const {
    // The first pair with exactly this name wins, and later duplicates are ignored.
    const auto pair = std::ranges::find(typeStrategies, propertyType, &TypeStrategyPair::typeName);
    // The default stands in only when no pair names the type.
    const Ref<ReferenceDeserializationStrategy> strategy =
        pair == typeStrategies.end() ? defaultStrategy : pair->strategy;
    if (!strategy) {
        throw Error("{} has no strategy for properties of type {} and no default strategy.", name(), propertyType);
    }
    return strategy->GetReference(propertyType, serialized);
}

void ReferenceDeserializer::Describe(Fields& fields) {
    fields.Add("defaultStrategy", defaultStrategy);
    fields.Add("typeStrategies", typeStrategies);
}

} // namespace Kelmaro::Common::CSV
