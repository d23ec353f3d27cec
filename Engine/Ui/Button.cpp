/*
 * Routes Submit through the OnClicked override once IsInteractable agrees, so a locked button
 * makes no calls and raises no event.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("onClick", _wiredCalls);
}

void Button::Submit() {
    if (IsInteractable()) {
        OnClicked();
    }
}

void Button::OnClicked() {
    InvokeAll(_wiredCalls);
    onClick.Invoke();
}

} // namespace Engine
