#pragma once

namespace Kelmaro {

/// How the current level ended, if it has.
enum class GameResult {
    None = 0,
    Success = 1,
    Failure = 2,
};

} // namespace Kelmaro
