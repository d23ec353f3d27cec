#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class DrawList;

/// A behaviour that cameras draw while it is enabled, if their culling mask holds its object's layer.
/// Lower sorting orders go first, then whatever is further away, then whatever was made earlier.
/// A subclass that overrides Describe, OnEnable or OnDisable calls this one's too.
class Renderer : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The list starts in world space, with this renderer's material. Never called without a graphics device, so it
    /// must change nothing that the game can see.
    virtual void Draw(DrawList& list) = 0;

    /// Its own order plus that of every SortingGroup at or above its object.
    int effectiveSortingOrder() const;

    int sortingOrder = 0;
    /// Empty for the default material.
    Ref<Material> material;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shifts the sorting order of every renderer at or below its object, so that a template can be layered as a whole.
class SortingGroup final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int sortingOrder = 0;
};

} // namespace Engine
