/*
 * Turns touch input into throws while the combat clock stands at ShurikenSpin. Aiming clamps the
 * finger's offset from the anchor to a pull, stores it as the sling vector in the input context
 * and moves the held shuriken along. The release reads that vector, throws the shuriken against
 * the pull, moves the clock on, counts the shot and removes the vector. Once the clock reports the
 * flight, remaining ammunition sends it back to ShurikenSpin. Another pair of systems swings the
 * anchor instead and throws along its up direction on a press.
 */
#include "_Game/Sources/Features/Shuriken/Systems/SlingSystems.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Input/Components/InputComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// The zero angle of a pull: ClampSlingPull measures the lean to either side from here.
constexpr Engine::Vector2 Down{0.0f, -1.0f};

bool InGameplay(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

bool ClockIs(Contexts& contexts, CombatClockState state) {
    GameContext& game = contexts.game();
    return game.hasCombatClock() && game.combatClock().current == state;
}

Engine::Vector3 AnchorPosition(GameEntity anchor) {
    return anchor.transform().instance->position();
}

// Needs an existing combat clock, which the callers here have established through ClockIs or their
// filter.
void ProgressClock(Contexts& contexts) {
    contexts.game().combatClock().ProgressClock(contexts);
}

} // namespace

// Limits the angle first and the length second. With limits of 45 degrees and 2 units, a pull of
// (3, -1) leans about 72 degrees, is projected onto the 45 degree edge as (2, -2), and is then
// shortened from 2.83 to 2, giving about (1.41, -1.41).
Engine::Vector3 ClampSlingPull(Engine::Vector3 pull, float maxAimAngle, float maxAimDistance) {
    const float angle = Engine::SignedAngle(Down, Engine::Vector2(pull.x, pull.y));
    if (angle >= maxAimAngle || angle <= -maxAimAngle) {
        const Engine::Vector2 edge = Engine::Rotated(Down, angle >= maxAimAngle ? maxAimAngle : -maxAimAngle);
        const Engine::Vector3 boundary(edge.x, edge.y, 0.0f);
        pull = boundary * glm::dot(pull, boundary);
    }
    const float length = glm::length(pull);
    // A pull of zero length never gets past this test, so the division is not reached with zero.
    if (length > maxAimDistance) {
        pull = pull / length * maxAimDistance;
    }
    return pull;
}

// Throws opposite to the pull, with a speed that grows with its length. For a longest pull of 2
// and a speed of 10, a pull of (0, -1) has strength 0.5 and gives (0, 5). The longest pull must be
// above zero.
Engine::Vector3 SlingThrowVelocity(Engine::Vector3 pull, float maxAimDistance, float moveSpeed) {
    const float length = glm::length(pull);
    const Engine::Vector3 direction = Engine::Normalized(pull);
    const float strength = std::clamp(length / maxAimDistance, 0.0f, 1.0f);
    return -direction * strength * moveSpeed;
}

AimSlingShurikenSystem::AimSlingShurikenSystem(Contexts& contexts) : _contexts(contexts) {}

void AimSlingShurikenSystem::Execute() {
    GameContext& game = _contexts.game();
    InputContext& input = _contexts.input();
    const InputEntity screenInput = input.screenInputEntity();
    const GameEntity held = game.grabbedEntity();
    const GameEntity anchor = game.shurikenSpawnPointEntity();
    // The null test of the input entity stands before isPressed, so its components are read only
    // when it exists.
    if (!InGameplay(_contexts) || !ClockIs(_contexts, CombatClockState::ShurikenSpin) || screenInput.IsNull() ||
        !screenInput.isPressed() || held.IsNull() || anchor.IsNull()) {
        return;
    }
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) {
        return;
    }
    const Engine::Vector3 touch = screenInput.position().value;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({touch.x, touch.y, 10.0f});
    const Engine::Vector3 anchorPosition = AnchorPosition(anchor);
    Engine::Vector3 pull = world - anchorPosition;
    // Moving the finger above the anchor cancels the aim: with the sling vector gone, a release
    // there throws nothing.
    if (pull.y > 0.0f) {
        if (input.hasSlingVector()) {
            input.RemoveSlingVector();
        }
        return;
    }
    pull = ClampSlingPull(pull, _config->maxAimAngle, _config->maxAimDistance);
    if (!input.hasSlingVector()) {
        input.SetSlingVector(pull);
    } else {
        // The change is measured from the stored vector, not from the last frame, so a slow drift
        // adds up until it counts. The squared limit of 1e-10 is a move of 0.00001 units.
        const Engine::Vector3 change = input.slingVector().value - pull;
        // A finger held still raises no change for the views.
        if (glm::dot(change, change) >= 1e-10f) {
            input.ReplaceSlingVector(pull);
        }
    }
    held.transform().instance->position(anchorPosition + pull);
}

