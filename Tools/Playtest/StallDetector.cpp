/*
 * Counts unpaused seconds without progress and reports a stall when they reach the limit.
 */
#include "Tools/Playtest/StallDetector.h"

namespace Playtest {

bool StallDetector::Update(double seconds, bool paused, bool waitingForPlayer, uint64_t progress) {
    if (!_hasProgress || progress != _progress || waitingForPlayer) {
        _progress = progress;
        _hasProgress = true;
        _stuck = 0;
        return false;
    }
    // A pause keeps the time counted so far, neither adding nor clearing.
    if (paused) {
        return false;
    }
    _stuck += seconds;
    if (_stuck < _limit) {
        return false;
    }
    _stuck = 0;
    return true;
}

} // namespace Playtest
