/*
 * Turns a list of points into a strip of varying width and colour, or into a row of dots, and adds
 * it to a draw list. LineRenderer::Draw brings its points into world space and hands them to
 * DrawStrip, which measures the path and passes it on to DrawDots when there is a spacing. Both
 * ways of drawing use PointAt for width and colour at a fraction of the length. The point buffers
 * are members refilled on each draw, so they hold nothing between frames that matters.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

void StripRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("width", width).AtLeast(0);
    fields.Add("widthCurve", widthCurve);
    fields.Add("colorGradient", colorGradient);
    fields.Add("roundCaps", roundCaps);
    fields.Add("sprite", sprite);
    fields.Add("spacing", spacing).AtLeast(0);
}

LinePoint StripRenderer::PointAt(Vector3 position, float fraction) const {
    // An empty curve counts as 1 rather than being evaluated. With a width of 0.1 and a curve
    // value of 0.5 the point is 0.05 wide.
    const float scale = widthCurve.keys.empty() ? 1 : widthCurve.Evaluate(fraction);
    return {position, width * scale, colorGradient.Evaluate(fraction)};
}

void StripRenderer::DrawStrip(DrawList& list, std::span<const Vector3> worldPoints) {
    if (worldPoints.size() < 2) {
        return;
    }
    // The whole length is needed before the first point is placed, because widths and colours go
    // by the fraction of it.
    float length = 0;
    for (size_t index = 1; index < worldPoints.size(); ++index) {
        length += glm::distance(worldPoints[index - 1], worldPoints[index]);
    }
    if (spacing > 0) {
        DrawDots(list, worldPoints, length);
        return;
    }
    _strip.clear();
    float travelled = 0;
    for (size_t index = 0; index < worldPoints.size(); ++index) {
        if (index > 0) {
            travelled += glm::distance(worldPoints[index - 1], worldPoints[index]);
        }
        // Fractions follow distance, not point numbers: points at x = 0, 1 and 4 get 0, 0.25 and
        // 1. When all points coincide the length is 0, and the test avoids dividing by it.
        _strip.push_back(PointAt(worldPoints[index], length > 0 ? travelled / length : 0));
    }
    list.AddLine(_strip, sprite.get(), roundCaps);
}

// Walks the path once, since both the distance and the segment only move forwards. For points at x
// = 0, 1 and 4 with a spacing of 2, the dots land at 0, 2 and 4. The caller ensures at least two
// points and a spacing above 0, without which the distance would not advance.
void StripRenderer::DrawDots(DrawList& list, std::span<const Vector3> points, float length) const {
    constexpr int MostDots = 2000;
    size_t segment = 1;
    float segmentStart = 0;
    int placed = 0;
    // The small tolerance keeps a dot that falls on the very end when the repeated addition has
    // rounded slightly past it. The cap bounds the work for a tiny spacing on a long line; the
    // rest of the line then stays empty.
    for (float at = 0; at <= length + 1e-5f && placed < MostDots; at += spacing, ++placed) {
        // Stops at the last segment, so both of its points stay valid indices. In the example
        // above, the dot at 2 leaves the first segment, which ends at 1, and lies (2 - 1) / 3
        // along the second.
        while (segment + 1 < points.size() && segmentStart + glm::distance(points[segment - 1], points[segment]) < at) {
            segmentStart += glm::distance(points[segment - 1], points[segment]);
            ++segment;
        }
        const float segmentLength = glm::distance(points[segment - 1], points[segment]);
        const Vector3 position = LerpUnclamped(points[segment - 1], points[segment],
                                               segmentLength > 0 ? (at - segmentStart) / segmentLength : 0);
        const LinePoint dot = PointAt(position, length > 0 ? at / length : 0);
        if (sprite) {
            // The dot's width sets the picture's height, and the aspect gives its breadth: a 64 by
            // 32 sprite at width 0.5 is drawn 1 by 0.5. The lower bound of 1 prevents a division
            // by zero.
            const float aspect = sprite->size().x / std::max(sprite->size().y, 1.0f);
            const Vector2 size{dot.width * aspect, dot.width};
            list.AddImage(*sprite, {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y}, dot.color);
        } else {
            // A round dot: a strip too short to see, with round ends.
            const LinePoint ends[] = {{position - Vector3{dot.width * 0.001f, 0, 0}, dot.width, dot.color},
                                      {position + Vector3{dot.width * 0.001f, 0, 0}, dot.width, dot.color}};
            list.AddLine(ends, nullptr, true);
        }
    }
}

void LineRenderer::Describe(Fields& fields) {
    StripRenderer::Describe(fields);
    fields.Add("positions", positions);
    fields.Add("useWorldSpace", useWorldSpace);
    fields.Add("loop", loop);
}

void LineRenderer::positionCount(int count) {
    // Tested before the cast, which would turn a negative count into an enormous size. Shrinking
    // drops points from the end and leaves the others as they were.
    if (count < 0) {
        throw Error("A line cannot have {} positions.", count);
    }
    positions.resize(static_cast<size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw Error("The line has no position {}; it has {}.", index, positionCount());
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        throw Error("The line has no position {}; it has {}.", index, positionCount());
    }
    positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(DrawList& list) {
    _worldPoints.clear();
    for (const Vector3& position : positions) {
        _worldPoints.push_back(useWorldSpace ? position : transform()->TransformPoint(position));
    }
    // The closing point goes into the buffer only, so positions keeps its count. Two points are
    // left open, as closing them would retrace the same segment.
    if (loop && _worldPoints.size() > 2) {
        _worldPoints.push_back(_worldPoints.front());
    }
    DrawStrip(list, _worldPoints);
}

} // namespace Engine
