#pragma once

#include "Engine/Entities/Systems.h"

#include <string_view>

/// Base of every feature: an ordered group of systems. A name helps the reader of the code only; nothing keeps it.
class Feature : public Engine::Entities::Systems {
public:
    Feature() = default;
    explicit Feature(std::string_view) {}
};
