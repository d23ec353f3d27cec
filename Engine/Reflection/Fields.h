#pragma once

#include "Engine/Reflection/ValueType.h"

#include <any>
#include <limits>
#include <string_view>

namespace Engine {

/// One field of one object, with the rules that content must keep. Rules hold for default values too.
struct Field {
    std::string_view name;
    const ValueType* type = nullptr;
    void* address = nullptr;

    std::string_view tooltip;
    bool isRequired = false;
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    bool excludesMinimum = false;
    /// Data for editing tools; the engine does not look at it.
    std::vector<std::any> markers;

    Field& Tooltip(std::string_view text);
    /// A reference must be set; a text or a list must not be empty.
    Field& Required();
    Field& AtLeast(double limit);
    Field& Above(double limit);
    Field& Range(double low, double high);
    Field& Mark(std::any marker);
};

/// The one description of an object's fields, which loads it, copies it and shows it in the editor:
///
///     void EnemyConfig::Describe(Fields& fields) {
///         fields.Add("moneyPerCoin", moneyPerCoin).Above(0);
///         fields.Add("coinRewardTemplate", coinRewardTemplate).Required();
///     }
///
/// The class behind a Ref must be complete where its field is added.
class Fields {
public:
    static Fields Of(Object& object);
    static Fields OfRecord(const ValueType& type, void* record);

    template <class T>
    Field& Add(std::string_view name, T& value) {
        return Add(name, ValueTypeOf<T>(), &value);
    }

    Field* Find(std::string_view name);
    std::span<Field> all() { return _fields; }

private:
    Field& Add(std::string_view name, const ValueType& type, void* address);

    std::vector<Field> _fields;
};

/// Decides what a copied reference points at.
using ReferenceMapping = std::function<Object*(Object*)>;

/// Copies the described fields between two objects of one class.
void CopyFields(Object& from, Object& to, const ReferenceMapping& mapping = {});

} // namespace Engine
