#pragma once

#include "Engine/Core/Object.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class Component;
class Transform;

/// A class that content can name.
struct ObjectType {
    const std::type_info& info;
    std::unique_ptr<Object> (*create)();
    bool isComponent;
    bool isTransform;
};

template <class T>
const ObjectType& ObjectTypeOf() {
    static const ObjectType type{typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
                                 std::is_base_of_v<Component, T>, std::is_base_of_v<Transform, T>};
    return type;
}

/// The components and assets that content can name. Each area has one `Register...Types(TypeRegistry&)` function.
class TypeRegistry {
public:
    /// Makes an asset from a file that is not JSON. `path` is the file's place in the content folder.
    using Importer = std::unique_ptr<Object> (*)(const std::string& path, std::string bytes);

    /// Registers each class under its own name, without namespaces.
    template <class... Types>
    void Add() {
        (Add(ObjectTypeOf<Types>()), ...);
    }
    /// For a class whose own name is taken.
    template <class T>
    void AddAs(std::string name) {
        Add(ObjectTypeOf<T>(), std::move(name));
    }
    /// `extension` includes the dot.
    void AddImporter(std::string extension, Importer importer);

    const ObjectType* Find(std::string_view name) const;
    Importer FindImporter(std::string_view extension) const;

private:
    void Add(const ObjectType& type, std::string name = {});

    std::map<std::string, const ObjectType*, std::less<>> _types;
    std::map<std::string, Importer, std::less<>> _importers;
};

} // namespace Engine
