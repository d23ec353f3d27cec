#pragma once

#include <string>
#include <typeindex>
#include <vector>

// Markers for editing tools: `fields.Add("flushInterval", flushInterval).Mark(ToggleAttribute("logToFile"));`

/// Marks a text that names a scene.
struct SceneAttribute {};

namespace Kelmaro::Common::PropertyDrawers {

/// Marks a text that names a resource of that type.
struct ResourceAttribute {
    std::type_index type;
};

/// Shows the marked field only while another one is true, or holds one of the named members of its enumeration.
struct ToggleAttribute {
    explicit ToggleAttribute(std::string flag) : propertyName(std::move(flag)) {}
    ToggleAttribute(std::string enumeration, std::string member)
        : propertyName(std::move(enumeration)), enumValue(std::move(member)) {}
    ToggleAttribute(std::string enumeration, std::initializer_list<std::string> members)
        : propertyName(std::move(enumeration)), enumValues(members) {}

    std::string propertyName;
    std::string enumValue;
    std::vector<std::string> enumValues;
};

} // namespace Kelmaro::Common::PropertyDrawers
