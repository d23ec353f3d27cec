#pragma once

namespace Kelmaro {

/// What the dungeon views ask of the level flow: how far the player has come, and what the next wave brings.
class IDungeonProgress {
public:
    virtual ~IDungeonProgress() = default;

    /// The levels before the one that plays next.
    virtual int GetTotalCompletedLevels() = 0;
    /// Whether the wave after the current one, in this stage or at the start of the next, is a boss wave.
    virtual bool IsNextWaveBossWave() = 0;
};

} // namespace Kelmaro
