#include "Engine/Entities/EntityList.h"

#include <algorithm>

namespace Engine::Entities {

void EntityStore::Remove(const Entity& entity) {
    Unshare();
    // Recent entities leave most often, so the search starts at the end.
    const auto found = std::find(_entities->rbegin(), _entities->rend(), entity);
    if (found != _entities->rend()) {
        _entities->erase(std::next(found).base());
    }
}

} // namespace Engine::Entities
