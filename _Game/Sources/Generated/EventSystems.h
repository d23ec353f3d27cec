#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/Collector.h"
#include "Engine/Entities/Group.h"
#include "Engine/Entities/Systems.h"

#include <utility>
#include <vector>

/// Calls the listeners that the entities of a context hold for one event; the base of every any-entity event system.
template <class TEntity, class TListenerComponent, class TListener>
class AnyEventSystem : public Engine::Entities::ReactiveSystem<TEntity> {
protected:
    AnyEventSystem(Engine::Entities::Collector<TEntity> collector, Engine::Entities::Group<TEntity>& listeners,
                   int listenerIndex)
        : Engine::Entities::ReactiveSystem<TEntity>(std::move(collector)),
          _listeners(&listeners),
          _listenerIndex(listenerIndex) {}

    /// Calls `call` for every listener of every listener entity as they stand now. The lists are copied first, so
    /// registrations made during the calls show from the next changed entity on; a listener that is destroyed
    /// before its turn is skipped.
    template <class Call>
    void Deliver(const Call& call) {
        _listeners->GetEntities(_entityBuffer);
        for (const TEntity& listenerEntity : _entityBuffer) {
            if (!listenerEntity.HasComponent(_listenerIndex)) {
                continue;
            }
            const auto& listeners = listenerEntity.template GetComponent<TListenerComponent>(_listenerIndex).value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (const Engine::Ref<TListener>& listener : _listenerBuffer) {
                if (TListener* alive = listener.get()) {
                    call(*alive);
                }
            }
        }
    }

private:
    Engine::Ref<Engine::Entities::Group<TEntity>> _listeners;
    int _listenerIndex;
    std::vector<TEntity> _entityBuffer;
    std::vector<Engine::Ref<TListener>> _listenerBuffer;
};

/// Calls the listeners that an entity holds for a change of that same entity; the base of every self event system.
template <class TEntity, class TListenerComponent, class TListener>
class SelfEventSystem : public Engine::Entities::ReactiveSystem<TEntity> {
protected:
    SelfEventSystem(Engine::Entities::Collector<TEntity> collector, int listenerIndex)
        : Engine::Entities::ReactiveSystem<TEntity>(std::move(collector)), _listenerIndex(listenerIndex) {}

    /// Calls `call` for every listener that the entity holds now, over a copy of its list; a listener that is
    /// destroyed before its turn is skipped.
    template <class Call>
    void Deliver(const TEntity& entity, const Call& call) {
        if (!entity.HasComponent(_listenerIndex)) {
            return;
        }
        const auto& listeners = entity.template GetComponent<TListenerComponent>(_listenerIndex).value;
        _listenerBuffer.assign(listeners.begin(), listeners.end());
        for (const Engine::Ref<TListener>& listener : _listenerBuffer) {
            if (TListener* alive = listener.get()) {
                call(*alive);
            }
        }
    }

private:
    int _listenerIndex;
    std::vector<Engine::Ref<TListener>> _listenerBuffer;
};
