#pragma once

#include "Engine/Content/Asset.h"

namespace Kelmaro {

/// How the pointer is read: multi-touch, the sampled queue of positions, and the detectors' distances.
class InputConfig final : public Engine::Asset {
public:
    /// The drag distances of the direction pad, in inches.
    struct Joystic {
        /// How far a drag goes for a full direction.
        float size = 0.5f;
        /// The farthest the reference point stays behind the finger.
        float dragSize = 0.75f;

        float DragSizeSqr() const { return dragSize * dragSize; }
        void Describe(Engine::Fields& fields);
    };

    /// What counts as a swipe.
    struct Swipe {
        /// The longest a swipe may take, in seconds.
        float time = 0.3f;
        /// The shortest swipe, in inches.
        float minDistance = 0.3f;
        /// The length of a full-strength swipe, in inches.
        float maxDistance = 1.5f;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    bool isMultiTouchEnabled = false;
    Joystic joystic;
    Swipe swipe;
    /// How many positions the input queue holds; at least 1.
    int inputQueueSize = 5;
    /// Seconds between two samples of the queue.
    float inputQueueTime = 0.02f;
    bool joystickInput = false;
};

} // namespace Kelmaro
