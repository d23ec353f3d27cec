/*
 * Flies pooled objects along curved paths. Init puts the contexts, the pool and the player
 * configuration into one state record per application, which the static methods read, so it must
 * run before a flight starts. Each flight takes an object from the pool, sizes it, draws a random
 * curve and hands it to Fly, whose tween asks ArcPoint for the position at every step.
 */
#include "_Game/Sources/Features/Board/Services/MechanicsHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <numbers>

namespace Kelmaro {

namespace {

struct MechanicsState {
    // Borrowed, not owned: the object given to Init must outlive its use through this pointer.
    Contexts* contexts = nullptr;
    Engine::Ref<Common::IObjectPoolService> uiPoolService;
    Engine::Ref<PlayerConfig> playerConfig;
};

MechanicsState& State() {
    return Engine::PerApplication<MechanicsState>();
}

void ShowSprite(const Engine::Ref<Engine::GameObject>& object, const Engine::Ref<Engine::Sprite>& icon) {
    // A UI image is tried first, then a sprite renderer; an object with neither keeps its look.
    if (const Engine::Ref<Engine::Image> image = object->GetComponent<Engine::Image>()) {
        image->sprite = icon;
    } else if (const Engine::Ref<Engine::SpriteRenderer> renderer = object->GetComponent<Engine::SpriteRenderer>()) {
        renderer->sprite = icon;
    }
}

/// The tween of one flight: turns the object and moves it along the arc.
Engine::Tween Fly(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 from, Engine::Vector3 to,
                  float duration, float rotationSpeed, float curve) {
    // The values are captured by copy, because the tween runs on after this call returns. Position
    // follows the tween's progress, while turning follows frame time, so easing changes the
    // movement but not the spin. A speed of 180 over half a second turns the object by about 90.
    return Engine::Tweens::Value(transform, 0, 1, duration, [=](float progress) {
        transform->RotateZ(rotationSpeed * Engine::Time::deltaTime());
        transform->position(MechanicsHelper::ArcPoint(from, to, progress, curve));
    });
}

} // namespace

void MechanicsHelper::Init(Contexts& contexts, Engine::Ref<Common::IObjectPoolService> uiPoolService,
                           Engine::Ref<PlayerConfig> boardConfig) {
    MechanicsState& state = State();
    state.contexts = &contexts;
    state.uiPoolService = uiPoolService;
    state.playerConfig = boardConfig;
}

Contexts* MechanicsHelper::contexts() {
    return State().contexts;
}

Engine::Ref<Common::IObjectPoolService> MechanicsHelper::uiPoolService() {
    return State().uiPoolService;
}

Engine::Ref<PlayerConfig> MechanicsHelper::playerConfig() {
    return State().playerConfig;
}

Engine::Vector3 MechanicsHelper::ArcPoint(Engine::Vector3 from, Engine::Vector3 to, float progress, float curve) {
    const Engine::Vector2 way(to.x - from.x, to.y - from.y);
    const float length = glm::length(way);
    // When both ends share the same x and y there is no direction, and dividing by the zero length
    // would give NaN. A zero unit vector leaves the flight without a bend.
    const Engine::Vector2 unit = length > 0 ? way / length : Engine::Vector2{};
    // The sine is 0 at both ends and 1 halfway, so the arc meets both points exactly. From (0, 0)
    // to (10, 0) with a curve of 2, progress 0.5 gives (5, -2), which is to the right of the path;
    // a negative curve bends to the left.
    const float bend = std::sin(std::numbers::pi_v<float> * progress) * curve;
    const Engine::Vector3 straight = glm::mix(from, to, progress);
    // Depth is flattened to 0, whatever z the end points have.
    return {straight.x + bend * unit.y, straight.y - bend * unit.x, 0};
}

void MechanicsHelper::AnimateSprite(Engine::Vector3 from, Engine::Vector3 to, float size,
                                    Engine::Ref<Engine::Sprite> icon, float duration, float rotationSpeed) {
    const MechanicsState& state = State();
    if (!state.playerConfig || !state.playerConfig->animationSpriteObj) {
        Engine::Log::Warning("No animation sprite detected!");
        return;
    }
    // The flight keeps its own reference to the pool, so the object returns to the one it came
    // from even if Init sets another meanwhile.
    const Engine::Ref<Common::IObjectPoolService> pool = state.uiPoolService;
    const Engine::Ref<Engine::GameObject> object = pool->Create(state.playerConfig->animationSpriteObj);
    ShowSprite(object, icon);
    const Engine::Ref<Engine::Transform> transform = object->transform();
    transform->localScale(Engine::Vector3(size));
    transform->SetAsLastSibling();
    const Engine::Vector2 range = state.playerConfig->defaultCurveAngle;
    const float curve = Engine::Random::Range(range.x, range.y);
    Fly(transform, from, to, duration, rotationSpeed, curve).OnComplete([pool, object] {
        if (pool) {
            pool->Destroy(object);
        }
    });
}

void MechanicsHelper::AnimateParticle(Engine::Vector3 from, Engine::Vector3 to, float size, float duration,
                                      float rotationSpeed, Engine::Ref<Engine::GameObject> template_,
                                      std::function<void()> callback) {
    const MechanicsState& state = State();
    const Engine::Ref<Engine::GameObject> object = state.uiPoolService->Create(template_, {from.x, from.y, 0});
    const Engine::Ref<Engine::Transform> transform = object->transform();
    transform->localScale(Engine::Vector3(size));
    transform->SetAsLastSibling();
    const float side = static_cast<float>(Engine::Random::Range(-1, 2));
    // Without a configuration the range is zero, and the particle flies straight.
    const Engine::Vector2 range = state.playerConfig ? state.playerConfig->defaultCurveAngle : Engine::Vector2{};
    // The side scales only the lower bound: with a range of 2 to 5 and a side of -1, the curve is
    // drawn between -2 and 5.
    const float curve = Engine::Random::Range(range.x * side, range.y);
    Fly(transform, from, to, duration, rotationSpeed, curve)
        .SetEase(Engine::Ease::InQuart)
        .OnComplete([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
}

} // namespace Kelmaro
