#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

/// What lines and trails share: a strip whose colour and width vary along its length.
class StripRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// In world units, whatever the object's scale.
    float width = 0.1f;
    /// Multiplies the width from the start (0) to the end (1); without keys the width is even.
    AnimationCurve widthCurve;
    Gradient colorGradient;
    bool roundCaps = true;
    /// Stretched along the strip, or repeated when there is a spacing.
    Ref<Sprite> sprite;
    /// The distance between repeats of the sprite, which makes a dotted line; 0 for an unbroken one.
    float spacing = 0;

protected:
    void DrawStrip(DrawList& list, std::span<const Vector3> worldPoints);

private:
    LinePoint PointAt(Vector3 position, float fraction) const;
    void DrawDots(DrawList& list, std::span<const Vector3> points, float length) const;

    std::vector<LinePoint> _strip;
};

/// A line through a list of points.
class LineRenderer final : public StripRenderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void positionCount(int count);
    /// Both throw an Error for an index outside the list.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> _worldPoints;
};

} // namespace Engine