// Collects the removal of Pressed, so the throw happens when the finger lifts.
ShootSlingShurikenSystem::ShootSlingShurikenSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Pressed().Removed())), _contexts(contexts) {}

void ShootSlingShurikenSystem::Execute(std::span<const InputEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    InputContext& input = _contexts.input();
    const GameEntity held = game.grabbedEntity();
    if (!InGameplay(_contexts) || !ClockIs(_contexts, CombatClockState::ShurikenSpin) || held.IsNull() ||
        !input.hasSlingVector()) {
        return;
    }
    const Engine::Vector3 pull = input.slingVector().value;
    if (glm::length(pull) >= _config->minAimVectorMagnitude) {
        // Without a parent the shuriken no longer follows the sling's transform while it flies.
        held.transform().instance->SetParent(nullptr);
        const Engine::Vector3 velocity = SlingThrowVelocity(pull, _config->maxAimDistance, _config->moveSpeed);
        const Engine::Ref<Engine::Rigidbody2D> body = held.rigidbody2D().value;
        // A body left kinematic would not respond to gravity or bounce off the walls.
        body->isKinematic(false);
        body->velocity({velocity.x, velocity.y});
        held.ReplaceVelocity(velocity);
        held.isGrabbed(false);
        // Starts the lifetime that DestroyShurikenByLifetimeSystem measures; replacing also covers
        // a shuriken that already carries a stamp.
        held.ReplaceSpawnTimestamp(Engine::Time::time());
        ProgressClock(_contexts);
        if (_config->slingClip) {
            _audioService->Play(_config->slingClip);
        }
        if (game.hasShurikenCount()) {
            // In place, so that only the level start raises a change of the ammunition.
            ++game.shurikenCount().UsedCount;
        }
    }
    // Also reached when the pull was too short to throw: the shuriken stays held, the clock stays
    // put and the next press aims afresh.
    input.RemoveSlingVector();
}

RequestAdditionalShurikenSystem::RequestAdditionalShurikenSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool RequestAdditionalShurikenSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::ShurikenFly;
}

void RequestAdditionalShurikenSystem::Execute(std::span<const GameEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    // With one permanent and one one-time shuriken, the first throw leaves 1 of 2 used and re-arms
    // the sling. The second leaves 2 of 2, so the clock stays in flight and the phase can end.
    if (!game.hasShurikenCount() || game.shurikenCount().HasUsedAllAmmo()) {
        return;
    }
    // The request is set before ProgressClock, so that it is in place when the clock moves.
    game.ReplaceCustomCombatClockRequest(CombatClockState::ShurikenSpin);
    ProgressClock(_contexts);
    game.CreateEntity().isShowAdditionalShurikenTextRequest(true);
}

RotateShurikenAimSystem::RotateShurikenAimSystem(Contexts& contexts) : _contexts(contexts) {}

void RotateShurikenAimSystem::Execute() {
    const GameEntity anchor = _contexts.game().shurikenSpawnPointEntity();
    if (!InGameplay(_contexts) || !ClockIs(_contexts, CombatClockState::ShurikenSpin) || anchor.IsNull()) {
        return;
    }
    const Engine::Ref<Engine::Transform> transform = anchor.transform().instance;
    const Engine::Vector3 up = transform->up();
    const float angle = Engine::SignedAngle({0.0f, 1.0f}, {up.x, up.y});
    // The direction is tested along with the angle so that an overshoot turns the swing only once.
    // With a limit of 30, an angle of 31 reverses it, and at 30.5 on the way back neither branch
    // applies.
    if (_direction > 0.0f && angle >= _config->maxAimAngle) {
        _direction = -1.0f;
    } else if (_direction < 0.0f && angle <= -_config->maxAimAngle) {
        _direction = 1.0f;
    }
    transform->rotation(Engine::RotationZ(_direction * _config->aimSpeed * _frameTimer->DeltaTime) *
                        transform->rotation());
}

ThrowShurikenSystem::ThrowShurikenSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Pressed())), _contexts(contexts) {}

void ThrowShurikenSystem::Execute(std::span<const InputEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    const GameEntity anchor = game.shurikenSpawnPointEntity();
    const GameEntity held = game.grabbedEntity();
    if (!InGameplay(_contexts) || !ClockIs(_contexts, CombatClockState::ShurikenSpin) || anchor.IsNull() ||
        held.IsNull()) {
        return;
    }
    if (game.hasShurikenCount()) {
        ++game.shurikenCount().UsedCount;
    }
    held.transform().instance->SetParent(nullptr);
    // The throw follows the anchor's up direction at the full move speed, as there is no pull to
    // scale it.
    const Engine::Vector3 up = anchor.transform().instance->up() * _config->moveSpeed;
    held.rigidbody2D().value->velocity({up.x, up.y});
    held.isGrabbed(false);
    ProgressClock(_contexts);
}

} // namespace Kelmaro
