/*
 * Keeps the entities of a context in reusable slots, which handles name by number and generation,
 * so that a handle to an earlier occupant is known to be stale. A component change writes the slot
 * first, then tells the groups listed for that component index, and only then returns the old
 * object to its pool. Destruction has two stages: the entity is disabled and stripped at once, but
 * its slot is freed when the last owner releases it. Listeners run in the middle of these steps
 * and may call back in, so the order of the steps matters.
 */
#include "Engine/Entities/ContextBase.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Entities/EntityError.h"
#include "Engine/Entities/EntityIndex.h"
#include "Engine/Entities/Group.h"
#include "Engine/Entities/IComponent.h"
#include "Engine/Entities/Matcher.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Entities {

// Hashes the matcher itself and not its address, so a caller's temporary matcher finds the group
// made for an equal one. Matchers that compare equal must therefore hash alike.
size_t ContextBase::MatcherKeyHash::operator()(const MatcherBase* matcher) const noexcept {
    return matcher->Hash();
}

bool ContextBase::MatcherKeyEqual::operator()(const MatcherBase* a, const MatcherBase* b) const noexcept {
    return *a == *b;
}

// The initializers run before the check in the body, so they clamp a negative count to 0.
// Otherwise -1 would turn into a huge unsigned size, and the vectors would fail before the clear
// error below could be thrown.
ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo info)
    : _totalComponents(totalComponents),
      _startCreationIndex(startCreationIndex),
      _creationIndex(startCreationIndex),
      _info(std::move(info)),
      _pools(size_t(std::max(totalComponents, 0))),
      _groupsForIndex(size_t(std::max(totalComponents, 0))) {
    if (totalComponents < 0) {
        throw EntityError(fmt::format("Context {} cannot have {} components.", _info.name, totalComponents),
                          "Give the number of component indices of the context.");
    }
    // With three components and no names given, this makes "Index 0", "Index 1" and "Index 2",
    // which then pass the count check below.
    if (_info.componentNames.empty()) {
        for (int index = 0; index < totalComponents; ++index) {
            _info.componentNames.push_back(fmt::format("Index {}", index));
        }
    }
    // The class list may be left empty, but the names must match the count exactly, because
    // ComponentName reads them without a bounds check.
    if (_info.componentNames.size() != size_t(totalComponents) ||
        (!_info.componentTypes.empty() && _info.componentTypes.size() != size_t(totalComponents))) {
        throw EntityError(fmt::format("Context {} has {} components, but its description lists {} names and {} "
                                      "classes.",
                                      _info.name, totalComponents, _info.componentNames.size(),
                                      _info.componentTypes.size()),
                          "Describe every component index of the context once, in index order.");
    }
}

ContextBase::~ContextBase() {
    // Handles, indices and collectors that outlive the context must find it gone from here on.
    DropReferences();
    // The maps hold bare pointers, and the matcher keys lie inside the groups, so each lookup is
    // emptied before the objects it points to. The indices go while the groups still exist.
    _indicesByName.clear();
    _indices.clear();
    _groupsByMatcher.clear();
    _groupsForIndex.clear();
    _groups.clear();
}

int ContextBase::pooledComponentsCount(int index) const {
    CheckIndex(index);
    return int(_pools[size_t(index)].size());
}

void ContextBase::Reset() {
    DestroyAllEntities();
    // What a collector gathered is void once every entity is gone, and removal collectors gather the whole context
    // while it is destroyed; emptying them here lets the reset succeed whatever systems watch the context.
    _collectorsClearing.Invoke();
    // When this throws, the entities are already destroyed and the creation counter is untouched,
    // so the reset can be called again once the owners have let go.
    if (const int retained = retainedEntitiesCount(); retained > 0) {
        throw EntityError(fmt::format("Context {} cannot be reset: {} destroyed {} still retained.", _info.name,
                                      retained, retained == 1 ? "entity is" : "entities are"),
                          "Release every entity that you retained first; collectors are emptied by the reset, but "
                          "other owners must release their entities themselves.");
    }
    // Creation indices repeat from here, but slot generations carry on, so a handle from before
    // the reset does not match a new entity with the same creation index.
    _creationIndex = _startCreationIndex;
}

