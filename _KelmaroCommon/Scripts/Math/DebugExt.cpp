/*
 * Draws outlines from straight lines through one application-wide line drawer, reached through
 * Lines(). DebugExt hands a colour to each debug line, while GizmosExt sets the drawer's current
 * gizmo colour for the length of a call. Circles come down to DrawCircleSegment, which joins two
 * points worked out by OnCircle.
 */
#include "_KelmaroCommon/Scripts/Math/DebugExt.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Rendering/DebugLines.h"

namespace Kelmaro::Common {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Each segment spans 360 / 30 = 12 degrees.
constexpr int CircleSegments = 30;

Engine::DebugLines& Lines() {
    return Engine::PerApplication<Engine::DebugLines>();
}

/// (0, radius, 0) turned `fraction` of a full turn about +z.
Vector3 OnCircle(float radius, float fraction) {
    // A fraction of 0.25 is 90 degrees, which carries (0, r) to (-r, 0), the left of the circle.
    const Vector2 turned = Engine::Rotated(Vector2(0, radius), fraction * 360);
    return {turned.x, turned.y, 0};
}

} // namespace

void DebugExt::DrawBox2D(Vector2 origin, Vector2 size, Color color) {
    const Vector2 half = size / 2.0f;
    const Vector3 topLeft(origin.x - half.x, origin.y + half.y, 0);
    const Vector3 topRight(origin.x + half.x, origin.y + half.y, 0);
    const Vector3 bottomLeft(origin.x - half.x, origin.y - half.y, 0);
    const Vector3 bottomRight(origin.x + half.x, origin.y - half.y, 0);
    Lines().DrawLine(topLeft, topRight, color);
    Lines().DrawLine(topLeft, bottomLeft, color);
    Lines().DrawLine(bottomLeft, bottomRight, color);
    Lines().DrawLine(topRight, bottomRight, color);
}

void DebugExt::DarwCross(Vector3 point, float size, Color color) {
    Lines().DrawLine(point - size * Engine::Right, point + size * Engine::Right, color);
    Lines().DrawLine(point - size * Engine::Up, point + size * Engine::Up, color);
}

void DebugExt::DrawCircle(Vector2 origin, float radius, Color color) {
    for (int i = 0; i < CircleSegments; ++i) {
        // The cast comes before the division, as whole numbers would divide to 0 for nearly every
        // segment. The last segment ends at 30 / 30 = 1, the top again, which closes the circle.
        DrawCircleSegment(Vector3(origin, 0), radius, static_cast<float>(i) / CircleSegments,
                          static_cast<float>(i + 1) / CircleSegments, color);
    }
}

void DebugExt::DrawCircleSegment(Vector3 origin, float radius, float start, float end, Color color) {
    Lines().DrawLine(origin + OnCircle(radius, start), origin + OnCircle(radius, end), color);
}

void GizmosExt::DrawBox(Vector3 origin, Vector3 size, Color color) {
    Engine::DebugLines& lines = Lines();
    // The gizmo colour is shared by everything that draws gizmos, so it is put back at the end.
    const Color previous = lines.gizmoColor;
    lines.gizmoColor = color;
    const Vector3 c2 = origin + size / 2.0f;
    const Vector3 c3 = origin - size / 2.0f;
    // For a size of (4, 2, 0) around zero, c1 is (-2, 1), c2 (2, 1), c3 (-2, -1) and c4 (2, -1).
    const Vector3 c1 = c2 - Vector3(size.x, 0, 0);
    const Vector3 c4 = c3 + Vector3(size.x, 0, 0);
    lines.DrawGizmoLine(c1, c2);
    lines.DrawGizmoLine(c1, c3);
    lines.DrawGizmoLine(c4, c3);
    lines.DrawGizmoLine(c4, c2);
    lines.gizmoColor = previous;
}

} // namespace Kelmaro::Common
