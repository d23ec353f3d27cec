#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine {

class ContentNode;

/// Distances from the four edges of a rectangle. In content: `[left, bottom, right, top]`, `[sides, ends]` or one
/// number.
struct Insets {
    void Read(const ContentNode& node);
    Rect Shrink(Rect rect) const;

    Vector2 low;
    Vector2 high;
};

/// A transform with a rectangle that follows its parent's. Lengths are design pixels, and y points up.
class RectTransform final : public Transform {
public:
    /// A new active object that carries one.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});

    void Describe(Fields& fields) override;
    void Validate() override;

    /// Fractions of the parent's rectangle. Along an axis where the two differ, it stretches with the parent.
    Vector2 anchorMin() const { return _anchors.min; }
    Vector2 anchorMax() const { return _anchors.max; }
    void SetAnchors(Vector2 min, Vector2 max);
    /// The fraction of its own rectangle that sits on its position.
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 value);
    /// The pivot's distance from the anchors.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void anchoredPosition(Vector2 value);
    /// How much larger it is than the span between the anchors: simply its size, unless it stretches.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 value);
    /// Gives one axis (0 or 1) that length, whatever the anchors.
    void SetSize(int axis, float length);

    /// In its own space, around the pivot.
    Rect rect() const { return _rect; }
    /// On a screen canvas, this is in screen pixels.
    Vector3 worldCenter() const;

    /// Has the layout that it takes part in redone before this frame is drawn. Changes of size, text, children and
    /// activity do this by themselves; a change of scale does not.
    void MarkLayoutForRebuild();
    /// Lays out everything at and below it now, for code that must read the result at once.
    void RebuildLayout();

private:
    friend class LayoutController;

    struct Anchors {
        void Read(const ContentNode& node);
        Vector2 min{0.5f};
        Vector2 max{0.5f};
    };
    /// A shorthand of content, which Validate turns into a position and a size.
    struct Margins {
        void Read(const ContentNode& node);
        std::optional<Insets> insets;
    };

    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    RectTransform* parentRectTransform() const;
    Rect anchorSpan() const;
    void Refresh();

    Anchors _anchors;
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Margins _margins;
    Margins _stretch;
    Rect _rect;
    int _layoutControllerCount = 0;
};

} // namespace Engine
