#pragma once

#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

class DrawList;
class Material;

/// Something that a canvas draws in its object's rectangle, and that may stop the pointer there.
class Graphic : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    bool CatchesPointer(Vector2 local) const override;

    /// The list is set to its own space and material. `tint` comes from the groups and controls above it.
    virtual void Paint(DrawList& list, Rect rect, Color tint) = 0;

    Color color;
    /// Empty for the default material.
    Ref<Material> material;
    bool raycastTarget = true;
};

} // namespace Engine
