#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Ui/PointerRouter.h"

#include <vector>

namespace Engine {

class Canvas;

/// The enabled canvases. At the start of each frame it fits them to the screen and hands them the pointer's events.
class UiModule final : public Module {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    Ref<GameObject> HitTest(Vector2 screenPoint) const;

    void RunPhase(FramePhase phase) override;

private:
    std::vector<Ref<Canvas>> _canvases;
    Vector2 _fittedScreen;
    PointerRouter _router;
};

} // namespace Engine
