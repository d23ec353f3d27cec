/*
 * Lets content refer to C++ classes and file importers by text. Lookups give null for a name or
 * extension that nobody added; a second importer for an extension replaces the first.
 */
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

void TypeRegistry::Add(const ObjectType& type, std::string name) {
    const auto [entry, isNew] = _types.emplace(name.empty() ? TypeName(type.info) : std::move(name), &type);
    // `emplace` keeps an existing entry, so adding the same class twice under one name changes
    // nothing, and only a different class throws.
    if (!isNew && entry->second->info != type.info) {
        throw Error("Both {} and {} are registered as \"{}\". Give one another name with AddAs.",
                    FullTypeName(entry->second->info), FullTypeName(type.info), entry->first);
    }
}

void TypeRegistry::AddImporter(std::string extension, Importer importer) {
    _importers[std::move(extension)] = importer;
}

const ObjectType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

TypeRegistry::Importer TypeRegistry::FindImporter(std::string_view extension) const {
    const auto found = _importers.find(extension);
    return found == _importers.end() ? nullptr : found->second;
}

} // namespace Engine
