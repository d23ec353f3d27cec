#pragma once

#include "Engine/Entities/IComponent.h"

#include <string>

namespace Kelmaro {

/// A store product whose purchase is confirmed.
struct ConfirmIAPComponent final : Engine::Entities::IComponent {
    std::string value;
};

/// A store product to be requested.
struct RequestIAPComponent final : Engine::Entities::IComponent {
    std::string value;
};

/// A store product whose purchase starts.
struct StartPurchaseIAPComponent final : Engine::Entities::IComponent {
    std::string value;
};

} // namespace Kelmaro
