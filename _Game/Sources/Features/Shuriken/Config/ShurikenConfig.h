/*
 * Keeps the sling's settings as plain public members, which Describe registers by name and the
 * systems read at the moment of use.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class GameObject;
}

namespace Kelmaro {

/// How the sling aims and throws its shurikens, and how long they fly.
class ShurikenConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::GameObject> template_;
    Engine::Ref<Engine::GameObject> destroyParticleTemplate;
    float moveSpeed = 0.0f;
    float rotationSpeed = 0.0f;
    float minAimVectorMagnitude = 0.0f;
    float aimSpeed = 0.0f;
    float maxAimAngle = 0.0f;
    float maxAimDistance = 0.0f;
    // Compared with the world y of shurikens and of hit bubbles alike; a hit bubble below it goes
    // back to the pool.
    float minHeight = 0.0f;
    float aimingLineDistance = 0.0f;
    Engine::LayerMask aimingLineHitMask;
    float shootTimeScale = 0.0f;
    float shurikenLifetime = 0.0f;
    Engine::Ref<Engine::AudioClip> slingClip;
};

} // namespace Kelmaro
