#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ImageMesh.h"

namespace Engine {

/// Where a partly filled image starts. Clockwise starts at twelve o'clock.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise };

/// A sprite, nine-sliced when it has a border, or a plain rectangle when there is none.
/// One that wakes without any size takes its sprite's.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(DrawList& list, Rect rect, Color tint) override;
    /// What Paint draws, unless it is tiled.
    void BuildMesh(UiMesh& mesh, Rect rect, Color tint) const;

    void SetNativeSize();

    Ref<Sprite> sprite;
    /// Fits the whole sprite into the rectangle, undistorted and unsliced.
    bool preserveAspect = false;
    bool tiled = false;
    /// The size of the border, or of a tile, relative to the sprite's own.
    float borderScale = 1;
    /// The fraction that is drawn.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;

protected:
    void Awake() override;

private:
    /// Kept, so that painting allocates nothing once it has run.
    UiMesh _mesh;
};

/// Any texture, or a part of one, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(DrawList& list, Rect rect, Color tint) override;

    Ref<Texture> texture;
    /// In fractions of the texture, which repeats beyond 0 to 1.
    Vector2 uvOffset;
    Vector2 uvSize{1};
};

} // namespace Engine
