#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// How often a shuriken has bounced so far.
struct BounceCountComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// A shuriken that has finished: stopped, its collider off.
struct DestroyedComponent final : Engine::Entities::IComponent {};

/// The shuriken held in the sling.
struct GrabbedComponent final : Engine::Entities::IComponent {};

/// Asks for the text that announces an extra shuriken.
struct ShowAdditionalShurikenTextRequest final : Engine::Entities::IComponent {};

/// The entity is a shuriken.
struct ShurikenComponent final : Engine::Entities::IComponent {};

/// The sling's ammunition: permanent, one-time and used shurikens.
struct ShurikenCountComponent final : Engine::Entities::IComponent {
    int PermanentCount = 0;
    int OneTimeCount = 0;
    int UsedCount = 0;

    bool HasUsedAllAmmo() const { return UsedCount >= PermanentCount + OneTimeCount; }
    /// Negative when more were used than granted.
    int GetNotUsedAmmoCount() const { return PermanentCount + OneTimeCount - UsedCount; }
    int GetTotalAmmoCount() const { return PermanentCount + OneTimeCount; }
};

/// The sling's anchor.
struct ShurikenSpawnPointComponent final : Engine::Entities::IComponent {};

/// The sling's pull vector while the player aims.
struct SlingVectorComponent final : Engine::Entities::IComponent {
    Engine::Vector3 value;
};

/// When a shuriken was thrown or spawned.
struct SpawnTimestampComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

} // namespace Kelmaro
