#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

/// What an object does to itself and to everything below it.
struct UiEffect {
    Color tint;
    /// About the centre of its rectangle. It changes only the picture, so it never fights a tween of the transform.
    float scale = 1;
    bool clips = false;
    bool letsPointerThrough = false;
};

/// A behaviour on an object with a RectTransform, which canvases consult as they draw and test for hits.
class UiBehaviour : public Behaviour {
public:
    void Validate() override;

    /// Throws an Error when the object has none.
    Ref<RectTransform> rectTransform() const;

    /// Asked whether it is enabled or not.
    virtual void ApplyEffect(UiEffect&) const {}
    /// Asked while it is enabled, with a point in its own space.
    virtual bool CatchesPointer(Vector2 /*local*/) const { return false; }
};

/// Hides whatever lies below its object and outside its rectangle, from the eye and from the pointer.
class RectMask final : public UiBehaviour {
public:
    void ApplyEffect(UiEffect& effect) const override { effect.clips |= enabled(); }
};

} // namespace Engine
