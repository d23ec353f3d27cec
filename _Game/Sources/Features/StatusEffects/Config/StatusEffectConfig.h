#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"

#include <string>
#include <vector>

namespace Kelmaro {

/// What an effect does in each player attack turn, or the mark that it ends on damage.
enum class StatusEffectActionType {
    Damage = 0,
    Freeze = 1,
    Heal = 2,
    Blind = 3,
    RemoveOnDamageTaken = 4,
};

/// How an effect reacts when another effect is on the same bearer.
enum class StatusEffectComboInteraction {
    RemoveThisEffect = 0,
    DealDamageAndRemove = 1,
};

/// The kind of a hit, for damage multipliers.
enum class DamageType {
    Any = 0,
    Fire = 1,
    Water = 2,
    Lighting = 3,
    Slashing = 4,
};

/// One action of an effect and its strength.
struct StatusEffectAction {
    StatusEffectActionType actionType = StatusEffectActionType::Damage;
    float amount = 0;

    void Describe(Engine::Fields& fields);
};

/// A multiplier of damage of one kind.
struct DamageMultiplier {
    DamageType damageType = DamageType::Any;
    float multiplier = 0;
    bool heavyItemsOnly = false;

    void Describe(Engine::Fields& fields);
};

class StatusEffectConfig;

/// A reaction with another effect on the same bearer.
struct StatusEffectCombo {
    Engine::Ref<StatusEffectConfig> otherEffect;
    StatusEffectComboInteraction interaction = StatusEffectComboInteraction::RemoveThisEffect;
    int amount = 0;

    void Describe(Engine::Fields& fields);
};

/// A lasting condition on a character: what it does each player attack turn, how long it lasts and how it reacts.
class StatusEffectConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::string effectName;
    Engine::Ref<Engine::Sprite> icon;
    int duration = 0;
    std::vector<StatusEffectAction> actions;
    std::vector<DamageMultiplier> damageMultipliers;
    std::vector<StatusEffectCombo> combos;
};

} // namespace Kelmaro
