/*
 * Keeps a list of the components that have animating to do and runs them in the animation phase of
 * a frame.
 */
#include "Engine/Animation/AnimationModule.h"

#include "Engine/Core/Log.h"

namespace Engine {

void Animated::KeepAnimating() {
    if (!_isListed) {
        _isListed = true;
        PerApplication<AnimationModule>()._working.emplace_back(this);
    }
}

void AnimationModule::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) {
        return;
    }
    // By index: an animation event may set another animator to work.
    for (size_t i = 0; i < _working.size(); ++i) {
        Animated* animated = _working[i].get();
        if (!animated) {
            continue;
        }
        bool goesOn = false;
        Guarded([&] { goesOn = animated->Animate(); });
        if (!goesOn) {
            animated->_isListed = false;
            // Emptied, not erased: erasing here would shift the next component into this place,
            // and the loop would skip it.
            _working[i] = nullptr;
        }
    }
    std::erase_if(_working, [](const Ref<Animated>& animated) { return !animated; });
}

} // namespace Engine