void ContextBase::DestroyAllEntities() {
    // The copy stays as it was while each destruction changes the list.
    const std::shared_ptr<const std::vector<Entity>> entities = _entities.Pin();
    for (const Entity& entity : *entities) {
        // A listener may already have destroyed an entity further down the copy, and Destroy
        // throws for one that is not enabled.
        if (entity.isEnabled()) {
            Destroy(entity);
        }
    }
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    if (!index) {
        throw EntityError(fmt::format("Cannot add a missing entity index to context {}.", _info.name),
                          "Make the index before adding it.");
    }
    const std::string& name = index->name();
    if (_indicesByName.contains(name)) {
        throw EntityError(fmt::format("Cannot add entity index '{}' to context {}!", name, _info.name),
                          "An index with this name was already added; give each index its own name.");
    }
    // The bare pointer must be taken before the move below empties the unique_ptr. It stays valid
    // because the index object itself does not move.
    _indicesByName.emplace(name, index.get());
    _indices.push_back(std::move(index));
}

IEntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    const auto found = _indicesByName.find(name);
    if (found == _indicesByName.end()) {
        throw EntityError(fmt::format("Cannot get entity index '{}' from context {}!", name, _info.name),
                          "No index has this name; add it with AddEntityIndex first.");
    }
    return *found->second;
}

void ContextBase::ThrowWrongIndexClass(std::string_view name) const {
    throw EntityError(
        fmt::format("The entity index '{}' of context {} is not of the class asked for.", name, _info.name),
        "Ask for the index with the entity class and key type that it was made with.");
}

