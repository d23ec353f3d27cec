#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"

#include <string>
#include <string_view>
#include <vector>

class Contexts;

namespace Kelmaro {

class ResourceService;
namespace Common {
class IStorageService;
}

/// Which skins are unlocked and worn, what each rarity costs now, the tokens gathered towards a skin and when a
/// rarity's rewarded offer returns. All of it lives in the settings store.
class SkinService final : public Engine::Injectable {
public:
    SkinService(Contexts& contexts, SkinsConfig& config, Common::IStorageService& storage, ResourceService& resources);

    /// Stores the unlock, and announces it unless the skin is the default one or was unlocked already.
    void UnlockSkin(const Engine::Ref<Skin>& skin, bool autoEquip);
    void ChangeSkin(const Engine::Ref<Skin>& skin);
    /// An unknown name is reported and changes nothing.
    void ChangeSkin(std::string_view name);

    /// Null when no configured skin has that name.
    Engine::Ref<Skin> GetSkinByName(std::string_view name) const;
    Engine::Ref<Skin> GetDefaultSkin() const;
    const SkinsConfig& GetSkinsConfig() const { return _config; }

    /// The worn skin; the default one while none is worn yet.
    Engine::Ref<Skin> GetCurrent() const;
    bool IsCurrent(const Engine::Ref<Skin>& skin) const;
    bool IsUnlocked(const Engine::Ref<Skin>& skin) const;

    /// Never more than the largest int, however often the price doubled.
    int GetSkinCost(Rarity rarity) const;
    /// Doubles the rarity's price multiplier, up to the largest int.
    void IncrementSkinConst(Rarity rarity);

    std::vector<Engine::Ref<Skin>> GetSkinsWithRarity(Rarity rarity) const;
    std::vector<Engine::Ref<Skin>> GetNotOwnedSkinsWithType(Rarity rarity) const;
    int LockedSkinCount(Rarity rarity) const;

    /// A bought token also doubles the rarity's price; a watched ad does not.
    void AddUnlockToken(const Engine::Ref<Skin>& skin, bool isRV);
    int GetUnlockTokens(const Engine::Ref<Skin>& skin) const;

    void SetRVDelay(Rarity rarity);
    Engine::DateTime GetRVDelay(Rarity rarity) const;

    static constexpr std::string_view CurrentSkinKey = "kel.currentSkin";

private:
    int Multiplier(Rarity rarity) const;

    Contexts& _contexts;
    SkinsConfig& _config;
    Common::IStorageService& _storage;
    ResourceService& _resources;
};

} // namespace Kelmaro
