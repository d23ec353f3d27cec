/*
 * Builds the error a primary index raises when a second entity arrives under a taken key.
 */
#include "Engine/Entities/EntityIndex.h"

#include "Engine/Entities/EntityError.h"

#include <fmt/format.h>

namespace Engine::Entities {

// Called before the index changes anything, so the holder keeps its entry and the newcomer is
// neither stored nor retained.
void Detail::ThrowDuplicateKey(const std::string& indexName, const std::string& key, const Entity& holder,
                               const Entity& newcomer) {
    throw EntityError(fmt::format("Entity for key '{}' already exists in the index '{}'! {} holds it, and {} was given "
                                  "it too.",
                                  key, indexName, holder.ToString(), newcomer.ToString()),
                      "Only one entity may carry each key of a primary entity index.");
}

} // namespace Engine::Entities
