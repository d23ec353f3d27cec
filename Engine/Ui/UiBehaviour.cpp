/*
 * Gives interface behaviours their RectTransform, and makes validation fail with the object's name
 * when it has none.
 */
#include "Engine/Ui/UiBehaviour.h"

#include "Engine/Core/Error.h"

namespace Engine {

void UiBehaviour::Validate() {
    // Called only for its throw.
    rectTransform();
}

Ref<RectTransform> UiBehaviour::rectTransform() const {
    const Ref<RectTransform> rect = transform().As<RectTransform>();
    if (!rect) {
        throw Error("expected a RectTransform on \"{}\", as on every piece of the interface", name());
    }
    return rect;
}

} // namespace Engine
