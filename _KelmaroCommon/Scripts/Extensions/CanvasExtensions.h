/*
 * Counts a canvas group as visible when its alpha is above zero.
 */
#pragma once

#include "Engine/Ui/CanvasGroup.h"

namespace Kelmaro::Common::CanvasExtensions {

inline bool IsVisible(Engine::Ref<Engine::CanvasGroup> group) {
    return group->alpha > 0;
}

} // namespace Kelmaro::Common::CanvasExtensions
