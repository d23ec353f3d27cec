#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Turns the text of a spreadsheet cell that names another asset into a reference to it.
class ReferenceDeserializationStrategy : public Asset {
public:
    /// `propertyType` is the name of the property's type, such as a class name without its file extension.
    virtual Ref<Asset> GetReference(std::string_view propertyType, std::string_view serialized) = 0;
};

namespace CSV {

/// The strategy for the properties of one type.
struct TypeStrategyPair {
    std::string typeName;
    Ref<ReferenceDeserializationStrategy> strategy;

    void Describe(Fields& fields) {
        fields.Add("typeName", typeName);
        fields.Add("strategy", strategy).Required();
    }
};

/// Chooses the strategy for a property's type, falling back to a default one.
class ReferenceDeserializer final : public Asset {
public:
    Ref<ReferenceDeserializationStrategy> defaultStrategy;
    std::vector<TypeStrategyPair> typeStrategies;

    /// Throws an Error when no pair names the type and there is no default strategy.
    Ref<Asset> GetReference(std::string_view propertyType, std::string_view serialized) const;

    void Describe(Fields& fields) override;
};

} // namespace CSV
} // namespace Kelmaro::Common
