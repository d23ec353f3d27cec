#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <string>
#include <vector>

namespace Engine {

class ContentNode;

enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Enum,      ///< Written by member name.
    Reference, ///< A Ref to an Object.
    List,      ///< A std::vector.
    Record,    ///< A struct with `void Describe(Fields&)`, and optionally `void Validate()`.
    Custom,    ///< A copyable struct with `void Read(const ContentNode&)`.
};

/// How to read, copy and edit a field without knowing its C++ type. Only the members of its kind are set.
struct ValueType {
    ValueKind kind = ValueKind::Custom;
    void (*assign)(void* to, const void* from) = nullptr;

    std::span<const EnumMember> members;
    int (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, int number) = nullptr;

    const std::type_info* target = nullptr;
    Object* (*getReference)(const void* value) = nullptr;
    /// False, changing nothing, when the object is not of the target's class.
    bool (*setReference)(void* value, Object* object) = nullptr;

    const ValueType& (*element)() = nullptr;
    size_t (*size)(const void* list) = nullptr;
    /// Replaces the list by that many default elements.
    void (*reset)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    void (*describe)(void* record, Fields& fields) = nullptr;
    void (*validate)(void* record) = nullptr;

    void (*read)(void* value, const ContentNode& node) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf();

namespace Detail {

template <class T>
constexpr ValueType MakeValueType(T*) {
    ValueType type;
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = ValueKind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        type.kind = ValueKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        type.kind = ValueKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = ValueKind::String;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        type.kind = ValueKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        type.kind = ValueKind::Vector3;
    } else if constexpr (std::is_same_v<T, Vector4>) {
        type.kind = ValueKind::Vector4;
    } else if constexpr (std::is_same_v<T, Color>) {
        type.kind = ValueKind::Color;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = ValueKind::Enum;
        type.members = EnumMembers<T>();
        type.getEnum = [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); };
        type.setEnum = [](void* value, int number) { *static_cast<T*>(value) = static_cast<T>(number); };
    } else if constexpr (requires(T record, Fields & fields) { record.Describe(fields); }) {
        type.kind = ValueKind::Record;
        type.describe = [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); };
        if constexpr (requires(T record) { record.Validate(); }) {
            type.validate = [](void* record) { static_cast<T*>(record)->Validate(); };
        }
        return type;
    } else {
        // An error here means that the field's type is none of those that ValueKind lists.
        type.read = [](void* value, const ContentNode& node) { static_cast<T*>(value)->Read(node); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

template <class T>
constexpr ValueType MakeValueType(Ref<T>*) {
    ValueType type{.kind = ValueKind::Reference};
    type.target = &typeid(T);
    type.getReference = [](const void* value) {
        return dynamic_cast<Object*>(static_cast<const Ref<T>*>(value)->get());
    };
    type.setReference = [](void* value, Object* object) {
        T* target = dynamic_cast<T*>(object);
        if (object && !target) {
            return false;
        }
        *static_cast<Ref<T>*>(value) = target;
        return true;
    };
    return type;
}

template <class T>
constexpr ValueType MakeValueType(std::vector<T>*) {
    using List = std::vector<T>;
    ValueType type{.kind = ValueKind::List};
    type.element = &ValueTypeOf<T>;
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.reset = [](void* list, size_t size) { *static_cast<List*>(list) = List(size); };
    type.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return type;
}

} // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = Detail::MakeValueType(static_cast<T*>(nullptr));
    return type;
}

} // namespace Engine
