#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <functional>

class Contexts;

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Kelmaro {

namespace Common {
class IObjectPoolService;
}
class PlayerConfig;

/// The board's shared helpers: the contexts, the pool of on-screen pieces and the player configuration, and flights
/// of icons along an arc.
class MechanicsHelper final {
public:
    static void Init(Contexts& contexts, Engine::Ref<Common::IObjectPoolService> uiPoolService,
                     Engine::Ref<PlayerConfig> boardConfig);

    /// Null before Init.
    static Contexts* contexts();
    static Engine::Ref<Common::IObjectPoolService> uiPoolService();
    static Engine::Ref<PlayerConfig> playerConfig();

    /// Flies the configured sprite object, showing `icon`, from one point to another along an arc to the right of the
    /// path, turning as it goes, and puts it back in its pool at the end.
    static void AnimateSprite(Engine::Vector3 from, Engine::Vector3 to, float size, Engine::Ref<Engine::Sprite> icon,
                              float duration, float rotationSpeed);
    /// Flies a copy of `template_` along an arc that bends either way or not at all, and calls `callback` on arrival.
    static void AnimateParticle(Engine::Vector3 from, Engine::Vector3 to, float size, float duration,
                                float rotationSpeed, Engine::Ref<Engine::GameObject> template_,
                                std::function<void()> callback);

    /// Where a flight stands at `progress` from 0 to 1: on the straight path, shifted sideways by sin(pi progress)
    /// times `curve` to the right of the direction of travel.
    static Engine::Vector3 ArcPoint(Engine::Vector3 from, Engine::Vector3 to, float progress, float curve);
};

} // namespace Kelmaro
