/*
 * Keeps the list of canvases, finds the frontmost object under a screen point and, in the input
 * phase, refits the canvases before it routes the events. That order lets the pointer meet
 * canvases already fitted to the new screen size.
 */
#include "Engine/Ui/UiModule.h"

#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Viewport.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasWalk.h"

namespace Engine {

void UiModule::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiModule::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&canvas](const Ref<Canvas>& listed) { return !listed || listed == &canvas; });
}

Ref<GameObject> UiModule::HitTest(Vector2 screenPoint) const {
    if (!Viewport::column().Contains(screenPoint)) {
        return {};
    }
    Ref<GameObject> frontmost;
    std::pair<bool, int> frontmostRank;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->sortsItself()) {
            continue;
        }
        const bool isOverlay = !canvas->isInWorld();
        // Pairs compare the flag first, so an overlay of order 0 beats a world canvas of order
        // 100. On equal ranks the canvas later in the list wins, since only a lower rank is
        // skipped.
        const std::pair rank{isOverlay, isOverlay ? canvas->sortingOrder : canvas->effectiveSortingOrder()};
        if (frontmost && rank < frontmostRank) {
            continue;
        }
        if (const Ref<GameObject> hit = CanvasWalk::HitTest(*canvas, screenPoint)) {
            frontmost = hit;
            frontmostRank = rank;
        }
    }
    return frontmost;
}

void UiModule::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // The exchange stores the new size while comparing the old one, so the canvases are refitted
    // only when it changes.
    if (const Vector2 screen = Screen::size(); std::exchange(_fittedScreen, screen) != screen) {
        for (const Ref<Canvas>& canvas : _canvases) {
            if (canvas) {
                canvas->FitToScreen();
            }
        }
    }
    for (const HostEvent& event : Input::events()) {
        _router.Route(event);
    }
}

} // namespace Engine
