#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// Thin world-space lines for developers, drawn over the main camera's picture in the frame they were added.
/// Reach it through PerApplication<DebugLines>().
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    void DrawLine(Vector3 from, Vector3 to, Color color = {});
    /// In `gizmoColor`.
    void DrawGizmoLine(Vector3 from, Vector3 to) { DrawLine(from, to, gizmoColor); }
    /// This frame's lines, shown or not.
    const std::vector<Line>& lines();

    /// Players never see them; a development tool switches this on.
    bool isShown = false;
    Color gizmoColor;

private:
    void DropOldLines();

    std::vector<Line> _lines;
    int _frame = 0;
};

} // namespace Engine
