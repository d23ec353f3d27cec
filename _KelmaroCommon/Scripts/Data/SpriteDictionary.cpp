/*
 * Finds a sprite by a linear search, so the earliest of duplicate ids wins.
 */
#include "_KelmaroCommon/Scripts/Data/SpriteDictionary.h"

namespace Kelmaro::Common {

Ref<Sprite> SpriteDictionary::GetById(std::string_view id) const {
    const auto found = std::ranges::find(_list, id, &Entry::id);
    return found == _list.end() ? nullptr : found->sprite;
}

} // namespace Kelmaro::Common
