#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

class Skin;

/// The skin in use.
struct CurrentSkinComponent final : Engine::Entities::IComponent {
    Engine::Ref<Skin> value;
};

/// A skin just unlocked.
struct SkinUnlockedComponent final : Engine::Entities::IComponent {
    Engine::Ref<Skin> skin;
};

} // namespace Kelmaro
