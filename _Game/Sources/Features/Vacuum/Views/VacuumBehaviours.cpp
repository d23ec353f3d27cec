/*
 * Turns currency-collected events into particle flights that end at the matching counter label,
 * and publishes one object's transform as the vacuum output of the Game context. Entity creation
 * has to come first, because it stores the contexts that both event handlers dereference unchecked
 * and registers the listeners that bring the events in. Both handlers read their label from the
 * Meta context at each event and share one flight routine.
 */
#include "_Game/Sources/Features/Vacuum/Views/VacuumBehaviours.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Views/MoveParticlesByMagnet.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void AddVacuumOnCollectComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("SoftCurrencyMoveParticles", SoftCurrencyMoveParticles).Tooltip("Coins that fly to the coins label.");
    fields.Add("GameCurrencyMoveParticles", GameCurrencyMoveParticles).Tooltip("Money that flies to its label.");
}

void AddVacuumOnCollectComponent::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    _camera = Engine::Camera::main();
    goe.Entity().AddAnyVacuumGameCurrencyCollectedListener(Engine::Ref<IAnyVacuumGameCurrencyCollectedListener>(this));
    goe.Entity().AddAnyVacuumSoftCurrencyCollectedListener(Engine::Ref<IAnyVacuumSoftCurrencyCollectedListener>(this));
}

void AddVacuumOnCollectComponent::OnAnyVacuumSoftCurrencyCollected(GameEntity /*entity*/, int value,
                                                                   Engine::Vector3 position) {
    MetaContext& meta = _contexts->meta();
    // A zero amount or an unregistered label starts no flight. The label is looked up per event,
    // so a replaced one is picked up by the next flight.
    if (value != 0 && meta.hasCoinsLabel()) {
        Fly(SoftCurrencyMoveParticles, meta.coinsLabel().value, position, value);
    }
}

void AddVacuumOnCollectComponent::OnAnyVacuumGameCurrencyCollected(GameEntity /*entity*/, int value,
                                                                   Engine::Vector3 position) {
    MetaContext& meta = _contexts->meta();
    if (value != 0 && meta.hasGameCurrencyLabel()) {
        Fly(GameCurrencyMoveParticles, meta.gameCurrencyLabel().value, position, value);
    }
}

void AddVacuumOnCollectComponent::Fly(const Engine::Ref<MoveParticlesByMagnet>& particles,
                                      const Engine::Ref<Engine::Transform>& label, Engine::Vector3 from, int value) {
    // A missing particle object or label only drops the visual flight; no currency is counted
    // here.
    if (!particles || !label) {
        return;
    }
    if (!_camera) {
        // The camera of the stage that the board was made in may have gone with its scene.
        _camera = Engine::Camera::main();
    }
    if (!_camera) {
        return;
    }
    // The label's position is read as screen coordinates and projected through the camera, since
    // the particles move in world space.
    const Engine::Vector3 screen = label->position();
    Engine::Vector3 destination = _camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // On the plane of the particles, which the camera's own plane is not.
    destination.z = particles->transform()->position().z;
    particles->PlayAndMove(from, destination, value);
}

void AddVacuumOutputComponent::OnEntityCreated(Contexts& contexts, GameObjectEntity& /*goe*/) {
    // Replacing instead of adding lets a later object take over, so the last one created is the
    // output.
    contexts.game().ReplaceVacuumOutput(transform());
}

} // namespace Kelmaro
