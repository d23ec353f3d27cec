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
        std::optional<T> exact = As<T>();
        if constexpr (std::is_arithmetic_v<T>) {
            if (!exact && json && IsNumber()) {
                return ObjectJson::Read<T>(*json);
            }
        }
        return exact;
    }

    /// Whether it was stored as a number, so that its text may be read as another kind of number.
    bool IsNumber() const {
        return type == Engine::FullTypeName(typeid(int)) || type == Engine::FullTypeName(typeid(float)) ||
               type == Engine::FullTypeName(typeid(bool));
    }

    std::string type;
    /// Empty for an object that cannot be written; it then lasts only until the application ends.
    std::optional<std::string> json;
    std::any value;
};

} // namespace Kelmaro::Common
