/*
 * Contributes the group's opacity and pointer setting to the effect of its object; a disabled
 * group contributes nothing.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha).Range(0, 1);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
    fields.Add("hidden", _startsHidden);
}

void CanvasGroup::Validate() {
    UiBehaviour::Validate();
    // Reading the shorthand also clears it, so a second Validate does not hide a group shown
    // since.
    if (std::exchange(_startsHidden, false)) {
        alpha = 0;
        interactable = false;
        blocksRaycasts = false;
    }
}

void CanvasGroup::ApplyEffect(UiEffect& effect) const {
    if (enabled()) {
        effect.tint.a *= Clamp01(alpha);
        effect.letsPointerThrough |= !blocksRaycasts;
    }
}

} // namespace Engine
