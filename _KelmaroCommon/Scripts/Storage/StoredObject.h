#pragma once

#include "Engine/Core/TypeName.h"
#include "_KelmaroCommon/Scripts/Storage/ObjectJson.h"

#include <any>

namespace Kelmaro::Common {

/// An object kept by the storage. One read from disk is only text until someone asks for it by its type.
struct StoredObject {
    template <class T>
    static StoredObject Of(T object) {
        return {Engine::FullTypeName(typeid(T)), ObjectJson::Write(object), std::move(object)};
    }

    /// Empty unless it is a T.
    template <class T>
    std::optional<T> As() const {
        if (const T* object = std::any_cast<T>(&value)) {
            return *object;
        }
        return json && type == Engine::FullTypeName(typeid(T)) ? ObjectJson::Read<T>(*json) : std::nullopt;
    }

    /// Like As, but one kind of number also converts to another.
    template <class T>
    std::optional<T> ConvertTo() const {
        const std::optional<T> exact = As<T>();
        return !exact && json && std::is_arithmetic_v<T> ? ObjectJson::Read<T>(*json) : exact;
    }

    std::string type;
    /// Empty for an object that cannot be written; it then lasts only until the application ends.
    std::optional<std::string> json;
    std::any value;
};

} // namespace Kelmaro::Common
