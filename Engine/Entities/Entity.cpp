/*
 * Resolves a handle to its context and passes the work on; the handle itself holds no component
 * data, so copies of it see the same state. Queries go through context(), which gives null once
 * the context is gone, and then answer false, 0 or an empty list. Operations that cannot go on
 * without a context use RequireContext, which throws instead.
 */
#include "Engine/Entities/Entity.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Entities/ContextBase.h"
#include "Engine/Entities/EntityError.h"
#include "Engine/Entities/IComponent.h"

#include <fmt/format.h>

#include <tuple>

namespace Engine::Entities {

bool Entity::isEnabled() const {
    const ContextBase* live = context();
    // Finding the slot is not enough: a destroyed entity that is still retained keeps its slot, so
    // the enabled flag decides.
    const ContextBase::Slot* slot = live ? live->Find(*this) : nullptr;
    return slot && slot->enabled;
}

ContextBase* Entity::context() const {
    // The id is tested first because the raw pointer would dangle once the context is gone.
    return _contextId.IsAlive() ? _context : nullptr;
}

bool Entity::HasComponent(int index) const {
    const ContextBase* live = context();
    return live && live->HasComponent(*this, index);
}

bool Entity::HasComponents(std::span<const int> indices) const {
    // Tested up front so that an empty list also fails for a destroyed entity. Matchers without
    // all-of indices rely on this.
    if (!isEnabled()) {
        return false;
    }
    for (const int index : indices) {
        if (!HasComponent(index)) {
            return false;
        }
    }
    return true;
}

// An empty list gives false, which is why a matcher skips its any-of test when it names no such
// index.
bool Entity::HasAnyComponent(std::span<const int> indices) const {
    for (const int index : indices) {
        if (HasComponent(index)) {
            return true;
        }
    }
    return false;
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    if (const ContextBase* live = context()) {
        for (int index = 0; index < live->totalComponents(); ++index) {
            if (HasComponent(index)) {
                indices.push_back(index);
            }
        }
    }
    return indices;
}

IComponent& Entity::GetComponent(int index) const {
    return RequireContext().GetComponent(*this, index);
}

void Entity::AddComponent(int index, IComponent& component) const {
    RequireContext().AddComponent(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent& component) const {
    RequireContext().ReplaceComponent(*this, index, component);
}

void Entity::RemoveComponent(int index) const {
    RequireContext().RemoveComponent(*this, index);
}

void Entity::RemoveAllComponents() const {
    RequireContext().RemoveAllComponents(*this);
}

void Entity::Destroy() const {
    RequireContext().Destroy(*this);
}

void Entity::Retain(const void* owner) const {
    RequireContext().Retain(*this, owner);
}

// Unlike Retain, this tolerates a gone context, so an owner may let go of its entities in its
// destructor whichever of the two ends first.
void Entity::Release(const void* owner) const {
    if (ContextBase* live = context()) {
        live->Release(*this, owner);
    }
}

bool Entity::IsRetainedBy(const void* owner) const {
    const ContextBase* live = context();
    const ContextBase::Slot* slot = live ? live->Find(*this) : nullptr;
    return slot && std::find(slot->owners.begin(), slot->owners.end(), owner) != slot->owners.end();
}

int Entity::retainCount() const {
    const ContextBase* live = context();
    const ContextBase::Slot* slot = live ? live->Find(*this) : nullptr;
    return slot ? int(slot->owners.size()) : 0;
}

std::string Entity::ToString() const {
    if (IsNull()) {
        return "Entity (null)";
    }
    const ContextBase* live = context();
    // The creation index lives in the handle, so the entity can still be named, as in "Entity_7
    // (context gone)".
    return live ? live->Describe(*this) : fmt::format("Entity_{} (context gone)", _creationIndex);
}

bool Entity::operator<(const Entity& other) const {
    // Within one context the creation index decides before the slot: entity 3 in slot 9 sorts
    // before entity 5 in slot 2.
    return std::tie(_contextId.index, _contextId.generation, _creationIndex, _slot, _generation) <
           std::tie(other._contextId.index, other._contextId.generation, other._creationIndex, other._slot,
                    other._generation);
}

ContextBase& Entity::RequireContext() const {
    // A null handle has no context either, so it must be tested first to get its own message.
    if (IsNull()) {
        throw EntityError("A null entity was used.", "Check the entity (isEnabled) before using it.");
    }
    ContextBase* live = context();
    if (!live) {
        throw EntityError(fmt::format("Entity_{} was used after its context was gone.", _creationIndex),
                          "Drop the entities of a context together with the context.");
    }
    return *live;
}

// May return null; CreateComponent then makes a new object and hands it to Adopt.
IComponent* Entity::TakePooledComponent(int index, const std::type_info& type) const {
    return RequireContext().TakePooledComponent(index, type);
}

// Ownership moves to the context. The reference that CreateComponent took beforehand stays valid,
// since only the pointer moves.
void Entity::Adopt(std::unique_ptr<IComponent> made) const {
    RequireContext().Adopt(std::move(made));
}

// CastComponent calls this only in builds without NDEBUG; elsewhere the class is not checked.
void Entity::ThrowWrongClass(const std::type_info& type, int index) {
    throw EntityError(fmt::format("The component at index {} is not a {}.", index, FullTypeName(type)),
                      "Read each index as the class that its accessors add.");
}

} // namespace Engine::Entities
