#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Ease.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelmaro {

/// Fades the loading screen out once start-up is complete, then removes it.
class BootLoadingScreenView final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 1;
    float delay = 0.25f;
    Engine::Ease ease = Engine::Ease::Linear;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnBootDone();
};

} // namespace Kelmaro