Entity ContextBase::MakeEntity() {
    uint32_t slotIndex = 0;
    // The slot freed last is reused first. It needs no clearing, since its components were set to
    // null by Destroy and its owner list was empty when it was freed.
    if (_freeSlots.empty()) {
        slotIndex = uint32_t(_slots.size());
        _slots.emplace_back().components.resize(size_t(_totalComponents), nullptr);
    } else {
        slotIndex = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Slot& slot = _slots[slotIndex];
    slot.inUse = true;
    slot.enabled = true;
    slot.creationIndex = _creationIndex++;
    // The context is the first owner, and Destroy gives up this hold. Without it, another owner's
    // Retain and Release would free the slot of a living entity.
    slot.owners.push_back(this);
    ++_slotsInUse;
    const Entity entity(this, objectId(), slotIndex, slot.generation, slot.creationIndex);
    _entities.Add(entity);
    // The entity is listed before the listeners hear of it. One of them may destroy it, so the
    // returned handle is not certain to be enabled.
    onEntityCreated.Invoke(*this, entity);
    return entity;
}

bool ContextBase::Contains(const Entity& entity) const {
    // Slot numbers and generations mean something only within one context: two contexts can both
    // have a slot 0 of generation 1, so the context id is compared first.
    const Slot* slot = entity._contextId == objectId() ? Find(entity) : nullptr;
    return slot && slot->enabled;
}

GroupBase* ContextBase::FindGroup(const MatcherBase& matcher) const {
    const auto found = _groupsByMatcher.find(&matcher);
    return found == _groupsByMatcher.end() ? nullptr : found->second;
}

GroupBase& ContextBase::AddGroup(std::unique_ptr<GroupBase> made) {
    GroupBase& group = *made;
    // MakeEntity tells no group about a new entity, so a group that an entity without components
    // could match would miss it. With a required component, entry comes from an add that is
    // announced.
    if (group.matcher().allOfIndices().empty() && group.matcher().anyOfIndices().empty()) {
        throw EntityError(fmt::format("Context {} cannot make a group for {}.", _info.name, group.ToString()),
                          "A group needs at least one component that its entities must have (all of or any of).");
    }
    // Checked before anything is stored, so a bad index leaves the context as it was, and the
    // unchecked access to the lists below stays in range.
    for (const int index : group.matcher().indices()) {
        CheckIndex(index);
    }
    group._context = objectId();
    _groups.push_back(std::move(made));
    // The key points at the matcher inside the group, not at the caller's, so it lives as long as
    // the group does.
    _groupsByMatcher.emplace(&group.matcher(), &group);
    for (const Entity& entity : _entities.entities()) {
        group.AddSilently(entity);
    }
    // A group whose matcher names indices 1 and 4 is listed under both, and hears of changes to
    // those components alone.
    for (const int index : group.matcher().indices()) {
        _groupsForIndex[size_t(index)].push_back(&group);
    }
    onGroupCreated.Invoke(*this, group);
    return group;
}

ContextBase::Slot* ContextBase::Find(const Entity& entity) {
    if (entity._slot >= _slots.size()) {
        return nullptr;
    }
    Slot& slot = _slots[entity._slot];
    // A handle of generation 1 no longer matches once its slot was freed and moved to generation
    // 2. The slot found may belong to a destroyed entity that is still retained, so callers check
    // enabled where it matters.
    return slot.inUse && slot.generation == entity._generation ? &slot : nullptr;
}

const ContextBase::Slot* ContextBase::Find(const Entity& entity) const {
    return const_cast<ContextBase*>(this)->Find(entity);
}

// Accepts a destroyed entity as long as its slot is held, because owners still have to release it
// after its destruction.
ContextBase::Slot& ContextBase::RequireSlot(const Entity& entity, const char* operation) {
    Slot* slot = Find(entity);
    if (!slot) {
        throw EntityError(fmt::format("Cannot {} Entity_{} of context {}: the handle is stale.", operation,
                                      entity._creationIndex, _info.name),
                          "The entity was destroyed and its slot given to another entity; check isEnabled first, "
                          "and retain an entity that you keep after it may be destroyed.");
    }
    return *slot;
}

// Stricter than RequireSlot, as the entity must also be enabled. A negative index means that no
// single component is concerned, and the message then names none.
ContextBase::Slot& ContextBase::RequireEnabled(const Entity& entity, const char* operation, int index) {
    Slot* slot = Find(entity);
    if (!slot || !slot->enabled) {
        const std::string what = index < 0 ? std::string() : fmt::format(" component '{}' of", ComponentName(index));
        throw EntityError(fmt::format("Cannot {}{} {}!", operation, what, Describe(entity)),
                          "The entity is not enabled: it was destroyed, or the handle is stale. Check isEnabled "
                          "first.");
    }
    return *slot;
}

// Answers false for a stale handle, a destroyed entity or an index out of range, where
// GetComponent throws.
bool ContextBase::HasComponent(const Entity& entity, int index) const {
    const Slot* slot = Find(entity);
    return slot && slot->enabled && index >= 0 && index < _totalComponents && slot->components[size_t(index)];
}

IComponent& ContextBase::GetComponent(const Entity& entity, int index) const {
    CheckIndex(index);
    const Slot* slot = Find(entity);
    if (!slot || !slot->enabled) {
        throw EntityError(fmt::format("Cannot get component '{}' from {}!", ComponentName(index), Describe(entity)),
                          "The entity is not enabled: it was destroyed, or the handle is stale. Check isEnabled "
                          "first.");
    }
    IComponent* component = slot->components[size_t(index)];
    if (!component) {
        throw EntityError(fmt::format("Cannot get component '{}' from {}!", ComponentName(index), Describe(entity)),
                          "You should check if an entity has the component before getting it.");
    }
    return *component;
}

IComponent* ContextBase::TakePooledComponent(int index, const std::type_info& type) {
    CheckIndex(index);
    std::vector<IComponent*>& pool = _pools[size_t(index)];
    if (pool.empty()) {
        return nullptr;
    }
    IComponent* component = pool.back();
    // Compares the actual class of the object, and does so before it is popped, so a mismatch
    // leaves the pool unchanged.
    if (typeid(*component) != type) {
        throw EntityError(fmt::format("Cannot make a {} for component '{}' of context {}: its pool holds {}.",
                                      FullTypeName(type), ComponentName(index), _info.name,
                                      FullTypeName(typeid(*component))),
                          "Use one component class per index.");
    }
    pool.pop_back();
    return component;
}

// Ownership stays in this list while slots and pools pass bare pointers around. The mark lets
// ReturnToPool tell these objects from ones that the context did not make.
void ContextBase::Adopt(std::unique_ptr<IComponent> component) {
    component->_madeBy = this;
    _madeComponents.push_back(std::move(component));
}

void ContextBase::AddComponent(const Entity& entity, int index, IComponent& component) {
    CheckIndex(index);
    Slot& slot = RequireEnabled(entity, "add", index);
    IComponent*& held = slot.components[size_t(index)];
    if (held) {
        throw EntityError(fmt::format("Cannot add component '{}' to {}!", ComponentName(index), Describe(entity)),
                          "You should check if an entity already has the component before adding it, or use "
                          "ReplaceComponent.");
    }
    // Stored before the announcement, so groups that examine the entity already find the component
    // there.
    held = &component;
    AnnounceAddedOrRemoved(entity, index, &component);
}

void ContextBase::ReplaceComponent(const Entity& entity, int index, IComponent& component) {
    CheckIndex(index);
    Slot& slot = RequireEnabled(entity, "replace", index);
    IComponent*& held = slot.components[size_t(index)];
    IComponent* previous = held;
    // With nothing to replace this is an add, and it is announced as one because the entity may
    // now enter or leave groups.
    if (!previous) {
        held = &component;
        AnnounceAddedOrRemoved(entity, index, &component);
        return;
    }
    held = &component;
    AnnounceReplaced(entity, index, previous, &component);
    // Only now: the listeners were still reading the previous object.
    if (previous != &component) {
        // The same object may be passed in again. Pooling it then would let it be handed out while
        // this entity still holds it.
        ReturnToPool(index, previous);
    }
}

void ContextBase::RemoveComponent(const Entity& entity, int index) {
    CheckIndex(index);
    Slot& slot = RequireEnabled(entity, "remove", index);
    IComponent*& held = slot.components[size_t(index)];
    if (!held) {
        throw EntityError(fmt::format("Cannot remove component '{}' from {}!", ComponentName(index), Describe(entity)),
                          "You should check if an entity has the component before removing it.");
    }
    IComponent* removed = held;
    // Cleared before the announcement, so groups see the entity without the component, while
    // listeners still receive the removed object. It is pooled only afterwards, when nobody is
    // being told of it.
    held = nullptr;
    AnnounceAddedOrRemoved(entity, index, removed);
    ReturnToPool(index, removed);
}

void ContextBase::RemoveAllComponents(const Entity& entity) {
    RequireEnabled(entity, "remove all components of", -1);
    RemoveComponentsOf(entity);
}

// Does not check that the entity is enabled, because Destroy calls it after disabling the entity.
// The caller must make sure that the slot still belongs to it.
void ContextBase::RemoveComponentsOf(const Entity& entity) {
    for (int index = 0; index < _totalComponents; ++index) {
        // A listener may create entities, so the slot is looked up afresh each time.
        IComponent*& held = _slots[entity._slot].components[size_t(index)];
        if (IComponent* removed = held) {
            held = nullptr;
            AnnounceAddedOrRemoved(entity, index, removed);
            ReturnToPool(index, removed);
        }
    }
}

void ContextBase::Destroy(const Entity& entity) {
    RequireEnabled(entity, "destroy", -1);
    onEntityWillBeDestroyed.Invoke(*this, entity);
    // Looked up again because a listener may have destroyed the entity just now. This then throws
    // instead of taking it apart twice.
    Slot& slot = RequireEnabled(entity, "destroy", -1);
    // Not enabled from here on, so no group takes the entity in while its components go.
    slot.enabled = false;
    _entities.Remove(entity);
    RemoveComponentsOf(entity);
    onEntityDestroyed.Invoke(*this, entity);
    // Comes last, so the handle still finds its slot during the events above. If a collector also
    // retains the entity, the slot stays in use until that collector releases it.
    Release(entity, this);
}

void ContextBase::Retain(const Entity& entity, const void* owner) {
    Slot& slot = RequireSlot(entity, "retain");
    if (std::find(slot.owners.begin(), slot.owners.end(), owner) != slot.owners.end()) {
        throw EntityError(fmt::format("{} is already retained by this owner.", Describe(entity)),
                          "An owner retains an entity once; check IsRetainedBy first.");
    }
    slot.owners.push_back(owner);
}

void ContextBase::Release(const Entity& entity, const void* owner) {
    Slot& slot = RequireSlot(entity, "release");
    const auto found = std::find(slot.owners.begin(), slot.owners.end(), owner);
    if (found == slot.owners.end()) {
        throw EntityError(fmt::format("{} is not retained by this owner.", Describe(entity)),
                          "Release only an entity that the same owner retained.");
    }
    slot.owners.erase(found);
    // The context is an owner until Destroy ends its hold, so the list normally runs empty only
    // after destruction.
    if (slot.owners.empty()) {
        FreeSlot(entity._slot);
    }
}

// Expects the owners to be gone and the components to be null, since MakeEntity takes the slot as
// it finds it.
void ContextBase::FreeSlot(uint32_t slotIndex) {
    Slot& slot = _slots[slotIndex];
    slot.inUse = false;
    slot.enabled = false;
    // Every handle to the old occupant is stale from here on.
    ++slot.generation;
    --_slotsInUse;
    _freeSlots.push_back(slotIndex);
}

// Builds text for error messages, so it copes with a stale handle instead of throwing. An entity
// with creation index 7 and default names reads "Entity_7(Index 0, Index 2)", with " (destroyed)"
// added if it is merely retained.
std::string ContextBase::Describe(const Entity& entity) const {
    const Slot* slot = Find(entity);
    if (!slot) {
        return fmt::format("Entity_{} (stale)", entity._creationIndex);
    }
    std::string names;
    for (int index = 0; index < _totalComponents; ++index) {
        if (slot->components[size_t(index)]) {
            names += (names.empty() ? "" : ", ") + ComponentName(index);
        }
    }
    return fmt::format("Entity_{}({}){}", entity._creationIndex, names, slot->enabled ? "" : " (destroyed)");
}

// Does no check of its own, so the index must have passed CheckIndex or come from a loop over the
// component count.
const std::string& ContextBase::ComponentName(int index) const {
    return _info.componentNames[size_t(index)];
}

void ContextBase::CheckIndex(int index) const {
    if (index < 0 || index >= _totalComponents) {
        throw EntityError(fmt::format("Context {} has no component index {}.", _info.name, index),
                          fmt::format("Component indices run from 0 to {}.", _totalComponents - 1));
    }
}

void ContextBase::ReturnToPool(int index, IComponent* component) {
    // Only what this context made goes back; shared flag instances belong to their class.
    if (component->_madeBy == this) {
        // The object goes in with its old field values, as nothing is reset here.
        _pools[size_t(index)].push_back(component);
    }
}

void ContextBase::AnnounceAddedOrRemoved(const Entity& entity, int index, IComponent* component) {
    const std::vector<GroupBase*>& groups = _groupsForIndex[size_t(index)];
    // Groups made during the pass were filled when made, so the pass stops at the ones it started with.
    const size_t count = groups.size();
    // Walks by position because a listener may make a group and so grow this list, which would
    // invalidate iterators. The reference to the list itself holds, since the outer vector keeps
    // the size set at construction.
    for (size_t i = 0; i < count; ++i) {
        groups[i]->HandleAddedOrRemoved(entity, index, component);
    }
}

// Used when the entity had the component before and has it after. The previous object is not yet
// pooled, so groups can pass both on to their listeners.
void ContextBase::AnnounceReplaced(const Entity& entity, int index, IComponent* previous, IComponent* current) {
    const std::vector<GroupBase*>& groups = _groupsForIndex[size_t(index)];
    const size_t count = groups.size();
    for (size_t i = 0; i < count; ++i) {
        groups[i]->HandleReplaced(entity, index, previous, current);
    }
}

} // namespace Engine::Entities
