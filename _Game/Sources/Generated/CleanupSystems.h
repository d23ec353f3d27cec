#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/Group.h"
#include "Engine/Entities/Systems.h"

#include <vector>

/// Destroys every entity of a group in the cleanup step; the base of the destroying cleanup systems.
template <class TEntity>
class DestroyEntitiesSystem : public Engine::Entities::ICleanupSystem {
public:
    void Cleanup() final {
        // Each destruction takes the entity out of the group at once, so the pass runs over a copy.
        _group->GetEntities(_buffer);
        for (const TEntity& entity : _buffer) {
            entity.Destroy();
        }
    }

protected:
    explicit DestroyEntitiesSystem(Engine::Entities::Group<TEntity>& group) : _group(&group) {}

private:
    Engine::Ref<Engine::Entities::Group<TEntity>> _group;
    std::vector<TEntity> _buffer;
};

/// Takes one component from every entity of its group in the cleanup step; the entities live on.
template <class TEntity>
class RemoveComponentSystem : public Engine::Entities::ICleanupSystem {
public:
    void Cleanup() final {
        _group->GetEntities(_buffer);
        for (const TEntity& entity : _buffer) {
            _remove(entity);
        }
    }

protected:
    using Remove = void (*)(TEntity entity);

    RemoveComponentSystem(Engine::Entities::Group<TEntity>& group, Remove remove) : _group(&group), _remove(remove) {}

private:
    Engine::Ref<Engine::Entities::Group<TEntity>> _group;
    Remove _remove;
    std::vector<TEntity> _buffer;
};
