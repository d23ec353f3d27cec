#include "_Game/Sources/Features/Combat/Views/CameraShakeOnCriticalSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

namespace Kelmaro {

namespace {

Engine::Ref<Engine::CameraBrain> MainBrain() {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    return camera ? camera->GetComponent<Engine::CameraBrain>() : Engine::Ref<Engine::CameraBrain>();
}

} // namespace

CameraShakeOnCriticalSystem::CameraShakeOnCriticalSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CriticalHitRequest().Added())),
      _contexts(contexts),
      _camera(MainBrain()) {}

void CameraShakeOnCriticalSystem::Execute(std::span<const GameEntity> entities) {
    for (size_t i = 0; i < entities.size(); ++i) {
        _tween.Kill();
        ShakeTransform(ShakeSeconds, Engine::Vector3{ShakeStrength});
    }
}

// The pipelines are built before the game scene brings its camera, and that camera goes with each run's scene, so
// the brain is looked up again whenever the one found before is gone. A main camera that follows no virtual camera
// is shaken itself: a shake ends where it began, so it leaves the view where it was.
void CameraShakeOnCriticalSystem::ShakeTransform(float duration, Engine::Vector3 strength) {
    if (!_camera) {
        _camera = MainBrain();
    }
    Engine::Ref<Engine::Transform> shaken;
    if (const Engine::Ref<Engine::VirtualCamera> active = _camera ? _camera->activeVirtualCamera() : nullptr) {
        shaken = active->transform();
    } else if (const Engine::Ref<Engine::Camera> main = Engine::Camera::main()) {
        shaken = main->transform();
    }
    if (shaken) {
        _tween = Engine::Tweens::ShakePosition(shaken, strength, duration, {30, 60, true});
    }
}

} // namespace Kelmaro
