#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine {

class Sprite;

/// One way to reach what tweens and clips change, for things in the world and in the interface alike.
namespace Appearance {

/// The object's canvas group, or else its first sprite renderer, text renderer or graphic; empty when it has none.
Ref<Component> FindColored(const GameObject& object);
/// A canvas group is white, with its own opacity. Both throw an Error for a component that has no colour.
Color GetColor(Component& colored);
void SetColor(Component& colored, Color color);

/// The object's sprite renderer or image; empty when it has neither.
Ref<Component> FindPictured(const GameObject& object);
Ref<Sprite> GetSprite(Component& pictured);
void SetSprite(Component& pictured, Ref<Sprite> sprite);

/// The anchored position in the interface, which survives a change of the screen's size; elsewhere the local one.
Vector3 GetPosition(Transform& transform);
void SetPosition(Transform& transform, Vector3 position);

} // namespace Appearance
} // namespace Engine
