/*
 * Turns purchases into changes of the player. Each purchase is an entity with a ShopItem
 * component; the shared base collects these, picks out its own kind and hands each copy to the
 * subclass. The stat systems recompute their value from its base and the summed bonus of all owned
 * copies, so applying twice does no harm, while healing and extra shurikens add one copy's bonus
 * at a time. The remaining systems fill the offers when a run starts, heal by life steal and
 * request the item pick when the combat clock reaches it.
 */
#include "_Game/Sources/Features/Items/Systems/ItemSystems.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>
#include <cmath>

namespace Kelmaro {
namespace {

// A player without a live transform yields the origin, so an effect is still created, only there.
Engine::Vector3 PositionOf(GameEntity entity) {
    return entity.hasTransform() && entity.transform().instance ? entity.transform().instance->position()
                                                                : Engine::Vector3{};
}

/// Shows an effect where the player stands; an item or config without one shows nothing.
void ShowEffectAt(Common::IObjectPoolService& pool, const Engine::Ref<Engine::GameObject>& effect, GameEntity player) {
    if (effect) {
        pool.Create(effect, PositionOf(player));
    }
}

/// Health after healing a share of the maximum, never above it.
int HealedBy(float share, int maxHealth, int health) {
    // The fraction is dropped from the sum, not from the share: 0.25 of 90 on top of 50 is 72.5,
    // which gives 72. From a health of 80 the sum is 102.5 and the cap returns 90.
    const float healed = share * static_cast<float>(maxHealth) + static_cast<float>(health);
    return std::min(maxHealth, Truncate(healed));
}

} // namespace

// 2.5 gives 2 and 3.5 gives 4. The value must fit an int, as the conversion is undefined
// otherwise.
int RoundHalfEven(float value) {
    // The default rounding mode rounds ties to even.
    return static_cast<int>(std::nearbyint(value));
}

int Truncate(float value) {
    return static_cast<int>(std::trunc(value));
}

InitProgressionItemsSystem::InitProgressionItemsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void InitProgressionItemsSystem::OnEnter(GameState /*previous*/) {
    MetaContext& meta = _contexts.meta();
    std::vector<Engine::Ref<ItemConfig>> offers;
    if (meta.hasCurrentDungeon() && meta.currentDungeon().Config) {
        offers = meta.currentDungeon().Config->Skills;
    }
    // Replaced even when no dungeon is set, so that an empty list stands instead of any earlier
    // one.
    _contexts.game().ReplaceShopOffers(std::move(offers));
}

ItemSystem::ItemSystem(Contexts& contexts, SkillType kind)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ShopItem())), _contexts(contexts), _kind(kind) {}

float ItemSystem::Total() const {
    return _skillService->GetSkillBonus(_kind);
}

// Two copies collected in one batch lead to two Apply calls, and Total already holds both in the
// first. A system that recomputes from Total therefore stores the same number twice, whereas one
// that adds must use the single item's bonus.
void ItemSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& entity : entities) {
        const Engine::Ref<ItemConfig>& item = entity.shopItem().itemConfig;
        if (item && item->skillConfig && item->skillConfig->skillType == _kind) {
            Apply(*item, _contexts.game().playerEntity());
        }
    }
}

AddShurikenByItemSystem::AddShurikenByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::AdditionalShuriken) {}

// Each copy is rounded by itself: two copies of 0.5 add nothing, because 0.5 rounds to the even 0
// both times.
void AddShurikenByItemSystem::Apply(const ItemConfig& item, GameEntity /*player*/) {
    // Written in place: the count's views learn of it when the next phase arms the sling.
    _contexts.game().shurikenCount().PermanentCount += RoundHalfEven(item.skillConfig->bonus);
}

HealPlayerByItemSystem::HealPlayerByItemSystem(Contexts& contexts) : ItemSystem(contexts, SkillType::Heal) {}

void HealPlayerByItemSystem::Apply(const ItemConfig& item, GameEntity player) {
    ShowEffectAt(*_poolService, item.skillConfig->skillSourceEffect, player);
    // Uses this item's own bonus rather than Total, which would heal again for every earlier Heal
    // item. A bonus of 0.25 with 40 of 100 health gives 65.
    player.ReplaceHealth(HealedBy(item.skillConfig->bonus, player.maxHealth().value, player.health().value));
}

RaiseMaxHealthByItemSystem::RaiseMaxHealthByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::MaxHealth) {}

void RaiseMaxHealthByItemSystem::Apply(const ItemConfig& item, GameEntity /*player*/) {
    // The delayed call takes a Ref of its own because the parameter is only borrowed for this
    // call. The player is not captured but looked up again in Raise.
    Engine::Ref<const ItemConfig> kept(item);
    Engine::Tweens::DelayedCall(*this, Delay, [this, kept] {
        if (kept) {
            Raise(*kept);
        }
    });
}

