#pragma once

#include "Engine/Ui/CanvasGroup.h"

namespace Kelmaro::Common::CanvasGroupExtensions {

/// Shows or hides a panel, to the eye and to the pointer.
inline void SetActive(Engine::Ref<Engine::CanvasGroup> canvas, bool isActive) {
    canvas->alpha = isActive ? 1 : 0;
    canvas->interactable = isActive;
    canvas->blocksRaycasts = isActive;
}

} // namespace Kelmaro::Common::CanvasGroupExtensions
