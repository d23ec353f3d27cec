/*
 * Keeps a group's members in step with the components of its context's entities. Membership is
 * held twice, as a list in order of entry and as one flag per slot for a quick test; Insert and
 * Erase change both together. Listeners hear of a change only after it is made, so they see the
 * new membership.
 */
#include "Engine/Entities/Group.h"

#include "Engine/Entities/EntityError.h"

#include <fmt/format.h>

namespace Engine::Entities {

bool GroupBase::ContainsEntity(const Entity& entity) const {
    // The flags know only slots, so the context and enabled tests keep a foreign or stale handle
    // from passing as the slot's present occupant.
    return entity._contextId == _context && entity.isEnabled() && IsMember(entity);
}

const Entity* GroupBase::SingleEntity() const {
    const std::vector<Entity>& entities = _entities.entities();
    if (entities.size() > 1) {
        std::string members;
        for (const Entity& entity : entities) {
            members += (members.empty() ? "" : ", ") + entity.ToString();
        }
        throw EntityError(fmt::format("Cannot get the single entity from {}!\nGroup contains {} entities: {}",
                                      ToString(), entities.size(), members),
                          "Make sure that at most one entity of the context matches at a time.");
    }
    // Points into the store, so it holds only until the next change; GetSingleEntity copies it at
    // once.
    return entities.empty() ? nullptr : &entities.front();
}

void GroupBase::AddSilently(const Entity& entity) {
    if (_matcher->Matches(entity) && !IsMember(entity)) {
        Insert(entity);
    }
}

void GroupBase::HandleAddedOrRemoved(const Entity& entity, int index, IComponent* component) {
    // With AllOf(1).NoneOf(3), adding component 3 to a member ends the match, so the entity is
    // erased and reported as removed.
    const bool matches = _matcher->Matches(entity);
    const bool member = IsMember(entity);
    if (matches && !member) {
        Insert(entity);
        NotifyAdded(entity, index, component);
    } else if (!matches && member) {
        Erase(entity);
        NotifyRemoved(entity, index, component);
    }
}

// The matcher is not asked, as a replacement leaves the held indices the same. Removed carries the
// old object and added the new one, which lets an entity index drop the old key and store the new.
void GroupBase::HandleReplaced(const Entity& entity, int index, IComponent* previous, IComponent* current) {
    // A listener may change the entity between the three reports; each goes out only while it is still a member.
    if (IsMember(entity)) {
        NotifyRemoved(entity, index, previous);
    }
    if (IsMember(entity)) {
        NotifyAdded(entity, index, current);
    }
    if (IsMember(entity)) {
        NotifyUpdated(entity, index, previous, current);
    }
}

bool GroupBase::IsMember(const Entity& entity) const {
    return entity._slot < _memberSlots.size() && _memberSlots[entity._slot] != 0;
}

void GroupBase::Insert(const Entity& entity) {
    if (entity._slot >= _memberSlots.size()) {
        // Grows by half the old size beyond need: slot 10 with 4 flags gives 10 + 1 + 2 = 13, the
        // new ones 0.
        _memberSlots.resize(size_t(entity._slot) + 1 + _memberSlots.size() / 2, 0);
    }
    _memberSlots[entity._slot] = 1;
    _entities.Add(entity);
}

void GroupBase::Erase(const Entity& entity) {
    // Needs a member: the flag is written without a bounds test.
    _memberSlots[entity._slot] = 0;
    _entities.Remove(entity);
}

} // namespace Engine::Entities
