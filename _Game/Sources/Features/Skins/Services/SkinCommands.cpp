/*
 * Adds three console commands on construction and carries them out through SkinService, so unlocks
 * are stored and announced there, not here. Typed names are looked up among the configured skins,
 * and the same list of names is given to the commands' arguments and to the error messages.
 */
#include "_Game/Sources/Features/Skins/Services/SkinCommands.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Log.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"

#include <fmt/ranges.h>

namespace Kelmaro {

SkinCommands::SkinCommands(Contexts& contexts, SkinsConfig& config, SkinService& skinService)
    : _contexts(contexts), _config(config), _skinService(skinService) {
    // A function rather than a ready list, so the names are read from the configuration at each
    // call.
    const auto names = [this] { return SkinNames(); };
    Engine::Commands().Add(this, "UnlockAllSkins", &SkinCommands::UnlockAllSkins);
    Engine::Commands().Add(this, "ChangeSkin", &SkinCommands::ChangeSkin, {{"skinName", names}});
    Engine::Commands().Add(this, "UnlocSkin", &SkinCommands::UnlocSkin, {{"skinName", names}});
}

void SkinCommands::UnlockAllSkins() {
    for (const Engine::Ref<Skin>& skin : _config.skins) {
        _skinService.UnlockSkin(skin, true);
    }
}

void SkinCommands::ChangeSkin(const std::string& skinName) {
    if (const Engine::Ref<Skin> skin = _skinService.GetSkinByName(skinName)) {
        // Wears the skin without asking whether it is unlocked, and stores no unlock for it.
        _skinService.ChangeSkin(skin);
    } else {
        Engine::Log::Error("No skin is named \"{}\"; the skins are: {}.", skinName, fmt::join(SkinNames(), ", "));
    }
}

void SkinCommands::UnlocSkin(const std::string& skinName) {
    if (const Engine::Ref<Skin> skin = _skinService.GetSkinByName(skinName)) {
        // The true also puts the skin on, even if it was unlocked before.
        _skinService.UnlockSkin(skin, true);
    } else {
        Engine::Log::Error("No skin is named \"{}\"; the skins are: {}.", skinName, fmt::join(SkinNames(), ", "));
    }
}

std::vector<std::string> SkinCommands::SkinNames() const {
    std::vector<std::string> names;
    for (const Engine::Ref<Skin>& skin : _config.skins) {
        names.push_back(skin->name());
    }
    return names;
}

} // namespace Kelmaro
