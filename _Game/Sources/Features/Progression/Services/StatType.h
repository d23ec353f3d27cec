#pragma once

namespace Kelmaro {

/// The three permanent stats of the character.
enum class StatType {
    Attack = 0,
    Defence = 1,
    Health = 2,
};

} // namespace Kelmaro
