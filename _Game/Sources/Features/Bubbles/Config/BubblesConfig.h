#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"
#include "Engine/Tweens/Ease.h"
#include "_Game/Sources/Features/Resources/Components/Resource.h"

namespace Engine {
class GameObject;
}

namespace Kelmaro {

/// How the reset bubble behaves: whether it reflects shurikens, and the freeze with its effect when it is hit.
struct ResetBubbles {
    void Describe(Engine::Fields& fields);

    bool reflectShuriken = false;
    bool freezeTime = false;
    Engine::Ref<Engine::GameObject> particle;
    float particleFinishScale = 0.0f;
    Engine::Ease particleScaleEase = Engine::Ease::Linear;
    float particleTime = 0.0f;
    float particleDelay = 0.0f;
    float freezeDuration = 0.0f;
};

/// The layer of burst bubbles, the reset bubble's settings and the burst sound.
class BubblesConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    int burstBubbleLayer = 0;
    ResetBubbles resetBubbles;
    Engine::Ref<Engine::AudioClip> hitBubblesClip;
};

/// One kind of bubble: the template it is made from.
class BubbleTypeConfig : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::GameObject> template_;
};

/// An amount of currency as content writes it.
struct ResourceRecord : Resource {
    void Describe(Engine::Fields& fields);
};

/// A bubble kind that turns into currency when it reaches the collector.
class ResourceBubbleConfig final : public BubbleTypeConfig {
public:
    void Describe(Engine::Fields& fields) override;

    ResourceRecord resource;
};

} // namespace Kelmaro
