/*
 * Typed lookups over the primary entity indices that the Contexts constructor registers; each one
 * passes its context, index name and key to a single shared template.
 */
#include "_Game/Sources/Generated/ContextsExtensions.h"

#include "Engine/Entities/EntityIndex.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"

namespace {

// TKey is deduced from the argument and becomes part of the index type asked for, so it must match
// the key type the index was registered with.
template <class TEntity, class TKey>
TEntity Find(const Engine::Entities::Context<TEntity>& context, std::string_view index, const TKey& key) {
    return context.template GetEntityIndex<Engine::Entities::PrimaryEntityIndex<TEntity, TKey>>(index).GetEntity(key);
}

} // namespace

GameEntity GetEntityWithCollider(const GameContext& context, const decltype(Kelmaro::ColliderComponent::value)& value) {
    return Find(context, Contexts::Collider, value);
}

GameEntity GetEntityWithCollider2D(const GameContext& context,
                                   const decltype(Kelmaro::Collider2DComponent::value)& value) {
    return Find(context, Contexts::Collider2D, value);
}

GameEntity GetEntityWithGameObject(const GameContext& context,
                                   const decltype(Kelmaro::GameObjectComponent::instance)& instance) {
    return Find(context, Contexts::GameObject, instance);
}

GameEntity GetEntityWithId(const GameContext& context, int value) {
    return Find(context, Contexts::Id, value);
}

// Game and Input each have their own Id index, so id 7 may name a different entity in each.
InputEntity GetEntityWithId(const InputContext& context, int value) {
    return Find(context, Contexts::Id, value);
}
