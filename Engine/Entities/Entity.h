#pragma once

#include "Engine/Core/Ref.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

namespace Engine::Entities {

class ContextBase;
class GroupBase;
class IComponent;

/// A handle to one entity of a context: a slot and the generation of its occupant, so it never reaches a later one.
/// Asking a destroyed or stale handle (isEnabled, Has...) answers false; using it throws an EntityError.
class Entity {
public:
    Entity() = default;

    /// True while the entity exists: false for the null handle, a destroyed entity, a stale handle or a gone context.
    bool isEnabled() const;
    explicit operator bool() const { return isEnabled(); }
    bool IsNull() const { return _context == nullptr; }
    /// The number the context gave the entity when it made it; kept by the handle, so it never changes.
    int creationIndex() const { return _creationIndex; }
    /// The entity's context, or null when the handle is null or the context is gone.
    ContextBase* context() const;

    bool HasComponent(int index) const;
    bool HasComponents(std::span<const int> indices) const;
    bool HasComponents(std::initializer_list<int> indices) const {
        return HasComponents(std::span<const int>(indices.begin(), indices.size()));
    }
    bool HasAnyComponent(std::span<const int> indices) const;
    bool HasAnyComponent(std::initializer_list<int> indices) const {
        return HasAnyComponent(std::span<const int>(indices.begin(), indices.size()));
    }
    /// The indices of the components the entity holds, ascending.
    std::vector<int> GetComponentIndices() const;

    IComponent& GetComponent(int index) const;
    template <class T>
    T& GetComponent(int index) const {
        return CastComponent<T>(GetComponent(index), index);
    }

    /// An object for the index from the context's pool, else a new T that the context owns. Fields are as last left.
    template <class T>
    T& CreateComponent(int index) const;

    void AddComponent(int index, IComponent& component) const;
    /// Adds when absent. Groups see the previous object removed, the new one added, then an update.
    void ReplaceComponent(int index, IComponent& component) const;
    void RemoveComponent(int index) const;
    void RemoveAllComponents() const;
    /// Removes every component, then the entity is no longer enabled; its slot is reused once nobody retains it.
    void Destroy() const;

    /// Keeps the slot from being reused while the owner holds it, also after the entity is destroyed.
    void Retain(const void* owner) const;
    /// Does nothing once the context is gone.
    void Release(const void* owner) const;
    bool IsRetainedBy(const void* owner) const;
    /// Owners that hold the entity, its context included while the entity is enabled; 0 for a stale handle.
    int retainCount() const;

    std::string ToString() const;

    /// The same handle as an entity class of the context, which adds no data of its own.
    template <class TEntity>
    TEntity As() const {
        static_assert(std::derived_from<TEntity, Entity>);
        TEntity result;
        static_cast<Entity&>(result) = *this;
        return result;
    }

    bool operator==(const Entity& other) const {
        return _contextId == other._contextId && _slot == other._slot && _generation == other._generation;
    }
    /// By context, then by creation index: stable for a handle's whole life, so it may key an ordered map.
    bool operator<(const Entity& other) const;
    size_t Hash() const { return (size_t(_contextId.index) << 48) ^ (size_t(_generation) << 24) ^ size_t(_slot); }

private:
    friend class ContextBase;
    friend class GroupBase;

    Entity(ContextBase* context, ObjectId contextId, uint32_t slot, uint32_t generation, int creationIndex)
        : _context(context),
          _contextId(contextId),
          _slot(slot),
          _generation(generation),
          _creationIndex(creationIndex) {}

    ContextBase& RequireContext() const;
    IComponent* TakePooledComponent(int index, const std::type_info& type) const;
    void Adopt(std::unique_ptr<IComponent> made) const;
    template <class T>
    static T& CastComponent(IComponent& component, int index) {
#ifndef NDEBUG
        if (!dynamic_cast<T*>(&component)) {
            ThrowWrongClass(typeid(T), index);
        }
#endif
        return static_cast<T&>(component);
    }
    [[noreturn]] static void ThrowWrongClass(const std::type_info& type, int index);

    ContextBase* _context = nullptr;
    ObjectId _contextId;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    int _creationIndex = -1;
};

template <class T>
T& Entity::CreateComponent(int index) const {
    if (IComponent* pooled = TakePooledComponent(index, typeid(T))) {
        return static_cast<T&>(*pooled);
    }
    auto made = std::make_unique<T>();
    T& component = *made;
    Adopt(std::move(made));
    return component;
}

} // namespace Engine::Entities

template <class T>
requires std::derived_from<T, Engine::Entities::Entity>
struct std::hash<T> {
    size_t operator()(const T& entity) const noexcept { return entity.Hash(); }
};
