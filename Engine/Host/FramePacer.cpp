#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

double FramePacer::BeginFrame(double now, double period) {
    const double tolerance = period / 8;
    const double elapsed = _hasBegun ? now - _began : period;
    const double due = DueTime(period);
    // Waking a little late must not lower the rate, and a long frame must not be made up for by a burst of short ones.
    _scheduled = _hasBegun && now - due < tolerance ? due : now;
    _began = now;
    _hasBegun = true;

    const double snapped = std::max(std::round(elapsed / period), 1.0) * period;
    return std::abs(elapsed - snapped) <= tolerance ? snapped : elapsed;
}

} // namespace Engine
