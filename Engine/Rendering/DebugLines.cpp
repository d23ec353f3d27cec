/*
 * Collects lines for a single frame. Adding and reading both compare the stored frame number with
 * the clock's first, so old lines vanish without a call at the frame's end.
 */
#include "Engine/Rendering/DebugLines.h"

#include "Engine/Core/FrameClock.h"
#include "Engine/Core/PerApplication.h"

namespace Engine {

void DebugLines::DrawLine(Vector3 from, Vector3 to, Color color) {
    DropOldLines();
    _lines.push_back({from, to, color});
}

const std::vector<DebugLines::Line>& DebugLines::lines() {
    DropOldLines();
    return _lines;
}

void DebugLines::DropOldLines() {
    const int frame = PerApplication<FrameClock>().frameCount;
    if (frame != _frame) {
        _lines.clear();
        _frame = frame;
    }
}

} // namespace Engine
