#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name with its namespaces, joined by dots: "Kelmaro.PlayerConfig".
std::string FullTypeName(const std::type_info& type);

/// A class's name alone: "PlayerConfig".
std::string TypeName(const std::type_info& type);

} // namespace Engine
