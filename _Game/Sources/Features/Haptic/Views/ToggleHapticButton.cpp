/*
 * Binds a toggle button to one stored flag that is true while haptics are off, so the button's
 * "on" look means no haptics.
 */
#include "_Game/Sources/Features/Haptic/Views/ToggleHapticButton.h"

#include "Engine/Reflection/Fields.h"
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

bool ToggleHapticButton::ShowsOn() {
    return _storageService->GetBool(persistentName);
}

bool ToggleHapticButton::Flip() {
    // The stored value is inverted: a stored false becomes true, which switches haptics off.
    const bool isDisabled = !_storageService->GetBool(persistentName);
    _storageService->SetBool(persistentName, isDisabled);
    // The store is written before the Meta context, so code that reacts to the context already
    // finds the new value there.
    _storageService->SaveImmiediate();
    _contexts->meta().isHapticDisabled(isDisabled);
    return isDisabled;
}

} // namespace Kelmaro
