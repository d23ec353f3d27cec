#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class RectTransform;

/// The layouts that have changed in this frame. It redoes each of them once, before the frame is drawn.
class LayoutQueue final : public Module {
public:
    void Add(RectTransform& root);
    void Rebuild(RectTransform& root);
    /// Redoes the waiting layouts now.
    void Flush();
    void RunPhase(FramePhase phase) override;

private:
    std::vector<Ref<RectTransform>> _roots;
    Ref<RectTransform> _rebuilding;
};

} // namespace Engine
