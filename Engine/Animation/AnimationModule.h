#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

/// A component that moves on in the frame's animation phase, but only while it has something to do.
class Animated {
public:
    virtual ~Animated() = default;

protected:
    /// Has Animate called once a frame from now on.
    void KeepAnimating();

private:
    friend class AnimationModule;

    /// Returning false, or failing, ends the calls until the next KeepAnimating.
    virtual bool Animate() = 0;

    bool _isListed = false;
};

/// Runs the animators and particle systems that are at work.
class AnimationModule final : public Module {
public:
    void RunPhase(FramePhase phase) override;

private:
    friend class Animated;

    std::vector<Ref<Animated>> _working;
};

} // namespace Engine
