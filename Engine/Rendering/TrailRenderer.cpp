/*
 * Records where the object has been and draws a strip through those places. LateUpdate drops old
 * marks and adds new ones at the back, so they stay ordered from oldest to newest.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Engine/Core/FrameClock.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

void TrailRenderer::Describe(Fields& fields) {
    StripRenderer::Describe(fields);
    fields.Add("time", time).AtLeast(0);
    fields.Add("minVertexDistance", minVertexDistance).AtLeast(0);
    fields.Add("emitting", emitting);
}

void TrailRenderer::OnDisable() {
    Clear();
    StripRenderer::OnDisable();
}

void TrailRenderer::LateUpdate() {
    const auto now = static_cast<float>(PerApplication<FrameClock>().time);
    // Marks expire even when emitting is off, so the existing trail still runs out.
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time > time; });
    const Vector3 position = transform()->position();
    if (emitting && (_marks.empty() || glm::distance(_marks.back().position, position) >= minVertexDistance)) {
        _marks.push_back({position, now});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    _worldPoints.clear();
    // The current position leads, so the strip reaches the object between marks.
    _worldPoints.push_back(transform()->position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        _worldPoints.push_back(mark->position);
    }
    DrawStrip(list, _worldPoints);
}

} // namespace Engine
