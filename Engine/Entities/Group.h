#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Entities/EntityList.h"
#include "Engine/Entities/Matcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Entities {

class IComponent;

/// The entities of a context that a matcher selects, in the order in which they entered; the context keeps it current.
class GroupBase : public Engine::Tracked {
public:
    const MatcherBase& matcher() const { return *_matcher; }
    int count() const { return int(_entities.size()); }
    bool ContainsEntity(const Entity& entity) const;
    std::string ToString() const { return "Group(" + _matcher->ToString() + ")"; }

protected:
    explicit GroupBase(const MatcherBase& matcher) : _matcher(&matcher) {}

    /// Null when empty; throws an EntityError for two or more.
    const Entity* SingleEntity() const;
    const EntityStore& store() const { return _entities; }

    virtual void NotifyAdded(const Entity& entity, int index, IComponent* component) = 0;
    virtual void NotifyRemoved(const Entity& entity, int index, IComponent* component) = 0;
    virtual void NotifyUpdated(const Entity& entity, int index, IComponent* previous, IComponent* current) = 0;

private:
    friend class ContextBase;

    // The matcher lives in the derived group, which is made before the context hands it entities.
    void AddSilently(const Entity& entity);
    void HandleAddedOrRemoved(const Entity& entity, int index, IComponent* component);
    void HandleReplaced(const Entity& entity, int index, IComponent* previous, IComponent* current);
    bool IsMember(const Entity& entity) const;
    void Insert(const Entity& entity);
    void Erase(const Entity& entity);

    const MatcherBase* _matcher;
    Engine::ObjectId _context;
    EntityStore _entities;
    std::vector<uint8_t> _memberSlots;
};

/// A group of one entity class, with its events; get it from the context, which makes one per matcher.
template <class TEntity>
class Group final : public GroupBase {
public:
    explicit Group(const Matcher<TEntity>& matcher) : GroupBase(_ownMatcher), _ownMatcher(matcher) {}

    const Matcher<TEntity>& matcher() const { return _ownMatcher; }

    /// The members as they are now; a pass over the list is not disturbed by changes made during it.
    EntityList<TEntity> GetEntities() const { return EntityList<TEntity>(store().Pin()); }
    /// Empties the buffer, then appends every member; returns the buffer.
    std::vector<TEntity>& GetEntities(std::vector<TEntity>& buffer) const {
        buffer.clear();
        for (const Entity& entity : store().entities()) {
            buffer.push_back(entity.As<TEntity>());
        }
        return buffer;
    }
    /// The null entity when the group is empty, its one member, or an EntityError for two or more.
    TEntity GetSingleEntity() const {
        const Entity* single = SingleEntity();
        return single ? single->As<TEntity>() : TEntity();
    }

    Engine::Event<Group&, TEntity, int, IComponent*> onEntityAdded;
    Engine::Event<Group&, TEntity, int, IComponent*> onEntityRemoved;
    Engine::Event<Group&, TEntity, int, IComponent*, IComponent*> onEntityUpdated;

private:
    void NotifyAdded(const Entity& entity, int index, IComponent* component) override {
        onEntityAdded.Invoke(*this, entity.As<TEntity>(), index, component);
    }
    void NotifyRemoved(const Entity& entity, int index, IComponent* component) override {
        onEntityRemoved.Invoke(*this, entity.As<TEntity>(), index, component);
    }
    void NotifyUpdated(const Entity& entity, int index, IComponent* previous, IComponent* current) override {
        onEntityUpdated.Invoke(*this, entity.As<TEntity>(), index, previous, current);
    }

    Matcher<TEntity> _ownMatcher;
};

} // namespace Engine::Entities
