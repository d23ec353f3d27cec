#pragma once

namespace Kelmaro {

/// Who stands on a spawn point.
enum class CharacterType {
    Player = 0,
    Enemy = 1,
};

} // namespace Kelmaro
