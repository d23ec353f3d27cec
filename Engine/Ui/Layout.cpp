/*
 * Keeps a count of the enabled layout controllers on each rectangle and asks for a rebuild when
 * one is enabled. The fitter copies the preferred length of the content on its object into the
 * rectangle, separately for each axis.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void LayoutController::OnEnable() {
    ++rectTransform()->_layoutControllerCount;
    rectTransform()->MarkLayoutForRebuild();
}

void LayoutController::OnDisable() {
    --rectTransform()->_layoutControllerCount;
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Add("fitWidth", fitWidth);
    fields.Add("fitHeight", fitHeight);
}

void ContentSizeFitter::Measure(int axis) {
    if (axis == 0 ? fitWidth : fitHeight) {
        rectTransform()->SetSize(axis, RequireComponent<ILayoutContent>()->PreferredLength(axis));
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields.Add("ignoreLayout", ignoreLayout);
    fields.Add("weight", weight).AtLeast(0);
}

} // namespace Engine
