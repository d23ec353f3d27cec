/*
 * Sets the layer of a whole object tree and picks random audio clips.
 */
#include "_KelmaroCommon/Scripts/Extensions/NWObjectExtensions.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"

namespace NWObjectExtensions {

using namespace Engine;

void ChangeLayersRecursively(Ref<GameObject> object, int layer) {
    object->layer(layer);
    for (const auto& child : object->children()) {
        // The recursion ends at objects without children.
        ChangeLayersRecursively(*child, layer);
    }
}

Ref<AudioClip> GetRandom(std::span<const Ref<AudioClip>> randoms) {
    if (randoms.empty()) {
        return {};
    }
    // Drawing from the cosmetic stream keeps the choice of a sound from changing how a seeded game
    // goes.
    return randoms[Random::cosmetic().Range(0, static_cast<int>(randoms.size()))];
}

} // namespace NWObjectExtensions
