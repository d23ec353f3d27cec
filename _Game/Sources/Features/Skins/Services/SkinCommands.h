#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

class Contexts;

namespace Kelmaro {

class SkinService;
class SkinsConfig;

/// Debug console commands that unlock and equip skins: `UnlockAllSkins`, `ChangeSkin`, `UnlocSkin`.
class SkinCommands final : public Engine::Tracked {
public:
    SkinCommands(Contexts& contexts, SkinsConfig& config, SkinService& skinService);

    /// Every skin in configuration order, so that the last one ends up worn.
    void UnlockAllSkins();
    /// An unknown name is reported and changes nothing.
    void ChangeSkin(const std::string& skinName);
    void UnlocSkin(const std::string& skinName);

    std::vector<std::string> SkinNames() const;

private:
    Contexts& _contexts;
    SkinsConfig& _config;
    SkinService& _skinService;
};

} // namespace Kelmaro
