/*
 * Ties the life of a Game entity to a scene object. Creation gathers the participants, first the
 * behaviours of the subtree and then the named processors, makes the entity with its object and
 * transform, and tells each participant; ending runs the same list before the entity is destroyed.
 * The null state of _entity decides whether either step has work to do, so repeated calls are
 * harmless. Contexts and service must be set by Init or ForcedCreate beforehand.
 */
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/SceneObjects/EntityProcessorService.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <algorithm>

namespace Kelmaro {

void ComponentProcessors::Describe(Engine::Fields& fields) {
    fields.Add("componentProcessor", componentProcessor).Required();
}

void GameObjectEntity::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("componentProcessors", componentProcessors);
}

// These operations let one object be reused: DestroyPooled resets the handle to null, and only
// then can StartPooled make a fresh entity.
void GameObjectEntity::DescribeOperations(Engine::Operations& operations) {
    operations.Add("StartPooled", [this] { CreateEntity(); });
    operations.Add("DestroyPooled", [this] { DestroyEntity(); });
}

void GameObjectEntity::Init() {
    Init(*_injectedContexts, *_injectedService);
}

void GameObjectEntity::Init(Contexts& contexts, EntityProcessorService& service) {
    _contexts = &contexts;
    _service = service;
    _interfaces.clear();
}

void GameObjectEntity::Start() {
    // An inactive object gets no entity here. One that already has its entity, through StartPooled
    // or ForcedCreate, keeps it, because CreateEntity returns early.
    if (gameObject()->activeInHierarchy()) {
        CreateEntity();
    }
}

void GameObjectEntity::OnDestroy() {
    DestroyEntity();
}

void GameObjectEntity::CreateEntity() {
    if (!_entity.IsNull()) {
        return;
    }
    if (_contexts == nullptr || !_service) {
        throw Engine::Error("\"{}\" cannot make its entity: it was not injected. Take the object from an object pool, "
                            "or force its entity.",
                            name());
    }
    // The list is rebuilt for each entity. Names are resolved before the entity is made, so an
    // unknown one throws while _entity is still null and a later call starts over.
    _interfaces.clear();
    GetInterfacesFromTransform(transform(), false);
    for (const ComponentProcessors& entry : componentProcessors) {
        _interfaces.push_back(_service->GetProcessorByName(entry.componentProcessor));
    }

    _entity = _contexts->game().CreateEntity();
    // Creation index 7 gives "Entity_7". DestroyEntity leaves this text alone, so it names the
    // last entity until the next one is made.
    _entityID = "Entity_" + std::to_string(_entity.creationIndex());
    _entity.ReplaceGameObject(gameObject());
    _entity.ReplaceTransform(transform());

    // A participant may join others through an extender meanwhile; those are told as they join.
    const std::vector<Engine::Ref<IGameObjectEntity>> participants = _interfaces;
    for (const Engine::Ref<IGameObjectEntity>& participant : participants) {
        if (participant) {
            participant->OnEntityCreated(*_contexts, *this);
        }
    }
}

void GameObjectEntity::DestroyEntity() {
    if (_entity.IsNull()) {
        return;
    }
    // Participants are told while _entity is still set, so they can reach it through Entity().
    // Looping over a copy keeps the iteration valid if one of them adds to _interfaces.
    const std::vector<Engine::Ref<IGameObjectEntity>> participants = _interfaces;
    for (const Engine::Ref<IGameObjectEntity>& participant : participants) {
        if (participant) {
            participant->OnEntityDestroyed(*_contexts, *this);
        }
    }
    if (_entity.isEnabled()) {
        _entity.Destroy();
    }
    _entity = {};
    _interfaces.clear();
}

GameEntity GameObjectEntity::ForcedCreate(Contexts& contexts, EntityProcessorService& service) {
    _contexts = &contexts;
    _service = service;
    // After a reset of the context the handle is dead but not null, and CreateEntity would return
    // at once. DestroyEntity tells the old participants and nulls the handle first.
    if (!_entity.isEnabled()) {
        DestroyEntity();
    }
    CreateEntity();
    return _entity;
}

void GameObjectEntity::GetInterfacesFromTransform(const Engine::Ref<Engine::Transform>& t, bool callEventsImmediate) {
    // A child with its own bridge ends the descent, so its participants and those below it belong
    // to that bridge alone. The bridge's own transform is exempt, or the walk would stop at its
    // root.
    if (t != transform() && t->GetComponent<GameObjectEntity>()) {
        return;
    }
    for (const Engine::Ref<IGameObjectEntity>& participant : t->gameObject()->GetComponents<IGameObjectEntity>()) {
        // Skipping known participants means that walking a subtree twice neither lists nor tells
        // one a second time.
        if (std::ranges::find(_interfaces, participant) != _interfaces.end()) {
            continue;
        }
        if (callEventsImmediate && !_entity.IsNull()) {
            participant->OnEntityCreated(*_contexts, *this);
        }
        _interfaces.push_back(participant);
    }
    for (const Engine::Ref<Engine::Transform>& child : t->children()) {
        GetInterfacesFromTransform(child, callEventsImmediate);
    }
}

void GameObjectEntity::UpdateInterfacesWithTransform(const Engine::Ref<Engine::Transform>& t) {
    GetInterfacesFromTransform(t, true);
}

std::vector<std::string> GameObjectEntity::GetProcessors() {
    return EntityProcessorService::AutoProcessorTypes();
}

void GameObjectEntityExtender::Start() {
    _goe = GetComponentInParent<GameObjectEntity>();
    // With no entity yet there is nothing to join: CreateEntity walks the subtree itself when it
    // runs.
    if (_goe && _goe->IsCreated()) {
        _goe->GetInterfacesFromTransform(transform(), true);
    }
}

} // namespace Kelmaro
