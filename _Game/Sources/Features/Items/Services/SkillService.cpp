/*
 * Answers from the ShopItem entities how strong a kind of effect is and how many copies of an item
 * are owned, counting afresh on each call so that no total has to be kept in step.
 */
#include "_Game/Sources/Features/Items/Services/SkillService.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

namespace Kelmaro {

SkillService::SkillService(Contexts& contexts)
    : _contexts(contexts), _group(contexts.game().GetGroup(GameMatcher::ShopItem())) {}

float SkillService::GetSkillBonus(SkillType type) const {
    float sum = 0.0f;
    // Both queries fill the same buffer, so neither may be called from inside the other's loop.
    for (const GameEntity& entity : _group.GetEntities(_buffer)) {
        const Engine::Ref<ItemConfig>& item = entity.shopItem().itemConfig;
        if (item && item->skillConfig && item->skillConfig->skillType == type) {
            sum += item->skillConfig->bonus;
        }
    }
    return sum;
}

int SkillService::GetItemLevel(const ItemConfig& config) const {
    int level = 0;
    for (const GameEntity& entity : _group.GetEntities(_buffer)) {
        // Compared by address: two configs with equal fields still count as different items.
        if (entity.shopItem().itemConfig.get() == &config) {
            ++level;
        }
    }
    return level;
}

void SkillInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<SkillService>();
}

} // namespace Kelmaro
