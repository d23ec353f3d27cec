#include "_Game/Sources/Features/Enemies/Processors/EnemyProcessors.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"

namespace Kelmaro {

void AddDamageComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("damage", damage).AtLeast(0).Tooltip("Damage of each of the enemy's strikes, before the armour.");
}

void AddDamageComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().ReplaceDamage(damage);
}

void AddEnemyTypeComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("EnemyType", EnemyType).Tooltip("Default strikes in place, Melee once it has walked up, Ranged shoots.");
}

void AddEnemyTypeComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    if (EnemyType == Kelmaro::EnemyType::Default) {
        // A warning, not an error: the default kind fights in its own way and is shipped on purpose, and every run
        // would otherwise count an error per spawn.
        Engine::Log::Warning(gameObject().get(), "{} no enemyType assigned", gameObject()->name());
    }
    goe.Entity().ReplaceEnemyType(EnemyType);
}

} // namespace Kelmaro
