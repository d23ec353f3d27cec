#pragma once

#include "Engine/Core/Event.h"

namespace Kelmaro {

/// What the dungeon views ask of the level flow: how far the player has come, and what the next wave brings.
class IDungeonProgress {
public:
    virtual ~IDungeonProgress() = default;

    /// The levels before the one that plays next.
    virtual int GetTotalCompletedLevels() = 0;
    /// Whether the wave after the current one, in this stage or at the start of the next, is a boss wave.
    virtual bool IsNextWaveBossWave() = 0;
    /// Raised when the stored progress, and so the level that plays next, changes.
    virtual Engine::Event<>& ProgressChanged() = 0;
};

} // namespace Kelmaro
