#pragma once

#include <cstdint>

namespace Playtest {

/// Tells when the game is stuck: a stretch of unpaused play in which it neither moves on nor waits for the player.
class StallDetector {
public:
    static constexpr double DefaultLimitSeconds = 60;

    explicit StallDetector(double limitSeconds = DefaultLimitSeconds) : _limit(limitSeconds) {}

    /// Takes one frame of `seconds`. `progress` is any mark of where the game stands, which changes whenever it moves
    /// on. True on the frame that completes a stall; the count then starts again.
    bool Update(double seconds, bool paused, bool waitingForPlayer, uint64_t progress);

    /// Seconds of play counted towards a stall so far.
    double stuckSeconds() const { return _stuck; }

private:
    double _limit;
    double _stuck = 0;
    uint64_t _progress = 0;
    bool _hasProgress = false;
};

} // namespace Playtest