void RaiseMaxHealthByItemSystem::Raise(const ItemConfig& item) {
    // The run may have ended in the meantime.
    const GameEntity player = _contexts.game().playerEntity();
    if (player.IsNull() || !player.isEnabled()) {
        return;
    }
    const int base = _progressionService->GetMaxHealth();
    // The share applies to the progression's health alone, and the upgrade bonus is added flat: a
    // base of 200, a total of 0.25 and an upgrade bonus of 25 give 200 + 50 + 25 = 275.
    const int maxHealth = base + RoundHalfEven(Total() * static_cast<float>(base)) + _upgradesService->GetHealthBonus();
    player.ReplaceMaxHealth(maxHealth);
    const auto* skill = dynamic_cast<const MaxHealthSkillConfig*>(item.skillConfig.get());
    if (skill && skill->raiseCurrentHealth) {
        // Heals a share of the raised maximum, by this item's bonus only: 0.25 of 275 on top of
        // 100 is 168.75, so the health becomes 168.
        player.ReplaceHealth(HealedBy(skill->bonus, maxHealth, player.health().value));
        ShowEffectAt(*_poolService, skill->skillSourceEffect, player);
    }
}

RaiseAttackBoostByItemSystem::RaiseAttackBoostByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::AttackBoost) {}

void RaiseAttackBoostByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    const int attack = _progressionService->GetAttack();
    const float bonus = Total() * static_cast<float>(attack);
    // Rounded up, so that a small share still adds a point: an attack of 15 with a total of 0.25
    // gains 3.75, taken as 4, and an upgrade bonus of 3 makes it 22.
    player.ReplaceDamageBonus(attack + static_cast<int>(std::ceil(bonus)) + _upgradesService->GetDamageBonus());
}

RaiseArmorByItemSystem::RaiseArmorByItemSystem(Contexts& contexts) : ItemSystem(contexts, SkillType::Armor) {}

void RaiseArmorByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    const auto defence = static_cast<float>(_progressionService->GetDefence());
    // Base and bonus are rounded together: a defence of 10 with a total of 0.25 is 12.5, a tie
    // that goes to 12.
    player.ReplaceArmor(RoundHalfEven(Total() * defence + defence));
}

RaiseCritDamageModifierByItemSystem::RaiseCritDamageModifierByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::CritDamageBoost) {}

void RaiseCritDamageModifierByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    // The bonus is added in the modifier's own units, not taken as a share of it: a base of 2 with
    // a total of 1 gives 3.
    player.ReplaceCritDamageModifier(
        RoundHalfEven(Total() + static_cast<float>(_playerConfig->baseStats.critDamageModifier)));
}

RaiseCritChanceByItemSystem::RaiseCritChanceByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::CritDamageChance) {}

void RaiseCritChanceByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    // Added without rounding or an upper limit here: a base of 0.25 with a total of 0.5 gives
    // 0.75.
    player.ReplaceCritChance(_playerConfig->baseStats.critChance + Total());
}

RaiseEvasionChanceByItemSystem::RaiseEvasionChanceByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::Evasion) {}

void RaiseEvasionChanceByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    player.ReplaceEvasionChance(_playerConfig->baseStats.evasionChance + Total());
}

RaiseLifestealByItemSystem::RaiseLifestealByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::LifeSteal) {}

void RaiseLifestealByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    player.ReplaceLifesteal(static_cast<float>(_playerConfig->baseStats.lifeSteal) + Total());
}

RaiseMultipleAttackByItemSystem::RaiseMultipleAttackByItemSystem(Contexts& contexts)
    : ItemSystem(contexts, SkillType::MultiAttack) {}

// A total of 0.5 makes 1.5, which rounds to 2; a total of 1.5 makes 2.5, which also rounds to 2.
void RaiseMultipleAttackByItemSystem::Apply(const ItemConfig& /*item*/, GameEntity player) {
    // Counted from one bullet, whatever the base stats say.
    player.ReplaceMultipleAttack(RoundHalfEven(1.0f + Total()));
}

LifeStealSystem::LifeStealSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::LifestealRequest())), _contexts(contexts) {}

// Health is read anew for each request, so several hits in one batch heal on top of each other.
// The effect shows even when the healed amount rounds to 0.
void LifeStealSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& entity : entities) {
        const GameEntity player = _contexts.game().playerEntity();
        ShowEffectAt(*_poolService, _playerConfig->lifestealEffect, player);
        // A share of 0.25 of 30 damage is 7.5, which rounds to 8; at 95 of 100 health the cap
        // below lets only 5 of it count.
        const int stolen =
            RoundHalfEven(player.lifesteal().value * static_cast<float>(entity.lifestealRequest().finalDamage));
        player.ReplaceHealth(std::min(player.maxHealth().value, player.health().value + stolen));
    }
}

NewItemOnSpinSystem::NewItemOnSpinSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool NewItemOnSpinSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::ItemPick;
}

void NewItemOnSpinSystem::Execute(std::span<const GameEntity> entities) {
    for (size_t i = 0; i < entities.size(); ++i) {
        if (_playerConfig->newItemAfterEachSpin) {
            // The request is a new entity carrying just this flag; the pick screen listens for it
            // and draws the offers.
            _contexts.game().CreateEntity().isOpenItemShopRequest(true);
        }
    }
}

} // namespace Kelmaro
