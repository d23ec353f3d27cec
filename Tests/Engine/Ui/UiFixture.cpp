#include "Tests/Engine/Ui/UiFixture.h"

using namespace Engine;

Rect UiTest::DesignRectOf(std::string_view path) {
    const Ref<RectTransform> canvas = Find("Ui")->transform().As<RectTransform>();
    const Ref<RectTransform> rect = Find(path)->transform().As<RectTransform>();
    const Rect local = rect->rect();
    Vector2 low = canvas->InverseTransformPoint(rect->TransformPoint({local.min(), 0}));
    Vector2 high = canvas->InverseTransformPoint(rect->TransformPoint({local.max(), 0}));
    low -= canvas->rect().min();
    high -= canvas->rect().min();
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
