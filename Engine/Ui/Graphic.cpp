/*
 * Lists the fields that graphics have in common and lets one catch the pointer inside its
 * rectangle while raycastTarget is on.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("material", material);
    fields.Add("raycastTarget", raycastTarget);
}

bool Graphic::CatchesPointer(Vector2 local) const {
    return raycastTarget && rectTransform()->rect().Contains(local);
}

} // namespace Engine
