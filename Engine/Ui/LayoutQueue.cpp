/*
 * Collects the roots of changed layouts and, in the Layout phase, runs the controllers in each
 * one's tree. Measuring goes from the children up and arranging from the parent down, so a
 * controller measures after those below it and arranges before them. Requests from inside the tree
 * being rebuilt are dropped, since its own passes change sizes there and would queue it again.
 */
#include "Engine/Ui/LayoutQueue.h"

#include "Engine/Core/Log.h"
#include "Engine/Ui/Layout.h"

namespace Engine {
namespace {

void RunControllers(const GameObject& object, void (LayoutController::*step)(int), int axis) {
    for (const auto& component : object.components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get());
            controller && controller->isActiveAndEnabled()) {
            (controller->*step)(axis);
        }
    }
}

void MeasureSubtree(const GameObject& object, int axis) {
    if (object.activeInHierarchy()) {
        for (const auto& child : object.children()) {
            MeasureSubtree(*child, axis);
        }
        RunControllers(object, &LayoutController::Measure, axis);
    }
}

void ArrangeSubtree(const GameObject& object, int axis) {
    if (object.activeInHierarchy()) {
        RunControllers(object, &LayoutController::Arrange, axis);
        for (const auto& child : object.children()) {
            ArrangeSubtree(*child, axis);
        }
    }
}

} // namespace

void LayoutQueue::Add(RectTransform& root) {
    const bool isUnderWay = _rebuilding && root.IsChildOf(_rebuilding);
    if (!isUnderWay && std::ranges::find(_roots, root.objectId(), &Ref<RectTransform>::id) == _roots.end()) {
        _roots.emplace_back(root);
    }
}

void LayoutQueue::Rebuild(RectTransform& root) {
    _rebuilding = root;
    Guarded(
        [&root] {
            // The second axis starts once the first has been measured and arranged, so a height
            // can depend on the width just given.
            for (int axis = 0; axis < 2; ++axis) {
                MeasureSubtree(*root.gameObject(), axis);
                ArrangeSubtree(*root.gameObject(), axis);
            }
        },
        &root);
    _rebuilding = {};
}

void LayoutQueue::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) {
        Flush();
    }
}

void LayoutQueue::Flush() {
    // Indexed, with the size read on each turn, because a rebuild can add roots; that would
    // invalidate iterators, and the new roots are handled in this same loop.
    for (size_t i = 0; i < _roots.size(); ++i) {
        if (RectTransform* root = _roots[i].get()) {
            Rebuild(*root);
        }
    }
    _roots.clear();
}

} // namespace Engine
