#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

#include <vector>

namespace Kelmaro {

class ItemConfig;
class SkillConfig;

/// Asks for the skills of the board items to be checked.
struct CheckBoardSkillsRequest final : Engine::Entities::IComponent {};

/// Asks for the item skills to be checked.
struct CheckItemSkillsRequest final : Engine::Entities::IComponent {};

/// Free rerolls left in the run.
struct FreeRerollsRemainingComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// An item placed on the board.
struct GameplayItemComponent final : Engine::Entities::IComponent {
    Engine::Ref<ItemConfig> itemConfig;
};

/// An item skill check is under way.
struct ItemSkillChecking final : Engine::Entities::IComponent {};

/// The item's skill has fired.
struct ItemSkillTriggered final : Engine::Entities::IComponent {};

/// Item picks skipped in the run.
struct ItemSkipCount final : Engine::Entities::IComponent {
    int value = 0;
};

/// Asks for the item pick to open.
struct OpenItemShopRequestComponent final : Engine::Entities::IComponent {};

/// Item rerolls made in the run.
struct RerollCountComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// One bought item; every purchase gets an entity of its own.
struct ShopItemComponent final : Engine::Entities::IComponent {
    Engine::Ref<ItemConfig> itemConfig;
};

/// The items that the item pick may offer in this run.
struct ShopOffersComponent final : Engine::Entities::IComponent {
    std::vector<Engine::Ref<ItemConfig>> values;
};

/// The skill of a board item.
struct SkillComponent final : Engine::Entities::IComponent {
    Engine::Ref<SkillConfig> skillConfig;
};

} // namespace Kelmaro
