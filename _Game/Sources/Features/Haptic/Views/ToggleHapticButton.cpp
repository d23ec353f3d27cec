#include "_Game/Sources/Features/Haptic/Views/ToggleHapticButton.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

void ToggleHapticButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("persistentName", persistentName).Required().Tooltip("The setting that keeps haptics switched off.");
    fields.Add("onColor", onColor).Tooltip("Shown while haptics are switched off.");
    fields.Add("offColor", offColor).Tooltip("Shown while haptics are on.");
}

void ToggleHapticButton::Init() {
    if (!_button) {
        _button = GetComponentInChildren<Engine::Button>(Engine::Search::IncludeInactive);
        if (!_button) {
            throw Engine::Error("The haptics toggle \"{}\" needs a Button on its object or below it.", name());
        }
    }
    Paint(_storageService->GetBool(persistentName));
}

// Subscribed while enabled rather than once: a panel that is hidden and shown again keeps a working toggle.
void ToggleHapticButton::OnEnable() {
    _button->onClick.Add(this, &ToggleHapticButton::OnButtonClicked);
}

void ToggleHapticButton::OnDisable() {
    if (_button) {
        _button->onClick.Remove(this, &ToggleHapticButton::OnButtonClicked);
    }
}

void ToggleHapticButton::OnButtonClicked() {
    const bool isDisabled = !_storageService->GetBool(persistentName);
    _storageService->SetBool(persistentName, isDisabled);
    _storageService->SaveImmiediate();
    _contexts->meta().isHapticDisabled(isDisabled);
    Paint(isDisabled);
}

void ToggleHapticButton::Paint(bool isDisabled) {
    if (const Engine::Ref<Engine::Image> image = _button->GetComponent<Engine::Image>()) {
        image->color = isDisabled ? onColor : offColor;
    }
}

} // namespace Kelmaro
