#pragma once

namespace Engine {

/// Decides when each frame is due and how long it counts as. It reads no clock itself.
class FramePacer {
public:
    /// When the next frame should begin; that may already be past.
    double DueTime(double period) const { return _scheduled + period; }
    /// Returns the seconds since the last frame began. A time close to a whole number of periods counts as exactly
    /// that, since the display shows frames at even intervals however unevenly the process is woken.
    double BeginFrame(double now, double period);

private:
    double _scheduled = 0;
    double _began = 0;
    bool _hasBegun = false;
};

} // namespace Engine
