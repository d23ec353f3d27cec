#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/EntityList.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Entities {

class GroupBase;
class IComponent;
class IEntityIndex;
class MatcherBase;

/// What a context tells about itself: its name, and the name and class of the component at each index.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<std::type_index> componentTypes;
};

/// The part of a context that does not depend on its entity class: entity slots, component pools, groups and indices.
class ContextBase : public Engine::Tracked {
public:
    ContextBase(int totalComponents, int startCreationIndex, ContextInfo info);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    ~ContextBase() override;

    int totalComponents() const { return _totalComponents; }
    const ContextInfo& contextInfo() const { return _info; }
    /// The creation index that the next entity will get.
    int creationIndex() const { return _creationIndex; }
    /// Entities that are enabled.
    int count() const { return int(_entities.size()); }
    /// Destroyed entities whose slots wait for their last owner to release them.
    int retainedEntitiesCount() const { return _slotsInUse - count(); }
    /// Objects waiting in the pool of a component index.
    int pooledComponentsCount(int index) const;

    /// Destroys every entity and empties every collector made by this context, then throws an EntityError if any
    /// entity is still retained; otherwise the creation counter goes back to its start.
    void Reset();
    void DestroyAllEntities();

    /// Throws an EntityError when an index of that name exists.
    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    /// Throws an EntityError when there is none of that name.
    IEntityIndex& GetEntityIndex(std::string_view name) const;
    template <class TIndex>
    TIndex& GetEntityIndex(std::string_view name) const {
        IEntityIndex& index = GetEntityIndex(name);
        auto* typed = dynamic_cast<TIndex*>(&index);
        if (!typed) {
            ThrowWrongIndexClass(name);
        }
        return *typed;
    }

    std::string ToString() const { return _info.name; }

    Engine::Event<ContextBase&, Entity> onEntityCreated;
    Engine::Event<ContextBase&, Entity> onEntityWillBeDestroyed;
    Engine::Event<ContextBase&, Entity> onEntityDestroyed;
    Engine::Event<ContextBase&, GroupBase&> onGroupCreated;

protected:
    Entity MakeEntity();
    bool Contains(const Entity& entity) const;
    std::shared_ptr<const std::vector<Entity>> PinEntities() const { return _entities.Pin(); }
    GroupBase* FindGroup(const MatcherBase& matcher) const;
    GroupBase& AddGroup(std::unique_ptr<GroupBase> group);
    /// Raised by Reset once every entity is destroyed; the collectors of the context empty themselves on it.
    Engine::Event<>& collectorsClearing() { return _collectorsClearing; }

private:
    friend class Entity;

    struct Slot {
        std::vector<IComponent*> components;
        std::vector<const void*> owners;
        uint32_t generation = 1;
        int creationIndex = 0;
        bool enabled = false;
        bool inUse = false;
    };

    // The entity operations; the handle checks that it belongs to this living context.
    Slot* Find(const Entity& entity);
    const Slot* Find(const Entity& entity) const;
    Slot& RequireSlot(const Entity& entity, const char* operation);
    Slot& RequireEnabled(const Entity& entity, const char* operation, int index);
    bool HasComponent(const Entity& entity, int index) const;
    IComponent& GetComponent(const Entity& entity, int index) const;
    IComponent* TakePooledComponent(int index, const std::type_info& type);
    void Adopt(std::unique_ptr<IComponent> component);
    void AddComponent(const Entity& entity, int index, IComponent& component);
    void ReplaceComponent(const Entity& entity, int index, IComponent& component);
    void RemoveComponent(const Entity& entity, int index);
    void RemoveAllComponents(const Entity& entity);
    void RemoveComponentsOf(const Entity& entity);
    void Destroy(const Entity& entity);
    void Retain(const Entity& entity, const void* owner);
    void Release(const Entity& entity, const void* owner);
    std::string Describe(const Entity& entity) const;
    const std::string& ComponentName(int index) const;
    void CheckIndex(int index) const;
    void ReturnToPool(int index, IComponent* component);
    void AnnounceAddedOrRemoved(const Entity& entity, int index, IComponent* component);
    void AnnounceReplaced(const Entity& entity, int index, IComponent* previous, IComponent* current);
    void FreeSlot(uint32_t slot);
    [[noreturn]] void ThrowWrongIndexClass(std::string_view name) const;

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _info;

    std::deque<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    int _slotsInUse = 0;
    EntityStore _entities;

    std::vector<std::unique_ptr<IComponent>> _madeComponents;
    std::vector<std::vector<IComponent*>> _pools;

    std::vector<std::unique_ptr<GroupBase>> _groups;
    // Keyed by the group's own matcher; looked up by value, never walked.
    struct MatcherKeyHash {
        size_t operator()(const MatcherBase* matcher) const noexcept;
    };
    struct MatcherKeyEqual {
        bool operator()(const MatcherBase* a, const MatcherBase* b) const noexcept;
    };
    std::unordered_map<const MatcherBase*, GroupBase*, MatcherKeyHash, MatcherKeyEqual> _groupsByMatcher;
    std::vector<std::vector<GroupBase*>> _groupsForIndex;

    Engine::Event<> _collectorsClearing;
    std::vector<std::unique_ptr<IEntityIndex>> _indices;
    std::map<std::string, IEntityIndex*, std::less<>> _indicesByName;
};

} // namespace Engine::Entities
