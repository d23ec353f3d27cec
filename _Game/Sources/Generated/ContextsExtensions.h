#pragma once

#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

class GameContext;
class InputContext;

// Lookups through the primary entity indices that the holder registers: the entity whose component holds the key,
// or the null entity. None of them changes anything.

GameEntity GetEntityWithCollider(const GameContext& context, const decltype(Kelmaro::ColliderComponent::value)& value);
GameEntity GetEntityWithCollider2D(const GameContext& context,
                                   const decltype(Kelmaro::Collider2DComponent::value)& value);
GameEntity GetEntityWithGameObject(const GameContext& context,
                                   const decltype(Kelmaro::GameObjectComponent::instance)& instance);
GameEntity GetEntityWithId(const GameContext& context, int value);
InputEntity GetEntityWithId(const InputContext& context, int value);
