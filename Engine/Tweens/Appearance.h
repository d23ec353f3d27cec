#pragma once

#include "Engine/Scene/Transform.h"

#include <functional>

namespace Engine {

class Sprite;

/// One way to reach what tweens and clips change, for things in the world and in the interface alike.
/// Each area tells it, once per application, which of its components have a colour or a picture:
///
///     Appearance::AddColored<CanvasGroup>([](CanvasGroup& group) { return Color{1, 1, 1, group.alpha}; },
///                                         [](CanvasGroup& group, Color color) { group.alpha = color.a; });
namespace Appearance {

namespace Detail {

struct Access {
    bool (*is)(Component&) = nullptr;
    std::function<Color(Component&)> getColor;
    std::function<void(Component&, Color)> setColor;
    std::function<Ref<Sprite>(Component&)> getSprite;
    std::function<void(Component&, Ref<Sprite>)> setSprite;
};

void AddColored(Access access);
void AddPictured(Access access);

template <class T>
bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

} // namespace Detail

/// Classes added earlier are found first on an object.
template <class T, class Get, class Set>
void AddColored(Get get, Set set) {
    Detail::AddColored(
        {.is = &Detail::Is<T>,
         .getColor = [get](Component& component) { return get(static_cast<T&>(component)); },
         .setColor = [set](Component& component, Color color) { set(static_cast<T&>(component), color); }});
}

template <class T, class Get, class Set>
void AddPictured(Get get, Set set) {
    Detail::AddPictured(
        {.is = &Detail::Is<T>,
         .getSprite = [get](Component& component) { return get(static_cast<T&>(component)); },
         .setSprite = [set](Component& component, Ref<Sprite> sprite) { set(static_cast<T&>(component), sprite); }});
}

/// The object's component of the earliest class added by AddColored; empty when it has none.
Ref<Component> FindColored(const GameObject& object);
/// Both throw an Error for a component that has no colour.
Color GetColor(Component& colored);
void SetColor(Component& colored, Color color);

/// The object's component of the earliest class added by AddPictured; empty when it has none.
Ref<Component> FindPictured(const GameObject& object);
Ref<Sprite> GetSprite(Component& pictured);
void SetSprite(Component& pictured, Ref<Sprite> sprite);

/// The local position; a piece of the interface keeps its anchored position in step with it.
Vector3 GetPosition(Transform& transform);
void SetPosition(Transform& transform, Vector3 position);

} // namespace Appearance
} // namespace Engine
