#pragma once

#include "Engine/Core/Math.h"

namespace Kelmaro::Common {

/// Outlines drawn with the engine's debug lines, which only the development tools show.
struct DebugExt {
    /// The rectangle of `size` centred on `origin`: top, left, bottom and right edge, in that order.
    static void DrawBox2D(Engine::Vector2 origin, Engine::Vector2 size, Engine::Color color = Engine::Color::White());
    static void DarwCross(Engine::Vector3 point, float size, Engine::Color color);
    /// 30 segments, starting at the top and turning counter-clockwise.
    static void DrawCircle(Engine::Vector2 origin, float radius, Engine::Color color);
    /// `start` and `end` are fractions of a full turn counter-clockwise from the top of the circle.
    static void DrawCircleSegment(Engine::Vector3 origin, float radius, float start, float end, Engine::Color color);
};

/// Outlines drawn as editor gizmos, each in its own colour.
struct GizmosExt {
    /// Four lines of the box's front face outline, with the gizmo colour restored afterwards.
    static void DrawBox(Engine::Vector3 origin, Engine::Vector3 size, Engine::Color color);
};

} // namespace Kelmaro::Common
