#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Layers.h"

#include <span>

namespace Engine {
class AudioClip;
class GameObject;
} // namespace Engine

namespace NWObjectExtensions {

inline bool Contains(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}
void ChangeLayersRecursively(Engine::Ref<Engine::GameObject> object, int layer);
/// Empty when there is nothing to choose from.
Engine::Ref<Engine::AudioClip> GetRandom(std::span<const Engine::Ref<Engine::AudioClip>> randoms);

} // namespace NWObjectExtensions
