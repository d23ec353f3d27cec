/*
 * Carries the worn skin from one session to the next: start-up turns the stored name back into a
 * skin, and later changes write the name again.
 */
#include "_Game/Sources/Features/Skins/Systems/SkinStateSystems.h"

#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

InitSkinsSystem::InitSkinsSystem(Contexts& /*contexts*/) {}

void InitSkinsSystem::Initialize() {
    const Engine::Ref<Skin> defaultSkin = _skinService->GetDefaultSkin();
    if (!_skinService->IsUnlocked(defaultSkin)) {
        _skinService->UnlockSkin(defaultSkin, true);
    }
    Engine::Ref<Skin> current;
    if (_storage->HasKey(SkinService::CurrentSkinKey)) {
        current = _skinService->GetSkinByName(_storage->GetString(SkinService::CurrentSkinKey));
    }
    // A stored name that no configured skin has gives null, and the default skin is worn, as on a
    // first start.
    _skinService->ChangeSkin(current ? current : defaultSkin);
}

SaveCurrentSkinSystem::SaveCurrentSkinSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::CurrentSkin())) {}

bool SaveCurrentSkinSystem::Filter(MetaEntity entity) const {
    // The component may be gone by the time the collected entity is handled, and Execute reads it
    // unchecked.
    return entity.hasCurrentSkin();
}

void SaveCurrentSkinSystem::Execute(std::span<const MetaEntity> entities) {
    // A null skin is not written, so the last stored name stays.
    if (const Engine::Ref<Skin>& skin = entities.front().currentSkin().value) {
        _storage->SetString(SkinService::CurrentSkinKey, skin->name());
    }
}

} // namespace Kelmaro
